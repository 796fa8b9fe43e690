// The field markers: the check mark's hop and forms, the guide arrow's place, turn and fade, the
// quest marker's title and visibility, and the building balloon's timeline.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Shape.h"
#include "engine/display/TextField.h"
#include "mc/CheckDispMC.h"
#include "mc/GuideYajirushiMC.h"
#include "mc/HukidashiTatemonoMC.h"
#include "mc/MokutekitiQuestMC.h"
#include "support/HudWorld.h"

namespace {
using SM = StatusManager;

class FieldMarkersTest : public hudtest::HudWorld {};

// One hop is 8 frames up at 1.5 each, 8 down and 24 at rest. ys[0] is the place after the first
// frame, so ys[7] is the top, -12, and ys[40] the first step of the second hop.
TEST_F(FieldMarkersTest, TheCheckMarkHopsOnceEvery40Frames) {
    auto mark = make<CheckDispMC>("CheckDispMC");
    std::vector<double> ys;
    for (int f = 0; f < 80; ++f) {
        mark->play_loop();
        ys.push_back(mark->mc().y());
    }
    EXPECT_DOUBLE_EQ(ys[7], -12);  // up in 8 frames
    // After 80 frames two whole hops are over, and the state is already set for the next rise.
    EXPECT_EQ(mark->animStat, CheckDispMC::STAT_UP);
    EXPECT_DOUBLE_EQ(ys[15], 0);  // down in 8
    for (int f = 16; f < 40; ++f) EXPECT_DOUBLE_EQ(ys[static_cast<std::size_t>(f)], 0) << f;
    EXPECT_DOUBLE_EQ(ys[40], -1.5);  // the next hop
    for (int f = 0; f < 40; ++f)
        EXPECT_DOUBLE_EQ(ys[static_cast<std::size_t>(f)], ys[static_cast<std::size_t>(f + 40)]);
    // Hiding does not restart the hop.
    mark->setVisible(false);
    mark->play_loop();
    EXPECT_DOUBLE_EQ(mark->mc().y(), -1.5);
}

// Neither form shows until setDisp is called. Values 2 and 3 both give the big mark and 1 the
// normal one, and choosing a form hides the other.
TEST_F(FieldMarkersTest, TheCheckMarkForms) {
    auto mark = make<CheckDispMC>("CheckDispMC");
    auto* normal = mark->mc().getChildByName("normal");
    auto* big = mark->mc().getChildByName("big");
    EXPECT_FALSE(normal->visible());
    EXPECT_FALSE(big->visible());
    mark->setDisp(2);
    EXPECT_TRUE(big->visible());
    EXPECT_FALSE(normal->visible());
    mark->setDisp(3);
    EXPECT_TRUE(big->visible());
    mark->setDisp(1);
    EXPECT_TRUE(normal->visible());
    EXPECT_FALSE(big->visible());
}

// The circle has a radius of 120 and its centre 40 above the diver. In the first case the centre
// is (1000, 960) and the target straight up, so the arrow stands at 960 - 120 = 840. In the second
// the centre is (1100, 1000), and the arrow stands at 1100 - 120 = 980. The last two cases sit on
// either side of the fade limit: a distance of 199.9 from the centre fades the arrow out, 200 does
// not.
TEST_F(FieldMarkersTest, TheGuideArrowStandsOnItsCircleTowardTheTarget) {
    struct Case {
        double diverX, diverY, targetX, targetY;
        double x, y, rotation;
        bool fadesOut;
    };
    for (const Case& c : {Case{1000, 1000, 1000, 500, 1000, 840, -90, false},
                          Case{1100, 1040, 1000, 1000, 980, 1000, 180, true},
                          Case{1000, 1000 + 40 + 199.9, 1000, 1000, 1000, 1000 + 199.9 - 120, -90, true},
                          Case{1000, 1000 + 40 + 200, 1000, 1000, 1000, 1000 + 200 - 120, -90, false}}) {
        auto arrow = make<GuideYajirushiMC>("GuideYajirushiMC");
        // Starting halfway leaves room for a step in both directions, so one update shows which
        // way the fade goes.
        arrow->setAlpha(0.5);
        arrow->updateGuidePos(c.targetX, c.targetY, c.diverX, c.diverY);
        SCOPED_TRACE(std::to_string(c.diverX) + "," + std::to_string(c.diverY));
        EXPECT_NEAR(arrow->x(), c.x, 0.05);
        EXPECT_NEAR(arrow->y(), c.y, 0.05);
        // -180 degrees is stored as 180.
        EXPECT_NEAR(arrow->guide().rotation(), c.rotation, 1e-6);
        EXPECT_EQ(arrow->alpha() < 0.5, c.fadesOut);
    }
}

TEST_F(FieldMarkersTest, TheGuideArrowFadesOverSixFrames) {
    auto arrow = make<GuideYajirushiMC>("GuideYajirushiMC");
    int frames = 0;
    // The cap of 50 ends the loop if the alpha stops moving, so a broken fade fails the count
    // below and does not hang the test.
    while (arrow->alpha() > 0 && frames < 50) {
        // The diver's 40 puts the circle's centre exactly on the target, so this also covers a
        // distance of zero, where there is no direction to point in.
        arrow->updateGuidePos(1000, 1000, 1000, 1040);
        ++frames;
    }
    EXPECT_EQ(frames, 6);
    frames = 0;
    while (arrow->alpha() < 1 && frames < 50) {
        // Now the target is 1000 away from the centre, well beyond 200, and the arrow comes back.
        arrow->updateGuidePos(1000, 0, 1000, 1040);
        ++frames;
    }
    EXPECT_EQ(frames, 6);
    arrow->toEnabledGuide(false);
    EXPECT_FALSE(arrow->guideFlg());
    EXPECT_FALSE(arrow->visible());
}

// The limit counts characters, not bytes; a kana takes three bytes in UTF-8. A title of eight
// keeps its first six and gets the ellipsis as the seventh, so a cut title is no longer than the
// longest whole one.
TEST_F(FieldMarkersTest, QuestTitlesOfSevenShowWholeLongerOnesAreCut) {
    EXPECT_EQ(MokutekitiQuestMC::shortTitle("あいうえおかき"), "あいうえおかき");
    EXPECT_EQ(MokutekitiQuestMC::shortTitle("あいうえおかきく"), "あいうえおか…");
    EXPECT_EQ(MokutekitiQuestMC::shortTitle("abc"), "abc");
}

// noneFlg 1 means that there is nothing to show on this field, and then play_loop(false) must not
// bring the marker back. With noneFlg 0, the argument of play_loop hides the marker while true and
// shows it again once false.
TEST_F(FieldMarkersTest, TheQuestMarkerShowsOnlyForAnErrandOfThisField) {
    editTable("QuestData.txt", {{1, 1, "ひさしぶりに食べたい"}});
    auto marker = make<MokutekitiQuestMC>("MokutekitiQuestMC");
    sm().orderQuestVec[1] = {SM::QUEST_STAT_SINKOU, 1, 0, 0, 1, 8, 3};  // a requester on field 8
    marker->setElement(1);
    EXPECT_EQ(marker->noneFlg, 1);
    EXPECT_FALSE(marker->visible());
    marker->play_loop(false);
    EXPECT_FALSE(marker->visible());
    // Index 5 of the order holds the requester's field. Changing it from 8 to 1 and setting the
    // element again turns the marker on.
    sm().orderQuestVec[1][5] = 1;
    marker->setElement(1);
    EXPECT_EQ(marker->noneFlg, 0);
    EXPECT_TRUE(marker->visible());
    EXPECT_EQ(marker->titleText().text(), "ひさしぶりに…");
    marker->play_loop(true);
    EXPECT_FALSE(marker->visible());
    marker->play_loop(false);
    EXPECT_TRUE(marker->visible());
    marker->setPos(100, 200);
    EXPECT_DOUBLE_EQ(marker->y(), 200);
}

// The timeline has two halves of ten frames. It waits on 10 until gotoAndPlay(11) starts the
// second half, which ends hidden on 20. The 30 steps are more than either half needs, so they also
// check that it stays put.
TEST_F(FieldMarkersTest, TheBalloonRestsOnFrame10AndHidesAt20) {
    auto balloon = make<HukidashiTatemonoMC>("HukidashiTatemonoMC");
    EXPECT_EQ(balloon->totalFrames(), 20);
    for (int i = 0; i < 30; ++i) w.h.step();
    EXPECT_EQ(balloon->currentFrame(), 10);
    balloon->gotoAndPlay(11);
    for (int i = 0; i < 30; ++i) w.h.step();
    EXPECT_EQ(balloon->currentFrame(), 20);
    EXPECT_FALSE(balloon->visible());
}

// Writes guide_arrow.png: the arrow on its circle around the diver's point (a white ring),
// pointing up-right toward a target far away.
TEST_F(FieldMarkersTest, TheArrowDrawsOnItsCircle) {
    auto scene = std::make_shared<rt::Sprite>();
    auto ring = std::make_shared<rt::Shape>();
    ring->graphics().lineStyle(2, 0xFFFFFF, 0.6);
    ring->graphics().drawCircle(200, 200 - 40, GuideYajirushiMC::RADIUS);
    scene->addChild(ring);
    auto arrow = rt::Library::current().createAs<GuideYajirushiMC>("GuideYajirushiMC");
    scene->addChild(arrow);
    // The circle's centre is (200, 160) and the target lies 1000 right and 1000 up from it, hence
    // -45 degrees. The arrow then stands about 85 right of and 85 above the centre, near (285,
    // 75).
    arrow->updateGuidePos(200 + 1000, 200 - 40 - 1000, 200, 200);
    EXPECT_NEAR(arrow->guide().rotation(), -45, 1e-6);
    writePng("guide_arrow.png", *scene, 400, 400);
    // The arrow's yellow stands up and to the right of the diver's point.
    const int ax = static_cast<int>(arrow->x()), ay = static_cast<int>(arrow->y());
    const uint32_t p = lastPng->getPixel(ax, ay);
    // Only the red channel is tested: yellow has a lot of it, an empty background has little.
    EXPECT_GT((p >> 16) & 0xFF, 0xC0);
    EXPECT_GT(ax, 200);
    EXPECT_LT(ay, 160);
}

}  // namespace
