// The drawn clips of the sixty built kinds and the encounter mark carry the children the code
// reaches by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Library.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"

namespace {

// Takes the names straight from the symbol's definition, without building a clip. Only the
// symbol's direct children count: a name nested deeper is not found, and two children of one name
// leave a single entry.
std::set<std::string> childrenOf(const rt::Symbol& s) {
    std::set<std::string> names;
    for (const auto& c : s.children) names.insert(c.name);
    return names;
}

// The gates whose look a price opens, the obstacles among them last.
const std::vector<std::string> GATES_WITH_A_WALL = {
    "gate_01_lock",         "gate_02_lock",       "gate_03_lock",       "gate_04_lock",
    "gate_13_lockgray",     "gate_14_lockgray_b", "gate_15_lockgray_c", "gate_16_lockgray_d",
    "gate_17_door",         "gate_18_tenpura",    "gate_19_tenpura_b",  "gate_20_door_b",
    "gate_09_hashigo_lock", "gate_12_warp",       "gate_12_warp_b",     "gate_06_gomi_lock",
    "gate_06_wakame_lock",  "gate_08_dokan_lock", "gate_10_ice_lock",   "gate_11_tsurara_lock",
    "gate_iwa_05_lock"};
// Each name here must also stand in GATES_WITH_A_WALL: the set is consulted only while walking
// that list, so a name found only here would go unchecked without any failure.
const std::set<std::string> OBSTACLES = {"gate_06_gomi_lock", "gate_06_wakame_lock",  "gate_08_dokan_lock",
                                         "gate_10_ice_lock",  "gate_11_tsurara_lock", "gate_iwa_05_lock"};

// The buildings the diver walks up to.
const std::vector<std::string> BUILDINGS_IN_REACH = {
    "tatemono_01",     "tatemono_02",   "tatemono_03",   "tatemono_06",   "tatemono_10",   "tatemono_11",
    "tatemono_14",     "tatemono_15",   "tatemono_16",   "tatemono_17",   "tatemono_19",   "tatemono_20",
    "tatemono_22",     "tatemono_23",   "tatemono_24",   "tatemono_25",   "tatemono_26",   "hokora_01",
    "hokora_02",       "hokora_03",     "hokora_04",     "shop_01",       "shop_02",       "shop_03",
    "nextFieldhasigo", "uroko_door_01", "uroko_door_02", "uroko_door_03", "uroko_door_04", "uroko_door_05"};

// The clip goes on the stage of `h` and is not taken off again, so the clips of one test's loop
// gather there. That does not disturb the measurements, which are taken in each clip's own space.
std::shared_ptr<rt::MovieClip> built(rt::Headless& h, const std::string& name) {
    auto clip = rt::Library::of(h.runtime()).createAs<rt::MovieClip>(name);
    rt::Stage::of(h.runtime()).addChild(clip);
    return clip;
}

// A named child's box in the clip's own space.
rt::Rectangle boxOf(const rt::MovieClip& clip, std::string_view child) {
    const auto* c = clip.getChildByName(child);
    // A missing child fails the test but does not stop it: the caller gets a default rectangle and
    // goes on, so further failures for the same name may only follow from this one.
    EXPECT_NE(c, nullptr) << clip.name() << " lacks " << child;
    return c ? c->getBounds(&clip) : rt::Rectangle{};
}

// Shared edges count as inside, and the 1e-6 absorbs rounding: a wall whose top equals the gate's
// top passes even if the sums differ in the last digits.
bool inside(const rt::Rectangle& inner, const rt::Rectangle& outer) {
    return inner.x >= outer.x - 1e-6 && inner.y >= outer.y - 1e-6 && inner.right() <= outer.right() + 1e-6 &&
           inner.bottom() <= outer.bottom() + 1e-6;
}

TEST(BuildingArt, EveryKindHasTheChildrenItsCodeReads) {
    rt::Headless h;
    auto& lib = rt::Library::of(h.runtime());
    struct Kind {
        std::vector<std::string> names;
        std::vector<std::string> children;
    };
    const std::vector<std::string>& priceGates = GATES_WITH_A_WALL;
    // A name may stand in more than one row, and then its demands add up: gate_12_warp needs the
    // children of the priced gates and also "kanban". A row with an empty child list asks only
    // that its symbols exist.
    const std::vector<Kind> kinds = {
        {priceGates, {"_hitArea", "unlock", "lock", "moneyDisp", "mejirusi", "_hitAreaKabe"}},
        {{"gate_12_warp"}, {"kanban"}},
        {{"gate_01", "gate_02"}, {"_hitArea", "unlock"}},
        {{"hokora_01"}, {"_hitArea", "unLock", "lock"}},
        {{"hokora_02", "hokora_03", "hokora_04", "tatemono_02"}, {"_hitArea", "kagi"}},
        {{"shop_01", "shop_02"}, {"_hitArea", "kagi", "character", "character2"}},
        {{"shop_03"}, {"_hitArea", "character", "shutter"}},
        {{"tatemono_23", "tatemono_24"}, {"_hitArea", "character"}},
        {{"tatemono_10"}, {"_hitArea", "kagi", "unLock"}},
        {{"tatemono_08"}, {"syouhin", "syohin"}},
        {{"uroko_door_01", "uroko_door_02", "uroko_door_03", "uroko_door_04", "uroko_door_05"},
         {"_hitArea", "kagi", "kagiAke"}},
        {{"tatemono_01", "tatemono_06", "tatemono_14", "tatemono_16", "tatemono_17", "tatemono_19",
          "tatemono_20", "tatemono_22", "tatemono_25", "tatemono_26", "nextFieldhasigo", "tatemono_03",
          "tatemono_11", "tatemono_15"},
         {"_hitArea"}},
        {{"tatemono_07", "tatemono_09", "tatemono_18", "tatemono_21", "tatemono_28", "tatemono_29"}, {}},
    };
    std::set<std::string> all;
    for (const auto& k : kinds) {
        for (const auto& n : k.names) {
            all.insert(n);
            // Fatal, because the next line dereferences the symbol.
            ASSERT_TRUE(lib.hasSymbol(n)) << n;
            const auto have = childrenOf(*lib.symbol(n));
            for (const auto& c : k.children) EXPECT_TRUE(have.count(c)) << n << " lacks " << c;
        }
    }
    // The set counts a repeated name once: the 21 priced gates and the 39 other names make 60,
    // gate_12_warp's second row adding nothing. A kind added to or dropped from the table has to
    // change this number too.
    EXPECT_EQ(all.size(), 60u);
    const auto sign = childrenOf(*lib.symbol("gate_moneyDisp"));
    EXPECT_TRUE(sign.count("moneyText"));
}

TEST(BuildingArt, AGatesOpenAndShutLooksCoverOneBoxWhoseTopItsWallHolds) {
    rt::Headless h;
    for (const auto& name : GATES_WITH_A_WALL) {
        auto gate = built(h, name);
        const auto open = boxOf(*gate, "unlock");
        const auto shut = boxOf(*gate, "lock");
        const auto wall = boxOf(*gate, "_hitAreaKabe");
        // Position and size must both agree, so that swapping one look for the other neither
        // shifts nor resizes the gate.
        EXPECT_NEAR(open.x, shut.x, 1e-6) << name;
        EXPECT_NEAR(open.y, shut.y, 1e-6) << name;
        EXPECT_NEAR(open.width, shut.width, 1e-6) << name;
        EXPECT_NEAR(open.height, shut.height, 1e-6) << name;
        // the wall stands in the drawn gate from its top, centred on it; an obstacle's reaches its
        // foot (nothing of it can be walked into), a passage's spans its width
        EXPECT_TRUE(inside(wall, shut)) << name;
        // Lying inside the gate would still allow a wall that starts lower down or stands to one
        // side, so its top and its centre are pinned separately. For a gate box of [-60, -160,
        // 120, 160] the wall starts at y -160 and is centred on x 0.
        EXPECT_NEAR(wall.y, shut.y, 1e-6) << name;
        EXPECT_NEAR(wall.x + wall.width / 2, shut.x + shut.width / 2, 1e-6) << name;
        // Each kind is held to one measure only: an obstacle's wall may be narrower than the gate,
        // and a passage's may end above the foot.
        if (OBSTACLES.count(name))
            EXPECT_NEAR(wall.bottom(), shut.bottom(), 1e-6) << name;
        else
            EXPECT_NEAR(wall.width, shut.width, 1e-6) << name;
        // the price plaque and the marker hang over the gate, clear of it
        EXPECT_LE(boxOf(*gate, "moneyDisp").bottom(), shut.y + 1e-6) << name;
        // y grows downwards, so hanging above means a bottom edge no greater than the gate's top:
        // with the top at -160, a bottom at -160 passes and one at -159 fails.
        EXPECT_LE(boxOf(*gate, "mejirusi").bottom(), shut.y + 1e-6) << name;
    }
}

// The unlock show puts "gate_NN_b" where a paid gate stood: the gate's own open look as the field
// draws it (its clip's "unlock", whose box is [-60, -160, 120, 160]), drawn from its top-left corner.
TEST(BuildingArt, TheUnlockShowsPictureOfAGateIsTheOpenLookTheFieldDraws) {
    // Compares the vector drawings themselves, point by point, so nothing has to be rendered and
    // no renderer is set up.
    rt::Headless h;
    const auto& library = rt::Library::of(h.runtime());
    const std::vector<std::pair<int, std::string>> priced = {
        {1, "gate_01_lock"},        {2, "gate_02_lock"},         {3, "gate_03_lock"},
        {4, "gate_04_lock"},        {9, "gate_09_hashigo_lock"}, {12, "gate_12_warp"},
        {13, "gate_13_lockgray"},   {14, "gate_14_lockgray_b"},  {15, "gate_15_lockgray_c"},
        {16, "gate_16_lockgray_d"}, {17, "gate_17_door"},        {18, "gate_18_tenpura"},
        {19, "gate_19_tenpura_b"},  {20, "gate_20_door_b"}};
    for (const auto& [n, clip] : priced) {
        // The number is padded to two digits, so 9 gives "gate_09_b"; the nine characters and the
        // terminator fit the buffer.
        char shown[16];
        std::snprintf(shown, sizeof shown, "gate_%02d_b", n);
        SCOPED_TRACE(shown);
        const auto picture = library.symbol(shown);
        const auto gate = library.symbol(clip);
        const auto open = std::find_if(gate->children.begin(), gate->children.end(),
                                       [](const rt::ChildSpec& c) { return c.name == "unlock"; });
        // The iterator is dereferenced just below, so a gate without the child has to end the test
        // here.
        ASSERT_NE(open, gate->children.end());
        // the same fills and strokes, in the same colours, each point moved by (60, 160)
        const rt::Graphics& field = open->shape;
        // The two drawings are kept in different places: the field's look is the shape held by the
        // gate's child, the show's is the symbol's own graphics.
        const rt::Graphics& show = picture->graphics;
        // Two empty drawings would have equal counts and leave the loops below nothing to compare,
        // so the field's must hold something.
        ASSERT_FALSE(field.empty());
        // The field's points come first and the show's second, since the shift is added to the
        // first: a corner at (-60, -160) must turn up at (0, 0), and one at (60, 0) at (120, 160).
        // A failed ASSERT in here leaves only the lambda, and the test goes on with the next list.
        auto samePoints = [](const std::vector<rt::Point>& a, const std::vector<rt::Point>& b) {
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t k = 0; k < a.size(); ++k) {
                EXPECT_NEAR(b[k].x, a[k].x + 60, 1e-6) << "point " << k;
                EXPECT_NEAR(b[k].y, a[k].y + 160, 1e-6) << "point " << k;
            }
        };
        // Fills are paired by index, so they must match in number and also in order; the fatal
        // check keeps the index valid for both lists.
        ASSERT_EQ(show.fills().size(), field.fills().size()) << "one fill for each of the field's";
        for (std::size_t i = 0; i < field.fills().size(); ++i) {
            const auto& a = field.fills()[i];
            const auto& b = show.fills()[i];
            EXPECT_EQ(b.rgb, a.rgb) << "fill " << i;
            EXPECT_DOUBLE_EQ(b.alpha, a.alpha) << "fill " << i;
            ASSERT_EQ(b.contours.size(), a.contours.size()) << "fill " << i;
            for (std::size_t k = 0; k < a.contours.size(); ++k) samePoints(a.contours[k], b.contours[k]);
        }
        ASSERT_EQ(show.strokes().size(), field.strokes().size()) << "one stroke for each of the field's";
        for (std::size_t i = 0; i < field.strokes().size(); ++i) {
            EXPECT_EQ(show.strokes()[i].rgb, field.strokes()[i].rgb) << "stroke " << i;
            EXPECT_DOUBLE_EQ(show.strokes()[i].thickness, field.strokes()[i].thickness) << "stroke " << i;
            samePoints(field.strokes()[i].points, show.strokes()[i].points);
        }
        // and so its box is the open look's, from the corner
        auto drawn = rt::Library::of(h.runtime()).createAs<rt::MovieClip>(shown);
        // Measured in the clip's own space, so it needs no parent and its position plays no part.
        const auto box = drawn->getBounds(drawn.get());
        EXPECT_NEAR(box.x, 0, 1e-6);
        EXPECT_NEAR(box.y, 0, 1e-6);
        EXPECT_NEAR(box.width, 120, 1e-6);
        EXPECT_NEAR(box.height, 160, 1e-6);
    }
}

TEST(BuildingArt, EveryBuildingStandsOverItsReachWithItsMarksAboveAndItsClerkAtTheDoor) {
    rt::Headless h;
    for (const auto& name : BUILDINGS_IN_REACH) {
        auto building = built(h, name);
        const auto art = building->contentBounds();
        const auto reach = boxOf(*building, "_hitArea");
        // the reach lies at the foot of the drawing, within its width
        EXPECT_NEAR(art.bottom(), reach.bottom(), 1e-6) << name;
        // Compared without a tolerance, unlike the other edges: the reach may touch the side of
        // the drawing but not pass it by even a rounding error.
        EXPECT_LE(art.x, reach.x) << name;
        EXPECT_GE(art.right(), reach.right()) << name;
        // Not every building has this mark, and boxOf would fail on a missing child, so its
        // presence is tested first. Which kinds must have it is settled by
        // EveryKindHasTheChildrenItsCodeReads.
        if (building->getChildByName("kagi")) {
            const auto mark = boxOf(*building, "kagi");
            EXPECT_LE(mark.bottom(), art.y + 1e-6) << name << ": the lock mark covers the roof";
            EXPECT_NEAR(mark.x + mark.width / 2, art.x + art.width / 2, 1e-6) << name;
        }
        for (const char* part : {"character", "character2", "kagiAke", "unLock", "lock", "shutter"}) {
            // Parts a building lacks are skipped, so one list serves all the kinds.
            if (!building->getChildByName(part)) continue;
            EXPECT_TRUE(inside(boxOf(*building, part), art)) << name << "." << part << " leaves the building";
        }
        for (const char* clerk : {"character", "character2"}) {
            if (!building->getChildByName(clerk)) continue;
            // Being inside the drawing is not enough for a clerk, who could still hang above the
            // ground; the feet must be level with the foot of the building.
            EXPECT_NEAR(boxOf(*building, clerk).bottom(), art.bottom(), 1e-6)
                << name << "." << clerk << " floats";
        }
    }
}

TEST(BuildingArt, TheEncounterMarkStopsOnItsLastFrame) {
    rt::Headless h;
    auto mark = rt::Library::of(h.runtime()).createAs<rt::MovieClip>("mc.EncountMarkMC");
    rt::Stage::of(h.runtime()).addChild(mark);
    // Runs past the end on purpose: a looping clip of ten frames, moving one frame a step, would
    // after 13 steps be back near its start instead of on frame 10.
    h.step(mark->totalFrames() + 3);
    EXPECT_EQ(mark->currentFrame(), mark->totalFrames());
    // Being on the last frame does not show that the clip has stopped, so the playing state is
    // checked as well.
    EXPECT_FALSE(mark->isPlaying());
}

}  // namespace
