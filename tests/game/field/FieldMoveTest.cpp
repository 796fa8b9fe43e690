// The pad's step, blockers, camera, culling, the hit tests and the facing at talk, on small
// authored layouts with exact expected positions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

// Turns the tables' degrees into the radians moveField takes. Since y grows downward, 0 is right,
// 90 down, 180 left and 270 up.
double rad(double deg) {
    return deg * std::numbers::pi / 180;
}

// Builds a room of two columns and one row around the diver at (320, 680). The tests call
// moveField directly, so one call is one step, and neither the companion nor the tick interferes.
class FieldMoveTest : public FieldWorld {
  protected:
    std::shared_ptr<TestField> room(std::vector<Placed> extra = {}) {
        select(3);  // 2 x 1
        auto t = figures();
        t.insert(t.end(), extra.begin(), extra.end());
        return build("test_move_room", 2, 1, t);
    }
    // Looks the diver up through the present field each time, so it stays right after a test has
    // built a new room.
    rt::DisplayObject& diverNode() { return *field->playerMC; }
};

// The step is an eighth of the pad's distance: 40 gives 5 and 84 gives 10.5. A distance of 110
// would give 13.75 and is held at 10.5.
TEST_F(FieldMoveTest, APadStepMovesTheDiverAtMostTenAndAHalfAndTheMapFollows) {
    struct Case {
        double distance, deg, x, y;
    };
    for (const Case& c : {Case{110, 0, 330.5, 680}, Case{84, 0, 330.5, 680}, Case{40, 0, 325, 680},
                          Case{110, 90, 320, 690.5}, Case{84, 180, 309.5, 680}}) {
        SCOPED_TRACE(testing::Message() << c.distance << " at " << c.deg);
        field = room();
        field->moveField(c.distance, rad(c.deg));
        EXPECT_DOUBLE_EQ(diverNode().x(), c.x);
        EXPECT_DOUBLE_EQ(diverNode().y(), c.y);
        // The map moves against the diver, which keeps him at (320, 530) on the screen: starting
        // at y 680, the field lies at -150.
        EXPECT_DOUBLE_EQ(field->x(), 320 - c.x);
        EXPECT_DOUBLE_EQ(field->y(), 530 - c.y);
        EXPECT_DOUBLE_EQ(field->PLAYER_DEF_X, c.x);  // the home position follows the diver
        w.root->removeChild(field.get());
    }
}

// The edges 45, 135, 225 and 315 still belong to the range that ends there. Half a degree more
// lies in none of them, because the next range begins at the next whole degree. The step is made
// all the same; it is the pose and the facing that stay.
TEST_F(FieldMoveTest, PadAnglesChooseThePoseAtTheRangeEdgesOnly) {
    struct Case {
        double deg;
        const char* call;  // "" when no pose starts
        double scaleX;
    };
    for (const Case& c : {Case{45, "moveStartYoko", -1}, Case{45.5, "", 1}, Case{135, "moveStartShita", 1},
                          Case{135.5, "", 1}, Case{225, "moveStartYoko", 1}, Case{315, "moveStartUe", 1},
                          Case{225.5, "", 1}, Case{315.5, "", 1}}) {
        SCOPED_TRACE(c.deg);
        field = room();
        // Clears the start calls made during set-up, so the lists hold nothing but what this one
        // step caused.
        field->diver().calls.clear();
        field->buddy().calls.clear();
        field->moveField(84, rad(c.deg));
        // An empty name stands for an empty list of calls, so a pose started by mistake fails the
        // case.
        const std::vector<std::string> want =
            *c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{};
        EXPECT_EQ(field->diver().calls, want);
        EXPECT_EQ(field->buddy().calls, want);
        EXPECT_EQ(diverNode().scaleX(), c.scaleX);
        // The companion is mirrored together with the diver, not by his own direction of movement.
        EXPECT_EQ(field->friendMC->scaleX(), c.scaleX);
        w.root->removeChild(field.get());
    }
}

TEST_F(FieldMoveTest, APoseAlreadyRunningIsNotRestarted) {
    field = room();
    field->moveField(84, rad(0));
    // Both 0 and 10 degrees are in the sideways range, so the second step finds the pose running
    // and starts nothing.
    field->moveField(84, rad(10));
    EXPECT_EQ(field->diver().calls, (std::vector<std::string>{"moveStartFirst", "moveStartYoko"}));
    EXPECT_EQ(diverNode().scaleX(), -1);
    field->moveField(84, rad(180));
    EXPECT_EQ(diverNode().scaleX(), 1);  // turns without a new pose
}

// At 340 degrees a full step is about 9.87 right and 3.59 up. Ten steps bring x to about 418.7,
// with the right edge at 438.7; the eleventh would pass 440, so its sideways part is dropped.
// After 25 steps y is about 590, still beside the wall, so he has not slipped over its top.
TEST_F(FieldMoveTest, ADiagonalIntoAGateWallSlidesAlongIt) {
    field = room({{"gate_1", "test_gate", 500, 700}});  // wall x 440..560, y 540..700
    field->dispControl(true);
    double lastY = diverNode().y();
    for (int i = 0; i < 25; ++i) {
        field->moveField(110, rad(340));
        EXPECT_LT(diverNode().y(), lastY);  // the vertical part is kept every frame
        lastY = diverNode().y();
    }
    EXPECT_LT(diverNode().x() + 20, 440);  // the hit area's right edge stays left of the wall
    const double stuck = diverNode().x();
    field->moveField(110, rad(340));
    // Compared exactly: a blocked step leaves x as it was, without creeping toward the wall.
    EXPECT_EQ(diverNode().x(), stuck);
    // The camera follows the position after the block, not the one the pad asked for.
    EXPECT_EQ(field->x(), 320 - stuck);
}

// The character stands 30 to the right, so a step to 330.5 runs into it. Passing through and being
// hidden each lift the block by themselves.
TEST_F(FieldMoveTest, CharactersBlockUnlessTheyPassThroughOrAreHidden) {
    struct Case {
        bool through, hidden;
        double x;
    };
    for (const Case& c : {Case{false, false, 320}, Case{true, false, 330.5}, Case{false, true, 330.5}}) {
        field = room({{"character_1", "test_chara", 350, 680}});
        auto* ch = dynamic_cast<TestChara*>(field->characterVec[1].get());
        ch->through = c.through;
        ch->hidden = c.hidden;
        // Runs after the flags are set, because this call turns the hidden flag into the node's
        // visibility.
        field->dispControl(true);
        field->moveField(84, rad(0));
        EXPECT_DOUBLE_EQ(diverNode().x(), c.x) << c.through << c.hidden;
        w.root->removeChild(field.get());
    }
}

TEST_F(FieldMoveTest, PropsBlockOnlyWithAHitArea) {
    field = room({{"rock", "test_map_rock", 400, 700}, {"weed", "test_map_weed", 300, 780}});
    field->dispControl(true);
    for (int i = 0; i < 5; ++i) field->moveField(84, rad(0));
    // The rock's area starts at x 350 and the diver's right edge is 20 right of him: the first
    // step would reach 350.5, so it and every later one is taken back.
    EXPECT_EQ(diverNode().x(), 320);
    const double x = diverNode().x();
    // Eight steps of 10.5 are 84, which takes him from 680 to 764, past the 760 checked below.
    for (int i = 0; i < 8; ++i) field->moveField(84, rad(90));  // the weed has no area: passes
    EXPECT_EQ(diverNode().x(), x);
    EXPECT_GT(diverNode().y(), 760);
}

// The gate stands where its wall blocks the first step. With gateIwaFlg set, the state decides
// both things together: locked is drawn and solid, unlocked is hidden and open.
TEST_F(FieldMoveTest, OpenedObstacleGatesAreHiddenAndPassable) {
    struct Case {
        int stat;
        bool shown;
        double x;
    };
    for (const Case& c :
         {Case{BuildingMCBase::STAT_LOCK, true, 320}, Case{BuildingMCBase::STAT_UNLOCK, false, 330.5}}) {
        field = room({{"gate_1", "test_gate", 380, 690}});
        auto& g = *field->gateVec[1];
        g.gateIwaFlg = true;
        g.stat = c.stat;
        // Has to follow the change of state, since the gate's visibility is worked out here.
        field->dispControl(true);
        EXPECT_EQ(g.visible(), c.shown);
        field->moveField(84, rad(0));
        EXPECT_DOUBLE_EQ(diverNode().x(), c.x);
        w.root->removeChild(field.get());
    }
}

TEST_F(FieldMoveTest, AGateWithoutWallNeverBlocks) {
    field = room({{"gate_1", "test_gate", 380, 690}});
    // Same place as the locked gate in the test before, so the missing wall is what lets the diver
    // through; a null wall has to be skipped, not read.
    field->gateVec[1]->setHitAreaKabe(nullptr);
    field->dispControl(true);
    field->moveField(84, rad(0));
    EXPECT_DOUBLE_EQ(diverNode().x(), 330.5);
}

TEST_F(FieldMoveTest, EdgeModesAndTheSurface) {
    field = room();
    // Right edge: the field at its lowest x, the diver on its limit, does not go further.
    field->setX(field->FIELD_MIN_X);
    // 1250 is the diver's largest x in a room two columns wide: 1280 less half his width of 60.
    diverNode().setX(1250);
    field->moveField(84, rad(0));
    // With the field at -1278 the home x is 1278 - 320 = 958, the place where the camera stops
    // following at the right edge.
    EXPECT_EQ(field->PLAYER_DEF_X, 320 + 640 - 2);
    EXPECT_EQ(diverNode().x(), 1250);
    // Short of the limit it moves.
    field->setX(field->FIELD_MIN_X);
    diverNode().setX(1000);
    field->moveField(84, rad(0));
    EXPECT_EQ(diverNode().x(), 1010.5);

    // At the surface the camera stands: an upward step from the home y in top mode rises to
    // the minimum, then stops; a downward step snaps back onto the home y.
    w.root->removeChild(field.get());
    field = room();
    // 530 - 680 = -150 is the field's y while the diver is at his start, so the camera is at its
    // top from the first step on.
    field->FIELD_MAX_Y = -150;
    field->playerMinY(670);
    field->kaizyouFlg = 2;
    field->setY(-150);
    field->moveField(84, rad(270));
    EXPECT_EQ(field->PLAYER_DEF_Y, 680);
    EXPECT_DOUBLE_EQ(diverNode().y(), 669.5);
    EXPECT_EQ(field->y(), -150);
    // The first step began inside the limit and was not cut to 670, so it ended at 669.5. That is
    // beyond the minimum, and this second one is refused whole.
    field->moveField(84, rad(270));
    EXPECT_DOUBLE_EQ(diverNode().y(), 669.5);
    field->moveField(84, rad(90));
    EXPECT_EQ(diverNode().y(), 680);
}

// At 45 degrees a full step would also go about 7.4 down. With kaizyouMoveStat at 0 that part is
// dropped and the sideways part stays.
TEST_F(FieldMoveTest, ABobMovesTheDiverSidewaysOnly) {
    field = room();
    field->kaizyouMoveStat = 0;
    field->moveField(84, rad(45));
    EXPECT_EQ(diverNode().y(), 680);
    EXPECT_GT(diverNode().x(), 320);
}

TEST_F(FieldMoveTest, ANearHomeStepSnapsAndThenScrollsTheBubbles) {
    field = room();
    diverNode().setX(330);
    // From 330 a step of 10.5 would end at 319.5, beyond the home x of 320, so the diver is set on
    // 320 exactly. The bubbles stay where they are during such a step.
    field->moveField(84, rad(180));
    EXPECT_EQ(diverNode().x(), 320);
    for (auto& b : scene.bubbles) EXPECT_EQ(b->x(), 0);
    scene.particles = true;
    field->moveField(84, rad(180));
    EXPECT_DOUBLE_EQ(diverNode().x(), 309.5);
    // The scenery moves against the diver and somewhat faster sideways: bubbles by 10.5 * 1.2 =
    // 12.6, particles by 10.5 * 1.1 = 11.55. Vertically the bubbles move by the plain 10.5.
    for (auto& b : scene.bubbles) EXPECT_DOUBLE_EQ(b->x(), 12.6);
    for (auto& p : scene.particle) EXPECT_DOUBLE_EQ(p->x(), 11.55);
    field->moveField(84, rad(90));
    for (auto& b : scene.bubbles) EXPECT_DOUBLE_EQ(b->y(), -10.5);
}

class FieldCullTest : public FieldWorld {};

// A position's tile is its coordinate over the cell size, rounded up: 1000 is in column 2, 1500 in
// column 3, and y 3000 in row 3. With the diver in tile (1, 1), columns and rows up to 2 are
// shown.
TEST_F(FieldCullTest, OnlyTheThreeByThreeTilesAroundTheDiverShowAndTheCacheSkipsUnchangedTiles) {
    select(1);  // 16 x 3
    auto t = figures();
    t.insert(t.end(), {{"near", "test_map_weed", 1000, 900},  // column 2
                       {"far", "test_map_weed", 1500, 900},   // column 3
                       {"deep", "test_map_weed", 300, 3000},  // row 3
                       {"tatemono_1", "test_tatemono", 1500, 900},
                       {"character_1", "test_chara", 1500, 900},
                       {"character_2", "test_chara", 1000, 900},
                       {"haikei3_1_3", "test_tile2", 1280, 0}});
    field = build("test_cull", 16, 3, t);
    // 640 is the last x of column 1; one more, as set further down, is column 2.
    field->playerMC->setX(640);
    field->dispControl(true);
    auto byName = [this](const char* n) { return field->getChildByName(n); };
    EXPECT_EQ(field->lastMoveX, 1);
    EXPECT_EQ(field->lastMoveY, 1);
    EXPECT_TRUE(byName("near")->visible());
    EXPECT_FALSE(byName("far")->visible());
    EXPECT_FALSE(byName("deep")->visible());
    EXPECT_FALSE(field->tatemonoVec[1]->visible());
    EXPECT_FALSE(field->characterVec[1]->visible());
    EXPECT_FALSE(field->haikei3Vec[1][3]->visible());

    // Hidden by hand as a probe: had the next call worked the tiles out again, the weed would be
    // back.
    byName("near")->setVisible(false);
    field->dispControl();  // same tile: nothing redone
    EXPECT_FALSE(byName("near")->visible());
    field->dispControl(true);  // forced
    EXPECT_TRUE(byName("near")->visible());

    // A single unit crosses into column 2, which brings column 3 into the shown block for props,
    // buildings, characters and the wave layer.
    field->playerMC->setX(641);
    field->dispControl();
    EXPECT_EQ(field->lastMoveX, 2);
    EXPECT_TRUE(byName("far")->visible());
    EXPECT_TRUE(field->tatemonoVec[1]->visible());
    EXPECT_TRUE(field->characterVec[1]->visible());
    EXPECT_TRUE(field->haikei3Vec[1][3]->visible());

    // Character 2 is in column 2, the diver's own, so its tile alone would show it.
    dynamic_cast<TestChara*>(field->characterVec[2].get())->hidden = true;
    field->dispControl(true);
    EXPECT_FALSE(field->characterVec[2]->visible());  // the story's flag wins over the tile
}

class FieldHitTest : public FieldWorld {};

// With a scale of -1 the child at x 10 appears 10 to the left of the diver, at 305, and screenPos
// says so. summedPos adds up the x values without the scale and stays at 325. Code that mixes the
// two would be off by 20 whenever the diver is turned.
TEST_F(FieldHitTest, AMirroredDiverHasDifferentScreenAndSummedPositions) {
    select(3);
    field = build("test_hits", 2, 1, figures());
    auto marker = std::make_shared<rt::Sprite>();
    marker->setX(10);
    auto* m = dynamic_cast<rt::DisplayObjectContainer*>(field->playerMC)->add(marker);
    field->setX(-5);
    EXPECT_DOUBLE_EQ(FIELD_BASE::screenPos(*m).x, -5 + 320 + 10);
    field->playerMC->setScaleX(-1);
    EXPECT_DOUBLE_EQ(FIELD_BASE::screenPos(*m).x, -5 + 320 - 10);
    EXPECT_DOUBLE_EQ(FIELD_BASE::summedPos(*m).x, -5 + 320 + 10);
}

// The fraction is cut before comparing. 39.9 counts as 39 and is inside, -55.9 counts as -55 and
// is inside, and 80.9 counts as 80, which the wide box still takes in.
TEST_F(FieldHitTest, BoxTestsCutDifferencesTowardZero) {
    rt::Sprite root;
    auto a = std::make_shared<rt::Sprite>();
    auto b = std::make_shared<rt::Sprite>();
    root.addChild(a);
    root.addChild(b);
    struct Case {
        double dx, dy;
        bool character, wide;
    };
    // Character box: |dx| < 40 and -56 < dy < 28; wide: both within 80.
    for (const Case& c : {Case{39.9, 0, true, true}, Case{40, 0, false, true}, Case{0, 27.9, true, true},
                          Case{0, 28, false, true}, Case{0, -55.9, true, true}, Case{0, -56, false, true},
                          Case{80.9, 0, false, true}, Case{81, 0, false, false}}) {
        a->setX(100 + c.dx);
        a->setY(100 + c.dy);
        b->setX(100);
        b->setY(100);
        EXPECT_EQ(FIELD_BASE::checkCollisionCharacter(*a, *b), c.character) << c.dx << "," << c.dy;
        EXPECT_EQ(FIELD_BASE::checkCollisionCharacterWide(*a, *b), c.wide) << c.dx << "," << c.dy;
    }
    // Offsets of 30 and 40 give a distance of exactly 50.
    a->setX(130);
    a->setY(140);
    b->setX(100);
    b->setY(100);
    EXPECT_EQ(FIELD_BASE::checkKyoriAttack(*a, *b), 50);
    EXPECT_TRUE(FIELD_BASE::checkCollision(*a, *b, 31, 41));
    // The sizes are strict limits: an offset of 30 is not inside a width of 30, although 31
    // contains it.
    EXPECT_FALSE(FIELD_BASE::checkCollision(*a, *b, 30, 41));
}

// The offsets are the diver's position minus the character's. More than 30 sideways decides left
// or right; otherwise more than 20 in height decides up or the standing pose. At (30, 21) the
// diver is below, so he looks up. At (-30, 20) neither limit is passed and nobody turns.
TEST_F(FieldHitTest, TalkingTurnsTheDiverAndTheCharacterTowardEachOther) {
    struct Case {
        double sx, sy;
        const char* diver;
        const char* chara;
    };
    for (const Case& c : {Case{31, 0, "changeVectorLeft", "changeVectorRight"},
                          Case{-31, 0, "changeVectorRight", "changeVectorLeft"},
                          Case{30, 21, "changeVectorUe", "changeVectorTaiki"},
                          Case{0, -21, "changeVectorTaiki", "changeVectorUe"}, Case{-30, 20, "", ""}}) {
        SCOPED_TRACE(testing::Message() << c.sx << "," << c.sy);
        select(3);
        auto t = figures();
        // The character is placed at the diver's start less the offset, so the diver himself needs
        // no moving.
        t.push_back({"character_1", "test_chara", 320 - c.sx, 680 - c.sy});
        field = build("test_talk", 2, 1, t);
        auto* ch = dynamic_cast<TestChara*>(field->characterVec[1].get());
        field->diver().calls.clear();
        field->kaiwaFurimukiSyori(1);
        const auto want = [](const char* s) {
            return *s ? std::vector<std::string>{s} : std::vector<std::string>{};
        };
        EXPECT_EQ(field->diver().calls, want(c.diver));
        EXPECT_EQ(ch->calls, want(c.chara));
        ch->calls.clear();
        // A character that keeps its direction does not turn in a normal talk, while the second
        // argument of 1 makes it turn after all.
        ch->keep = true;
        field->kaiwaFurimukiSyori(1);
        EXPECT_TRUE(ch->calls.empty());
        field->kaiwaFurimukiSyori(1, 1);
        EXPECT_EQ(ch->calls, want(c.chara));
        w.root->removeChild(field.get());
    }
}

}  // namespace
}  // namespace fieldtest
