// Quests and rewards in the scene of play, as a player meets them: the real root over a fresh
// save, the scene built and started, real taps on the drawn dialogs, and the save written by the
// frame's deferred write read back from the store. A quest is taken on the board, handed over in
// its client's conversation, cleared, stamped and claimed; three stamps spin the roulette and its
// power-up runs; a chest opened on the field grants its items; a bonus spot pays and waits for
// the next noon or midnight.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Main.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/QuestClearPop.h"
#include "Pop/QuestPop.h"
#include "Pop/QuestResetPop.h"
#include "Pop/QuestRoulettePop.h"
#include "Pop/QuestRouletteSyousaiPop.h"
#include "Pop/QuestShosaiPop.h"
#include "Pop/RouletteHoshuGetPop.h"
#include "Pop/TakarabakoKakuninPop.h"
#include "Pop/TakarabakoPop.h"
#include "Pop/TakarabakoSyousaiPop.h"
#include "Pop/TeikiBonusPop.h"
#include "Tables.h"
#include "engine/core/Random.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/MapDispMC.h"
#include "mc/QuestContainerMC.h"
#include "mc/RouletteMC.h"
#include "mc/TakarabakoContainersMC.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "support/LateAds.h"
#include "support/LibraryWithoutFields.h"
#include "support/Taps.h"
#include "system/SaveValue.h"

namespace {

using SM = StatusManager;

class QuestBoardE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        // The renderer comes first, so that the pictures the dialogs ask for are drawn.
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        MainSettings settings;
        settings.mainSceneClass = Main::gameMainScene();
        Main& root = w.start(settings);
        auto a = std::make_unique<testsupport::LateAds>();
        ads = a.get();
        root.adManager = std::move(a);
        sm().checkKiyakuDoui();
        w.pro().titleToMainSceneFlg = false;
        for (int key = 1; key <= 16; ++key)
            sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(key))] = SM::EVENT_STAT_END;
        sm().questTutorialFlg = SM::STAT_QUEST_TUT_HASSEIOWARI;
        shots = std::filesystem::path(VELMORA_TEST_TMP) / "quest-screens";
        std::filesystem::create_directories(shots);
    }
    StatusManager& sm() { return w.sm(); }
    MainScene& build() {
        scene = std::make_shared<MainScene>();
        w.root->addChild(scene);
        scene->_start();
        w.h.step(2);
        return *scene;
    }
    void tap(const rt::DisplayObject& node) {
        testsupport::tapOn(w.h, node);
        w.h.step();
    }
    // Steps until done() holds; false when it never did within limit frames.
    template <class F>
    bool stepUntil(F done, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            w.h.step();
        }
        return done();
    }
    const SaveValue& saved(const char* key) { return w.save->disk.get(key); }
    void TearDown() override { renderer.reset(); }
    void shot(const std::string& name) {
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng((shots / name).string()));
    }
    // An offered fish quest in slot n: quest 1, for one of `fish`, paying `code` × amount.
    void offer(int n, int fish, int code, int amount) {
        sm().orderQuestVec[static_cast<std::size_t>(n)] = {
            SM::QUEST_STAT_IRAIMAE, 1, fish, 0, 1, 1, 9, 0, 5, code, amount};
    }
    QuestContainerMC& card(int n) {
        return *scene->questPop->questContainersMC->questConteinerVec[static_cast<std::size_t>(n)];
    }

    testsupport::GameWorld w;
    testsupport::LateAds* ads = nullptr;
    std::shared_ptr<MainScene> scene;
    std::filesystem::path shots;
    std::unique_ptr<rt::SdlRenderer> renderer;
};

TEST_F(QuestBoardE2E, AQuestIsTakenHandedOverInItsTalkStampedAndClaimed) {
    constexpr int FISH = 3;
    offer(1, FISH, SM::QUE_HOSHU_SINZYU, 7);
    ASSERT_TRUE(sm().addIkesu(FISH));
    sm().pearl = 0;
    sm().rouletteStumpStock = 0;
    // At the start of level 20: the quest's 25 experience raises no level.
    sm().playerLevel = 20;
    sm().playerKeikenRui = w.pro().dataTables.getRankDataNextLevelUpExp(19);
    const int expBefore = sm().playerKeikenRui;
    auto& s = build();

    // The board: take the quest.
    tap(*s.questBtn);
    ASSERT_TRUE(stepUntil([&] { return s.questPop != nullptr; }, 3));
    EXPECT_EQ(s.notEncountTimeFlg, 1);
    w.h.step(8);
    shot("quest-board.png");
    EXPECT_TRUE(card(1).ukeruBtn->visible());
    // The detail of the offer, then back to the board.
    tap(*card(1).syousaiBtn);
    ASSERT_TRUE(stepUntil([&] { return s.questShosaiPop != nullptr; }, 3));
    w.h.step(8);
    shot("quest-detail.png");
    EXPECT_TRUE(s.questShosaiPop->zyutakuBtn->visible());
    tap(*s.questShosaiPop->closeBtn);
    ASSERT_TRUE(stepUntil([&] { return s.questShosaiPop == nullptr; }, 30));
    tap(*card(1).ukeruBtn);
    EXPECT_EQ(sm().orderQuestVec[1][0], SM::QUEST_STAT_SINKOU);
    EXPECT_TRUE(card(1).questSinkouBar->visible());
    EXPECT_EQ(card(1).sinkouText->text(), "1/1完了");
    tap(*s.questPop->closeBtn);
    ASSERT_TRUE(stepUntil([&] { return s.questPop == nullptr; }, 40));

    // The client's talk: the hand-over conversation, yes, and its end clears the quest.
    s.kaiwaStartQuest(1);
    ASSERT_NE(s.kaiwaBoxPop, nullptr);
    EXPECT_EQ(s.kaiwaBoxPop->kaiwaId, 1003);
    for (int i = 0; i < 30 && s.kaiwaBoxPop; ++i) {
        w.h.step(12);
        if (!s.kaiwaBoxPop) break;
        KaiwaBoxPop& box = *s.kaiwaBoxPop;
        if (box.choices1Btn && box.choices1Btn->visible())
            tap(*box.choices1Btn);
        else
            tap(*box.kaiwaBoxMC);
    }
    ASSERT_NE(s.questClearPop, nullptr) << "the hand-over opens the clear screen";
    EXPECT_EQ(sm().orderQuestVec[1][0], SM::QUEST_STAT_TASSEIMAE);
    EXPECT_EQ(sm().cntIkesuFishNum(FISH), 0) << "the fish went to the client";
    EXPECT_EQ(sm().playerKeikenRui, expBefore + 5 * 5) << "the quest's level × 5, granted at once";
    ASSERT_TRUE(stepUntil([&] { return s.questClearPop->closeBtn->visible(); }));
    EXPECT_EQ(s.levelUpPop, nullptr);
    shot("quest-clear.png");
    tap(*s.questClearPop->closeBtn);

    // The board opens by itself and stamps the slot.
    ASSERT_TRUE(stepUntil([&] { return s.questPop != nullptr; }, 3));
    EXPECT_EQ(sm().orderQuestVec[1][0], SM::QUEST_STAT_HOUSYU);
    ASSERT_TRUE(stepUntil([&] { return s.questPop->animStat == QuestPop::ANIM_STAT_TAIKI; }, 120));
    EXPECT_TRUE(s.questPop->stump1MC->visible());
    EXPECT_FALSE(s.questPop->stump2MC->visible());
    EXPECT_EQ(saved("rouletteStumpStock"), SaveValue(1));
    EXPECT_TRUE(card(1).clearBtn->visible());

    // The claim pays and a new quest comes in its place.
    tap(*card(1).clearBtn);
    EXPECT_EQ(sm().pearl, 7);
    w.h.step();
    EXPECT_EQ(saved("pearl"), SaveValue(7));
    EXPECT_EQ(sm().orderQuestVec[1][0], SM::QUEST_STAT_IRAIMAE);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(s.daiyaText)->text(), "7");
}

// Once the quest letters are introduced, a quest taken on the board shows its requester on the
// header's minimap when the board closes; a quest no longer in progress leaves it at the next close.
TEST_F(QuestBoardE2E, ATakenQuestShowsOnTheMinimapWhenTheBoardCloses) {
    sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(MapDispMC::EVENT_KEY_QUEST_LETTERS))] =
        SM::EVENT_STAT_END;
    offer(1, 3, SM::QUE_HOSHU_SINZYU, 7);
    auto& s = build();
    MapDispMC& map = *s.mapDispMC;
    ASSERT_EQ(map.worldMapIconQuestMCVec[1], nullptr);

    tap(*s.questBtn);
    ASSERT_TRUE(stepUntil([&] { return s.questPop != nullptr; }, 3));
    w.h.step(8);
    tap(*card(1).ukeruBtn);
    ASSERT_EQ(sm().orderQuestVec[1][0], SM::QUEST_STAT_SINKOU);
    tap(*s.questPop->closeBtn);
    ASSERT_TRUE(stepUntil([&] { return s.questPop == nullptr; }, 40));
    w.h.step();
    ASSERT_NE(map.worldMapIconQuestMCVec[1], nullptr);
    EXPECT_EQ(map.worldMapIconQuestMCVec[1]->parent(), &map.miniMap());
    EXPECT_EQ(map.worldMapIconQuestMCVec[2], nullptr);

    sm().orderQuestVec[1][0] = SM::QUEST_STAT_IRAIMAE;
    tap(*s.questBtn);
    ASSERT_TRUE(stepUntil([&] { return s.questPop != nullptr; }, 3));
    w.h.step(8);
    tap(*s.questPop->closeBtn);
    ASSERT_TRUE(stepUntil([&] { return s.questPop == nullptr; }, 40));
    w.h.step();
    EXPECT_EQ(map.worldMapIconQuestMCVec[1], nullptr);
}

TEST_F(QuestBoardE2E, AThirdStampSpinsTheRouletteAndItsPowerUpTimerRuns) {
    sm().orderQuestVec[2] = {SM::QUEST_STAT_TASSEIMAE, 1, 3, 0, 1, 1, 9, 0, 5, SM::QUE_HOSHU_MONEY, 100};
    sm().rouletteStumpStock = 2;
    sm().rouletteCountAll = 0;  // the first spin of a save wins a power-up
    rt::ScriptedRandom random{{0.5}};
    sm().randomSource = &random;
    auto& s = build();
    s.openQuestPop();
    ASSERT_NE(s.questPop, nullptr);
    EXPECT_EQ(sm().rouletteStumpStock, 3);
    EXPECT_FALSE(s.questPop->closeBtn->visible()) << "no leaving while the stamp lands";
    // power-up kind r 120 (chest luck) for slot 2, the decoys, 1 s of timed spin
    random.set({0.1, (120 + 0.5) / 171, (1 + 0.5) / 8, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.1});
    ASSERT_TRUE(stepUntil([&] { return s.questPop->animStat == QuestPop::ANIM_STAT_ROULETTE_START; }, 120));
    EXPECT_TRUE(s.questPop->stump3MC->visible());
    EXPECT_TRUE(s.questPop->questCutInMC->visible());
    w.h.step(12);
    shot("quest-cut-in.png");
    ASSERT_TRUE(stepUntil([&] { return s.questRoulettePop != nullptr; }, 60));
    w.h.step(8);
    shot("roulette.png");
    ASSERT_EQ(s.questRoulettePop->rouletteMC->kakuteiNo, SM::QUE_ROULETTE_POWUP_TAKARABAKO);
    // The prize list opens over the wheel and closes back to it.
    tap(*s.questRoulettePop->keihinBtn);
    ASSERT_NE(s.questRouletteSyousaiPop, nullptr);
    w.h.step(8);
    shot("roulette-prize-list.png");
    tap(*s.questRouletteSyousaiPop->_mc->getChildByName("closeBtn"));
    ASSERT_TRUE(stepUntil([&] { return s.questRouletteSyousaiPop == nullptr; }, 30));
    EXPECT_EQ(s.questRoulettePop->chusenStat, 0);
    tap(*s.questRoulettePop->mawasuBtn);
    w.h.step(6);
    shot("roulette-spinning.png");
    ASSERT_TRUE(
        stepUntil([&] { return s.questRoulettePop->chusenStat >= QuestRoulettePop::CHUSEN_STAT_STOP; }));
    w.h.step();
    EXPECT_EQ(saved("rouletteStumpStock"), SaveValue(0));
    EXPECT_EQ(saved("roulettePowUpPending"), SaveValue(SM::QUE_ROULETTE_POWUP_TAKARABAKO));
    shot("roulette-stopped.png");
    ASSERT_TRUE(stepUntil([&] { return s.rouletteHoshuGetPop != nullptr; }, 80));
    w.h.step(8);
    shot("roulette-receipt.png");
    tap(*s.rouletteHoshuGetPop->getBtn);
    EXPECT_FALSE(s.headerMC->visible()) << "the power-up's show hides the bars";
    EXPECT_EQ(s.tapEnabledFlg, 1);
    ASSERT_TRUE(stepUntil([&] { return !s.questPop && !s.questRoulettePop && !s.rouletteHoshuGetPop; }, 40));
    // At the show's end the timer is set, not added, and the pending prize cleared, in one write.
    ASSERT_TRUE(stepUntil([&] { return sm().powerUpTakarabakoInterval > 0; }, 200));
    EXPECT_EQ(sm().powerUpTakarabakoInterval, 300);
    w.h.step();
    EXPECT_EQ(saved("powerUpTakarabakoInterval"), SaveValue(300));
    EXPECT_EQ(saved("roulettePowUpPending"), SaveValue(0));
    EXPECT_TRUE(s.headerMC->visible());
    EXPECT_EQ(s.tapEnabledFlg, 0);
    for (int i = 0; i < 5; ++i) {
        w.h.advanceTime(1000);
        w.h.step(24);
    }
    EXPECT_LT(sm().powerUpTakarabakoInterval, 300) << "the power-up's time runs";
    EXPECT_GT(sm().powerUpTakarabakoInterval, 290);
}

// A quest's power-up reward goes through the receipt: declined, the slot keeps it; taken later,
// the 2-minute power-up runs and the slot gets a new quest at the show's end.
TEST_F(QuestBoardE2E, ADeclinedQuestPowerUpStaysClaimableAndTakenRunsTwoMinutes) {
    sm().orderQuestVec[3] = {SM::QUEST_STAT_HOUSYU, 1, 3, 0, 1, 1, 9, 0, 5, SM::QUE_HOSHU_POWUP_SELL, 1};
    auto& s = build();
    s.openQuestPop();
    w.h.step(8);
    tap(*card(3).clearBtn);
    ASSERT_NE(s.rouletteHoshuGetPop, nullptr);
    EXPECT_EQ(s.rouletteHoshuGetPop->quePowUpFlg, 1);
    EXPECT_EQ(s.rouletteHoshuGetPop->questSlot, 3) << "the receipt keeps the slot it pays for";
    w.h.step(8);
    ASSERT_TRUE(s.rouletteHoshuGetPop->yametokuBtn->visible());
    tap(*s.rouletteHoshuGetPop->yametokuBtn);
    ASSERT_TRUE(stepUntil([&] { return s.rouletteHoshuGetPop == nullptr; }, 30));
    EXPECT_EQ(sm().orderQuestVec[3][0], SM::QUEST_STAT_HOUSYU);
    EXPECT_EQ(sm().powerUpSellInterval, -1);
    ASSERT_NE(s.questPop, nullptr) << "declining leaves the board open";

    tap(*card(3).clearBtn);
    ASSERT_NE(s.rouletteHoshuGetPop, nullptr);
    w.h.step(8);
    tap(*s.rouletteHoshuGetPop->getBtn);
    ASSERT_TRUE(stepUntil([&] { return s.questPop == nullptr && s.rouletteHoshuGetPop == nullptr; }, 30));
    EXPECT_EQ(sm().orderQuestVec[3][0], SM::QUEST_STAT_HOUSYU) << "spent only at the show's end";
    ASSERT_TRUE(stepUntil([&] { return sm().powerUpSellInterval > 0; }, 200));
    EXPECT_EQ(sm().powerUpSellInterval, 120);
    EXPECT_EQ(sm().orderQuestVec[3][0], SM::QUEST_STAT_IRAIMAE);
    w.h.step();
    EXPECT_EQ(saved("powerUpSellInterval"), SaveValue(120));
}

// The redraw offer over the board: a trial ticket redraws all three at once with a pearl and no
// video; a cancelled video changes nothing.
TEST_F(QuestBoardE2E, TheRedrawOfferPaysByTrialTicketAndNotByACancelledVideo) {
    sm().orderQuestVec[1] = {SM::QUEST_STAT_SINKOU, 1, 3, 0, 1, 1, 9, 0, 5, SM::QUE_HOSHU_SINZYU, 7};
    sm().pearl = 0;
    sm().adSkipTicketMax = 0;
    sm().adSkipTicketStock = 0;
    sm().adSkipTicketOtameshi = 0;
    auto& s = build();
    s.openQuestPop();
    w.h.step(8);
    tap(*s.questPop->resetBtn);
    ASSERT_NE(s.questResetPop, nullptr);
    w.h.step(8);
    shot("quest-redraw.png");
    ASSERT_TRUE(s.questResetPop->adWatchBtn->visible());
    tap(*s.questResetPop->adWatchBtn);
    ASSERT_EQ(ads->placement, "questResetPop");
    ads->answer("canceled");
    w.h.step();
    EXPECT_EQ(sm().orderQuestVec[1][0], SM::QUEST_STAT_SINKOU);
    EXPECT_EQ(s.noAdPop, nullptr);
    EXPECT_TRUE(s.questResetPop->closeBtn->mouseEnabled()) << "its buttons work again";
    tap(*s.questResetPop->closeBtn);
    ASSERT_TRUE(stepUntil([&] { return s.questResetPop == nullptr; }, 30));

    sm().adSkipTicketOtameshi = 1;
    tap(*s.questPop->resetBtn);
    ASSERT_NE(s.questResetPop, nullptr);
    w.h.step(8);
    ASSERT_EQ(s.questResetPop->adBtnStatus, SM::ADWATCH_STAT_TICKET_OTAMESHI);
    const int videos = ads->requests;
    tap(*s.questResetPop->ticketBtn);
    EXPECT_EQ(sm().adSkipTicketOtameshi, 0);
    EXPECT_EQ(ads->requests, videos) << "a ticket plays no video";
    EXPECT_EQ(sm().orderQuestVec[1][0], SM::QUEST_STAT_IRAIMAE) << "the accepted quest was replaced";
    EXPECT_EQ(s.questPop->refreshAllStat, 1) << "the board fades its cards to the new quests";
    ASSERT_TRUE(stepUntil([&] { return sm().pearl == 1; }, 120)) << "the toast grants one pearl";
    EXPECT_EQ(sm().logCntReward, 0);
}

TEST_F(QuestBoardE2E, ARouletteWinLeftUntakenReopensItsReceiptAtTheNextStart) {
    sm().roulettePowUpPending = SM::QUE_ROULETTE_POWUP_TURIUN;
    auto& s = build();
    ASSERT_NE(s.rouletteHoshuGetPop, nullptr);
    EXPECT_EQ(s.rouletteHoshuGetPop->kakuteiNo, SM::QUE_ROULETTE_POWUP_TURIUN);
    w.h.step(8);
    tap(*s.rouletteHoshuGetPop->getBtn);
    ASSERT_TRUE(stepUntil([&] { return sm().powerUpTuriunInterval > 0; }, 200));
    EXPECT_EQ(sm().powerUpTuriunInterval, 300);
    EXPECT_EQ(sm().roulettePowUpPending, 0);
}

TEST_F(QuestBoardE2E, AChestOpenedOnTheFieldGrantsItsItemsAndGivesPlayBack) {
    for (auto& n : sm().getItem4Vec) n = 0;
    rt::ScriptedRandom random{{(150 + 0.5) / 246, 0.5}};  // scales throughout
    sm().randomSource = &random;
    auto& s = build();
    const SaveValue before = saved("getItem4Vec");
    // What the field does when a chest's opening has played: the bars are hidden, the pad off.
    s.tapEnabledFlg = 1;
    s.headerMC->setVisible(false);
    s.footerMC->setVisible(false);
    s.takarabakoPopStart(0, 1);
    ASSERT_NE(s.takarabakoPop, nullptr);
    w.h.step();
    EXPECT_NE(saved("getItem4Vec"), before) << "the grant is written in the opening's frame";
    EXPECT_EQ(sm().getItem4Vec[1], 10);
    ASSERT_TRUE(stepUntil([&] { return s.takarabakoPop->closeBtn->mouseEnabled(); }, 80));
    shot("chest-open.png");
    tap(*s.takarabakoPop->takarabakoContainersMC->syousaiBtn);
    ASSERT_NE(s.takarabakoSyousaiPop, nullptr);
    EXPECT_EQ(s.takarabakoSyousaiPop->getItemsVec, s.takarabakoPop->getItemsVec);
    w.h.step(8);
    shot("chest-list.png");
    tap(*s.takarabakoSyousaiPop->_mc->getChildByName("closeBtn"));
    ASSERT_TRUE(stepUntil([&] { return s.takarabakoSyousaiPop == nullptr; }, 30));
    tap(*s.takarabakoPop->closeBtn);
    EXPECT_TRUE(s.headerMC->visible());
    EXPECT_TRUE(s.footerMC->visible());
    EXPECT_EQ(s.tapEnabledFlg, 0);
    ASSERT_TRUE(stepUntil([&] { return s.takarabakoPop == nullptr; }, 30));
    EXPECT_GT(s.encountCoolTimeCnt, 0) << "encounters come back after the cool-down";
}

// The gold chest's offer: walking off closes it and spends nothing; a ticket paid for a chest the
// field cannot open (none in reach here) comes back, and the offer closes.
TEST_F(QuestBoardE2E, AGoldChestOfferSpendsNothingWhenLeftAndGivesAnUnusedTicketBack) {
    sm().adSkipTicketMax = 5;
    sm().adSkipTicketStock = 2;
    sm().adSkipTicketOtameshi = 0;
    auto& s = build();
    s.openTakarabakoPop(1);
    ASSERT_NE(s.takarabakoKakuninPop, nullptr);
    EXPECT_FALSE(s.headerMC->mouseChildren());
    w.h.step(8);
    shot("gold-chest-offer.png");
    EXPECT_EQ(s.takarabakoKakuninPop->nameText->text(), w.pro().dataTables.getfieldDataTakarabakoName(1));
    s.closeTakarabakoPop(1);
    ASSERT_TRUE(stepUntil([&] { return s.takarabakoKakuninPop == nullptr; }, 20));
    EXPECT_EQ(sm().adSkipTicketStock, 2);
    EXPECT_TRUE(s.headerMC->mouseChildren());

    s.openTakarabakoPop(1);
    w.h.step(8);
    ASSERT_EQ(s.takarabakoKakuninPop->adBtnStatus, SM::ADWATCH_STAT_TICKET_STOCK);
    tap(*s.takarabakoKakuninPop->ticketBtn);
    EXPECT_EQ(sm().adSkipTicketStock, 2) << "spent, and given back by the field that had no chest to open";
    EXPECT_EQ(s.takarabakoKakuninPop->currentLabel(), "close");
    EXPECT_EQ(s.takarabakoPop, nullptr);
    EXPECT_EQ(ads->requests, 0);
}

TEST_F(QuestBoardE2E, AMoneySpotPays5700AtLevel57AndWaitsForNoon) {
    const auto& cal = w.h.runtime().calendar();
    w.h.clock().setUnixMs(cal.fromParts(2026, 5, 10, 11, 59, 30));
    sm().playerLevel = 57;
    sm().money = 0;
    for (auto& t : sm().teikiBonusMoneyTimeVec) t = 0;
    auto& s = build();
    s.openTeikiBonusMoneyPop(2);
    ASSERT_NE(s.teikiBonusMoneyPop, nullptr);
    EXPECT_FALSE(s.footerMC->mouseChildren()) << "the bars ignore taps while the spot's box shows";
    w.h.step(8);
    shot("bonus-money-offer.png");
    tap(*s.teikiBonusMoneyPop->watchAdBtn);
    ASSERT_EQ(ads->placement, "TeikiBonusMoneyPop");
    // The video ends at 11:59:30.
    w.h.clock().setUnixMs(cal.fromParts(2026, 5, 10, 11, 59, 30));
    ads->answer("finished");
    EXPECT_EQ(sm().teikiBonusMoneyTimeVec[2], 30) << "the spot refills at noon, 30 s away";
    w.h.step();
    EXPECT_EQ(saved("money"), SaveValue(5700));
    EXPECT_EQ(s.teikiBonusMoneyPop->getMoneyText->text(), "5,700");
    shot("bonus-money-received.png");
    // Walking off closes it; walking back shows the countdown until noon.
    s.closeTeikiBonusMoneyPop(2);
    ASSERT_TRUE(stepUntil([&] { return s.teikiBonusMoneyPop == nullptr; }, 20));
    EXPECT_TRUE(s.footerMC->mouseChildren());
    s.openTeikiBonusMoneyPop(2);
    w.h.step(8);
    EXPECT_EQ(s.teikiBonusMoneyPop->bonusStat, TeikiBonusPop::STAT_WAIT);
    shot("bonus-money-wait.png");
    // The game's second ticks count the spot down: still waiting after 20 of them, open at noon.
    w.h.step(25 * 20);
    EXPECT_EQ(s.teikiBonusMoneyPop->bonusStat, TeikiBonusPop::STAT_WAIT);
    EXPECT_TRUE(
        stepUntil([&] { return s.teikiBonusMoneyPop->bonusStat == TeikiBonusPop::STAT_BONUS; }, 25 * 12))
        << "noon has come";
}

// A video answered after the spot's box has gone still pays that spot and refreshes the header.
TEST_F(QuestBoardE2E, APearlSpotVideoEndingAfterWalkingOffStillPaysThatSpot) {
    sm().pearl = 0;
    for (auto& t : sm().teikiBonusPearlTimeVec) t = 0;
    auto& s = build();
    s.openTeikiBonusPearlPop(4);
    w.h.step(8);
    tap(*s.teikiBonusPearlPop->watchAdBtn);
    s.closeTeikiBonusPearlPop(4);
    ASSERT_TRUE(stepUntil([&] { return s.teikiBonusPearlPop == nullptr; }, 20));
    ads->answer("finished");
    w.h.step();
    EXPECT_EQ(saved("pearl"), SaveValue(30));
    EXPECT_GT(sm().teikiBonusPearlTimeVec[4], 0);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(s.daiyaText)->text(), "30");
}

}  // namespace
