/*
 * Opens the defeat dialog over a lost battle and checks which buttons the ticket and charm counts
 * give, and how a video or a ticket revives the player. openOver() starts the root, puts in an
 * advert manager whose answers the test gives by hand, then starts the battle dialog and the
 * defeat dialog on top of it. Results are read from the battle's loseFlg and the shared
 * StatusManager: 1 and life 0 while defeated, 0 and life 80 once revived. The tests stand in for
 * the scene, calling watchVideo() and useTicket() themselves.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/AdOrTicket.h"
#include "Pop/BattleLosePop.h"
#include "Pop/BattlePop.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/HpGageMC.h"
#include "mc/SkipTicketCounterMC.h"
#include "mc/StatusPlayerMC.h"
#include "support/BattleWorld.h"
#include "support/LateAds.h"
#include "support/Taps.h"
#include "system/Ad/AdManager.h"

namespace {

using LP = BattleLosePop;

class BattleLosePopTest : public battletest::BattleWorld {
  protected:
    // The root is started later, in openOver(), so the renderer is already there when the first
    // pictures are made.
    void SetUp() override { renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120); }
    void TearDown() override { renderer.reset(); }
    // prepare runs after the defaults and before either dialog starts, so the buttons are chosen
    // from the counts it sets and it may override any default.
    void openOver(std::function<void(StatusManager&)> prepare) {
        setFish(6, {.power = 0, .layout = 1, .pattern = 0, .level = 1, .life = 40});
        Main& root = start();
        auto ads = std::make_unique<testsupport::LateAds>();
        // The plain pointer is taken before the move, which leaves the local unique_ptr empty. The
        // root's adManager owns the object from then on, so the pointer is good only while that
        // manager stays in place.
        this->ads = ads.get();
        root.adManager = std::move(ads);
        StatusManager& sm = root.pro->statusManager;
        // Holds a tag and an ampersand, so a dialog that passed the name on as markup would lose
        // part of it.
        sm.playerName = "<font size='70'>ミナ&";
        sm.playerLifeMax = 80;
        sm.playerLife = 0;
        prepare(sm);
        battle = std::make_shared<BattlePop>("haikei_005");
        root.addChild(battle);
        battle->startPop(6);
        // The loss is set by hand instead of being fought out; a revival is recognised by this
        // flag going back to 0.
        battle->loseFlg = 1;
        lose = std::make_shared<BattleLosePop>();
        root.addChild(lose);
        lose->startPop(*battle);
    }
    // The dialog hangs directly on the root with no scene around it, so its play_loop() is called
    // here, once after each world frame.
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            w.h.step();
            lose->play_loop();
        }
    }
    // The frame is rendered first, as savePng() writes what was drawn last; shot("video") gives
    // battle-lose-video.png.
    void shot(const std::string& name) {
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP);
        std::filesystem::create_directories(dir);
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng((dir / ("battle-lose-" + name + ".png")).string()));
    }
    StatusManager& sm() { return w.root->pro->statusManager; }
    std::unique_ptr<rt::SdlRenderer> renderer;
    testsupport::LateAds* ads = nullptr;
    std::shared_ptr<BattlePop> battle;
    std::shared_ptr<BattleLosePop> lose;
};

TEST_F(BattleLosePopTest, VideoOnlyWithoutTicketsAndTheNameIsEscaped) {
    openOver([](StatusManager&) {});
    // text() returns the characters as shown: the tag and the ampersand come back literally, and
    // \r is the line break before the message.
    EXPECT_EQ(lose->nameText->text(), "<font size='70'>ミナ&は\rちから尽きた…");
    EXPECT_TRUE(lose->watchBtn->visible());
    EXPECT_FALSE(lose->ticketBtn->visible());
    EXPECT_FALSE(lose->skipTicketCounterMC->visible());
    EXPECT_FALSE(lose->fukkatuBtn->visible());
    EXPECT_TRUE(lose->fukkatuDekinaiBtn->visible());
    // The sound may start on any of the first 30 frames. The loop stops at the first play, and the
    // ten further frames show that it is not repeated.
    int frames = 0;
    while (w.soundsPlayed("SE_batoru_make") == 0 && frames < 30) {
        steps(1);
        ++frames;
    }
    EXPECT_EQ(w.soundsPlayed("SE_batoru_make"), 1);
    steps(10);
    EXPECT_EQ(w.soundsPlayed("SE_batoru_make"), 1);
    shot("video");
}

TEST_F(BattleLosePopTest, StockedTicketsShowTheirCountAndTheCounter) {
    openOver([](StatusManager& s) {
        s.adSkipTicketMax = 5;
        s.adSkipTicketStock = 3;
        // The charm is what makes the revive button appear; without one, the test above gets
        // fukkatuDekinaiBtn in its place.
        s.addItem2(StatusManager::ITEM_BATTLE_OMAMORI_3, 1);
    });
    EXPECT_EQ(lose->adBtnStatus, LP::ADWATCH_STAT_TICKET_STOCK);
    EXPECT_FALSE(lose->watchBtn->visible());
    EXPECT_TRUE(lose->ticketBtn->visible());
    EXPECT_FALSE(lose->ticketBtn->getChildByName("otamesi")->visible());
    EXPECT_EQ(lose->ticketNumText->text(), "×3");
    EXPECT_TRUE(lose->skipTicketCounterMC->visible());
    EXPECT_TRUE(lose->fukkatuBtn->visible());
    EXPECT_FALSE(lose->fukkatuDekinaiBtn->visible());
    steps(8);
    shot("ticket");
    // One ticket goes, 3 to 2, and life returns to playerLifeMax, 80. The battle's own gauge has
    // to follow, or it would go on showing the defeated value.
    lose->useTicket(*battle);
    EXPECT_EQ(sm().adSkipTicketStock, 2);
    EXPECT_EQ(sm().playerLife, 80);
    EXPECT_EQ(battle->loseFlg, 0);
    EXPECT_EQ(battle->statusPlayerMC->gageMC->hp, 80);
    EXPECT_EQ(w.soundsPlayed("SE_item_use_uo"), 1);
    EXPECT_EQ(lose->currentLabel(), "close");
}

TEST_F(BattleLosePopTest, TrialTicketWithItsMarkAndNoCounter) {
    // Only a trial ticket is given and adSkipTicketMax is left alone, so no stock is in use and
    // the counter stays hidden.
    openOver([](StatusManager& s) { s.adSkipTicketOtameshi = 1; });
    EXPECT_EQ(lose->adBtnStatus, LP::ADWATCH_STAT_TICKET_OTAMESHI);
    EXPECT_TRUE(lose->ticketBtn->getChildByName("otamesi")->visible());
    EXPECT_EQ(lose->ticketNumText->text(), "×1");
    EXPECT_FALSE(lose->skipTicketCounterMC->visible());
    steps(8);
    shot("trial");
    lose->useTicket(*battle);
    EXPECT_EQ(sm().adSkipTicketOtameshi, 0);
    EXPECT_EQ(battle->loseFlg, 0);
}

TEST_F(BattleLosePopTest, CharmAlreadyUsedInTheBattleIsNotOfferedAgain) {
    openOver([](StatusManager& s) { s.addItem2(StatusManager::ITEM_BATTLE_OMAMORI_3, 2); });
    // The buttons are chosen in startPop(), so it has to run again after the flag changes. Two
    // charms are still held, which shows that the battle's flag and not the count withdraws the
    // offer.
    battle->omamoriFukkatuFlg = 1;
    lose->startPop(*battle);
    EXPECT_FALSE(lose->fukkatuBtn->visible());
    EXPECT_TRUE(lose->fukkatuDekinaiBtn->visible());
}

TEST_F(BattleLosePopTest, OnlyAFinishedVideoRevives) {
    openOver([](StatusManager&) {});
    int notices = 0;
    auto notice = [&] { ++notices; };
    lose->watchVideo(*battle, notice);
    EXPECT_EQ(ads->placement, "battleLosePop");
    // The dialog takes no taps while an answer is pending, so a second video cannot be asked for;
    // the answer must turn them on again, or the player would be stuck.
    EXPECT_FALSE(lose->_mc->mouseEnabled());
    ads->answer("canceled");
    EXPECT_TRUE(lose->_mc->mouseEnabled());
    EXPECT_EQ(battle->loseFlg, 1);
    EXPECT_EQ(notices, 0);
    // The last entry ends in a space: only the exact word "finished" pays. Each of the four opens
    // one notice, while the cancel above opened none.
    for (const char* r : {"failed", "timeout", "closed", "finished "}) {
        lose->watchVideo(*battle, notice);
        ads->answer(r);
        EXPECT_EQ(battle->loseFlg, 1) << r;
        EXPECT_EQ(sm().playerLife, 0) << r;
    }
    EXPECT_EQ(notices, 4);
    EXPECT_EQ(sm().zissekiCntVec.at(AdOrTicket::ZISSEKI_AD_WATCH), 0) << "no video watched to its end yet";
    // Cleared so that the 1 checked below can only come from the finished video.
    sm().soFlushFlg = 0;
    lose->watchVideo(*battle, notice);
    ads->answer("finished");
    EXPECT_EQ(battle->loseFlg, 0);
    EXPECT_EQ(sm().playerLife, 80);
    // Like every video watched to its end: the play log's reward and retry, and the achievement
    // of the videos watched, all in the save.
    EXPECT_EQ(sm().logCntReward, 1);
    EXPECT_EQ(sm().logCntRetry, 1);
    EXPECT_EQ(sm().zissekiCntVec.at(AdOrTicket::ZISSEKI_AD_WATCH), 1);
    EXPECT_EQ(sm().soFlushFlg, 1);
    EXPECT_EQ(lose->currentLabel(), "close");
}

// A stocked ticket spent in place of the video revives but counts no video.
TEST_F(BattleLosePopTest, ATicketCountsNoVideo) {
    openOver([](StatusManager& s) {
        s.adSkipTicketMax = 5;
        s.adSkipTicketStock = 1;
    });
    steps(8);
    testsupport::tapOn(w.h, *lose->ticketBtn);
    steps(1);
    // The tap only raises a bit in buttonFlg; spending the ticket is left to whoever reads that
    // bit.
    ASSERT_TRUE(lose->buttonFlg & LP::BTN_TICKET);
    lose->useTicket(*battle);  // what the scene does on the bit
    EXPECT_EQ(battle->loseFlg, 0);
    EXPECT_EQ(sm().adSkipTicketStock, 0);
    EXPECT_EQ(sm().logCntReward, 0);
    EXPECT_EQ(sm().zissekiCntVec.at(AdOrTicket::ZISSEKI_AD_WATCH), 0);
}

// A ticket no longer held when its button is tapped revives nothing: the dialog offers the
// video again.
TEST_F(BattleLosePopTest, ATicketGoneBeforeTheTapRevivesNothing) {
    openOver([](StatusManager& s) {
        s.adSkipTicketMax = 5;
        s.adSkipTicketStock = 1;
    });
    steps(8);
    // The button is still drawn from the old count of 1, so the tap is accepted. useTicket()
    // therefore has to look at the count again and not rely on the button being visible.
    sm().adSkipTicketStock = 0;
    testsupport::tapOn(w.h, *lose->ticketBtn);
    steps(1);
    ASSERT_TRUE(lose->buttonFlg & LP::BTN_TICKET);
    lose->useTicket(*battle);  // what the scene does on the bit
    EXPECT_EQ(battle->loseFlg, 1);
    EXPECT_EQ(sm().playerLife, 0);
    EXPECT_TRUE(lose->watchBtn->visible());
    EXPECT_FALSE(lose->ticketBtn->visible());
}

// The fallen figure's head and body pictures share one frame, so they lie over each other as
// one diver, whatever the animation does to the figure.
TEST_F(BattleLosePopTest, TheFallenDiversHeadSitsOnItsBody) {
    openOver([](StatusManager&) {});
    // The frames must rise, because the loop below only steps forward until the figure has reached
    // the one wanted.
    for (int frame : {1, 8, 16}) {
        SCOPED_TRACE(testing::Message() << "figure frame " << frame);
        while (lose->losePlayerMC->getChild<rt::MovieClip>("_in")->currentFrame() < frame) steps(1);
        // Both bounds are taken in the dialog's coordinates, so the figure's animated transforms
        // are included. The width check keeps two empty rectangles from passing as equal.
        const rt::Rectangle head = lose->statusPlayerBmp1->getBounds(lose.get());
        const rt::Rectangle body = lose->statusPlayerBmp2->getBounds(lose.get());
        EXPECT_GT(head.width, 0);
        EXPECT_NEAR(head.x, body.x, 1e-6);
        EXPECT_NEAR(head.y, body.y, 1e-6);
        EXPECT_NEAR(head.width, body.width, 1e-6);
        EXPECT_NEAR(head.height, body.height, 1e-6);
    }
}

// The counter on the defeat dialog shows the stock against its size and the time to the next
// refill moment (12:00, then midnight), written once a second while the dialog is open.
TEST_F(BattleLosePopTest, TheCounterShowsTheStockAndTheTimeToTheNextRefillOnceASecond) {
    const auto& cal = w.h.runtime().calendar();
    // Set before the dialog opens, because its first text is worked out at once: three seconds to
    // noon gives 00:00:03.
    w.h.clock().setUnixMs(cal.fromParts(2026, 5, 10, 11, 59, 57));
    openOver([](StatusManager& s) {
        s.adSkipTicketMax = 5;
        s.adSkipTicketStock = 3;
    });
    SkipTicketCounterMC& counter = *lose->skipTicketCounterMC;
    ASSERT_TRUE(counter.visible());
    EXPECT_EQ(counter.stockText->text(), "3/5");
    EXPECT_EQ(counter.timeText->text(), "00:00:03");
    // The clock is written again on the 25th frame after the last, at 24 frames a second.
    std::vector<std::string> seen{counter.timeText->text()};
    std::vector<int> changedAt;
    // 25 frames last about 1.04 seconds, so the first rewrite has 1.96 seconds left and shows
    // 00:00:01, the second 0.92 and 00:00:00. The third comes 0.125 seconds past noon and counts
    // towards midnight, giving 11:59:59.
    for (int frame = 1; frame <= 100; ++frame) {
        steps(1);
        if (counter.timeText->text() != seen.back()) {
            seen.push_back(counter.timeText->text());
            changedAt.push_back(frame);
        }
    }
    EXPECT_EQ(changedAt, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(seen.at(1), "00:00:01");
    // Past noon the next refill is midnight.
    EXPECT_EQ(seen.at(3).substr(0, 6), "11:59:") << seen.at(3);
    sm().adSkipTicketStock = 2;
    // A single frame is enough here: the stock text follows the count at once and does not wait
    // for the clock's 25 frames.
    steps(1);
    EXPECT_EQ(counter.stockText->text(), "2/5");
}

TEST_F(BattleLosePopTest, AnAnswerAfterTheDialogIsGoneDoesNothing) {
    openOver([](StatusManager&) {});
    lose->watchVideo(*battle, [] {});
    // The answer arrives after the dialog was deleted but while the fixture still holds both
    // objects, so the pending callback does run and has to leave the battle lost.
    lose->_delete();
    ads->answer("finished");
    EXPECT_EQ(battle->loseFlg, 1);
}

}  // namespace
