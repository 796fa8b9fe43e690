// The money and pearl bonus spots: the faces, the amount by level, the refill moments by the
// local clock, the video's answers and the ticket's recount.
#include <memory>
#include <string>

#include "Pop/TeikiBonusPop.h"
#include "engine/display/TextField.h"
#include "mc/SkipTicketCounterMC.h"
#include "support/RewardWorld.h"

namespace {

using SM = StatusManager;

// Fixture for the bonus dialogs. Every spot's waiting time is cleared, so a dialog opens on its
// offer, and without tickets that offer is the video. Tests that need a countdown or a ticket set
// it before calling bonus().
class TeikiBonusWorldTest : public testsupport::RewardWorld {
  protected:
    void SetUp() override {
        startRewards();
        for (auto& t : sm().teikiBonusMoneyTimeVec) t = 0;
        for (auto& t : sm().teikiBonusPearlTimeVec) t = 0;
        sm().adSkipTicketMax = 0;
        sm().adSkipTicketStock = 0;
        sm().adSkipTicketOtameshi = 0;
    }
    template <class P>
    std::shared_ptr<P> bonus(int no) {
        auto pop = open<P>(no);
        settle(*pop);
        return pop;
    }
    // Sets the clock to a local time in the calendar's zone. Months count from 0, so 5 is June.
    void at(int hour, int minute, int second) {
        const auto& cal = w.h.runtime().calendar();
        w.h.clock().setUnixMs(cal.fromParts(2026, 5, 10, hour, minute, second));
    }
};

TEST_F(TeikiBonusWorldTest, AMoneySpotAtLevel57PaysAndShows5700) {
    sm().playerLevel = 57;
    sm().money = 1000;
    auto pop = bonus<TeikiBonusMoneyPop>(2);
    EXPECT_EQ(pop->bonusStat, TeikiBonusPop::STAT_BONUS);
    // The amount is 100 per level, 57 × 100 = 5,700, and the balance below goes from 1,000 to
    // 6,700.
    EXPECT_EQ(pop->moneyText->text(), "5,700");
    EXPECT_TRUE(pop->watchAdBtn->visible());
    EXPECT_FALSE(pop->ticketBtn->visible());
    pop->requestAd();
    EXPECT_EQ(ads->placement, "TeikiBonusMoneyPop");
    ads->answer("finished");
    EXPECT_EQ(sm().money, 6700);
    EXPECT_EQ(pop->bonusStat, TeikiBonusPop::STAT_GET);
    EXPECT_EQ(pop->getMoneyText->text(), "5,700");
    // The grant also starts the wait, and only the entry of the spot that was opened is checked.
    EXPECT_GT(sm().teikiBonusMoneyTimeVec[2], 0);
    EXPECT_TRUE(pop->grantedFlg);
    EXPECT_EQ(w.soundsPlayed("SE_baikyaku"), 1);
}

TEST_F(TeikiBonusWorldTest, RefillMomentsByTheLocalClock) {
    struct Case {
        int h, m, s, seconds;
    };
    // Spots refill at noon and at midnight. 11:59:30 leaves 30 seconds, while a grant exactly at
    // 12:00:00 waits the full 43,200 until midnight and not 0. From 06:00 it is six hours, 21,600.
    const Case cases[] = {
        {11, 59, 30, 30}, {12, 0, 0, 43200}, {0, 0, 0, 43200}, {23, 59, 59, 1}, {6, 0, 0, 21600}};
    for (const Case& c : cases) {
        at(c.h, c.m, c.s);
        // grant() is static and needs no dialog, so the clock alone decides the result.
        TeikiBonusPop::grant(TeikiBonusPop::Kind::PEARL, 3);
        EXPECT_EQ(sm().teikiBonusPearlTimeVec[3], c.seconds) << c.h << ":" << c.m << ":" << c.s;
    }
}

TEST_F(TeikiBonusWorldTest, OnlyFinishedPaysAndFailuresAskForTheNotice) {
    sm().pearl = 0;
    const std::pair<std::string, bool> cases[] = {{"canceled", false}, {"failed", true}, {"timeout", true}};
    auto pop = bonus<TeikiBonusPearlPop>(1);
    for (const auto& [result, notice] : cases) {
        // The same dialog serves all three answers, so the flag is reset or a failure would carry
        // over into the next case.
        pop->noAdRequest = false;
        pop->requestAd();
        EXPECT_FALSE(pop->mouseEnabled()) << "the whole dialog ignores taps while the video runs";
        ads->answer(result);
        EXPECT_EQ(sm().pearl, 0) << result;
        EXPECT_EQ(pop->noAdRequest, notice) << result;
        EXPECT_EQ(pop->bonusStat, TeikiBonusPop::STAT_BONUS) << result;
        EXPECT_FALSE(pop->adPlaying);
    }
    // The pearl placement starts with a small letter, unlike the money one; the comparison is
    // exact.
    EXPECT_EQ(ads->placement, "teikiBonusPearlPop");
}

TEST_F(TeikiBonusWorldTest, AGrantGoesToTheSpotThatAskedAfterItsDialogHasGone) {
    sm().pearl = 0;
    auto pop = bonus<TeikiBonusPearlPop>(4);
    pop->requestAd();
    // Closes the dialog, runs its frames, deletes it and drops the test's own pointer before the
    // answer arrives. The pending request must therefore carry the kind and the spot number itself
    // and not read them from the dialog.
    pop->closePop();
    frames(*pop, 8);
    pop->_delete();
    pop.reset();
    ads->answer("finished");
    EXPECT_EQ(sm().pearl, 30);
    EXPECT_GT(sm().teikiBonusPearlTimeVec[4], 0);
    // Spot 1 must stay untouched: the wait belongs to spot 4, which asked.
    EXPECT_EQ(sm().teikiBonusPearlTimeVec[1], 0);
}

TEST_F(TeikiBonusWorldTest, TicketStatesAndTheRecountBeforeSpending) {
    sm().adSkipTicketMax = 3;
    sm().adSkipTicketStock = 1;
    auto pop = bonus<TeikiBonusMoneyPop>(1);
    EXPECT_EQ(pop->adBtnStatus, SM::ADWATCH_STAT_TICKET_STOCK);
    EXPECT_TRUE(pop->ticketBtn->visible());
    EXPECT_FALSE(pop->otamesi->visible());
    EXPECT_EQ(pop->ticketNumText->text(), "×1");
    EXPECT_TRUE(pop->skipTicketCounterMC->visible());
    EXPECT_NE(pop->honbunText->text().find("コインがもらえます"), std::string::npos);
    sm().adSkipTicketStock = 0;  // spent elsewhere meanwhile
    const int money = sm().money;
    EXPECT_FALSE(pop->useTicket());
    EXPECT_EQ(sm().money, money);
    EXPECT_EQ(pop->adBtnStatus, SM::ADWATCH_STAT_NORMAL) << "buttons drawn again";
    EXPECT_TRUE(pop->watchAdBtn->visible());
    pop->setVisible(false);

    // With max at 0 the counter is hidden, yet trial tickets can still be spent: 2 becomes 1.
    sm().adSkipTicketMax = 0;
    sm().adSkipTicketOtameshi = 2;
    auto trial = bonus<TeikiBonusMoneyPop>(5);
    EXPECT_EQ(trial->adBtnStatus, SM::ADWATCH_STAT_TICKET_OTAMESHI);
    EXPECT_TRUE(trial->otamesi->visible());
    EXPECT_FALSE(trial->skipTicketCounterMC->visible());
    const int log = sm().logCntReward;
    EXPECT_TRUE(trial->useTicket());
    EXPECT_EQ(sm().adSkipTicketOtameshi, 1);
    EXPECT_EQ(sm().logCntReward, log) << "a ticket logs no video";
    EXPECT_EQ(trial->bonusStat, TeikiBonusPop::STAT_GET);
}

TEST_F(TeikiBonusWorldTest, TheCountdownShowsTheTimeLeftAndTurnsIntoTheOffer) {
    // 3,661 seconds is one hour, one minute and one second, so each field of the clock text is
    // checked with its leading zero.
    sm().teikiBonusMoneyTimeVec[1] = 3661;
    auto pop = bonus<TeikiBonusMoneyPop>(1);
    EXPECT_EQ(pop->bonusStat, TeikiBonusPop::STAT_WAIT);
    EXPECT_TRUE(pop->waitBoxMC->visible());
    EXPECT_FALSE(pop->bonusBoxMC->visible());
    EXPECT_EQ(pop->timeText->text(), "01:01:01");
    // The dialog looks at the remaining time again on each frame, so a single frame is enough to
    // switch from the countdown to the offer.
    sm().teikiBonusMoneyTimeVec[1] = 0;
    frame(*pop);
    EXPECT_EQ(pop->bonusStat, TeikiBonusPop::STAT_BONUS);
    EXPECT_TRUE(pop->bonusBoxMC->visible());
    EXPECT_FALSE(pop->_haikei->visible());
}

TEST_F(TeikiBonusWorldTest, TheTicketBitIsDroppedWithoutATicketButton) {
    auto pop = bonus<TeikiBonusMoneyPop>(1);
    // There are no tickets here, so no ticket button shows. The loop must remove that bit alone
    // and keep the other press.
    pop->buttonFlg = TeikiBonusPop::BTN_TICKET | TeikiBonusPop::BTN_NO_WATCH;
    pop->play_loop();
    EXPECT_EQ(pop->buttonFlg, TeikiBonusPop::BTN_NO_WATCH);
}

}  // namespace

namespace {

// Does not start the rewards in SetUp, so the test can choose the time zone first.
class TeikiBonusDstTest : public testsupport::RewardWorld {};

TEST_F(TeikiBonusDstTest, ACollectedSpotWaitsRealSecondsAcrossTheSpringChange) {
    w.h.runtime().calendar().setTimeZone("America/New_York");
    startRewards();
    const auto& cal = w.h.runtime().calendar();
    // Month 2 is March. The clocks skip an hour that night, so noon is 10.5 real hours away, not
    // 11.5: 10 × 3,600 + 1,800 = 37,800 seconds. Subtracting wall-clock times would give an hour
    // too much.
    w.h.clock().setUnixMs(cal.fromParts(2026, 2, 8, 0, 30));  // 00:30 on the 23-hour day
    TeikiBonusPop::grant(TeikiBonusPop::Kind::MONEY, 1);
    EXPECT_EQ(sm().teikiBonusMoneyTimeVec[1], 10 * 3600 + 1800);
}

}  // namespace
