// The field's frame step: pause rules, wave, companion, the one-second tick, characters' halts
// and the chest hand-over with its refill countdown by the local clock.
#include <gtest/gtest.h>

#include "engine/core/Calendar.h"
#include "engine/core/Clock.h"
#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

// Records the frames on which the one-second tick falls. The frame is counted before the base loop
// runs, so a tick inside frame 25 is noted as 25. The override of timeUpdate replaces the base
// body, so in these tests a tick does none of that body's work.
class TickField : public TestField {
  public:
    using TestField::TestField;
    void timeUpdate() override { ticks.push_back(frame); }
    void play_loop() override {
        ++frame;
        FIELD_BASE::play_loop();
    }
    int frame = 0;
    std::vector<int> ticks;
};

class FieldLoopTest : public FieldWorld {
  protected:
    // A fresh room of two columns and one row with the standard figures; extra things follow them
    // in the layout.
    std::shared_ptr<TickField> room(std::vector<Placed> extra = {}) {
        select(3);
        auto t = figures();
        t.insert(t.end(), extra.begin(), extra.end());
        return build<TickField>("test_loop_room", 2, 1, t);
    }
    std::shared_ptr<TickField> tick;
};

TEST_F(FieldLoopTest, TheWaveBobsBetweenZeroAndMinusTenInFiftyFramesAlsoWhilePaused) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        select(1);
        auto t = figures();
        // The layer gets a tile in all 16 columns, so the first and the last can be compared and
        // the wave is seen to move the whole row.
        for (int c = 1; c <= 16; ++c)
            t.push_back({"haikei3_1_" + std::to_string(c), "test_tile2", (c - 1) * 640.0, 0});
        auto f = build<TickField>("test_wave", 16, 3, t);
        f->waveFlg = true;
        scene.battle = paused;
        auto& tile = *f->haikei3Vec[1][1];
        // Ten units in fifty frames is 0.2 a frame on average. After 49 frames the mode is still
        // 0; the fiftieth reaches the end and turns it. The positions are compared exactly, so no
        // rounding remainder may stay at the turning points.
        for (int i = 1; i <= 49; ++i) f->play_loop();
        EXPECT_EQ(f->waveMode, 0);
        f->play_loop();
        EXPECT_EQ(tile.y(), -10);
        EXPECT_EQ(f->haikei3Vec[1][16]->y(), -10);
        EXPECT_EQ(f->waveMode, 1);
        for (int i = 1; i <= 50; ++i) f->play_loop();
        EXPECT_EQ(tile.y(), 0);
        EXPECT_EQ(f->waveMode, 0);
        w.root->removeChild(f.get());
    }
}

TEST_F(FieldLoopTest, TheOneSecondTickFallsOnEveryTwentyFifthFrameAlsoWhilePaused) {
    tick = room();
    for (int i = 0; i < 50; ++i) tick->play_loop();
    // The battle begins after frame 50, and the next tick still falls on 75: a pause neither stops
    // nor restarts the count.
    scene.battle = true;
    for (int i = 0; i < 25; ++i) tick->play_loop();
    EXPECT_EQ(tick->ticks, (std::vector<int>{25, 50, 75}));
}

TEST_F(FieldLoopTest, PausedFieldsStandStillButHpRecoveryOnlyStopsTheFish) {
    tick = room({{"character_1", "test_chara", 900, 900}});
    auto* ch = dynamic_cast<TestChara*>(tick->characterVec[1].get());
    scene.battle = true;
    // Drops the start call recorded during set-up, so an empty list means that the paused frame
    // called nothing.
    tick->diver().calls.clear();
    tick->play_loop();
    EXPECT_TRUE(tick->diver().calls.empty());
    EXPECT_EQ(ch->steps, 0);
    scene.battle = false;
    scene.hpKaihuku = true;
    tick->play_loop();
    EXPECT_EQ(tick->diver().calls, std::vector<std::string>{"play_loop"});
    EXPECT_EQ(ch->steps, 1);
}

// Sideways the target is 100 beside the diver and 30 above him, so from x 320 to 420 the step is
// 10. The first case has a gap of 1200: a step of 120 leads to -660, still far off, and he is put
// on the diver's own position. Swimming up puts the target 100 below, standing still 100 above.
TEST_F(FieldLoopTest, TheCompanionClosesATenthOfTheGapAndSnapsWhenFarBehind) {
    struct Case {
        int step;
        double scaleX, startX, startY, wantX, wantY;
    };
    // Diver at (320, 680). Sideways facing left: target (420, 650).
    for (const Case& c : {Case{FieldWalker::STEP_YOKO_TAIKI, 1, -780, 650, 320, 680},  // 120 then snap
                          Case{FieldWalker::STEP_YOKO, 1, 320, 650, 330, 650},
                          Case{FieldWalker::STEP_YOKO, -1, 320, 650, 310, 650},  // target (220, 650)
                          Case{FieldWalker::STEP_UE, 1, 320, 680, 320, 690},     // target below him
                          Case{FieldWalker::STEP_TAIKI, 1, 320, 680, 320, 670},  // target above him
                          Case{9, 1, 100, 100, 100, 100}}) {                     // a pose: stays
        SCOPED_TRACE(c.startX);
        tick = room();
        tick->diver().step = c.step;
        tick->playerMC->setScaleX(c.scaleX);
        tick->friendMC->setX(c.startX);
        tick->friendMC->setY(c.startY);
        tick->play_loop();
        EXPECT_DOUBLE_EQ(tick->friendMC->x(), c.wantX);
        EXPECT_DOUBLE_EQ(tick->friendMC->y(), c.wantY);
        w.root->removeChild(tick.get());
    }
}

// Each prop is tested against the position the one before left. At 1010 the body reaches 1035 and
// meets rock a, which starts at 1030, so he goes back to 1000. There the body starts at 975 and
// meets rock b at 930: back again to 990. With b at 1078 the area starts at 1028, beyond 1025, so
// he stays at 1000.
TEST_F(FieldLoopTest, TheCompanionIsTakenBackOnceForEveryPropItOverlapsInTurn) {
    struct Case {
        std::vector<Placed> rocks;
        double wantX;
    };
    // The companion at (1000, 900) steps 10 right; its body spans x - 25 .. x + 25.
    for (const Case& c : {Case{{{"a", "test_map_rock", 1080, 900}, {"b", "test_map_rock", 930, 900}}, 990},
                          Case{{{"a", "test_map_rock", 1080, 900}, {"b", "test_map_rock", 1078, 900}}, 1000},
                          Case{{}, 1010}}) {
        tick = room(c.rocks);
        tick->dispControl(true);
        // The standing diver's target is 100 above him, at (1100, 900). The companion's y already
        // fits, so he moves in x alone, by a tenth of 100.
        tick->playerMC->setX(1100);
        tick->playerMC->setY(1000);
        tick->friendMC->setX(1000);
        tick->friendMC->setY(900);
        tick->play_loop();
        EXPECT_DOUBLE_EQ(tick->friendMC->x(), c.wantX);
        w.root->removeChild(tick.get());
    }
}

TEST_F(FieldLoopTest, AHeldCompanionDoesNotFollow) {
    tick = room();
    tick->friendStop(true);
    // The diver is at 320, so one follow step would change this x; staying at 0 means that no step
    // was made.
    tick->friendMC->setX(0);
    tick->play_loop();
    EXPECT_EQ(tick->friendMC->x(), 0);
}

TEST_F(FieldLoopTest, CharactersHaltNearTheDiverByTheirShape) {
    // The character stands 70 to the right of the diver and 20 below him, near enough to halt.
    tick = room({{"character_1", "test_chara", 390, 700}});
    auto* ch = dynamic_cast<TestChara*>(tick->characterVec[1].get());
    tick->play_loop();
    EXPECT_EQ(ch->calls, std::vector<std::string>{"setStop(0)"});
    tick->playerMC->setX(800);
    // The conversation is opened for this frame to show that it does not keep a distant character
    // halted.
    scene.box = true;
    tick->play_loop();
    EXPECT_EQ(ch->calls, (std::vector<std::string>{"setStop(0)", "setMove(1)"}));
    ch->calls.clear();
    // The diver is 10 away now, closer than in the first frame, so the silence comes from
    // neverStops.
    tick->playerMC->setX(400);
    ch->neverStops = true;
    tick->play_loop();
    EXPECT_TRUE(ch->calls.empty());
}

TEST_F(FieldLoopTest, TheCheckMarkFadesWhileAConversationIsOpen) {
    tick = room();
    tick->checkDispMC->setVisible(true);
    scene.box = true;
    tick->play_loop();
    EXPECT_EQ(tick->checkDispMC->alpha(), 0);
    scene.box = false;
    tick->play_loop();
    EXPECT_EQ(tick->checkDispMC->alpha(), 1);
}

// Field 3 refills at the next noon or midnight: 11:59:30 leaves 30 seconds, while noon itself
// already counts toward midnight and gives 12 hours. Field 37 waits for midnight in both cases, so
// 11:59:30 gives 12 hours and 30 seconds.
TEST_F(FieldLoopTest, AChestAtItsPopFrameSetsItsRefillByTheLocalClockAndOpensTheDialog) {
    struct Case {
        int fieldNo, hour, minute, second, wait;
    };
    for (const Case& c : {Case{3, 11, 59, 30, 30}, Case{3, 12, 0, 0, 12 * 3600},
                          Case{37, 12, 0, 0, 12 * 3600}, Case{37, 11, 59, 30, 12 * 3600 + 30}}) {
        SCOPED_TRACE(testing::Message() << c.fieldNo << " " << c.hour << ":" << c.minute);
        auto& runtime = w.h.runtime();
        // Set before fromParts, which reads the parts in the calendar's zone; the result then does
        // not depend on the machine's own zone.
        runtime.calendar().setTimeZone("UTC");
        dynamic_cast<rt::VirtualClock&>(runtime.clock())
            .setUnixMs(runtime.calendar().fromParts(2026, 4, 10, c.hour, c.minute, c.second));
        select(c.fieldNo);
        auto& tables = pro().dataTables;
        auto t = figures();
        t.push_back({"takarabako_1", "test_map_takarabakoMC", 900, 900});
        tick = build<TickField>("test_chest", tables.getFieldDataMaxTileX(c.fieldNo),
                                tables.getFieldDataMaxTileY(c.fieldNo), t);
        auto* chest = dynamic_cast<TestChest*>(tick->takarabakoVec[1].get());
        // Differs from the list slot 1 on purpose: the countdown and the dialog have to go by the
        // chest's number.
        chest->no = 3;
        scene.chestPops.clear();
        sm().soFlushFlg = 0;
        tick->play_loop();
        EXPECT_TRUE(scene.chestPops.empty());  // nothing before the pop frame
        chest->pop = 1;
        tick->play_loop();
        // The loop takes the signal back, so a chest is handed over once and not again on the next
        // frame.
        EXPECT_EQ(chest->pop, 0);
        EXPECT_EQ(sm().takarabakoNormalTimeVec[3], c.wait);
        EXPECT_EQ(chest->refreshes, 1);
        EXPECT_EQ(scene.chestPops, (std::vector<std::pair<int, int>>{{0, 3}}));
        EXPECT_EQ(sm().soFlushFlg, 1);  // the countdown is saved
        w.root->removeChild(tick.get());
    }
}

TEST_F(FieldLoopTest, TheTickEnablesBonusSpotsWhoseCountdownIsOver) {
    tick = room({{"teikiBonusPearl_1", "test_map_BonusPearlMC", 900, 900}});
    auto* spot = dynamic_cast<TestSpot*>(tick->teikiBonusPearlVec[1].get());
    sm().teikiBonusPearlTimeVec[1] = 5;
    for (int i = 0; i < 25; ++i) tick->play_loop();
    EXPECT_EQ(spot->refreshes, 0);
    // The spot steps on every frame, but its countdown is looked at on the tick, here frame 25.
    EXPECT_EQ(spot->steps, 25);
    sm().teikiBonusPearlTimeVec[1] = 0;
    for (int i = 0; i < 25; ++i) tick->play_loop();
    // One refresh in 25 frames with the countdown at 0 shows that the check runs once a tick and
    // not once a frame.
    EXPECT_EQ(spot->refreshes, 1);
}

}  // namespace
}  // namespace fieldtest
