// The scene of play hosting the licence card, dress-up and the gacha machines over the real
// root: the dialogs each bit opens (in the same frame), the prices taken, the offers paid only by
// a finished video or a ticket still held, an answer arriving after its offer has gone, the
// advert-spin period (to the next local midnight, also on the days the clocks change) and the
// guided first dress-up spin.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "Main.h"
#include "Pop/GachaItemGetPop.h"
#include "Pop/GachaKisekaeGetPop.h"
#include "Pop/GachaKisekaeResultPop.h"
#include "Pop/GachaKisekaeRewordPop.h"
#include "Pop/GachaMiraclePop.h"
#include "Pop/GachaPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/KisekaePop.h"
#include "Pop/LicensePop.h"
#include "Tables.h"
#include "engine/core/Calendar.h"
#include "engine/core/Runtime.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/BitmapDataMaster.h"
#include "lib/GachaChusen.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/GachaGetAnimeMC.h"
#include "mc/GachaGetElementMC.h"
#include "mc/LevelGageMC.h"
#include "mc/PlayerMC.h"
#include "mc/ProfileMC.h"
#include "mc/SkipTicketCounterMC.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "support/LibraryWithoutFields.h"
#include "support/ScriptedAds.h"
#include "support/SeabedSceneWorld.h"
#include "support/SmallSeabed.h"
#include "support/Taps.h"
#include "system/Ad/AdManager.h"

namespace {

using SM = StatusManager;

class MainSceneGacha : public testsupport::SeabedSceneWorld {
  protected:
    // The renderer is there before any picture is made, as in the game.
    void SetUp() override {
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        begin();
    }
    void TearDown() override { renderer.reset(); }
    // A new game each time, its rewarded videos answered by the test.
    void begin() { restart({.scriptedAds = true, .newSave = true}); }
    void shot(const std::string& name) {
        renderer->renderFrame();
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "gacha-screens";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer->savePng((dir / name).string()));
    }
    GachaPop& gacha(int page = 1) {
        scene->openGachaPop(page == 2 ? 1 : 0);
        w.h.step(8);
        return *scene->gachaPop;
    }

    std::unique_ptr<rt::SdlRenderer> renderer;
};

std::string textOf(const rt::DisplayObjectContainer& in, const char* name) {
    auto tf = std::dynamic_pointer_cast<rt::TextField>(in.childByName(name));
    return tf ? tf->text() : std::string("(none)");
}

// The gacha screen's bits open the offer and the line-up, and the offer's plain spin the draw, in
// the frame of the press; a second press keeps the one open.
TEST_F(MainSceneGacha, TheScreensBitsOpenTheirDialogsInTheFrameOfThePress) {
    auto& s = build();
    GachaPop& screen = gacha();
    press(screen, GachaPop::BTN_NORMAL);
    ASSERT_NE(s.gachaMiraclePop, nullptr);
    GachaMiraclePop* offer = s.gachaMiraclePop.get();
    press(screen, GachaPop::BTN_NORMAL);
    EXPECT_EQ(s.gachaMiraclePop.get(), offer);
    w.h.step(8);
    press(*s.gachaMiraclePop, GachaMiraclePop::BTN_NORMAL);
    ASSERT_NE(s.gachaItemGetPop, nullptr);
    EXPECT_EQ(s.gachaItemGetPop->miracleFlg, 0);
    EXPECT_EQ(s.gachaMiraclePop->currentLabel(), "close");

    press(screen, GachaPop::BTN_SYOUSAI);
    ASSERT_NE(s.gachaKisekaeResultPop, nullptr);
    EXPECT_EQ(s.gachaKisekaeResultPop->tabNo, 1);
    w.h.step(8);
    press(*s.gachaKisekaeResultPop, GachaKisekaeResultPop::BTN_TAB4);
    EXPECT_EQ(s.gachaKisekaeResultPop->tabNo, 4);
    // The shipped companions the machine gives, all of stage 1.
    EXPECT_EQ(s.gachaKisekaeResultPop->gachaKisekaeResultContainersMC->kisekaeContainerVec.size(), 11u);
    press(*s.gachaKisekaeResultPop, GachaKisekaeResultPop::BTN_TAB1);
    w.h.step(2);
    shot("gacha-lineup-masks.png");
}

// The miracle and advert-spin offers pay for a finished video only; a ticket pays while one of
// its kind is held and counts no video.
TEST_F(MainSceneGacha, OffersPayOnlyOnFinishedAndCountTheVideo) {
    for (bool miracle : {true, false})
        for (const testsupport::VideoAnswer& r : testsupport::VIDEO_ANSWERS) {
            begin();
            SCOPED_TRACE(std::string(miracle ? "miracle " : "advert spin ") + r.answer);
            auto& s = build();
            GachaPop& screen = gacha(miracle ? 1 : 2);
            press(screen, miracle ? GachaPop::BTN_NORMAL : GachaPop::BTN_AD);
            w.h.step(8);
            w.h.advanceTime(300'000);
            const int lastInter = w.root->adManager->getLastInterSec();
            ads->answer = r.answer;
            if (miracle)
                press(*s.gachaMiraclePop, GachaMiraclePop::BTN_AD);
            else
                press(*s.gachaKisekaeRewordPop, GachaKisekaeRewordPop::BTN_AD);
            ASSERT_FALSE(ads->asked.empty());
            EXPECT_EQ(ads->asked.back(), miracle ? "GachaMiracle" : "GachaKisekae");
            if (miracle) {
                EXPECT_EQ(s.gachaItemGetPop != nullptr, r.paid);
                if (s.gachaItemGetPop) {
                    EXPECT_EQ(s.gachaItemGetPop->miracleFlg, 1);
                    EXPECT_EQ(s.gachaItemGetPop->tousenNoVec[0], 1);
                }
                // The offer stays usable unless the reward closed it.
                EXPECT_EQ(s.gachaMiraclePop->_mc->mouseEnabled(), !r.paid);
            } else {
                EXPECT_EQ(s.gachaKisekaeGetPop != nullptr, r.paid);
                EXPECT_EQ(sm().kisekaeRewardKaisu, r.paid ? 2 : 3);
                EXPECT_EQ(sm().kisekaeRewardInterval > 0, r.paid);
            }
            EXPECT_EQ(sm().logCntReward, r.paid ? 1 : 0);
            EXPECT_EQ(sm().zissekiCntVec[54], r.paid ? 1 : 0);
            EXPECT_EQ(w.root->adManager->getLastInterSec() < lastInter, r.paid);
            EXPECT_EQ(s.noAdPop != nullptr, r.notice);
        }
}

TEST_F(MainSceneGacha, ATicketIsSpentOnlyWhileOneIsLeftWhenItIsTaken) {
    struct Case {
        int stock, otameshi;
        bool spentElsewhere;
        bool spins;
        int stockAfter, otameshiAfter;
    };
    for (const Case c :
         {Case{2, 0, false, true, 1, 0}, Case{0, 2, false, true, 0, 1}, Case{1, 0, true, false, 0, 0}}) {
        begin();
        SCOPED_TRACE(testing::Message() << c.stock << " " << c.otameshi << " " << c.spentElsewhere);
        sm().adSkipTicketMax = 3;
        sm().adSkipTicketStock = c.stock;
        sm().adSkipTicketOtameshi = c.otameshi;
        auto& s = build();
        press(gacha(), GachaPop::BTN_NORMAL);
        w.h.step(8);
        GachaMiraclePop& offer = *s.gachaMiraclePop;
        EXPECT_EQ(offer.adBtnStatus, c.stock > 0 ? 1 : 2);
        EXPECT_TRUE(offer.ticketBtn->visible());
        EXPECT_FALSE(offer.adWatchBtn->visible());
        EXPECT_TRUE(offer.skipTicketCounterMC->visible());
        if (!c.spentElsewhere)
            shot(c.stock > 0 ? "gacha-miracle-stock-ticket.png" : "gacha-miracle-trial-ticket.png");
        if (c.spentElsewhere) sm().adSkipTicketStock = 0;
        press(offer, GachaMiraclePop::BTN_TICKET);
        EXPECT_EQ(s.gachaItemGetPop != nullptr, c.spins);
        EXPECT_EQ(sm().adSkipTicketStock, c.stockAfter);
        EXPECT_EQ(sm().adSkipTicketOtameshi, c.otameshiAfter);
        EXPECT_TRUE(ads->asked.empty());
        EXPECT_EQ(sm().logCntReward, 0);
        if (!c.spins) {
            // None left: the offer shows the video again.
            EXPECT_EQ(offer.adBtnStatus, 0);
            EXPECT_TRUE(offer.adWatchBtn->visible());
        }
    }
}

// A video answered after its offer has gone still spins, and touches nothing of the offer; after
// the scene has gone the answer reaches nothing.
TEST_F(MainSceneGacha, AnAnswerAfterTheOfferHasGoneTouchesNoDeletedDialog) {
    auto& s = build();
    GachaPop& screen = gacha(2);
    press(screen, GachaPop::BTN_AD);
    w.h.step(8);
    ads->deferred = true;
    press(*s.gachaKisekaeRewordPop, GachaKisekaeRewordPop::BTN_AD);
    s.gachaKisekaeRewordPop->closePop();
    w.h.step(20);
    ASSERT_EQ(s.gachaKisekaeRewordPop, nullptr);
    ASSERT_TRUE(ads->pending);
    ads->pending("finished");
    EXPECT_NE(s.gachaKisekaeGetPop, nullptr);
    EXPECT_EQ(sm().kisekaeRewardKaisu, 2);
    auto late = ads->pending;
    w.root->removeChild(scene.get());
    scene.reset();
    late("finished");
    EXPECT_EQ(sm().kisekaeRewardKaisu, 2);
}

// Three advert spins share the period begun by the first; then the countdown, and the count
// comes back while the offer is open once the period has run out.
TEST_F(MainSceneGacha, AdvertSpinsShareOnePeriodAndComeBackWhenItEnds) {
    auto& s = build();
    GachaPop& screen = gacha(2);
    int firstPeriod = 0;
    for (int spin = 1; spin <= 3; ++spin) {
        press(screen, GachaPop::BTN_AD);
        w.h.step(8);
        press(*s.gachaKisekaeRewordPop, GachaKisekaeRewordPop::BTN_AD);
        ASSERT_NE(s.gachaKisekaeGetPop, nullptr);
        if (spin == 1) firstPeriod = sm().kisekaeRewardInterval;
        EXPECT_GT(sm().kisekaeRewardInterval, 0);
        EXPECT_LE(sm().kisekaeRewardInterval, firstPeriod);
        EXPECT_EQ(sm().kisekaeRewardKaisu, 3 - spin);
        press(*s.gachaKisekaeGetPop, GachaShowPop::BTN_CLOSE);
        w.h.step(20);
    }
    press(screen, GachaPop::BTN_AD);
    w.h.step(8);
    GachaKisekaeRewordPop& offer = *s.gachaKisekaeRewordPop;
    EXPECT_TRUE(offer.adWatchMirenaiBtn->visible());
    EXPECT_FALSE(offer.adWatchBtn->visible());
    EXPECT_FALSE(offer.kaisuNumTextMC->visible());
    auto prompt = std::dynamic_pointer_cast<rt::TextField>(offer.adIntervalText);
    EXPECT_EQ(prompt->text().rfind("広告動画回復まであと\u3000", 0), 0u);
    EXPECT_DOUBLE_EQ(offer.adIntervalText->y(), GachaKisekaeRewordPop::COUNTDOWN_Y);
    shot("gacha-advert-spin-countdown.png");
    // A press on the greyed offer pays nothing.
    const std::size_t asked = ads->asked.size();
    press(offer, GachaKisekaeRewordPop::BTN_AD);
    EXPECT_EQ(ads->asked.size(), asked);
    sm().kisekaeRewardInterval = 0;
    w.h.step();
    EXPECT_EQ(sm().kisekaeRewardKaisu, 3);
    EXPECT_TRUE(offer.adWatchBtn->visible());
    EXPECT_FALSE(offer.adWatchMirenaiBtn->visible());
    EXPECT_DOUBLE_EQ(offer.adIntervalText->y(), GachaKisekaeRewordPop::DEFAULT_Y);
}

// The advert-spin period is counted to the next local midnight by the device's calendar, in real
// seconds: begun at 23:30 it lasts 1800 s, begun at 00:30 on the day the clocks go forward 22.5 h
// and on the day they go back 24.5 h. Every case then plays out its last seconds with the offer
// open: the three spins come back as the game's clock passes local midnight.
TEST_F(MainSceneGacha, AdvertSpinPeriodRunsToTheNextLocalMidnight) {
    struct Case {
        const char* zone;
        int year, month, day, hours, minutes;
        int period;
    };
    const Case cases[] = {
        {"Asia/Tokyo", 2026, 4, 10, 23, 30, 1800},
        {"America/New_York", 2026, 2, 8, 0, 30, 22 * 3600 + 1800},
        {"America/New_York", 2026, 10, 1, 0, 30, 24 * 3600 + 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.month + 1) + "/" + std::to_string(c.day));
        begin();
        rt::Runtime& rt = w.h.runtime();
        rt.calendar().setTimeZone(c.zone);
        // A second before the named minute: the frames up to the spin take most of it, and the
        // fraction of the second left is dropped.
        w.h.clock().setUnixMs(rt.calendar().fromParts(c.year, c.month, c.day, c.hours, c.minutes) - 1000);
        auto& s = build();
        GachaPop& screen = gacha(2);
        press(screen, GachaPop::BTN_AD);
        w.h.step(8);
        press(*s.gachaKisekaeRewordPop, GachaKisekaeRewordPop::BTN_AD);
        ASSERT_NE(s.gachaKisekaeGetPop, nullptr);
        EXPECT_EQ(sm().kisekaeRewardInterval, c.period);
        EXPECT_EQ(sm().kisekaeRewardKaisu, 2);
        press(*s.gachaKisekaeGetPop, GachaShowPop::BTN_CLOSE);
        w.h.step(20);

        // Away from the game until a few seconds before midnight: the time away is taken off.
        s._chudan();
        const int64_t midnight = rt.calendar().fromParts(c.year, c.month, c.day + 1);
        w.h.advanceTime(midnight - 4000 - w.h.clock().unixMs());
        s._active();
        EXPECT_GE(sm().kisekaeRewardInterval, 3);
        EXPECT_LE(sm().kisekaeRewardInterval, 5);
        press(screen, GachaPop::BTN_AD);
        w.h.step(8);
        GachaKisekaeRewordPop& offer = *s.gachaKisekaeRewordPop;
        EXPECT_EQ(sm().kisekaeRewardKaisu, 2);
        const int fps = w.root->fps;
        int frames = 0;
        while (sm().kisekaeRewardKaisu != GachaKisekaeRewordPop::KISEKAE_REWARD_MAX && frames < 20 * fps) {
            w.h.step();
            ++frames;
        }
        EXPECT_EQ(sm().kisekaeRewardKaisu, GachaKisekaeRewordPop::KISEKAE_REWARD_MAX);
        // The fraction of a second dropped when the period began may bring it a second early;
        // the one-second tick of the game is a little longer than a second.
        const int64_t refill = w.h.clock().unixMs();
        EXPECT_GE(refill, midnight - 1000);
        EXPECT_LE(refill, midnight + 3000);
        EXPECT_GT(frames, 2 * fps) << "the spins waited for midnight";
        EXPECT_TRUE(offer.kaisuNumTextMC->visible());
        EXPECT_EQ(textOf(*offer.kaisuNumTextMC, "inText"), "(あと3回)");
    }
}

// A new top harpoon raises the level by three, and the HUD's gauge shows the new level as soon as
// the draw has granted it: a spin from the gacha screen, one from the result panel and one paid by
// an advert from the panel. Every capsule is a top harpoon, each a new one until the pool runs out.
TEST_F(MainSceneGacha, TheHudGaugeShowsTheLevelsADressUpSpinGives) {
    sm().pearl = 20;
    sm().gachaTicket = 0;
    sm().playerLevel = 9;
    sm().playerKeikenRui = w.pro().dataTables.getRankDataNextLevelUpExp(8);
    sm().setGgachaKaihouStat(6);  // top harpoons enough for three spins
    auto& s = build();
    auto next = std::make_shared<int>(0);
    s.gachaRandom = [next](int min, int max) {
        return min == 1 && max == 100 ? 1 : min + (*next)++ % (max - min + 1);
    };
    rt::TextField& hudLevel = s.levelGageMC->levelText();
    EXPECT_EQ(hudLevel.text(), "9");
    GachaPop& screen = gacha(2);
    ASSERT_TRUE(screen.kisekaeMawasuBtn->visible());
    testsupport::tapOn(w.h, *screen.kisekaeMawasuBtn);
    w.h.step();
    ASSERT_NE(s.gachaKisekaeGetPop, nullptr);
    GachaKisekaeGetPop& draw = *s.gachaKisekaeGetPop;
    int level = 9;
    // The spin just drawn brought new top harpoons, and the gauge already shows their levels.
    const auto gaugeShowsTheGain = [&](const char* spin) {
        SCOPED_TRACE(spin);
        EXPECT_GT(draw.spin.newTopHarpoons, 0);
        level += 3 * draw.spin.newTopHarpoons;
        EXPECT_EQ(sm().playerLevel, level);
        EXPECT_EQ(hudLevel.text(), std::to_string(level));
    };
    gaugeShowsTheGain("from the gacha screen");

    // To the result panel: the machine tapped into turning, the reveals skipped.
    const auto toResultPanel = [&] {
        for (int i = 0; i < 40 && (s.gachaKisekaeRewordPop || draw.currentFrame() < 6); ++i) w.h.step();
        testsupport::tapOn(w.h, *draw.tapDummy);
        for (int i = 0; i < 200 && !draw.skipBtn->visible(); ++i) w.h.step();
        testsupport::tapOn(w.h, *draw.skipBtn);
        w.h.step();
    };
    toResultPanel();
    ASSERT_TRUE(draw.resultMC->visible());
    shot("gacha-outfit-level-gain.png");
    ASSERT_TRUE(draw.kisekaeMawasuBtn->visible());
    testsupport::tapOn(w.h, *draw.kisekaeMawasuBtn);
    w.h.step();
    gaugeShowsTheGain("from the result panel");

    // Out of pearls the panel offers the advert spin; a finished video spins again.
    toResultPanel();
    ASSERT_TRUE(draw.kisekaeMawasuAdBtn->visible());
    testsupport::tapOn(w.h, *draw.kisekaeMawasuAdBtn);
    w.h.step(8);
    ASSERT_NE(s.gachaKisekaeRewordPop, nullptr);
    testsupport::tapOn(w.h, *s.gachaKisekaeRewordPop->adWatchBtn);
    w.h.step();
    gaugeShowsTheGain("paid by an advert from the result panel");

    // The draw closed over the field: the HUD is what the player sees.
    toResultPanel();
    testsupport::tapOn(w.h, *draw.resultMC->getChildByName("closeBtn"));
    for (int i = 0; i < 40 && s.gachaKisekaeGetPop; ++i) w.h.step();
    ASSERT_EQ(s.gachaKisekaeGetPop, nullptr);
    testsupport::tapOn(w.h, *screen.kisekaeCloseBtn);
    for (int i = 0; i < 40 && s.gachaPop; ++i) w.h.step();
    EXPECT_EQ(s.gachaPop, nullptr);
    EXPECT_EQ(hudLevel.text(), std::to_string(level));
    shot("hud-after-outfit-level-gain.png");
}

// The story's guided opening: page 2 without a way out, the free page refused, the first spin
// ends the guidance, no interstitial after it, and the screen's close starts talk 2030.
TEST_F(MainSceneGacha, TheGuidedScreenEndsWithASpinAndHandsOverToTheTalk) {
    sm().gachaTicket = 15;
    auto& s = build();
    s.openGachaKisekaeStart();
    s.setGachaYudou();
    w.h.step(8);
    GachaPop& screen = *s.gachaPop;
    EXPECT_EQ(screen.currentPageNo, 2);
    EXPECT_FALSE(screen.kisekaeCloseBtn->visible());
    EXPECT_TRUE(screen.yudouYajirushiMC->visible());
    EXPECT_TRUE(screen.kisekaeMawasuTicketBtn->visible());
    press(screen, GachaPop::BTN_TAB_NORMAL);
    EXPECT_EQ(screen.currentPageNo, 2);
    press(screen, GachaPop::BTN_TICKET);
    ASSERT_NE(s.gachaKisekaeGetPop, nullptr);
    EXPECT_EQ(screen.gachaYudouFlg, 2);
    EXPECT_TRUE(screen.kisekaeCloseBtn->visible());
    EXPECT_EQ(sm().gachaTicket, 10 + s.gachaKisekaeGetPop->spin.ticketsGained);
    w.h.advanceTime(300'000);
    const int interstitials = sm().logCntInsute;
    press(*s.gachaKisekaeGetPop, GachaShowPop::BTN_CLOSE);
    EXPECT_EQ(sm().logCntInsute, interstitials);
    w.h.step(20);
    press(screen, GachaPop::BTN_CLOSE);
    for (int i = 0; i < 20 && s.gachaPop; ++i) w.h.step();
    EXPECT_EQ(s.gachaPop, nullptr);
    ASSERT_NE(s.kaiwaBoxPop, nullptr);
}

// The licence card opens dress-up over the field's figures; closing dress-up dresses the card.
TEST_F(MainSceneGacha, TheCardOpensDressUpAndShowsTheOutfitChosenThere) {
    sm().getKisekaeHeadVec[2] = 1;
    auto& s = build();
    s.buttonFlg |= MainScene::BIT_LICENSE;
    w.h.step(8);
    ASSERT_NE(s.licensePop, nullptr);
    EXPECT_EQ(s.notEncountTimeFlg, 1);
    press(*s.licensePop, LicensePop::BTN_KIGAERU);
    ASSERT_NE(s.kisekaePop, nullptr);
    ASSERT_NE(s.kisekaePop->mainScene, nullptr);
    w.h.step(8);
    sm().setSoubi(2);
    press(*s.kisekaePop, KisekaePop::BTN_CLOSE);
    auto* card = s.licensePop->profileMC->playerMC.get();
    EXPECT_EQ(card->bmpHeadVec[1], w.root->bitmapDataMaster->getSoubiHeadSh(2, 1));
    press(*s.licensePop, LicensePop::BTN_ZISSEKI);
    EXPECT_EQ(s.licensePop->popMode, LicensePop::MODE_ZISSEKI);
    press(*s.licensePop, LicensePop::BTN_CLOSE);
    for (int i = 0; i < 20 && s.licensePop; ++i) w.h.step();
    EXPECT_EQ(s.licensePop, nullptr);
    EXPECT_EQ(s.notEncountTimeFlg, 0);
}

// The stamp award from the story: profile only, no buttons, to its state 5.
TEST_F(MainSceneGacha, TheStampAwardPlaysToItsEnd) {
    auto& s = build();
    s.getStampStart(2);
    ASSERT_NE(s.licensePop, nullptr);
    EXPECT_EQ(s.licensePop->stampEnsyutuFlg, 2);
    EXPECT_FALSE(s.licensePop->closeBtn->visible());
    for (int i = 0; i < 600 && s.licensePop->profileMC->stampEnsyutuStat != ProfileMC::ENSYUTU_END; ++i)
        w.h.step();
    EXPECT_EQ(s.licensePop->profileMC->stampEnsyutuStat, ProfileMC::ENSYUTU_END);
}

// Page 2's holdings and the one spin button the holdings afford.
TEST_F(MainSceneGacha, TheDressUpPageOffersTheOneSpinTheHoldingsAfford) {
    struct Case {
        int pearl, tickets;
        const char* pearlText;
        const char* ticketText;
        bool byTicket, byPearl, byAd;
    };
    for (const Case c :
         {Case{500, 5, "×500", "×5", true, false, false}, Case{10, 4, "×10", "×4", false, true, false},
          Case{9, 4, "×9", "×4", false, false, true}, Case{1000, 999, "×999+", "×999", true, false, false}}) {
        begin();
        SCOPED_TRACE(testing::Message() << c.pearl << " " << c.tickets);
        sm().pearl = c.pearl;
        sm().gachaTicket = c.tickets;
        build();
        GachaPop& p = gacha(2);
        EXPECT_EQ(textOf(*p.syozisuDispMC, "getPearlText"), c.pearlText);
        EXPECT_EQ(textOf(*p.syozisuDispMC, "getTicketText"), c.ticketText);
        EXPECT_EQ(p.kisekaeMawasuTicketBtn->visible(), c.byTicket);
        EXPECT_EQ(p.kisekaeMawasuBtn->visible(), c.byPearl);
        EXPECT_EQ(p.kisekaeMawasuAdBtn->visible(), c.byAd);
        EXPECT_FALSE(p.kisekaeMawasenaiBtn->visible());
    }
}

// Classes settle when nothing is left: waiting for stock below the last stage, complete at it;
// a class with one item left counts it and keeps the spin.
TEST_F(MainSceneGacha, ClassesSettleAsWaitingOrCompleteByTheStage) {
    for (int stage : {5, 6}) {
        begin();
        SCOPED_TRACE(stage);
        sm().setGgachaKaihouStat(stage);
        for (int no = 1; no <= SM::MORI_DATA_ROW; ++no) sm().getMoriVec[static_cast<std::size_t>(no)] = 1;
        for (auto* v : {&sm().getKisekaeHeadVec, &sm().getKisekaeBodyVec, &sm().getKisekaeFriendVec})
            for (auto& f : *v) f = 1;
        build();
        GachaPop& p = gacha(2);
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(p.nyukamachiMC[c]->visible(), stage == 5);
            EXPECT_EQ(p.completeMC[c]->visible(), stage == 6);
            EXPECT_EQ(sm().kisekaeNyukaMachiFlgVec[static_cast<std::size_t>(c)], stage == 5 ? 1 : 2);
        }
        if (stage == 5) {
            EXPECT_EQ(textOf(*p.nyukamachiMC[1], "kaihouText"), "海底5層クリアで入荷");
        }
        EXPECT_TRUE(p.kisekaeMawasenaiBtn->visible());
        EXPECT_EQ(textOf(*p.kisekaeMawasenaiBtn, "_in"), stage == 5 ? "入荷待ち" : "コンプ");
        EXPECT_FALSE(p.kisekaeMawasuAdBtn->visible());
        EXPECT_EQ(p.completedFlg, stage == 6 ? 1 : 0);
        EXPECT_EQ(p.normalCompMiniMC->visible(), stage == 6);
        EXPECT_EQ(p.normalJunbiKisekaeMC->visible(), stage == 5);
    }
    // A saved waiting flag stays until the stage changes; one mask left is counted once settled anew.
    begin();
    build();
    const int mask = gacha::buildPools(sm(), w.pro().dataTables, false).head.front();
    for (auto* v : {&sm().getKisekaeHeadVec, &sm().getKisekaeBodyVec, &sm().getKisekaeFriendVec})
        for (auto& f : *v) f = 1;
    sm().getKisekaeHeadVec[static_cast<std::size_t>(mask)] = 0;
    GachaPop& p = gacha(2);
    auto count = std::dynamic_pointer_cast<rt::TextField>(p.minyusyuText[3]);
    EXPECT_EQ(count->text(), "1 種");
    EXPECT_TRUE(p.setumei[3][0]->visible());
    EXPECT_FALSE(p.kisekaeMawasenaiBtn->visible());
}

// After a free spin the page shows the cool-down; when it runs out the spin comes back within one
// tick of the scene's clock.
TEST_F(MainSceneGacha, TheCoolDownShowsAndEndsWithinOneTick) {
    auto& s = build();
    GachaPop& p = gacha();
    EXPECT_TRUE(p.normalMawasuBtn->visible());
    s.gachaNormalStart(0);
    w.h.step(8);
    press(*s.gachaItemGetPop, GachaShowPop::BTN_CLOSE);
    EXPECT_TRUE(p.normalIntervalMC->visible());
    EXPECT_TRUE(p.normalMawasenaiBtn->visible());
    EXPECT_FALSE(p.normalMawasuBtn->visible());
    auto inner =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(p.normalIntervalMC->childByName("intervalMC"));
    // Started at 1799 s; the scene's clock may have ticked once since.
    const int left = sm().gachaInterval;
    EXPECT_GE(left, SM::GACHA_INTERVAL_MAX - 2);
    EXPECT_LE(left, SM::GACHA_INTERVAL_MAX - 1);
    EXPECT_NEAR(inner->childByName("gageMC")->scaleX(), left / 1800.0, 1e-5);
    EXPECT_EQ(textOf(*inner, "timeText"), left == 1799 ? "29:59" : "29:58");
    sm().gachaInterval = 1;
    const int fps = w.root->fps;
    int frames = 0;
    while (!p.normalMawasuBtn->visible() && frames < 2 * (fps + 1)) {
        w.h.step();
        ++frames;
    }
    EXPECT_TRUE(p.normalMawasuBtn->visible());
    EXPECT_LE(frames, fps + 1);
    EXPECT_EQ(sm().gachaInterval, -1);
    EXPECT_FALSE(p.normalIntervalMC->visible());
}

// The reveal's sound: a tap before frame 36 plays it at once, at 36 it has played on its own and
// the tap plays none; skip plays the common sound even with a top prize unrevealed.
TEST_F(MainSceneGacha, ARevealTappedBeforeItsSoundPlaysItOnceAndSkipPlaysTheCommonOne) {
    for (int tapAt : {20, 36}) {
        begin();
        SCOPED_TRACE(tapAt);
        auto& s = build();
        s.gachaRandom = [](int min, int max) { return min == 1 && max == 100 ? 1 : min; };
        sm().gachaInterval = -1;
        s.gachaNormalStart(0);
        w.h.step(8);
        GachaItemGetPop& d = *s.gachaItemGetPop;
        ASSERT_EQ(d.tousenNoVec[0], 1);
        const int before = w.soundsPlayed("SE_kiraan_03");  // the log runs on over the roots
        press(d, GachaShowPop::BTN_TAP);
        for (int i = 0; i < 60 && d.gachaStep == GachaShowPop::GACHA_STEP_CHUSEN_ANIM_MAE; ++i) w.h.step();
        ASSERT_EQ(d.gachaStep, GachaShowPop::GACHA_STEP_CHUSEN_ANIM);
        while (d.gachaEnsyutu2MC->currentFrame() < tapAt) w.h.step();
        ASSERT_EQ(d.gachaEnsyutu2MC->currentFrame(), tapAt);
        EXPECT_EQ(w.soundsPlayed("SE_kiraan_03") - before, tapAt == 36 ? 1 : 0);
        press(d, GachaShowPop::BTN_TAP);
        EXPECT_EQ(d.gachaEnsyutu2MC->currentFrame(), d.gachaEnsyutu2MC->totalFrames());
        w.h.step(3);
        EXPECT_EQ(w.soundsPlayed("SE_kiraan_03") - before, 1);
        const int common = w.soundsPlayed("SE_kiraan_04");
        press(d, GachaShowPop::BTN_SKIP);
        EXPECT_EQ(d.gachaStep, GachaShowPop::GACHA_STEP_CHUSEN_END);
        w.h.step();
        EXPECT_EQ(w.soundsPlayed("SE_kiraan_04"), common + 1);
        EXPECT_TRUE(d.resultMC->visible());
    }
}

}  // namespace
