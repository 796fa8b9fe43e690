// The conversation tags that act on the scene of play itself, on the shipped first layer: the
// samples of the header's buttons behind the dim layer (the encyclopedia, the licence, the map
// with its own minimap), the poses of the diver and of the turtle (arms up and down, the shell)
// and the hops of the real figures, counted by their height over the frames.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/KaiwaBoxPop.h"
#include "common/TextWrite.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "field/FIELD_BASE.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FriendMC.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/MapDispMC.h"
#include "mc/PlayerMC.h"
#include "scene/MainScene.h"
#include "scene/hosting/MainSceneStory.h"
#include "support/GameWorld.h"
#include "support/KaiwaWorld.h"
#include "support/Taps.h"
#include "system/SceneController.h"

namespace {

using namespace testsupport;
using SM = StatusManager;

// A spoken row of conversation 1001, the id that open() starts. Its text is what typed() and
// next() return once the row has been written out.
KaiwaRow say(const std::string& t) {
    return {{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TEXT, t}, {K_NAME, "おさかな博士"}}};
}
// A command row of the same conversation. Its text must never reach the box: a row that typed it
// would make the next comparison in next() fail, so every tag test also checks that the row passes
// silently.
KaiwaRow tag(const std::string& name) {
    return {{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TAG, name}, {K_TEXT, "見えない"}}};
}

// open() has to run before the other helpers, since they dereference the scene, its field or its
// box. The figures are looked up anew at each call, so they follow the current world after
// fresh(); a figure of another class makes the reference cast throw.
class MainSceneStoryTags : public ::testing::Test {
  protected:
    // The scene of play on layer 1 past the tutorials with the companion along; the rows are
    // conversation 1001, opened as a story conversation with the companion bound as npc1.
    MainScene& open(std::vector<KaiwaRow> rows) {
        // A row under another id follows the test's own, so conversation 1001 ends by a change of
        // id and not at the end of the table.
        rows.push_back({{{K_FIELD, "1"}, {K_ID, "1999"}, {K_TEXT, "x"}}});
        // The table goes in before start(), so that the game loads these rows instead of the
        // shipped ones.
        w->tables["KaiwaStory1Data.txt"] = kaiwaTable(rows);
        MainSettings settings;
        settings.mainSceneClass = Main::gameMainScene();
        Main& root = w->start(settings);
        w->passTheOpening();
        // The companion is granted before the scene is built, because turtle() dereferences the
        // field's friend figure without a check.
        w->sm().haveFriend = 1;
        root.sceneController->toScene(root.mainSceneClass);
        scene = w->startedScene<MainScene>();
        if (!scene) throw std::logic_error("no scene of play came");
        w->h.step(30);
        scene->kaiwaStartStory(1001);
        scene->story->kaiwaSetNpc("");
        w->h.step();
        return *scene;
    }
    FIELD_BASE& field() { return dynamic_cast<FIELD_BASE&>(*scene->fieldMC); }
    PlayerMC& diver() { return dynamic_cast<PlayerMC&>(*field().playerMC); }
    FriendMC& turtle() { return dynamic_cast<FriendMC&>(*field().friendFigure()); }
    KaiwaBoxPop& box() { return *scene->kaiwaBoxPop; }
    // Steps until the writer has finished, for at most 200 frames. A closed box gives an empty
    // string and a row still typing at the limit gives its partial text, so both fail the caller's
    // comparison instead of hanging or crashing.
    std::string typed() {
        for (int i = 0; i < 200 && scene->kaiwaBoxPop && scene->kaiwaBoxPop->textWrite->isStart(); ++i)
            w->h.step();
        return scene->kaiwaBoxPop ? scene->kaiwaBoxPop->kaiwaBoxMC->honbunText->text() : "";
    }
    // Taps the typed row on; the tag rows that follow run and the next text types.
    std::string next() {
        // The box must be open and its row fully typed, hence the typed() call before the first
        // next() of a test. The step after the tap lets the conversation move on; without it
        // typed() could find the old row's finished writer and return the old text.
        tapOn(w->h, *scene->kaiwaBoxPop->kaiwaBoxMC);
        w->h.step();
        return typed();
    }

    // A new game for the next case: one root, and one log capture, at a time.
    void fresh() {
        scene = nullptr;
        // The old world is destroyed before the new one is made. A plain assignment would
        // construct the second while the first was still alive. The scene pointer is cleared
        // first, as it points into the old world.
        w.reset();
        w = std::make_unique<GameWorld>();
    }

    std::unique_ptr<GameWorld> w = std::make_unique<GameWorld>();
    // Not owned: it is valid only as long as the world that built the scene.
    MainScene* scene = nullptr;
};

// Null when the child is missing or is no movie clip, which the caller asserts against.
rt::MovieClip* arrowOf(rt::DisplayObjectContainer& sample) {
    return dynamic_cast<rt::MovieClip*>(sample.getChildByName("yajirushi"));
}

TEST_F(MainSceneStoryTags, AHeaderButtonsSampleShowsItsPlayingArrowOverTheDimLayerAndGoesAwayStopped) {
    struct Case {
        const char* show;
        const char* hide;
        // A getter and not a pointer, because the scene does not exist yet when the table of cases
        // is built and each case makes its own.
        std::function<rt::DisplayObjectContainer*(MainScene&)> sample;
    };
    const Case cases[] = {
        {"event_disp_zukan", "event_hide_zukan", [](MainScene& s) { return s.zukanMihonBtn.get(); }},
        {"event_tut_menkyo", "event_tut_menkyo_end", [](MainScene& s) { return s.passportMihonBtn.get(); }},
        {"event_tut_map", "event_tut_map_end", [](MainScene& s) { return s.mapYajirushi.get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.show);
        fresh();
        MainScene& s =
            open({say("見てごらん"), tag(c.show), say("ここを押すんじゃ"), tag(c.hide), say("わかったかな")});
        // The sample is fetched before its tag has run and the same pointer serves to the end of
        // the case. So the tags must show and hide an object that already stands in the scene, not
        // create one.
        rt::DisplayObjectContainer* sample = c.sample(s);
        ASSERT_NE(sample, nullptr);
        rt::MovieClip* arrow = arrowOf(*sample);
        ASSERT_NE(arrow, nullptr) << "the sample carries its arrow";
        EXPECT_EQ(typed(), "見てごらん");
        EXPECT_FALSE(sample->visible());
        EXPECT_FALSE(box().mihonHaikei->visible());

        EXPECT_EQ(next(), "ここを押すんじゃ") << "the sample's row goes on silently";
        EXPECT_TRUE(sample->visible());
        // A sample that is a plain container has no frames, so the frame checks apply to movie
        // clips alone.
        if (auto* clip = dynamic_cast<rt::MovieClip*>(sample)) {
            EXPECT_EQ(clip->currentFrame(), 1);
            EXPECT_FALSE(clip->isPlaying()) << "the sample stands at its first frame";
        }
        EXPECT_TRUE(arrow->isPlaying()) << "its arrow plays";
        EXPECT_TRUE(box().mihonHaikei->visible());
        EXPECT_DOUBLE_EQ(box().mihonHaikei->alpha(), 0.2);

        EXPECT_EQ(next(), "わかったかな");
        EXPECT_FALSE(sample->visible());
        EXPECT_FALSE(arrow->isPlaying()) << "the arrow stops with its sample";
        EXPECT_FALSE(box().mihonHaikei->visible());
        EXPECT_DOUBLE_EQ(box().mihonHaikei->alpha(), 0);
    }
}

TEST_F(MainSceneStoryTags, TheLicenceSampleTurnsTheDiverAndTheTurtleUp) {
    open({say("見てごらん"), tag("player_mae"), tag("npc1_mae"), say("こっち"), tag("event_tut_menkyo"),
          say("ライセンスじゃ")});
    EXPECT_EQ(typed(), "見てごらん");
    EXPECT_EQ(next(), "こっち");
    // Both figures are first brought to the front pose and asserted there, so the upward pose
    // checked below can come from nothing but the licence tag.
    ASSERT_EQ(diver().moveFlg, PlayerMC::STEP_TAIKI);
    ASSERT_EQ(turtle().moveFlg, FriendMC::STEP_TAIKI);
    EXPECT_EQ(next(), "ライセンスじゃ");
    EXPECT_EQ(diver().moveFlg, PlayerMC::STEP_UE_TAIKI);
    EXPECT_EQ(turtle().moveFlg, FriendMC::STEP_UE_TAIKI);
}

TEST_F(MainSceneStoryTags, TheMapSampleSetsUpItsMinimapOnTheFieldsPlace) {
    MainScene& s = open({say("見てごらん"), tag("event_tut_map"), say("地図じゃ")});
    auto* map = dynamic_cast<MapDispMC*>(s.mapYajirushi->getChildByName("mapDispMC"));
    ASSERT_NE(map, nullptr) << "the map's sample holds a minimap of its own";
    EXPECT_EQ(typed(), "見てごらん");
    EXPECT_EQ(next(), "地図じゃ");
    // The drawn map lies under the pin as the field's place puts it on the first layer, within a
    // field pixel: the camera may have settled a little since the row ran.
    const double fx = s.fieldMC->x(), fy = s.fieldMC->y();
    // A field moved by one pixel moves the drawn map by 1 / WORLD_MAP_SCALE, which is also the
    // tolerance. The vertical check has the same form, with the layer's offset taken off as well.
    EXPECT_NEAR(map->miniMap().x(),
                map->pinFirstX - 640.0 / 2 / MapDispMC::WORLD_MAP_SCALE + fx / MapDispMC::WORLD_MAP_SCALE,
                1 / MapDispMC::WORLD_MAP_SCALE);
    EXPECT_NEAR(map->miniMap().y(),
                map->pinFirstY - 1420.0 / 2 / MapDispMC::WORLD_MAP_SCALE + fy / MapDispMC::WORLD_MAP_SCALE -
                    map->kaisouHoseiNum,
                1 / MapDispMC::WORLD_MAP_SCALE);
    EXPECT_EQ(map->kaisouHoseiNum, s.mapDispMC->kaisouHoseiNum) << "the layer's offset, as the header's map";
    EXPECT_DOUBLE_EQ(map->pinMC().rotation(), 0) << "pin mode 0 keeps the pin's direction";
    EXPECT_DOUBLE_EQ(map->pinMC().scaleX(), 1);
}

TEST_F(MainSceneStoryTags, ArmsAndShellPosesChangeTheRealFigures) {
    struct Step {
        const char* tag;
        bool turtle;
        int step;
        double scaleX;
    };
    // The order matters, since all poses run in one conversation and each starts from the one
    // before. The diver's arms go down before npc_ude_age, so that row has to raise them itself,
    // and it moves the diver, not the turtle. The sideways shell uses one step for both directions
    // and differs by the mirrored scale: right gives -1, then left must bring back 1.
    const std::vector<Step> steps{
        {"player_ude_age", false, PlayerMC::STEP_UDE_AGE, 1},
        {"player_ude_sage", false, PlayerMC::STEP_TAIKI, 1},
        {"npc_ude_age", false, PlayerMC::STEP_UDE_AGE, 1},
        {"npc1_ude_age", true, FriendMC::STEP_UDE_AGE, 1},
        {"npc1_ude_sage", true, FriendMC::STEP_TAIKI, 1},
        {"npc1_koura_mae", true, FriendMC::STEP_KOURA_TAIKI, 1},
        {"npc1_koura_ushiro", true, FriendMC::STEP_KOURA_UE_TAIKI, 1},
        {"npc1_koura_right", true, FriendMC::STEP_KOURA_YOKO_TAIKI, -1},
        {"npc1_koura_left", true, FriendMC::STEP_KOURA_YOKO_TAIKI, 1},
    };
    std::vector<KaiwaRow> rows{say("はじめ")};
    // Each pose is followed by a numbered text, so the rows run start, pose 0, text 0, pose 1,
    // text 1 and so on, and the tap number i below must stop at text i.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        rows.push_back(tag(steps[i].tag));
        rows.push_back(say("行" + std::to_string(i)));
    }
    open(rows);
    EXPECT_EQ(typed(), "はじめ");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& st = steps[i];
        SCOPED_TRACE(st.tag);
        EXPECT_EQ(next(), "行" + std::to_string(i)) << "the pose row goes on to the next text";
        if (st.turtle) {
            EXPECT_EQ(turtle().moveFlg, st.step);
            EXPECT_EQ(turtle().scaleX(), st.scaleX);
        } else {
            EXPECT_EQ(diver().moveFlg, st.step);
            EXPECT_EQ(diver().scaleX(), st.scaleX);
        }
    }
}

// The hops of a figure over some frames: how many times it left its ground line and how high it
// rose at most.
struct Hops {
    int count = 0;
    double highest = 0;
    int airborneFrames = 0;
};

// Needs one frame() call after each step; frames stepped without it go unseen. For rises of 0, 5,
// 20, 5, 0, 5 it reports two hops, a height of 20 and four airborne frames.
class HopWatch {
  public:
    // The ground line is the height at construction, so the figure has to be standing then.
    explicit HopWatch(rt::DisplayObject& figure) : figure_(figure), ground_(figure.y()) {}
    void frame() {
        // The y axis points down, so a figure in the air has a smaller y and the rise comes out
        // positive.
        const double rise = ground_ - figure_.y();
        const bool up = rise > 0.01;
        // Counts the change from ground to air, not the frames in the air. Two hops in a row count
        // as two because a frame on the ground lies between them.
        if (up && !up_) ++hops_.count;
        if (up) ++hops_.airborneFrames;
        if (rise > hops_.highest) hops_.highest = rise;
        up_ = up;
    }
    const Hops& hops() const { return hops_; }
    bool airborne() const { return up_; }

  private:
    rt::DisplayObject& figure_;
    double ground_;
    bool up_ = false;
    Hops hops_;
};

TEST_F(MainSceneStoryTags, CountedHopsHopThatOftenTwentyPixelsHighWithTheirSoundOrWithout) {
    struct Case {
        const char* tag;
        bool turtle;
        int hops;
        bool sound;
    };
    const Case cases[] = {
        {"player_jump_1", false, 1, true}, {"player_jump_2", false, 2, true},
        {"player_jump_3", false, 3, true}, {"npc1_jump_2_b", true, 2, false},
        {"npc1_jump_3", true, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        fresh();
        open({say("いくよ"), tag(c.tag), say("ぴょん")});
        EXPECT_EQ(typed(), "いくよ");
        rt::DisplayObject& figure = c.turtle ? static_cast<rt::DisplayObject&>(turtle()) : diver();
        HopWatch watch(figure);
        const int sounds = w->soundsPlayed("SE_jump");
        // The tap is made directly and not through next(), whose steps would pass without the
        // watch and lose the first frames of the hops.
        tapOn(w->h, *scene->kaiwaBoxPop->kaiwaBoxMC);
        for (int i = 0; i < 6 * w->root->fps; ++i) {
            w->h.step();
            watch.frame();
        }
        EXPECT_EQ(watch.hops().count, c.hops);
        if (c.turtle)  // the companion's following eases it back towards its place as it hops
            EXPECT_GT(watch.hops().highest, 15) << "a hop rises about twenty pixels";
        else
            EXPECT_NEAR(watch.hops().highest, 20, 0.5) << "a hop rises twenty pixels";
        // The tolerance is two frames per hop, as frames on the ground line are not counted. At 30
        // frames a second, two hops would give 30 airborne frames, give or take 4.
        EXPECT_NEAR(watch.hops().airborneFrames, c.hops * w->root->fps / 2, c.hops * 2)
            << "each hop lasts half a second";
        EXPECT_FALSE(watch.airborne()) << "the figure is back on its ground line";
        // The sound belongs to the whole run and not to each hop: three hops still add one. The
        // tag ending in _b adds none.
        EXPECT_EQ(w->soundsPlayed("SE_jump") - sounds, c.sound ? 1 : 0);
        EXPECT_EQ(typed(), "ぴょん");
    }
}

TEST_F(MainSceneStoryTags, EndlessHopsGoOnUntilTheirEndRowAndTheHopUnderWayLands) {
    open({say("いくよ"), tag("npc1_jump_*"), say("ぴょんぴょん"), tag("npc1_jump_end"), say("おしまい")});
    EXPECT_EQ(typed(), "いくよ");
    HopWatch watch(turtle());
    tapOn(w->h, *scene->kaiwaBoxPop->kaiwaBoxMC);
    for (int i = 0; i < 5 * w->root->fps; ++i) {
        w->h.step();
        watch.frame();
    }
    // At half a second a hop, five seconds hold about ten; eight leaves room for the start and is
    // still far more than the counted tags give.
    EXPECT_GE(watch.hops().count, 8) << "five seconds of hops without end";
    EXPECT_EQ(typed(), "ぴょんぴょん");
    // The end row while a hop is in the air: that hop lands, and no other follows.
    for (int i = 0; i < w->root->fps && !watch.airborne(); ++i) {
        w->h.step();
        watch.frame();
    }
    // Without a hop in the air at this point the test would not show that the one under way is
    // allowed to land.
    ASSERT_TRUE(watch.airborne());
    // The hop in the air is already in this number, since it was counted as it left the ground.
    const int before = watch.hops().count;
    EXPECT_EQ(next(), "おしまい");
    // next() stepped the game without the watch, so this sample brings its state up to date before
    // the three seconds in which the count must stand still.
    watch.frame();
    for (int i = 0; i < 3 * w->root->fps; ++i) {
        w->h.step();
        watch.frame();
    }
    EXPECT_EQ(watch.hops().count, before) << "no hop after the one under way";
    EXPECT_FALSE(watch.airborne());
}

}  // namespace
