// The advert-or-ticket button of the seven offers the scene of play hosts, played by taps on the
// middle of what each button draws: the state each offer chooses from the skip-ticket counts, the advert
// name that reaches the advert manager, what a finished video and a ticket leave in the save
// (the tickets, the rewarded-advert count, achievement 54) and whether the interstitial
// interval starts again; and the rule's edges in the offers that pay for themselves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/AdOrTicket.h"
#include "Pop/GachaItemGetPop.h"
#include "Pop/GachaKisekaeGetPop.h"
#include "Pop/GachaKisekaeRewordPop.h"
#include "Pop/GachaMiraclePop.h"
#include "Pop/GachaPop.h"
#include "Pop/HpKaihukuPop.h"
#include "Pop/NoAdPop.h"
#include "Pop/QuestPop.h"
#include "Pop/QuestResetPop.h"
#include "Pop/TakarabakoKakuninPop.h"
#include "Pop/TeikiBonusPop.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/SkipTicketCounterMC.h"
#include "scene/MainScene.h"
#include "support/ButtonFaces.h"
#include "support/GameWorld.h"
#include "support/LibraryWithoutFields.h"
#include "support/ScriptedAds.h"
#include "support/SmallSeabed.h"
#include "system/Ad/AdManager.h"

namespace {

using SM = StatusManager;

class AdOrTicketTest : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        testsupport::provideLibraryWithoutFields(w.h.runtime());
        w.makeField = testsupport::SmallSeabed::make;
    }
    void TearDown() override {
        scene.reset();
        renderer.reset();
    }
    // A new game on a new save, with the tickets given.
    void begin(int max, int stock, int trial) {
        if (w.root) {
            scene.reset();
            w.root->parent()->removeChild(w.root.get());
            w.root.reset();
        }
        w.save = std::make_shared<testsupport::MemorySaveStore>();
        MainSettings settings;
        settings.mainSceneClass = Main::gameMainScene();
        Main& root = w.start(settings);
        auto a = std::make_unique<testsupport::ScriptedAds>();
        ads = a.get();
        root.adManager = std::move(a);
        sm().checkKiyakuDoui();
        w.pro().titleToMainSceneFlg = false;
        for (int key : {1, 6, 10, 15, 16})
            sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(key))] = SM::EVENT_STAT_END;
        sm().adSkipTicketMax = max;
        sm().adSkipTicketStock = stock;
        sm().adSkipTicketOtameshi = trial;
        sm().playerLife = 10;
        sm().playerLevel = 5;
        sm().pearl = 0;
        sm().money = 0;
        scene = std::make_shared<MainScene>();
        w.root->addChild(scene);
        scene->_start();
        w.h.step(2);
    }
    StatusManager& sm() { return w.sm(); }
    // What the save holds after the frame's deferred save.
    double saved(const char* key) {
        w.h.step();
        return w.save->disk.get(key).toNumber();
    }
    double savedAchievement(std::size_t no) {
        w.h.step();
        const auto counts = w.save->disk.get("zissekiCntVec").as<SaveValue::VI>();
        return no < counts.size() ? counts[no] : -1;
    }

    testsupport::GameWorld w;
    testsupport::ScriptedAds* ads = nullptr;
    std::shared_ptr<MainScene> scene;
    std::unique_ptr<rt::SdlRenderer> renderer;
};

// An offer as the player meets it: how it is opened, its two buttons, and what its reward does.
struct Offer {
    const char* name;
    std::function<BasePop*(MainScene&, rt::Headless&)> open;
    std::function<rt::DisplayObjectContainer*(BasePop&)> watchBtn, ticketBtn;
    const char* placement;
    bool restartsInterval;
    std::function<bool(MainScene&, StatusManager&)> paid;
    // The small seabed has no gold chest to open: the chest's offer gives its ticket back.
    bool givesTicketBack = false;
};

template <class P>
rt::DisplayObjectContainer* part(BasePop& p, std::shared_ptr<rt::DisplayObjectContainer> P::*member) {
    return (static_cast<P&>(p).*member).get();
}

std::vector<Offer> offers() {
    return {
        {"recovery",
         [](MainScene& s, rt::Headless&) -> BasePop* {
             s.hpKaihukuPopStart();
             return s.hpKaihukuPop.get();
         },
         [](BasePop& p) { return part(p, &HpKaihukuPop::watchBtn); },
         [](BasePop& p) { return part(p, &HpKaihukuPop::ticketBtn); }, "hpKaihukuPop", false,
         [](MainScene&, StatusManager& sm) { return sm.playerLife == sm.playerLifeMax; }},
        {"pearl bonus",
         [](MainScene& s, rt::Headless&) -> BasePop* {
             s.openTeikiBonusPearlPop(2);
             return s.teikiBonusPearlPop.get();
         },
         [](BasePop& p) { return part(p, &TeikiBonusPop::watchAdBtn); },
         [](BasePop& p) { return part(p, &TeikiBonusPop::ticketBtn); }, "teikiBonusPearlPop", true,
         [](MainScene&, StatusManager& sm) { return sm.pearl == 30; }},
        {"money bonus",
         [](MainScene& s, rt::Headless&) -> BasePop* {
             s.openTeikiBonusMoneyPop(2);
             return s.teikiBonusMoneyPop.get();
         },
         [](BasePop& p) { return part(p, &TeikiBonusPop::watchAdBtn); },
         [](BasePop& p) { return part(p, &TeikiBonusPop::ticketBtn); }, "TeikiBonusMoneyPop", true,
         [](MainScene&, StatusManager& sm) { return sm.money == 500; }},
        {"gold chest",
         [](MainScene& s, rt::Headless&) -> BasePop* {
             s.openTakarabakoPop(3);
             return s.takarabakoKakuninPop.get();
         },
         [](BasePop& p) { return part(p, &TakarabakoKakuninPop::watchAdBtn); },
         [](BasePop& p) { return part(p, &TakarabakoKakuninPop::ticketBtn); }, "TakarabakoGold", true,
         [](MainScene& s, StatusManager&) { return s.takarabakoKakuninPop->currentLabel() == "close"; },
         true},
        {"quest redraw",
         [](MainScene& s, rt::Headless& h) -> BasePop* {
             Main::root().pro->statusManager.orderQuestVec[1][0] = SM::QUEST_STAT_SINKOU;
             s.openQuestPop();
             h.step(8);
             testsupport::tapFace(h, *s.questPop->resetBtn);
             h.step();
             return s.questResetPop.get();
         },
         [](BasePop& p) { return part(p, &QuestResetPop::adWatchBtn); },
         [](BasePop& p) { return part(p, &QuestResetPop::ticketBtn); }, "questResetPop", true,
         [](MainScene&, StatusManager& sm) { return sm.orderQuestVec[1][0] == SM::QUEST_STAT_IRAIMAE; }},
        {"miracle spin",
         [](MainScene& s, rt::Headless& h) -> BasePop* {
             s.openGachaPop(0);
             h.step(8);
             testsupport::tapFace(h, *s.gachaPop->normalMawasuBtn);
             h.step();
             return s.gachaMiraclePop.get();
         },
         [](BasePop& p) { return part(p, &GachaMiraclePop::adWatchBtn); },
         [](BasePop& p) { return part(p, &GachaMiraclePop::ticketBtn); }, "GachaMiracle", true,
         [](MainScene& s, StatusManager&) {
             return s.gachaItemGetPop && s.gachaItemGetPop->miracleFlg == 1;
         }},
        {"dress-up spin",
         [](MainScene& s, rt::Headless& h) -> BasePop* {
             s.openGachaPop(1);
             h.step(8);
             testsupport::tapFace(h, *s.gachaPop->kisekaeMawasuAdBtn);
             h.step();
             return s.gachaKisekaeRewordPop.get();
         },
         [](BasePop& p) { return part(p, &GachaKisekaeRewordPop::adWatchBtn); },
         [](BasePop& p) { return part(p, &GachaKisekaeRewordPop::ticketBtn); }, "GachaKisekae", true,
         [](MainScene& s, StatusManager&) { return s.gachaKisekaeGetPop != nullptr; }},
    };
}

std::string textIn(const rt::DisplayObjectContainer& in, const char* name) {
    auto* tf = dynamic_cast<rt::TextField*>(in.getChildByName(name));
    return tf ? tf->text() : "(none)";
}

// Every offer chooses its button from the counts alike: with a stock in use a stocked ticket
// first, then a trial one; without, only a trial one; else the video. The ticket button shows
// the count of the kind it spends, the trial mark only for a trial ticket, and the stock's
// panel shows whenever the stock is in use.
TEST_F(AdOrTicketTest, EveryOfferChoosesItsButtonByOneRule) {
    struct Case {
        int max, stock, trial, state;
        const char* count;
    };
    const Case cases[] = {{0, 0, 0, 0, ""},   {0, 4, 0, 0, ""},   {0, 3, 1, 2, "×1"}, {0, 0, 2, 2, "×2"},
                          {5, 3, 0, 1, "×3"}, {5, 3, 1, 1, "×3"}, {5, 0, 2, 2, "×2"}, {5, 0, 0, 0, ""}};
    for (const Offer& o : offers())
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << o.name << " " << c.max << "/" << c.stock << "/" << c.trial);
            begin(c.max, c.stock, c.trial);
            BasePop* pop = o.open(*scene, w.h);
            ASSERT_NE(pop, nullptr);
            w.h.step(8);
            EXPECT_EQ(AdOrTicket::stateOf(sm()), c.state);
            rt::DisplayObjectContainer& watch = *o.watchBtn(*pop);
            rt::DisplayObjectContainer& ticket = *o.ticketBtn(*pop);
            EXPECT_EQ(watch.visible(), c.state == 0);
            EXPECT_EQ(ticket.visible(), c.state != 0);
            if (c.state != 0) {
                EXPECT_EQ(textIn(ticket, "ticketNumText"), c.count);
                EXPECT_EQ(ticket.getChildByName("otamesi")->visible(), c.state == 2);
            }
        }
}

// A tap on the video button asks the advert manager for the offer's video and no second one
// while it plays. Watched to its end, it pays, and the save holds one rewarded advert and one
// count of achievement 54; the interval starts again except for the recovery offer.
TEST_F(AdOrTicketTest, AFinishedVideoPaysAndIsCountedInTheSave) {
    for (const Offer& o : offers()) {
        SCOPED_TRACE(o.name);
        begin(0, 0, 0);
        BasePop* pop = o.open(*scene, w.h);
        ASSERT_NE(pop, nullptr);
        w.h.step(8);
        w.h.advanceTime(300'000);
        const int lastInter = w.root->adManager->getLastInterSec();
        ads->deferred = true;
        testsupport::tapFace(w.h, *o.watchBtn(*pop));
        w.h.step();
        ASSERT_EQ(ads->asked, std::vector<std::string>{o.placement});
        testsupport::tapFace(w.h, *o.watchBtn(*pop));
        w.h.step();
        EXPECT_EQ(ads->asked.size(), 1u) << "the button takes no taps while the video plays";
        ads->answerPending("finished");
        w.h.step();
        EXPECT_TRUE(o.paid(*scene, sm()));
        EXPECT_EQ(saved("logCntReward"), 1);
        EXPECT_EQ(savedAchievement(AdOrTicket::ZISSEKI_AD_WATCH), 1);
        EXPECT_EQ(w.root->adManager->getLastInterSec() < lastInter, o.restartsInterval);
        EXPECT_EQ(scene->noAdPop, nullptr);
    }
}

// A video that ends without being watched pays and counts nothing; a cancel gives the buttons
// back without a word, a failure opens the no-advert notice, and a second tap asks again.
TEST_F(AdOrTicketTest, AVideoNotWatchedPaysNothingAndTheButtonWorksAgain) {
    for (const char* answer : {"canceled", "failed", "timeout"})
        for (const Offer& o : offers()) {
            SCOPED_TRACE(std::string(o.name) + " " + answer);
            begin(0, 0, 0);
            BasePop* pop = o.open(*scene, w.h);
            ASSERT_NE(pop, nullptr);
            w.h.step(8);
            ads->answer = answer;
            testsupport::tapFace(w.h, *o.watchBtn(*pop));
            w.h.step();
            EXPECT_FALSE(o.paid(*scene, sm()));
            EXPECT_EQ(saved("logCntReward"), 0);
            EXPECT_EQ(savedAchievement(AdOrTicket::ZISSEKI_AD_WATCH), 0);
            EXPECT_EQ(scene->noAdPop != nullptr, std::string(answer) != "canceled");
            if (scene->noAdPop) {
                scene->noAdPop->closePop();
                w.h.step(12);
            }
            testsupport::tapFace(w.h, *o.watchBtn(*pop));
            w.h.step();
            EXPECT_EQ(ads->asked.size(), 2u);
        }
}

// A tap on the ticket button spends one ticket of the kind shown, a stocked one before a trial
// one, and pays at once: no video is asked for, nothing is counted, the interval runs on.
TEST_F(AdOrTicketTest, ATicketPaysAtOnceAndOnlyTheTicketLeavesTheSave) {
    struct Case {
        int max, stock, trial, stockAfter, trialAfter;
    };
    for (const Case c : {Case{5, 2, 1, 1, 1}, Case{0, 2, 1, 2, 0}})
        for (const Offer& o : offers()) {
            SCOPED_TRACE(testing::Message() << o.name << " stock " << c.stock << " of " << c.max);
            begin(c.max, c.stock, c.trial);
            BasePop* pop = o.open(*scene, w.h);
            ASSERT_NE(pop, nullptr);
            w.h.step(8);
            w.h.advanceTime(300'000);
            const int lastInter = w.root->adManager->getLastInterSec();
            testsupport::tapFace(w.h, *o.ticketBtn(*pop));
            w.h.step();
            EXPECT_TRUE(o.paid(*scene, sm()));
            EXPECT_TRUE(ads->asked.empty());
            EXPECT_EQ(saved("adSkipTicketStock"), o.givesTicketBack ? c.stock : c.stockAfter);
            EXPECT_EQ(saved("adSkipTicketOtameshi"), o.givesTicketBack ? c.trial : c.trialAfter);
            EXPECT_EQ(saved("logCntReward"), 0);
            EXPECT_EQ(savedAchievement(AdOrTicket::ZISSEKI_AD_WATCH), 0);
            EXPECT_GE(w.root->adManager->getLastInterSec(), lastInter);
        }
}

// A ticket that is no longer held when its button is tapped pays nothing: the offer draws its
// buttons again from the counts and the video button takes its place.
TEST_F(AdOrTicketTest, ATicketGoneBeforeTheTapPaysNothing) {
    for (const Offer& o : offers()) {
        SCOPED_TRACE(o.name);
        begin(5, 1, 0);
        BasePop* pop = o.open(*scene, w.h);
        ASSERT_NE(pop, nullptr);
        w.h.step(8);
        sm().adSkipTicketStock = 0;
        testsupport::tapFace(w.h, *o.ticketBtn(*pop));
        w.h.step();
        EXPECT_FALSE(o.paid(*scene, sm()));
        EXPECT_TRUE(ads->asked.empty());
        EXPECT_TRUE(o.watchBtn(*pop)->visible());
        EXPECT_FALSE(o.ticketBtn(*pop)->visible());
    }
}

// The gold chest's video watched to its end after the diver has walked away from the chest
// (the offer closed meanwhile) opens no chest but was watched, and is counted like any other.
TEST_F(AdOrTicketTest, AGoldChestVideoWatchedAfterWalkingAwayIsCounted) {
    begin(0, 0, 0);
    scene->openTakarabakoPop(3);
    w.h.step(8);
    ads->deferred = true;
    testsupport::tapFace(w.h, *scene->takarabakoKakuninPop->watchAdBtn);
    w.h.step();
    ASSERT_EQ(ads->asked, std::vector<std::string>{"TakarabakoGold"});
    scene->closeTakarabakoPop(3);
    w.h.step(20);
    ads->answerPending("finished");
    w.h.step();
    EXPECT_EQ(scene->takarabakoPop, nullptr) << "no chest opens";
    EXPECT_EQ(saved("logCntReward"), 1);
    EXPECT_EQ(savedAchievement(AdOrTicket::ZISSEKI_AD_WATCH), 1);
}

}  // namespace
