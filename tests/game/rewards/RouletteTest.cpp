// The stamp roulette: the prize draw over scripted r values, the spin traced frame by frame at
// 24 fps, the stop's single write, and the prize receipt's layouts and power-up starts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Pop/QuestRoulettePop.h"
#include "Pop/QuestRouletteSyousaiPop.h"
#include "Pop/RouletteHoshuGetPop.h"
#include "engine/display/TextField.h"
#include "mc/RouletteMC.h"
#include "support/RewardWorld.h"

namespace {

using SM = StatusManager;

// Gives a random value that the draw turns back into r. For v(3, 1, 8) it is 2.5 / 8 = 0.3125, and
// 0.3125 × 8 cut to 2, plus 1, is 3 again. The added half aims at the middle of the step, so
// rounding cannot slip into a neighbour.
double v(int r, int min, int max) {
    return (r - min + 0.5) / (max - min + 1);
}

// r runs from 0 to T, where T is 260 plus the weight for the misses. Everything up to 260 is a
// plain prize and everything above it a power-up. The second draw, 0 to 170, picks the kind, with
// the last values of the first three kinds at 50, 100 and 150. Spins counted 0 and 2 give a
// power-up whatever r says, yet r is still drawn.
TEST(RouletteDrawTest, FirstDrawAndPowerUpDrawByR) {
    struct Case {
        int hazure, countAll, r, powR, code;
    };
    const Case cases[] = {
        {0, 1, 0, 0, SM::QUE_ROULETTE_SINZYU},
        {0, 1, 60, 0, SM::QUE_ROULETTE_SINZYU},
        {0, 1, 61, 0, SM::QUE_ROULETTE_UOBITAN},
        {0, 1, 110, 0, SM::QUE_ROULETTE_UOBITAN},
        {0, 1, 111, 0, SM::QUE_ROULETTE_HERU},
        {0, 1, 210, 0, SM::QUE_ROULETTE_ESA},
        {0, 1, 260, 0, SM::QUE_ROULETTE_LOUPE},
        {0, 1, 261, 0, SM::QUE_ROULETTE_POWUP_SUTAMINA},
        {4, 1, 264, 50, SM::QUE_ROULETTE_POWUP_SUTAMINA},      // T = 264
        {5, 1, 300, 51, SM::QUE_ROULETTE_POWUP_TURIUN},        // T = 300
        {10, 1, 340, 150, SM::QUE_ROULETTE_POWUP_TAKARABAKO},  // T = 340
        {15, 1, 380, 151, SM::QUE_ROULETTE_POWUP_SELL},        // T = 380
        {15, 1, 260, 0, SM::QUE_ROULETTE_LOUPE},
        {0, 1, 261, 170, SM::QUE_ROULETTE_POWUP_SELL},
        {0, 0, 0, 100, SM::QUE_ROULETTE_POWUP_TURIUN},       // first spin forced
        {0, 2, 60, 101, SM::QUE_ROULETTE_POWUP_TAKARABAKO},  // third spin forced
        {0, 3, 0, 0, SM::QUE_ROULETTE_SINZYU},
    };
    for (const Case& c : cases) {
        const int t = 260 + RouletteMC::powUpWeightOf(c.hazure);
        // Relies on the power-up codes coming after all the plain ones.
        const bool pow = c.code >= SM::QUE_ROULETTE_POWUP_SUTAMINA;
        std::vector<double> draws = {v(c.r, 0, t)};
        if (pow) draws.push_back(v(c.powR, 0, 170));
        draws.push_back(v(3, 1, 8));
        rt::ScriptedRandom random(draws);
        const auto d = RouletteMC::chusen(random, c.hazure, c.countAll);
        EXPECT_EQ(d.kakuteiNo, c.code) << "misses " << c.hazure << " spins " << c.countAll << " r " << c.r;
        EXPECT_EQ(d.perElementNo, 3) << "the slot is the last draw";
    }
}

// The weight is also the number of r values that win a power-up: 4 of 265 with no misses, 120 of
// 381 from 15 misses on. The pairs stand on both sides of each step, and 99 shows that it stops
// growing.
TEST(RouletteDrawTest, PowerUpWeightByMisses) {
    const std::pair<int, int> cases[] = {{0, 4},   {4, 4},   {5, 40},   {9, 40},
                                         {10, 80}, {14, 80}, {15, 120}, {99, 120}};
    for (auto [misses, weight] : cases) EXPECT_EQ(RouletteMC::powUpWeightOf(misses), weight) << misses;
}

// A seeded source whose values are kept, to replay them one by one.
class Recording : public rt::Random {
  public:
    explicit Recording(uint64_t seed) : seeded_(seed) {}
    // emplace_back returns the element it has just added, so the value is stored and handed on in
    // one expression.
    double next() override { return values.emplace_back(seeded_.next()); }
    std::vector<double> values;

  private:
    rt::SeededRandom seeded_;
};

TEST(RouletteDrawTest, ASeededRunDrawsFirstThenTheKindThenTheSlot) {
    Recording rec(42);
    for (int i = 0; i < 60; ++i) {
        rec.values.clear();
        const int misses = i % 20;
        const auto d = RouletteMC::chusen(rec, misses, i);
        const bool pow = d.kakuteiNo >= SM::QUE_ROULETTE_POWUP_SUTAMINA;
        // The number of values taken tells whether the kind was drawn: three for a power-up, two
        // for a plain prize. An extra draw anywhere in chusen would shift the later ones and show
        // up here.
        ASSERT_EQ(rec.values.size(), pow ? 3u : 2u) << i;
        const int t = 260 + RouletteMC::powUpWeightOf(misses);
        EXPECT_EQ(d.perElementNo, static_cast<int>(rec.values.back() * 8) + 1) << "the slot is drawn last";
        if (!pow) {
            // Only plain prizes are held to the limit of 260. A forced power-up may have any r, so
            // the reverse would not be true.
            EXPECT_LE(static_cast<int>(rec.values[0] * (t + 1)), 260) << i;
        }
        if (i == 0 || i == 2) {
            EXPECT_TRUE(pow) << "spin " << i << " is forced";
        }
    }
}

// The range leaves out -180 and includes 180, so a half turn has one value only and slot 5 can be
// compared with 180.
TEST(RouletteDrawTest, AnglesWrapIntoTheHalfOpenRange) {
    EXPECT_EQ(RouletteMC::normalize(180 + 30), -150);
    EXPECT_EQ(RouletteMC::normalize(180), 180);
    EXPECT_EQ(RouletteMC::normalize(-180), 180);
    EXPECT_EQ(RouletteMC::normalize(360), 0);
}

// Runs the whole dialog with scripted draws. SetUp gives it a full card of three stamps and a spin
// count of 1, so that no power-up is forced.
class RouletteWorldTest : public testsupport::RewardWorld {
  protected:
    void SetUp() override {
        startRewards();
        sm().rouletteCountAll = 1;
        sm().rouletteStumpStock = 3;
    }
    // A roulette whose first draw gives r and whose prize stands in slot.
    std::shared_ptr<QuestRoulettePop> roulette(int r, int slot, int seconds, int powR = 0) {
        // The draws are listed in the order the dialog takes them: prize, kind if r is above 260,
        // slot, seven decoys for the other slots, then the seconds. The range of the first depends
        // on the current misses, so rouletteHazureCnt must be set before this is called.
        std::vector<Draw> d = {{r, 0, 260 + RouletteMC::powUpWeightOf(sm().rouletteHazureCnt)}};
        if (r > 260) d.push_back({powR, 0, 170});
        d.push_back({slot, 1, 8});
        for (int i = 0; i < 7; ++i) d.push_back({1, 1, 9});  // decoys
        d.push_back({seconds, 1, 3});
        script(d);
        auto pop = open<QuestRoulettePop>(&rewardScene);
        settle(*pop);
        return pop;
    }
    // Frames until the wheel stops after the spin button.
    int spinToStop(QuestRoulettePop& pop) {
        pop.kaitenStart();
        int n = 0;
        // The limit of 500 frames ends a wheel that never stops, and the frame count returned then
        // fails the comparison in the test.
        while (pop.chusenStat < QuestRoulettePop::CHUSEN_STAT_STOP && n < 500) {
            frame(pop);
            ++n;
        }
        return n;
    }
};

// After the timed spin the wheel needs the slot's angle divided by 30, rounded down, in further
// frames, and is then set exactly on the slot. Slot 6 stands at 225 degrees: 225 / 30 = 7.5 gives
// 7 frames, and 225 is read as -135. Slot 1 takes a full turn, 360 / 30 = 12.
TEST_F(RouletteWorldTest, StopFramesBySlotAt24Fps) {
    struct Case {
        int slot, seconds, framesAfterTimedSpin;
        double angle;
    };
    const Case cases[] = {{1, 1, 12, 0},  {2, 1, 1, 45},  {2, 3, 1, 45},   {3, 2, 3, 90},
                          {4, 1, 4, 135}, {5, 1, 6, 180}, {6, 2, 7, -135}, {8, 1, 10, -45}};
    for (const Case& c : cases) {
        sm().rouletteCountAll = 1;  // each stop counts a spin; the third would be forced
        auto pop = roulette(0, c.slot, c.seconds);
        ASSERT_EQ(pop->rouletteMC->perElementNo, c.slot);
        EXPECT_EQ(spinToStop(*pop), 24 * c.seconds + c.framesAfterTimedSpin) << "slot " << c.slot;
        EXPECT_EQ(pop->rouletteMC->angle(), c.angle) << "slot " << c.slot << " snapped";
        // Shows that the scripted seconds were really the ones used, and that the number of draws
        // before them is right.
        EXPECT_EQ(pop->rotateSecMode, c.seconds);
        pop->setVisible(false);
    }
}

// The frames counted for each slot start from angle zero, so the timed part has to end there, on
// frame 48 for two seconds.
TEST_F(RouletteWorldTest, TheTimedSpinEndsAtAngleZero) {
    auto pop = roulette(0, 1, 2);
    pop->kaitenStart();
    frames(*pop, 47);
    EXPECT_EQ(pop->chusenStat, QuestRoulettePop::CHUSEN_STAT_KAITEN);
    frame(*pop);
    EXPECT_EQ(pop->chusenStat, QuestRoulettePop::CHUSEN_STAT_STANBY);
    EXPECT_EQ(pop->rouletteMC->angle(), 0);
}

// One stop pays 10 pearls on top of the 5, empties the stamp stock, counts the spin and adds a
// miss, 3 to 4. Nothing stays pending, as the prize is no power-up.
TEST_F(RouletteWorldTest, TheStopGrantsAndWritesAllCountersTogether) {
    sm().pearl = 5;
    sm().rouletteHazureCnt = 3;
    auto pop = roulette(0, 2, 1);
    spinToStop(*pop);
    EXPECT_EQ(sm().pearl, 15);
    EXPECT_EQ(sm().rouletteStumpStock, 0);
    EXPECT_EQ(sm().rouletteCountAll, 2);
    EXPECT_EQ(sm().rouletteHazureCnt, 4);
    EXPECT_EQ(sm().roulettePowUpPending, 0);
    EXPECT_EQ(w.soundsPlayed("SE_doramuroru_02"), 1);
}

TEST_F(RouletteWorldTest, APowerUpStopResetsTheMissesAndKeepsThePrizePending) {
    sm().rouletteHazureCnt = 7;
    // 290 lies above 260 and within 300, and 160 falls in the last band of kinds, the one for the
    // sell power-up.
    auto pow = roulette(290, 2, 1, 160);  // T = 300 with seven misses
    ASSERT_EQ(pow->rouletteMC->kakuteiNo, SM::QUE_ROULETTE_POWUP_SELL);
    spinToStop(*pow);
    EXPECT_EQ(sm().rouletteHazureCnt, 0);
    EXPECT_EQ(sm().roulettePowUpPending, SM::QUE_ROULETTE_POWUP_SELL);
    EXPECT_EQ(sm().powerUpSellInterval, -1) << "started only when the receipt is taken";
}

TEST_F(RouletteWorldTest, TheReceiptIsAskedForTwoSecondsAfterTheStopAndTheSlotPulses) {
    auto pop = roulette(61, 2, 1);
    spinToStop(*pop);
    // Slot 2, as the vector starts at 0.
    auto& holder = pop->rouletteMC->hosyuElementVec[1];
    frames(*pop, 23);
    EXPECT_DOUBLE_EQ(holder->scaleX(), 1);
    frames(*pop, 5);  // counts 1 to 5 of the pulse
    EXPECT_NEAR(holder->scaleX(), 1.15, 1e-9);
    frames(*pop, 6);
    EXPECT_DOUBLE_EQ(holder->scaleX(), 1);
    EXPECT_TRUE(rewardScene.receipts.empty());
    // 23 + 5 + 6 + 13 = 47 frames since the stop. The next is the 48th, two full seconds, and
    // brings the receipt.
    frames(*pop, 13);
    EXPECT_TRUE(rewardScene.receipts.empty());
    frame(*pop);
    ASSERT_EQ(rewardScene.receipts.size(), 1u);
    EXPECT_EQ(rewardScene.receipts[0], std::make_pair(SM::QUE_ROULETTE_UOBITAN, 0));
    EXPECT_EQ(pop->chusenStat, QuestRoulettePop::CHUSEN_STAT_END);
    // The wheel's final state must not ask again, or the player would see a second receipt for the
    // same prize.
    frames(*pop, 60);
    EXPECT_EQ(rewardScene.receipts.size(), 1u);
}

TEST_F(RouletteWorldTest, TheSpinButtonStartsOneSpinAndHides) {
    auto pop = roulette(0, 2, 1);
    pop->kaitenStart();
    const int seconds = pop->rotateSecMode;
    // A second press during the spin must change nothing: the seconds stay the same and the drum
    // roll is heard once.
    pop->kaitenStart();
    EXPECT_EQ(pop->rotateSecMode, seconds);
    EXPECT_FALSE(pop->mawasuBtn->visible());
    EXPECT_EQ(w.soundsPlayed("SE_doramuroru"), 1);
}

TEST_F(RouletteWorldTest, ThePrizeSlotShowsThePrizeIcon) {
    auto pop = roulette(61, 5, 1);
    auto& holder = pop->rouletteMC->hosyuElementVec[4];
    ASSERT_EQ(holder->numChildren(), 1);
    auto icon = holder->getChildAt(0);
    // The icon is shifted left by half its width, so it sits centred on the holder's origin and
    // the pulse enlarges it evenly to both sides.
    EXPECT_NEAR(icon->x(), -icon->width() / 2, 1e-9);
    for (auto& h : pop->rouletteMC->hosyuElementVec) EXPECT_EQ(h->numChildren(), 1);
}

class ReceiptWorldTest : public testsupport::RewardWorld {
  protected:
    void SetUp() override { startRewards(); }
    std::shared_ptr<RouletteHoshuGetPop> receipt(int code, int quest = 0, int slot = 0) {
        auto pop = open<RouletteHoshuGetPop>(&rewardScene, code, quest, slot);
        settle(*pop);
        return pop;
    }
    // The name must belong to a text field of the given layout.
    static std::string textOf(const std::shared_ptr<rt::MovieClip>& e, const char* name) {
        return std::dynamic_pointer_cast<rt::TextField>(e->childByName(name))->text();
    }
};

// Codes 1 to 9 are roulette prizes, the ones from 12 on quest rewards. Codes 6 and 12 share a
// title but last five and two minutes. Only quest rewards can be declined.
TEST_F(ReceiptWorldTest, LayoutByModeAndCode) {
    struct Case {
        int code, quest;
        char layout;
        std::string name, second;
    };
    const Case cases[] = {
        {1, 0, 'A', "真珠", "×10"},
        {2, 0, 'B', "ウオビタン\u3000×3", "バトル中、飲むと\rモリゲージの範囲が少し広がる"},
        {5, 0, 'B', "ウロコルーペ\u3000×3", "3分間、ウロコ獲得数が\rいつもより少し増える"},
        {6, 0, 'C', "防御力アップ", "5分間\rバトルダメージが半減"},
        {9, 0, 'C', "売値アップ", "5分間\r売却価格が少しアップ"},
        {12, 1, 'C', "防御力アップ", "2分間\rバトルダメージが半減"},
        {13, 1, 'C', "釣り運アップ", "2分間、いつもより少し\rレアな生き物が出現する"},
        {15, 1, 'C', "売値アップ", "2分間\r売却価格が少しアップ"},
    };
    for (const Case& c : cases) {
        auto pop = receipt(c.code, c.quest);
        EXPECT_EQ(pop->elementAMC->visible(), c.layout == 'A') << c.code;
        EXPECT_EQ(pop->elementBMC->visible(), c.layout == 'B') << c.code;
        EXPECT_EQ(pop->elementCMC->visible(), c.layout == 'C') << c.code;
        const auto& e = c.layout == 'A'   ? pop->elementAMC
                        : c.layout == 'B' ? pop->elementBMC
                                          : pop->elementCMC;
        EXPECT_EQ(textOf(e, "nameText"), c.name) << c.code;
        // Layout A has a count where the other two have a description, so the second text is read
        // from a different field.
        EXPECT_EQ(textOf(e, c.layout == 'A' ? "numText" : "setumeiText"), c.second) << c.code;
        EXPECT_EQ(pop->yametokuBtn->visible(), c.quest == 1) << c.code;
        EXPECT_EQ(pop->hosyuIconMC->numChildren(), 1) << c.code;
        pop->setVisible(false);
    }
}

TEST_F(ReceiptWorldTest, QuestModeMovesTheTakeButtonAndSaysItStartsAtOnce) {
    auto pop = receipt(14, 1, 2);
    EXPECT_DOUBLE_EQ(pop->getBtn->x(), RouletteHoshuGetPop::GET_BTN_QUEST_X);
    EXPECT_EQ(textOf(pop->elementCMC, "useTimingText"), "※受け取るとすぐに使用されます");
    auto roulette = receipt(8);
    EXPECT_NE(textOf(roulette->elementCMC, "useTimingText"), "※受け取るとすぐに使用されます");
}

// The return value is 1 when a power-up was started and 0 for goods. Slot 3 is passed in every
// case, but the scene gets it only for quest rewards. A roulette power-up reports slot 0.
TEST_F(ReceiptWorldTest, OnlyPowerUpsStartThroughTheScene) {
    const std::pair<int, int> cases[] = {{1, 0}, {5, 0}, {6, 1}, {9, 1}, {12, 1}, {15, 1}};
    for (auto [code, started] : cases) {
        rewardScene.powerUps.clear();
        auto pop = receipt(code, code >= 12 ? 1 : 0, 3);
        EXPECT_EQ(pop->powerUpSyori(), started) << code;
        ASSERT_EQ(rewardScene.powerUps.size(), static_cast<std::size_t>(started)) << code;
        if (started) {
            EXPECT_EQ(rewardScene.powerUps[0], std::make_pair(code, code >= 12 ? 3 : 0)) << code;
        }
        pop->setVisible(false);
    }
}

TEST_F(ReceiptWorldTest, ThePresentationsEndSetsTheTimerInOneWrite) {
    struct Case {
        int code, slot;
        // A pointer to the member, so one loop can check a different timer in each row.
        int SM::*timer;
        int seconds;
    };
    const Case cases[] = {
        {6, 0, &SM::powerUpMamoriInterval, 300},     {7, 0, &SM::powerUpTuriunInterval, 300},
        {8, 0, &SM::powerUpTakarabakoInterval, 300}, {9, 0, &SM::powerUpSellInterval, 300},
        {12, 1, &SM::powerUpMamoriInterval, 120},    {15, 2, &SM::powerUpSellInterval, 120}};
    for (const Case& c : cases) {
        // The new time replaces the old one even when it is shorter: 250 seconds left become 120
        // for a quest reward, not 370.
        sm().*c.timer = 250;  // still running: set, never added
        // Only roulette prizes are kept pending. For a quest reward it is the slot that waits, and
        // it becomes an offer again when the power-up starts.
        sm().roulettePowUpPending = c.code < 12 ? c.code : 0;
        if (c.slot) sm().orderQuestVec[static_cast<std::size_t>(c.slot)][0] = SM::QUEST_STAT_HOUSYU;
        sm().powerUpEndSyori(c.code, c.slot);
        EXPECT_EQ(sm().*c.timer, c.seconds) << c.code;
        EXPECT_EQ(sm().roulettePowUpPending, 0) << c.code;
        if (c.slot) {
            EXPECT_EQ(sm().orderQuestVec[static_cast<std::size_t>(c.slot)][0], SM::QUEST_STAT_IRAIMAE);
        }
    }
}

TEST_F(ReceiptWorldTest, ThePrizeListShowsTheFiveMinuteFormsAndRefillsOnEachOpening) {
    auto list = open<QuestRouletteSyousaiPop>();
    settle(*list);
    const char* titles[] = {"防御力アップ", "釣り運アップ", "宝箱運アップ", "売値アップ"};
    for (int i = 0; i < 4; ++i) {
        auto& e = list->hoshuMC[static_cast<std::size_t>(i)];
        EXPECT_EQ(textOf(e, "hoshuNameText"), titles[i]);
        // The list belongs to the roulette, so it must show the five-minute forms and not the
        // two-minute ones of the quest rewards.
        EXPECT_TRUE(textOf(e, "hoshuSetsumeiText").starts_with("5分間")) << i;
        auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(e->childByName("iconMC"));
        EXPECT_EQ(holder->numChildren(), 1);
    }
}

}  // namespace
