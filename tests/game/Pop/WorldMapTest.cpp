// The world map: its geometry, the zoom bar, the labels, icons and cover by story state, the
// centring and the warp taps, over the real root and the shipped map drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "Main.h"
#include "Pop/WorldMapPop.h"
#include "Pop/WorldMapScene.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "engine/display/HitTest.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/BitmapDataMaster.h"
#include "lib/MyMultiDraggable.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/MapScaleBar.h"
#include "mc/WorldMapIcons.h"
#include "npc/NpcMCBase.h"
#include "npc/NpcPlayerIn_002.h"
#include "support/GameWorld.h"
#include "support/Taps.h"

namespace {

// The layers are not evenly spaced: the second lies 253.975 below the first, and every later one
// adds 174.1, as in 253.975 + 174.1 = 428.075.
TEST(WorldMapGeometry, LayerOffsets) {
    const std::pair<int, double> cases[] = {{1, 0}, {2, 253.975}, {3, 428.075}, {4, 602.175}, {5, 776.275}};
    for (auto [k, off] : cases) EXPECT_NEAR(WorldMapPop::layerOffset(k), off, 1e-9) << k;
}

// A field point is multiplied by 0.05625, moved by the layer's offset in y, and then shifted by
// -286.3 and -473.1625. For layer 3 at (4500, 800) that gives x = 253.125 - 286.3 = -33.175 and y
// = 45 + 428.075 - 473.1625 = -0.0875. With hosei false the point lies another 10 higher.
TEST(WorldMapGeometry, FieldPointsOnTheMap) {
    struct Case {
        int layer;
        double px, py;
        bool hosei;
        double x, y;
    };
    const Case cases[] = {
        {1, 0, 0, true, -286.3, -473.1625},
        {1, 1143.1, 690, true, 1143.1 * 0.05625 - 286.3, 690 * 0.05625 - 473.1625},
        {1, 1143.1, 690, false, 1143.1 * 0.05625 - 286.3, 690 * 0.05625 - 483.1625},
        {3, 4500, 800, true, 4500 * 0.05625 - 286.3, 800 * 0.05625 + 428.075 - 473.1625},
        {5, 700, 500, true, 700 * 0.05625 - 286.3, 500 * 0.05625 + 776.275 - 473.1625},
    };
    for (const auto& c : cases) {
        const rt::Point p = WorldMapPop::mapPoint(c.layer, c.px, c.py, c.hosei);
        EXPECT_NEAR(p.x, c.x, 1e-9);
        EXPECT_NEAR(p.y, c.y, 1e-9);
    }
    // A tag without a suffix is layer 1, and a suffix names the layer directly. Zero means the
    // place is on none of the five seabed layers, and so has no point on the map.
    EXPECT_EQ(WorldMapPop::layerOfTag("KAITEI"), 1);
    EXPECT_EQ(WorldMapPop::layerOfTag("KAITEI_04"), 4);
    EXPECT_EQ(WorldMapPop::layerOfTag("HOKORA"), 0);
    EXPECT_EQ(WorldMapPop::layerOfField(26), 4);
    EXPECT_EQ(WorldMapPop::layerOfField(5), 0);
}

TEST(WorldMapGeometry, IconScaleAndBarMapping) {
    // Icons shrink as the map grows, which keeps their size on screen in a narrow range: 0.7 times
    // 1.2 is 0.84 at one end, and 3.2 times 0.35 is 1.12 at the other.
    EXPECT_DOUBLE_EQ(WorldMapPop::iconScaleFor(0.7), 1.2);
    EXPECT_NEAR(WorldMapPop::iconScaleFor(1.66), 0.6171, 1e-3);
    EXPECT_DOUBLE_EQ(WorldMapPop::iconScaleFor(3.2), 0.35);
    // The handle at the foot is 0.7; at the top the zoom is capped at 3.2.
    EXPECT_DOUBLE_EQ(WorldMapPop::zoomForHandle(0, 129.75), 0.7);
    // The full track is 50 steps of 0.05625, which would give 0.7 + 2.8125 = 3.5125, so it is the
    // cap that holds the result at 3.2. Handle positions are negative going up.
    EXPECT_DOUBLE_EQ(WorldMapPop::zoomForHandle(-129.75, 129.75), 3.2);
    // 3.2 sits at 2.5 / 0.05625 steps of 129.75 / 50: about 115.3 up, eight ninths of the track.
    EXPECT_NEAR(WorldMapPop::zoomForHandle(-129.75 * 8 / 9, 129.75), 3.2, 1e-9);
    // 110 up is about 42.4 steps, or 0.7 + 2.38 = 3.08, still short of the cap.
    EXPECT_LT(WorldMapPop::zoomForHandle(-110, 129.75), 3.2);
}

// The fixture is itself the scene the map asks for the diver's place: open passes this to
// startPop, and playerPosition answers with the diver member. A test moves the diver by setting
// that member before it opens the map.
class WorldMapTest : public ::testing::Test, public WorldMapScene {
  protected:
    rt::Point playerPosition() const override { return diver; }
    void start(bool pictures = false) {
        if (pictures) renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        w.start();
    }
    // The map goes first, while the scene it was given, the renderer and the world are all still
    // there.
    void TearDown() override {
        if (pop) pop->_delete();
        pop.reset();
        renderer.reset();
    }
    // The status vector is not indexed by event key. The key has to go through getEventNoIndex
    // first, or another event's status would be overwritten.
    void setEvent(int key, int stat) {
        w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(key))] = stat;
    }
    // Turns every waiting event into an ended one. A waiting event is what puts a story pin on the
    // map, so a test that counts on a certain pin, or on none, calls this before open.
    void clearWaiting() {
        for (auto& s : w.sm().eventStatusVec)
            if (s == StatusManager::EVENT_STAT_HASSEI) s = StatusManager::EVENT_STAT_END;
    }
    // Story state has to be set before this call, as the tests see a changed state by opening a
    // fresh map. It does not delete an earlier map, so a test that opens twice calls _delete in
    // between.
    WorldMapPop& open() {
        pop = std::make_shared<WorldMapPop>();
        w.root->addChild(pop);
        pop->startPop(this);
        frames(8);
        return *pop;
    }
    // The world moves first and the map is polled after it, so the poll already sees the input and
    // dragging of that frame.
    void frame() {
        w.h.step();
        pop->play_loop();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The bar's two ends and the opening zoom.
    static constexpr double ZOOMS[] = {0.7, 1.66, 3.2};
    // The map zoomed as the dragger zooms it, and one frame stepped.
    void zoomTo(double z) {
        // The zoom is set on the dragger, as a pinch would do it. The frame after it lets the bar
        // handle and the icon scales catch up, so nothing that depends on the zoom should be read
        // before then.
        pop->dragger->setScale(z, z);
        frame();
    }
    // Whether two boxes share any area.
    static bool overlap(const rt::Rectangle& a, const rt::Rectangle& b) {
        // The comparisons are strict, so two boxes that merely touch along an edge do not count as
        // overlapping.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    // Some areas have no label object and leave a null slot, so this may be called just for an
    // area known to have one.
    std::string label(int area) { return pop->worldMapAreaNameMCVec[static_cast<std::size_t>(area)]->text(); }
    bool coverPart(int n) {
        // A child keeps its own visible flag under a hidden parent. Both flags are needed to say
        // that a part really covers anything.
        return pop->worldMapKakushiMC->visible() &&
               pop->worldMapKakushiMC->childByName("_" + std::to_string(n))->visible();
    }
    // Needs start(true), because without pictures there is no renderer to draw with.
    std::string shot(const std::string& name) {
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "menus";
        std::filesystem::create_directories(dir);
        const auto path = (dir / (name + ".png")).string();
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng(path));
        return path;
    }

    testsupport::GameWorld w;
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::shared_ptr<WorldMapPop> pop;
    // This point lies on the first layer, at the first warp's arrival point, so the diver has a
    // place on the map unless a test moves him or changes the field.
    rt::Point diver{1143.1, 690};
};

TEST_F(WorldMapTest, ANewGameShowsLayerOneOnlyWithUnknownAreas) {
    start();
    w.sm().playerFieldNo = 1;
    open();
    EXPECT_TRUE(coverPart(1));
    for (int n : {2, 3, 4}) EXPECT_FALSE(coverPart(n)) << n;
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(pop->worldMapIconMoneyMCVec[static_cast<std::size_t>(n)]->visible()) << n;
        EXPECT_FALSE(pop->worldMapIconParlMCVec[static_cast<std::size_t>(n)]->visible()) << n;
    }
    // A label is the area number, a dot and the name. An area not reached yet keeps its number and
    // shows question marks for the name.
    EXPECT_EQ(label(1), "1.博士の潜水艦");
    EXPECT_EQ(label(2), "2.???");
    EXPECT_TRUE(pop->worldMapAreaNameMCVec[2]->visible());
    EXPECT_FALSE(pop->worldMapAreaNameMCVec[12]->visible());  // layer 2 lies under the cover
    // Areas 28 and 33 have no label at all: the slot is null, which is different from a label
    // hidden under the cover.
    EXPECT_FALSE(pop->worldMapAreaNameMCVec[28]);
    EXPECT_FALSE(pop->worldMapAreaNameMCVec[33]);
    EXPECT_NEAR(pop->zoom(), WorldMapPop::FIRST_MAP_SCALE, 1e-9);
    EXPECT_TRUE(pop->worldMapIconPlayerMC->visible());
}

TEST_F(WorldMapTest, TheCoverFollowsTheStory) {
    // The cover part and the number of open layers rise together, one for each story step, until
    // key 84 removes the cover and opens all five layers.
    struct Case {
        int endedKey;  // 0: none
        int part;      // 0: no cover
        int openLayers;
    };
    const Case cases[] = {{0, 1, 1}, {23, 2, 2}, {37, 3, 3}, {66, 4, 4}, {84, 0, 5}};
    start();
    setEvent(9, StatusManager::EVENT_STAT_END);  // bonuses shown where their layer is open
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endedKey);
        // All four keys go back to started first, so exactly one of them, or none, is ended in
        // each case. With 66 ended alone, part 4 shows although 23 and 37 are not ended, so the
        // furthest step decides by itself.
        for (int k : {23, 37, 66, 84}) setEvent(k, StatusManager::EVENT_STAT_KAISHI);
        if (c.endedKey) setEvent(c.endedKey, StatusManager::EVENT_STAT_END);
        // The map of the previous case is deleted before the next one opens, as open does not do
        // that.
        if (pop) pop->_delete();
        open();
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(coverPart(n), n == c.part) << n;
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(pop->worldMapIconMoneyMCVec[static_cast<std::size_t>(n)]->visible(), n <= c.openLayers)
                << n;
        // Both halves of the condition are true in the same single case, the last, so this label
        // shows once the cover is gone.
        EXPECT_EQ(pop->worldMapAreaNameMCVec[40]->visible(), c.openLayers == 5 || c.part == 0);
    }
}

TEST_F(WorldMapTest, WarpIconsShowWhenUnlockedWithTheirExceptions) {
    start();
    // Every warp except 5 is unlocked, so when 2 and 4 stay hidden the lock cannot be the cause.
    for (int n = 1; n <= 23; ++n) w.sm().warpKaihouVec[static_cast<std::size_t>(n)] = n == 5 ? 0 : 1;
    setEvent(112, StatusManager::EVENT_STAT_KAISHI);
    open();
    auto shown = [&](int n) { return pop->worldMapIconJumpMCVec[static_cast<std::size_t>(n)]->visible(); };
    EXPECT_TRUE(shown(1));
    EXPECT_TRUE(shown(3));
    EXPECT_FALSE(shown(2));  // event 112 not ended
    EXPECT_FALSE(shown(4));  // never
    EXPECT_FALSE(shown(5));  // locked
    auto& warp3 = *pop->worldMapIconJumpMCVec[3];
    // The icon carries the area, the field and the place name of its warp, so these can be read
    // from the icon without searching the table again.
    EXPECT_EQ(warp3.areaNo, 3);
    EXPECT_EQ(warp3.fieldNo, 1);
    EXPECT_EQ(warp3.locationNameStr, "アクアタウン");
    // Event 112 changes between two openings. Warp 2 then appears, while 4 stays hidden in spite
    // of being unlocked.
    pop->_delete();
    setEvent(112, StatusManager::EVENT_STAT_END);
    open();
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(4));
}

TEST_F(WorldMapTest, TappingAWarpIconLatchesItsNumber) {
    start();
    w.sm().warpKaihouVec[3] = 1;
    open();
    auto& icon = *pop->worldMapIconJumpMCVec[3];
    // Bring the icon to the middle of the view.
    const rt::Point at = testsupport::centreOf(icon);
    // The map's position is in stage units, so the shift is the plain difference between the
    // wanted and the present place: an icon centred at x 500 moves the map by -180. The target
    // (320, 560) is the middle of the 640 by 1120 view.
    pop->worldMapInMC->setX(pop->worldMapInMC->x() + 320 - at.x);
    pop->worldMapInMC->setY(pop->worldMapInMC->y() + 560 - at.y);
    const rt::Point now = testsupport::centreOf(icon);
    EXPECT_NEAR(now.x, 320, 1);
    // The hit test proves that the icon itself takes a tap at this point, and not something lying
    // above it. If the tap check fails later, the cause is then in the latching.
    auto* hit = rt::findTapTarget(rt::Stage::of(w.h.runtime()), now);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), icon.name());
    testsupport::tapOn(w.h, icon);
    frame();
    // The bit says that some warp was tapped, and warpPosNo says which. The bit is tested with a
    // mask, so other bits may be set beside it.
    EXPECT_TRUE(pop->buttonFlg & WorldMapPop::BTN_WARP);
    EXPECT_EQ(pop->warpPosNo, 3);
}

TEST_F(WorldMapTest, OutsideTheLayersTheDiverIsNotShown) {
    start();
    // The scene still answers with a point, but field 5 belongs to no layer, so that point must
    // not be drawn.
    w.sm().playerFieldNo = 5;  // a shrine
    open();
    EXPECT_FALSE(pop->worldMapIconPlayerMC->visible());
}

TEST_F(WorldMapTest, WithoutAStoryPinTheEventButtonIsHiddenAndBitEightDoesNothing) {
    start();
    // Without this, an event that is already waiting would put a pin on the map and show the
    // button.
    clearWaiting();
    open();
    EXPECT_FALSE(pop->eventBtn->visible());
    EXPECT_FALSE(pop->worldMapIconEventMCVec[0]);
    const double x = pop->worldMapInMC->x();
    // With no pin to centre on, the call has to return without moving the map or touching the null
    // slot.
    pop->setEventCenter();
    EXPECT_DOUBLE_EQ(pop->worldMapInMC->x(), x);
}

TEST_F(WorldMapTest, AWaitingEventPinsItsTagAndCentringFindsIt) {
    start();
    clearWaiting();
    // One waiting event after all others are ended, so the first pin slot can belong to no other
    // event.
    setEvent(1, StatusManager::EVENT_STAT_HASSEI);
    open();
    ASSERT_TRUE(pop->worldMapIconEventMCVec[0]);
    // Pins use the point without the correction, which lies 10 higher on the map than the place
    // itself. The tolerance of 0.1 leaves room for the 0.05 grid that display positions settle on.
    const rt::Point want = WorldMapPop::mapPoint(1, 1143, 690, false);
    EXPECT_NEAR(pop->worldMapIconEventMCVec[0]->x(), want.x, 0.1);
    EXPECT_NEAR(pop->worldMapIconEventMCVec[0]->y(), want.y, 0.1);
    EXPECT_TRUE(pop->eventBtn->visible());
}

TEST_F(WorldMapTest, CurrentPositionAfterPanningComesBackToTheOpening) {
    start();
    // A point far from the default one, so that the opening position has to come from the diver's
    // place.
    diver = {6000, 2100};
    open();
    const double x0 = pop->worldMapInMC->x(), y0 = pop->worldMapInMC->y();
    // Both zoom and position are disturbed, because the call has to restore the two together.
    // Centring at the old position with a zoom of 2.8 would show another part of the map.
    pop->dragger->setScale(2.8, 2.8);
    pop->worldMapInMC->setX(x0 - 300);
    pop->worldMapInMC->setY(y0 + 200);
    pop->setCurrentPosCenter();
    EXPECT_NEAR(pop->zoom(), WorldMapPop::FIRST_MAP_SCALE, 1e-9);
    EXPECT_NEAR(pop->worldMapInMC->x(), x0, 1e-6);
    EXPECT_NEAR(pop->worldMapInMC->y(), y0, 1e-6);
    // The two limits run against their names: FIRST_MAP_X_MIN is the upper bound of x and
    // FIRST_MAP_X_MAX the lower one.
    EXPECT_LE(pop->worldMapInMC->x(), WorldMapPop::FIRST_MAP_X_MIN);
    EXPECT_GE(pop->worldMapInMC->x(), WorldMapPop::FIRST_MAP_X_MAX);
}

TEST_F(WorldMapTest, TheBarHandleFollowsTheZoomAndTheIconsTheirScale) {
    start();
    w.sm().warpKaihouVec[1] = 1;
    open();
    const double track = pop->mapScaleBar->trackHeight();
    EXPECT_NEAR(track, 129.75, 0.01);
    // The opening zoom is 0.96 above the foot, which is about 17.07 steps. At 129.75 / 50 = 2.595
    // a step, the handle stands about 44.3 up, so at -44.3.
    EXPECT_NEAR(pop->mapScaleBar->handleY(), -((1.66 - 0.7) / 0.05625) * (track / 50), 0.05);
    EXPECT_NEAR(pop->worldMapIconJumpMCVec[1]->scaleX(), WorldMapPop::iconScaleFor(1.66), 1e-5);
    pop->dragger->setScale(3.2, 3.2);
    frame();
    // The cap lies 2.5 above the foot: 44.44 steps of 2.595 give 115.33.
    EXPECT_NEAR(pop->mapScaleBar->handleY(), -115.33, 0.05);
    EXPECT_DOUBLE_EQ(pop->worldMapIconJumpMCVec[1]->scaleX(), 0.35);
    // A zoom past the range must not push the handle off its track; it stops at the bar's limit.
    pop->dragger->setScale(5, 5);
    frame();
    EXPECT_DOUBLE_EQ(pop->mapScaleBar->handleY(), MapScaleBar::SCROLL_POSITION_Y_MAX);
}

TEST_F(WorldMapTest, HoldingTheHandleAtTheTopZoomsToTheCap) {
    start();
    open();
    auto& bar = *pop->mapScaleBar;
    // The touch area is an object of its own, so the press is aimed at its bounds on the stage,
    // two units under its top edge. The hit test then proves that this object takes the press.
    const rt::Rectangle b = testsupport::stageBounds(*bar._dummy);
    auto* hit = rt::findTapTarget(rt::Stage::of(w.h.runtime()), {b.x + b.width / 2, b.y + 2});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), "_dummy");
    w.h.pointerDown(b.x + b.width / 2, b.y + 2);
    // The hold is seen within two frames and the zoom is read two frames later, as the map follows
    // the handle when polled and not at the press itself.
    frames(2);
    EXPECT_EQ(bar.touchDownFlg, 1);
    frames(2);
    EXPECT_NEAR(pop->zoom(), 3.2, 0.05);
    w.h.pointerUp(b.x + b.width / 2, b.y + 2);
    frames(2);
    EXPECT_EQ(bar.touchDownFlg, 0);
    // The release must not carry the zoom past the cap either.
    EXPECT_LE(pop->zoom(), 3.2 + 1e-9);
}

TEST_F(WorldMapTest, AWarpIconRestsFortyNineFramesBetweenBobs) {
    start();
    w.sm().warpKaihouVec[1] = 1;
    // The map is opened by hand here, because open would run eight frames and use up part of the
    // rest that is about to be counted.
    pop = std::make_shared<WorldMapPop>();
    w.root->addChild(pop);
    pop->startPop(this);
    auto& icon = *pop->worldMapIconJumpMCVec[1];
    const double rest = icon.firstY;
    int restFrames = 0;
    // Only the icon is polled, so one call is one frame of its animation. The limits of 200 here
    // and 100 below end the loops if the state never changes.
    while (icon.animStat == WorldMapIconJumpMC::ANIM_REST && restFrames < 200) {
        icon.play_loop();
        ++restFrames;
    }
    EXPECT_EQ(restFrames, 49);
    int up = 0;
    while (icon.animStat != WorldMapIconJumpMC::ANIM_REST && up < 100) {
        icon.play_loop();
        ++up;
        // Up is negative, so the icon may stand at most 4 above its resting place and never below
        // it. The tiny margin is for rounding.
        EXPECT_GE(icon.y(), rest - 4 - 1e-9);
        EXPECT_LE(icon.y(), rest + 1e-9);
    }
    EXPECT_DOUBLE_EQ(icon.y(), rest);
    // About a quarter second up and as long down (positions settle on the display's 0.05 grid).
    EXPECT_GE(up, 12);
    EXPECT_LE(up, 14);
}

// The requesters of the order quests in progress stand on the map where their layer recorded
// them; one who stands off the five seabed layers (in a house) has no place there and is hidden.
TEST_F(WorldMapTest, QuestRequestersStandWhereTheirLayerRecordedThemAndOthersAreHidden) {
    start();
    Tables& t = w.root->pro->dataTables;
    StatusManager& sm = w.sm();
    // The table gives the row for character 1 of field 1, and the recorded positions are kept
    // under that same row number. Zero would mean that no row was found, hence the assertion.
    const int onLayer = t.getFieldCharacterDataFieldCharMatchaIndex(1, 1);
    ASSERT_GT(onLayer, 0);
    sm.charaZahyouXVec.at(static_cast<std::size_t>(onLayer)) = 2000;
    sm.charaZahyouYVec.at(static_cast<std::size_t>(onLayer)) = 1500;
    sm.orderQuestVec.resize(4);
    // The first value is the quest's state, and the last two are the requester's field and
    // character number. Slot 0 is left alone, as quests are counted from 1.
    sm.orderQuestVec[1] = {StatusManager::QUEST_STAT_SINKOU, 0, 0, 0, 0, 1, 1};
    sm.orderQuestVec[2] = {StatusManager::QUEST_STAT_SINKOU,   0, 0, 0, 0,
                           StatusManager::FIELD_UNIQUE_SONCHO, 1};
    sm.orderQuestVec[3] = {0, 0, 0, 0, 0, 1, 1};  // not taken: no icon
    open();
    const auto& shown = pop->worldMapIconQuestVec[1];
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->visible());
    const rt::Point p = WorldMapPop::mapPoint(1, 2000, 1500);
    EXPECT_NEAR(shown->x(), p.x, 0.05);
    EXPECT_NEAR(shown->y(), p.y, 0.05);
    EXPECT_NEAR(shown->scaleX(), WorldMapPop::iconScaleFor(pop->zoom()), 1e-5);
    // A quest in progress gets its icon object even when it cannot be placed, and the icon is then
    // hidden. A quest not taken leaves the slot null, so code that walks the slots must check for
    // both.
    ASSERT_NE(pop->worldMapIconQuestVec[2], nullptr);
    EXPECT_FALSE(pop->worldMapIconQuestVec[2]->visible()) << "a requester in a house is not on the map";
    EXPECT_EQ(pop->worldMapIconQuestVec[3], nullptr);
    // Above the warps, under the diver.
    const auto* in = pop->worldMapInMC.get();
    // Children with a higher index are drawn later, so the diver's marker stays on top where the
    // two meet.
    EXPECT_LT(in->getChildIndex(shown.get()), in->getChildIndex(pop->worldMapIconPlayerMC.get()));
}

// A quest icon dresses its figure as the requester's own: the requester of each quest stands on
// the map in the very picture its figure shows on its layer, not in the diver's outfit.
TEST_F(WorldMapTest, AQuestIconWearsItsRequestersOwnLook) {
    start(true);
    StatusManager& sm = w.sm();
    Tables& t = w.root->pro->dataTables;
    w.root->pro->moveSelectField(1, {0, 0, 0, 0, 0, 0});
    const rt::Symbol& layer = *rt::Library::current().symbol("FIELD_KAITEI");
    // The requester as its layer places it, in the pose the map shows.
    auto ownFigure = [&](int characterNo) -> std::shared_ptr<NpcMCBase> {
        // Finds the child by its name in the layer's drawing and builds a separate figure from the
        // same symbol. The name is given before placedInField is called, and the resting pose is
        // set last. The result is null if the layer has no such character.
        const std::string name = "character_" + std::to_string(characterNo);
        for (const auto& c : layer.children)
            if (c.name == name) {
                auto f = rt::Library::current().createAs<NpcMCBase>(c.ref);
                f->setName(name);
                f->placedInField();
                f->changeVectorTaiki();
                return f;
            }
        return nullptr;
    };
    const int requesters[] = {2, 3};  // a woman and a girl of the first layer's town
    sm.orderQuestVec.resize(4);
    for (int slot = 1; slot <= 2; ++slot) {
        const int chara = requesters[slot - 1];
        const auto row = static_cast<std::size_t>(t.getFieldCharacterDataFieldCharMatchaIndex(1, chara));
        // The two requesters stand at x 1500 and 1750 and share y 900, far enough apart to be told
        // from each other in the pictures.
        sm.charaZahyouXVec.at(row) = 1250 + 250 * slot;
        sm.charaZahyouYVec.at(row) = 900;
        sm.orderQuestVec[static_cast<std::size_t>(slot)] = {
            StatusManager::QUEST_STAT_SINKOU, 0, 0, 0, 0, 1, chara};
    }
    // The diver is dressed before the map opens, so an icon that took over his outfit would show
    // set 4, the picture the test compares against further down.
    sm.playerSoubiHead = sm.playerSoubiBody = 4;  // the pink suit
    open();
    shot("world-map-quests");
    // Gives the bitmap behind a figure's body, or null when it has no body part yet. The bitmaps
    // are compared by identity, so equal means the same picture object.
    auto drawn = [](const NpcMCBase& f) { return f.bodyBmp ? f.bodyBmp->bitmapData() : nullptr; };
    std::shared_ptr<rt::BitmapData> looks[2];
    for (int slot = 1; slot <= 2; ++slot) {
        SCOPED_TRACE("quest slot " + std::to_string(slot));
        const auto& icon = pop->worldMapIconQuestVec[static_cast<std::size_t>(slot)];
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(icon->visible());
        ASSERT_NE(icon->chara, nullptr);
        auto own = ownFigure(requesters[slot - 1]);
        ASSERT_NE(own, nullptr);
        ASSERT_NE(drawn(*own), nullptr);
        EXPECT_EQ(drawn(*icon->chara), drawn(*own)) << "the requester's own picture";
        EXPECT_NE(drawn(*icon->chara), w.root->bitmapDataMaster->getSoubiBodySh(4, 1))
            << "not the diver's suit";
        EXPECT_TRUE(icon->chara->visible());
        EXPECT_FALSE(icon->chara->headBmp && icon->chara->headBmp->bitmapData())
            << "a crowd figure has no head part";
        looks[slot - 1] = drawn(*icon->chara);
    }
    EXPECT_NE(looks[0], looks[1]) << "two requesters, two looks";
    // Close up, the two requesters as a player zoomed in sees them.
    pop->dragger->setScale(3.2, 3.2);
    const auto& first = *pop->worldMapIconQuestVec[1];
    // The map's position is the wanted stage place minus the icon's place times the zoom. This
    // puts the first requester at (200, 560), and the second, 250 field units further, 250 x
    // 0.05625 x 3.2 = 45 to the right.
    pop->worldMapInMC->setX(320 - first.x() * 3.2 - 120);
    pop->worldMapInMC->setY(560 - first.y() * 3.2);
    frame();
    shot("world-map-quests-near");
}

// The warp icons and the diver's marker stand on their area's arrival point and are scaled
// against the zoom; at every zoom the bar reaches, neither covers the label of the area it marks.
TEST_F(WorldMapTest, NoMarkerCoversTheLabelOfTheAreaItStandsOn) {
    start();
    // Everything is unlocked and reached, and the two events open all layers and warp 2, so that
    // as many icons and full-length names as possible stand on the map at once.
    for (auto& v : w.sm().warpKaihouVec) v = 1;
    for (auto& a : w.sm().areaToutatsuVec) a = 1;
    setEvent(84, StatusManager::EVENT_STAT_END);
    setEvent(112, StatusManager::EVENT_STAT_END);
    open();
    Tables& t = w.root->pro->dataTables;
    const rt::DisplayObject* in = pop->worldMapInMC.get();
    for (double zoom : ZOOMS) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        zoomTo(zoom);
        // Asserted before any box is measured, because icon scales follow the zoom and a clamped
        // value would test the wrong size.
        ASSERT_NEAR(pop->zoom(), zoom, 1e-6);
        int checked = 0;
        for (int n = 1; n <= 23; ++n) {
            const auto& icon = pop->worldMapIconJumpMCVec[static_cast<std::size_t>(n)];
            if (!icon || !icon->visible()) continue;
            // The way from warp to label goes through the table: the warp number finds its row,
            // the row gives the area number, and that number is the index of the label.
            const int area = t.getFieldAreaDataAreaNo(t.getFieldAreaDataWarpNoMatchIndex(n));
            const auto& name = pop->worldMapAreaNameMCVec[static_cast<std::size_t>(area)];
            if (!name) continue;
            ++checked;
            // Both boxes are taken in the map's own coordinates, so they can be compared directly,
            // whatever the zoom and position of the map.
            EXPECT_FALSE(overlap(icon->getBounds(in), name->getBounds(in)))
                << "warp " << n << " covers the label " << name->text();
        }
        // Hidden icons and missing labels are skipped above, so without this count the loop could
        // pass having compared nothing.
        EXPECT_GT(checked, 15) << "the warps with labels were looked at";
        // The diver stands on the first warp's point, the submarine's deck, as at a new game.
        const auto& first = pop->worldMapAreaNameMCVec[1];
        ASSERT_TRUE(pop->worldMapIconPlayerMC->visible());
        EXPECT_FALSE(overlap(pop->worldMapIconPlayerMC->getBounds(in), first->getBounds(in)))
            << "the diver's marker covers " << first->text();
    }
}

// The layers' titles stand clear of everything that stands on the layers: the diver's marker,
// a requester's icon and a story pin put on every arrival point and on every person of the five
// layers cover no title, at the opening zoom and at both ends of the bar. A covered layer's title
// lies under the cover with the layer.
TEST_F(WorldMapTest, NoMarkerCoversALayerTitle) {
    start();
    w.sm().orderQuestVec.resize(4);
    // One quest in progress is enough to make the map build a requester's icon, which the test
    // then carries from place to place.
    w.sm().orderQuestVec[1] = {StatusManager::QUEST_STAT_SINKOU, 0, 0, 0, 0, 1, 2};
    open();
    Tables& t = w.root->pro->dataTables;
    struct Spot {
        int layer;
        double x, y;
    };
    std::vector<Spot> spots;
    for (int r = 1; r <= Tables::FIELD_AREA_DATA_ROW; ++r) {
        const int layer = WorldMapPop::layerOfField(t.getFieldAreaDataFieldNo(r));
        const double x = t.getFieldAreaDataPlayerX(r), y = t.getFieldAreaDataPlayerY(r);
        // Rows off the five layers are left out, and so are rows whose point is (0, 0).
        if (layer > 0 && (x != 0 || y != 0)) spots.push_back({layer, x, y});
    }
    const char* layouts[] = {"FIELD_KAITEI", "FIELD_KAITEI_02", "FIELD_KAITEI_03", "FIELD_KAITEI_04",
                             "FIELD_KAITEI_05"};
    // A person's place is the first key of the child in the layer's drawing. Children without
    // keys, or whose first key lacks x or y, are skipped, since there is nothing to read from
    // them.
    for (int k = 1; k <= 5; ++k)
        for (const auto& c : rt::Library::current().symbol(layouts[k - 1])->children)
            if (c.name.starts_with("character_") && !c.keys.empty() && c.keys.front().x && c.keys.front().y)
                spots.push_back({k, *c.keys.front().x, *c.keys.front().y});
    // Guards the long loop below: if the names or tables stopped matching, the list would shrink
    // and the test would pass on too few places.
    ASSERT_GT(spots.size(), 150u);

    rt::DisplayObjectContainer& in = *pop->worldMapInMC;
    std::vector<rt::Rectangle> titles;
    for (int k = 1; k <= 5; ++k) {
        auto* title = in.getChildByName("layerTitle" + std::to_string(k));
        ASSERT_NE(title, nullptr) << k;
        titles.push_back(title->getBounds(&in));
    }
    // At a new game the cover hides the titles of the four layers it hides, not the first's.
    ASSERT_TRUE(coverPart(1));
    const rt::Rectangle cover = pop->worldMapKakushiMC->childByName("_1")->getBounds(&in);
    // Edges may coincide here: a title that ends exactly at the cover's edge still counts as
    // covered.
    auto inside = [](const rt::Rectangle& a, const rt::Rectangle& b) {
        return a.x >= b.x && a.y >= b.y && a.right() <= b.right() && a.bottom() <= b.bottom();
    };
    EXPECT_FALSE(inside(titles[0], cover));
    for (std::size_t k = 1; k < titles.size(); ++k)
        EXPECT_TRUE(inside(titles[k], cover)) << "layer " << k + 1;
    // The pin is created by hand, so the test does not depend on an event waiting. It is added to
    // the map, so that its place and the titles' boxes are in the same coordinates.
    auto pin = rt::Library::current().create("WorldMapIconEventMC");
    in.addChild(pin);
    WorldMapIconQuestMC& quest = *pop->worldMapIconQuestVec[1];
    WorldMapIconPlayerMC& diver = *pop->worldMapIconPlayerMC;
    for (double zoom : ZOOMS) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        // The zoom is set once before the markers are moved. No frame is stepped inside the inner
        // loops, so the map cannot put its own icons back while they are being measured.
        zoomTo(zoom);
        for (const Spot& s : spots) {
            const rt::Point p = WorldMapPop::mapPoint(s.layer, s.x, s.y);
            const std::pair<const char*, rt::DisplayObject*> markers[] = {
                {"the diver's marker", &diver}, {"a requester", &quest}, {"a story pin", pin.get()}};
            for (auto [what, marker] : markers) {
                marker->setX(p.x);
                marker->setY(p.y);
                // An icon may have been hidden for its real place, so it is shown again for the
                // measurement.
                marker->setVisible(true);
                // What the marker draws: its own drawing, in which its figure stands.
                const rt::Rectangle c = dynamic_cast<rt::Sprite*>(marker)->contentBounds();
                // Turns the drawing's own box into map coordinates: the marker's place plus the
                // box's offset times the scale. An offset of -10 at scale 0.35 starts 3.5 to the
                // left of the point.
                const rt::Rectangle b{p.x + c.x * marker->scaleX(), p.y + c.y * marker->scaleY(),
                                      c.width * marker->scaleX(), c.height * marker->scaleY()};
                // An empty box would overlap nothing and let every check below pass.
                ASSERT_GT(b.width, 0);
                for (std::size_t k = 0; k < titles.size(); ++k)
                    EXPECT_FALSE(overlap(b, titles[k]))
                        << what << " at (" << s.x << ", " << s.y << ") of layer " << s.layer
                        << " covers the title of layer " << k + 1;
            }
        }
    }
}

TEST_F(WorldMapTest, DrawnAtOpening) {
    // The pictures made here are for looking at; the one thing checked is that each could be
    // saved.
    start(true);
    w.sm().warpKaihouVec[1] = w.sm().warpKaihouVec[2] = w.sm().warpKaihouVec[3] = 1;
    open();
    shot("world-map-opening");
    pop->dragger->setScale(0.7, 0.7);
    pop->dragger->fix();
    frame();
    shot("world-map-whole");
    // Late in the story: every layer open, bonuses out, areas reached.
    pop->_delete();
    // The state changes after the first map is deleted, and the second opening picks it up.
    setEvent(84, StatusManager::EVENT_STAT_END);
    setEvent(9, StatusManager::EVENT_STAT_END);
    for (std::size_t r = 1; r <= 30; ++r) w.sm().areaToutatsuVec[r] = 1;
    open();
    pop->dragger->setScale(0.7, 0.7);
    // Placed by hand so that the picture does not depend on where the diver centres the map.
    pop->worldMapInMC->setX(320);
    pop->worldMapInMC->setY(570);
    frame();
    shot("world-map-all-layers");
}

}  // namespace
