// The scene switcher over the real application root: the probe scenes record what they are told,
// and the switcher reads the game as the root holds it (its suspension, save store, advert
// manager, opt-in and title class).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/core/Log.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/StatsOverlay.h"
#include "engine/platform/headless/Headless.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/GameWorld.h"
#include "support/ShellWorld.h"
#include "system/Ad/AdManager.h"
#include "system/BaseSharedObject.h"
#include "system/DataIkouPop.h"
#include "system/Loading.h"
#include "system/MainShori.h"
#include "system/SceneController.h"
#include "system/Utils/MyOptIn.h"

namespace {

// The scene factories build the probes without access to the fixture, so the probes reach its log
// through this global pointer. It is null outside a running SceneControllerTest, and note() then
// drops the call.
std::vector<std::string>* journal = nullptr;

// Turns each lifecycle call into one string, the scene's tag plus the call's name, for example
// "S1._start". Comparing the whole log therefore checks both which scenes were told and in what
// order.
struct ProbeScene : IFScene {
    std::string who;
    void _start() override { note("._start"); }
    void _remove() override { note("._remove"); }
    void _delete() override { note("._delete"); }
    void _taiki() override { note("._taiki"); }
    void _fukki() override { note("._fukki"); }
    void _chudan() override { note("._chudan"); }
    void _active() override { note("._active"); }
    void note(const char* what) {
        if (journal) journal->push_back(who + what);
    }
};

// Each N is a separate C++ type, which gives SceneClass::of distinct classes to build. The tag S1,
// S2 and so on comes from N, while the name used for registration and errors is the string passed
// to SceneClass::of.
template <int N>
struct Scene : ProbeScene {
    Scene() { who = "S" + std::to_string(N); }
};

class SceneControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        journal = &log;
        MainSettings settings;
        settings.mainSceneClass = play;  // registered by the root; no scene starts
        root = &w.start(settings);
        root->titleSceneClass = title;
        // Has to come after the root has started, because it replaces the switcher that the root
        // made for itself and sets sc.
        freshController();  // without the one-time gate the root's start-up left for its title
    }
    // The log is destroyed before w, since members go in reverse order of declaration. Clearing
    // the pointer here keeps a scene that is told something during that destruction from writing
    // into a dead vector.
    void TearDown() override { journal = nullptr; }
    // A fresh switcher of the root in place of its own.
    void freshController() {
        // The assignment destroys the previous switcher, so a copy of the old sc pointer must not
        // be used after this call. Settings, registrations and waiting scenes start from nothing
        // again.
        root->sceneController = std::make_unique<SceneController>(*root);
        sc = root->sceneController.get();
        // The default gate for these tests: 80 % of 24 frames over 1 second is 19.2, so 20 frames
        // must fit into 1000 ms.
        sc->set_fps_ok_per(80);
        sc->set_fps_ok_sec(1);
        sc->registScence(title);
        sc->registScence(play);
    }
    // Steps until the new scene starts; returns the frames it took.
    int framesUntilStarted(int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            // Steps before looking, so the smallest result is 1. The wait works because the
            // switcher reports no start class while a change is under way.
            w.h.step();
            if (sc->getStartClass()) return i;
        }
        // The limit passed without a start. Callers assert a result above 0, which turns this
        // value into a test failure.
        return -1;
    }

    // Declared first and so destroyed last: root and sc are plain pointers into what this world
    // holds.
    testsupport::GameWorld w;
    std::vector<std::string> log;
    Main* root = nullptr;
    // Not owned; the root's unique_ptr holds the switcher, and freshController() renews this
    // pointer.
    SceneController* sc = nullptr;
    SceneClass title = SceneClass::of<Scene<1>>("TitleScene");
    SceneClass play = SceneClass::of<Scene<2>>("MainScene");
};

// The scenes on the root's display list, bottom first.
std::vector<std::string> scenesOn(const rt::DisplayObjectContainer& root) {
    std::vector<std::string> out;
    // The cast skips whatever else lies on the root, such as the curtain and the debug overlay, so
    // expected lists name probe scenes only.
    for (const auto& child : root.children())
        if (auto* scene = dynamic_cast<ProbeScene*>(child.get())) out.push_back(scene->who);
    return out;
}

TEST_F(SceneControllerTest, FirstChangeOpensTwoFramesAfterTheBuildFrameUnderTheOneTimeGate) {
    // The one-time gate asks for 60 % of 24 frames over 0.1 seconds, which is 1.44 and so 2
    // frames. At 42 ms each they take 84 ms and fit into the 100 ms window.
    sc->onetime_set_fps_ok_per(60);
    sc->onetime_set_fps_ok_sec(0.1);
    sc->toScene(title);
    EXPECT_EQ(sc->getStartClass(), nullptr);
    EXPECT_TRUE(sc->loading().isShown());
    const auto start = w.h.runtime().frameIndex();
    int built = -1;
    for (int i = 1; i <= 20 && !sc->getStartClass(); ++i) {
        w.h.step();
        // Keeps the first frame in which a probe scene lies on the root; the build comes before
        // the start, which ends the loop. The total below is 9 frames to the build, 2 for the gate
        // and 1 to open.
        if (built < 0 && !scenesOn(*root).empty()) built = i;
    }
    EXPECT_EQ(built, 9);  // the curtain reaches frame 10 on the ninth frame
    EXPECT_EQ(log, (std::vector<std::string>{"S1._start"}));
    EXPECT_EQ(sc->getStartClass()->name, "TitleScene");
    // The gate passed on the 2nd frame after the build frame; the curtain opened on the next.
    EXPECT_EQ(w.h.runtime().frameIndex() - start, 12u);
    w.h.step(10);
    EXPECT_FALSE(sc->loading().isShown());  // it removes itself once opened
}

TEST_F(SceneControllerTest, LaterChangesUseTheDefaultGate) {
    sc->onetime_set_fps_ok_per(60);
    sc->onetime_set_fps_ok_sec(0.1);
    sc->toScene(title);
    // The first change uses up the one-time values, so the next one falls back to 80 % over 1
    // second.
    ASSERT_GT(framesUntilStarted(), 0);
    log.clear();
    sc->toScene(play);
    // The scene being left hears _remove inside the call itself. Its _delete waits for the change,
    // where it comes before the new scene's _start.
    EXPECT_EQ(log, (std::vector<std::string>{"S1._remove"}));
    // The count runs while the curtain closes, not after it. That is why the result is 20 counted
    // frames plus 1 to open, and not 9 closing frames on top of those.
    int frames = framesUntilStarted();
    // 9 closing frames; the count reaches 20 (19.2) in the 20th frame, within 1000 ms at 42 ms.
    EXPECT_EQ(frames, 21);
    EXPECT_EQ(log, (std::vector<std::string>{"S1._remove", "S1._delete", "S2._start"}));
    // The new scene and the curtain, still opening.
    EXPECT_EQ(scenesOn(*root), (std::vector<std::string>{"S2"}));
    EXPECT_EQ(sc->loading().parent(), root);
}

// While the curtain closes, the library symbols the new scene's class names are decoded, with
// those they place, and the curtain keeps its time: the build and the start come on the same
// frames as for a class that names none.
TEST_F(SceneControllerTest, TheNewScenesSymbolsAreDecodedWhileTheCurtainCloses) {
    struct Named : Scene<3> {
        // SceneClass::of picks this static function up from the type. A class without it, like the
        // play scene, leaves the librarySymbols member empty, as the two checks below show.
        static std::vector<std::string> librarySymbols() { return {"ProbeLayout"}; }
    };
    const SceneClass named = SceneClass::of<Named>("NamedScene");
    ASSERT_TRUE(named.librarySymbols);
    EXPECT_FALSE(play.librarySymbols);
    sc->registScence(named);
    auto& lib = rt::Library::current();
    // The class names only ProbeLayout. ProbePart is reached as a child placed by it, so finding
    // both decoded shows that the preload follows placed symbols.
    lib.loadJson(
        R"({"symbols": [{"name": "ProbeLayout", "children": [{"name": "part", "symbol": "ProbePart"}]},
                                 {"name": "ProbePart", "frames": 3}]})",
        "probe.json");
    sc->onetime_set_fps_ok_per(60);
    sc->onetime_set_fps_ok_sec(0.1);
    // Spends the one-time gate on the title, so that both measured changes run under the same
    // default gate.
    sc->toScene(title);
    ASSERT_GT(framesUntilStarted(), 0);
    struct Change {
        int built = -1, started = -1;
        bool decodedBefore = false;  // both symbols, in the frame before the build
    };
    // Runs one change and records its frames. The lambda returns a value, so it cannot hold
    // gtest's ASSERT macros, which need a void function; a change that does not finish shows up in
    // the numbers compared below.
    auto change = [&](const SceneClass& c, const std::string& who) {
        Change out;
        sc->toScene(c);
        for (int frame = 1; frame < 200 && !sc->getStartClass(); ++frame) {
            w.h.step();
            // Equality with a list of one also requires the old scene to be off the root, not just
            // the new one to be on it.
            if (out.built < 0 && scenesOn(*root) == std::vector<std::string>{who}) out.built = frame;
            // Overwritten each frame until the build. Since built is set on the line before, the
            // value that remains belongs to the last frame before the build frame.
            if (out.built < 0) out.decodedBefore = lib.decoded("ProbeLayout") && lib.decoded("ProbePart");
            out.started = frame;
        }
        return out;
    };
    // The plain change has to run first: it shows that the symbols are still undecoded when no
    // class has named them. After the other change that could no longer be observed.
    const Change plain = change(play, "S2");
    EXPECT_FALSE(plain.decodedBefore);
    const Change preloaded = change(named, "S3");
    EXPECT_TRUE(preloaded.decodedBefore);
    EXPECT_EQ(preloaded.built, plain.built);
    EXPECT_EQ(preloaded.started, plain.started);
    EXPECT_EQ(preloaded.started, 21);
}

TEST_F(SceneControllerTest, ASlowWindowStartsTheCountAgain) {
    sc->toScene(play);
    // The first window mixes 15 frames of 60 ms with 5 of 42 ms, so 900 + 210 = 1110 ms, which is
    // over the 1000 ms allowed.
    w.h.stepWithMs(15, 60);  // a slow start: the first 20 frames take 1110 ms
    // Starts at the 15 slow frames already stepped, so the final value counts from the toScene
    // call: 20 in the failed window, 20 in the next one (840 ms) and 1 to open.
    int frames = 15;
    for (; frames < 200 && !sc->getStartClass(); ++frames) w.h.stepWithMs(1, 42);
    // The window fails on the 20th frame and counts 20 more from there; the curtain
    // opens in the frame after the 40th.
    EXPECT_EQ(frames, 41);
}

TEST_F(SceneControllerTest, AFrameRateThatStaysLowKeepsTheCurtainClosed) {
    sc->toScene(play);
    // Twenty frames of 60 ms need 1200 ms, so every window fails. The 200 steps cover 12 seconds,
    // long enough for the count to start again many times.
    w.h.stepWithMs(200, 60);  // 16.7 frames a second never reach 80 % of 24
    EXPECT_EQ(sc->getStartClass(), nullptr);
    EXPECT_TRUE(sc->loading().isShown());
}

TEST_F(SceneControllerTest, SuspensionFreezesTheCount) {
    sc->toScene(play);
    // Stops short of the ninth frame, where the build would happen, so the suspension falls while
    // the curtain is still closing.
    w.h.step(5);
    root->chudanFlg = 1;
    // More than twice the 21 frames a whole change needs, so an empty log can only come from the
    // suspension.
    w.h.step(50);
    EXPECT_EQ(sc->getStartClass(), nullptr);
    EXPECT_EQ(log.size(), 0u);  // nothing was built while suspended
    root->chudanFlg = 0;
    EXPECT_GT(framesUntilStarted(), 0);
}

TEST_F(SceneControllerTest, AnUnregisteredClassFailsAtTheBuildWithItsName) {
    // Outside the try block on purpose: the call accepts an unregistered class without an error.
    // The exception comes out of step() when the build looks the class up.
    sc->toScene(SceneClass::of<Scene<3>>("GhostScene"));
    try {
        // Twenty frames are enough, as the build falls on the ninth.
        w.h.step(20);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "★ERROR:GhostSceneはシーンコントローラーに登録されていません！！");
    }
}

TEST_F(SceneControllerTest, SuspendAndResumeReachOnlyTheStartedSceneThatWasSuspended) {
    sc->toScene(title);
    ASSERT_GT(framesUntilStarted(), 0);
    log.clear();
    sc->_chudan();
    sc->_active();
    EXPECT_EQ(log, (std::vector<std::string>{"S1._chudan", "S1._active"}));
    log.clear();
    sc->toScene(play);
    // toScene has already taken away the current scene, so there is none to tell. The only entry
    // in the log is the _remove from the change itself.
    sc->_chudan();  // during a change: no scene is told
    EXPECT_EQ(log, (std::vector<std::string>{"S1._remove"}));
    ASSERT_GT(framesUntilStarted(), 0);
    log.clear();
    // Resuming is paired with the scene that was suspended. S2 did not exist when _chudan() was
    // called, so it gets no _active without a _chudan before it.
    sc->_active();  // the new scene was built after the suspension
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneControllerTest, NoInterstitialToOrFromTheTitleAndNoneWhenNoAdvertIsReady) {
    const SceneClass menu = SceneClass::of<Scene<3>>("MenuScene");
    sc->registScence(menu);
    StatusManager& sm = w.sm();
    sm.eventStatusVec[static_cast<std::size_t>(sm.getEventNoIndex(10))] = StatusManager::EVENT_STAT_END;
    // Makes one complete change and reports whether it was counted as an interstitial. The counter
    // is compared before and after because it goes up even when no advert can be shown.
    auto interstitialAllowed = [&](const SceneClass& next) {
        // Set again for each change, so that a refusal below does not come from a missing
        // permission.
        w.pro().interFlg = true;  // the game's one-shot permission
        const int before = sm.logCntInsute;
        sc->toScene(next);
        EXPECT_GT(framesUntilStarted(), 0) << next.name;
        return sm.logCntInsute > before;
    };
    // The calls depend on their order: each change starts from the scene that the previous one
    // left on show.
    EXPECT_FALSE(interstitialAllowed(title));                             // from nothing
    EXPECT_FALSE(interstitialAllowed(play));                              // from the title
    // A single frame carries the whole jump in time, one second more than the interval, so the
    // wait since the last advert cannot be what blocks the next change.
    w.h.stepWithMs(1, (StatusManager::DOUGA_INTER_INTERVAL + 1) * 1000);  // long past the last advert
    EXPECT_TRUE(interstitialAllowed(menu));
    // Allowed, but the desktop advert manager has nothing ready: the loading page, no advert.
    EXPECT_FALSE(root->adManager->isShownInterAdMC());
    auto* page = dynamic_cast<rt::MovieClip*>(sc->loading().getChildByName("_in"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->currentFrame(), 1);        // the loading page, not the advert page
    EXPECT_FALSE(interstitialAllowed(title));  // to the title
}

// The switcher over a root whose save is the database on disk: the title started.
class SceneControllerSave : public ::testing::Test {
  protected:
    void SetUp() override {
        root = w.start();
        rt::Stage::of(w.h.runtime()).addChild(root);
        // The root starts its own change to the title; the tests begin once that has opened.
        change();
    }
    // Steps until the change has opened onto its scene.
    void change() {
        // Call this after a change has begun. With a scene already started the loop ends at once
        // without stepping a frame.
        for (int i = 0; i < 400 && !root->sceneController->getStartScene(); ++i) w.h.step();
        ASSERT_NE(root->sceneController->getStartScene(), nullptr);
    }
    testsupport::ShellWorld w;
    // Declared after w, so this reference to the root is released before the world is destroyed.
    std::shared_ptr<Main> root;
};

TEST_F(SceneControllerSave, TheSaveTransferDialogShowsAtTheOpeningWhileATransferIsPending) {
    // Asks for the instance afresh each time. A dialog that does not exist and one that is hidden
    // both count as not shown.
    auto shown = [] { return DataIkouPop::instance() && DataIkouPop::instance()->showFlg; };
    EXPECT_FALSE(shown());
    root->so->data.set("dataikou", 1);
    // Changing to the scene already on show is still a full change, with its own opening, and the
    // opening is where the pending transfer is looked at.
    root->sceneController->toScene(root->titleSceneClass);
    change();
    EXPECT_TRUE(shown());
    root->so->data.set("dataikou", 0);
    root->sceneController->toScene(root->titleSceneClass);
    change();
    EXPECT_FALSE(shown());
    // An imported save waiting for the restart shows it too.
    root->so->torikomiSaikidou = true;
    root->sceneController->toScene(root->titleSceneClass);
    change();
    EXPECT_TRUE(shown());
}

TEST_F(SceneControllerSave, TheBuildFrameBacksTheSaveUpOnDisk) {
    const auto backup = w.dir() / "vemoDB_BACKUP.db";
    root->so->data.set("op", 7);
    root->so->flush();
    // Start-up has already run a change, which may have left a backup. With that file gone, one
    // found later must come from the change below; remove() does not fail if there was none.
    std::filesystem::remove(backup);
    root->sceneController->toScene(root->titleSceneClass);
    for (int i = 0; i < 400 && !std::filesystem::exists(backup); ++i) w.h.step();
    EXPECT_TRUE(std::filesystem::exists(backup));
}

// A missing class becomes "-", the same mark the step table uses for an empty level.
std::string nameOf(const SceneClass* c) {
    return c ? c->name : "-";
}

TEST_F(SceneControllerTest, StandByStackPushesReturnsAndKeepsTheWaitingScenesAlive) {
    const SceneClass menu = SceneClass::of<Scene<3>>("MenuScene");
    const SceneClass shop = SceneClass::of<Scene<4>>("ShopScene");
    sc->registScence(menu);
    sc->registScence(shop);
    using Calls = std::vector<std::string>;
    // One row of a single running story: each step starts from the stack the previous one left, so
    // rows cannot be reordered or removed alone.
    struct Step {
        const char* what;
        std::function<void()> act;
        Calls atCall;    // what the scenes are told by the call itself
        Calls atChange;  // and then up to the opening
        // Class names expected after the opening: the current scene, the one waiting directly
        // beneath, the one beneath that, and the class reported as before. After a one-level
        // return the last is the scene waiting beneath (TitleScene), not the menu just left; after
        // the two-level return it is the scene left (ShopScene).
        const char *start, *taiki, *taiki2, *before;
        std::vector<std::string> onRoot;
    } steps[] = {
        {"title", [&] { sc->toScene(title); }, {}, {"S1._start"}, "TitleScene", "-", "-", "-", {"S1"}},
        {"push the play scene",
         [&] { sc->addScene(play); },
         {"S1._taiki"},
         {"S2._start"},
         "MainScene",
         "TitleScene",
         "-",
         "TitleScene",
         {"S2"}},
        {"push the menu",
         [&] { sc->addScene(menu); },
         {"S2._taiki"},
         {"S3._start"},
         "MenuScene",
         "MainScene",
         "TitleScene",
         "MainScene",
         {"S3"}},
        {"return one level",
         [&] { sc->toTaikiFukki(); },
         {"S3._remove"},
         {"S3._delete", "S2._fukki"},
         "MainScene",
         "TitleScene",
         "-",
         "TitleScene",
         {"S2"}},
        {"push the shop",
         [&] { sc->addScene(shop); },
         {"S2._taiki"},
         {"S4._start"},
         "ShopScene",
         "MainScene",
         "TitleScene",
         "MainScene",
         {"S4"}},
        {"return two levels",
         [&] { sc->toTaikiAndTaikiFukki(); },
         {"S4._remove", "S2._remove"},
         {"S4._delete", "S2._delete", "S1._fukki"},
         "TitleScene",
         "-",
         "-",
         "ShopScene",
         {"S1"}},
        {"push again",
         [&] { sc->addScene(play); },
         {"S1._taiki"},
         {"S2._start"},
         "MainScene",
         "TitleScene",
         "-",
         "TitleScene",
         {"S2"}},
        {"replace with one waiting",
         [&] { sc->toScene(menu); },
         {"S2._remove", "S1._remove"},
         {"S2._delete", "S1._delete", "S3._start"},
         "MenuScene",
         "-",
         "-",
         "MainScene",
         {"S3"}},
    };
    // Plain pointers used for identity checks only. Each is compared in steps where its scene is
    // still waiting or has just come back; the play instance is deleted by the two-level return
    // and its pointer is not used after that.
    IFScene* titleScene = nullptr;
    IFScene* playScene = nullptr;
    for (const auto& st : steps) {
        log.clear();
        st.act();
        EXPECT_EQ(log, st.atCall) << st.what;
        // Cleared between the call and the frames, so that the two expected lists separate what
        // happens at once from what waits for the build and opening.
        log.clear();
        ASSERT_GT(framesUntilStarted(), 0) << st.what;
        EXPECT_EQ(log, st.atChange) << st.what;
        EXPECT_EQ(nameOf(sc->getStartClass()), st.start) << st.what;
        EXPECT_EQ(nameOf(sc->getTaikiClass()), st.taiki) << st.what;
        EXPECT_EQ(nameOf(sc->getTaikiAndTaikiClass()), st.taiki2) << st.what;
        EXPECT_EQ(nameOf(sc->getBeforeClass()), st.before) << st.what;
        // The scene and its class must be present or absent together at each waiting level.
        EXPECT_EQ(sc->getTaikiScene() != nullptr, std::string(st.taiki) != "-") << st.what;
        EXPECT_EQ(sc->getTaikiAndTaikiScene() != nullptr, std::string(st.taiki2) != "-") << st.what;
        EXPECT_EQ(scenesOn(*root), st.onRoot) << st.what;
        // The scenes that wait and come back are the very instances that were left.
        const std::string what = st.what;
        if (what == "title") titleScene = sc->getStartScene();
        if (what == "push the play scene") playScene = sc->getStartScene();
        if (what == "push the menu") {
            EXPECT_EQ(sc->getTaikiScene(), playScene);
            EXPECT_EQ(sc->getTaikiAndTaikiScene(), titleScene);
        }
        if (what == "return one level") {
            EXPECT_EQ(sc->getStartScene(), playScene);
        }
        if (what == "return two levels") {
            EXPECT_EQ(sc->getStartScene(), titleScene);
        }
    }
}

TEST_F(SceneControllerTest, AThirdPushFailsAndChangesNothing) {
    sc->toScene(title);
    ASSERT_GT(framesUntilStarted(), 0);
    sc->addScene(play);
    ASSERT_GT(framesUntilStarted(), 0);
    // A second title on top of the play scene fills both waiting levels. The class at the bottom
    // of the stack may be pushed again.
    sc->addScene(title);
    ASSERT_GT(framesUntilStarted(), 0);
    IFScene* current = sc->getStartScene();
    log.clear();
    try {
        // Unlike an unregistered class, a push too many fails in the call itself, before the
        // current scene is told _taiki.
        sc->addScene(play);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "★ERROR:addSceneは二回まで！！！");
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(sc->getStartScene(), current);
    EXPECT_FALSE(sc->changing());
}

TEST_F(SceneControllerTest, ReturnsNeedACurrentSceneAndOneWaitingAtTheirLevel) {
    // With no scene started yet, both returns do nothing and raise no error.
    sc->toTaikiFukki();
    sc->toTaikiAndTaikiFukki();
    EXPECT_FALSE(sc->changing());
    sc->toScene(title);
    ASSERT_GT(framesUntilStarted(), 0);
    sc->addScene(play);
    ASSERT_GT(framesUntilStarted(), 0);
    log.clear();
    // A two-level return does not fall back to one level when only the title is waiting; the play
    // scene stays current.
    sc->toTaikiAndTaikiFukki();  // only one scene waits
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(sc->changing());
    EXPECT_EQ(nameOf(sc->getStartClass()), "MainScene");
}

TEST_F(SceneControllerTest, ParentSceneIsTheNearestAncestorOfTheTargetClass) {
    sc->toScene(title);
    ASSERT_GT(framesUntilStarted(), 0);
    IFScene* scene = sc->getStartScene();
    auto box = std::make_shared<rt::Sprite>();
    auto leaf = std::make_shared<rt::Sprite>();
    box->addChild(leaf);
    scene->addChild(box);
    EXPECT_EQ(sc->getParentScene(*leaf), scene);
    EXPECT_EQ(sc->getParentScene(*box), scene);
    EXPECT_EQ(sc->getParentScene(*scene), nullptr) << "ancestors only";
    rt::Sprite loose;
    EXPECT_EQ(sc->getParentScene(loose), nullptr);

    sc->addScene(play);  // the title waits; the target class is now the play scene
    ASSERT_GT(framesUntilStarted(), 0);
    // The leaf still lies inside the waiting title scene, but the search looks for the current
    // class, so that ancestor no longer matches.
    EXPECT_EQ(sc->getParentScene(*leaf), nullptr);
    auto inPlay = std::make_shared<rt::Sprite>();
    sc->getStartScene()->addChild(inPlay);
    EXPECT_EQ(sc->getParentScene(*inPlay), sc->getStartScene());
}

// Gives a scene two branches, each with a bitmap one level down, to show that the teardown goes
// below the direct children. It holds its own references, so the parts can still be examined after
// they are detached. Both bitmaps share one BitmapData.
struct TeardownWorld {
    std::shared_ptr<rt::MovieClip> clip = std::make_shared<rt::MovieClip>();
    std::shared_ptr<rt::BitmapData> pixels = std::make_shared<rt::BitmapData>(4, 4, true, 0xFF00FF00);
    std::shared_ptr<rt::Bitmap> inClip = std::make_shared<rt::Bitmap>(pixels);
    std::shared_ptr<rt::Sprite> box = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Bitmap> inBox = std::make_shared<rt::Bitmap>(pixels);

    explicit TeardownWorld(IFScene& scene) {
        clip->addChild(inClip);
        clip->play();
        box->addChild(inBox);
        scene.addChild(clip);
        scene.addChild(box);
    }
};

TEST_F(SceneControllerTest, DeepTeardownTakesADeletedSceneApartOnlyWhenSwitchedOn) {
    struct Case {
        bool autoDel, dispose;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        // Each case gets a new switcher, so switches and scenes from the previous case do not
        // carry over.
        freshController();
        sc->autoDelFlg = c.autoDel;
        sc->set_scene_change_dispose(c.dispose);
        sc->toScene(title);
        ASSERT_GT(framesUntilStarted(), 0);
        // Keeps the title alive after the switcher lets go of it; without this reference the
        // checks below would read a destroyed object.
        std::shared_ptr<rt::DisplayObject> old = sc->getStartScene()->sharedSelf();
        TeardownWorld parts(*sc->getStartScene());
        sc->toScene(play);
        ASSERT_GT(framesUntilStarted(), 0);
        auto* oldScene = static_cast<IFScene*>(old.get());
        EXPECT_EQ(old->parent(), nullptr);
        // The two children are the clip and the box from TeardownWorld. Without the teardown
        // switch the scene leaves the root but keeps its contents.
        EXPECT_EQ(oldScene->numChildren(), c.autoDel ? 0 : 2) << c.autoDel;
        EXPECT_EQ(parts.clip->isPlaying(), !c.autoDel);
        EXPECT_EQ(parts.clip->numChildren(), c.autoDel ? 0 : 1);
        // The teardown takes the pixels off the bitmaps even when the dispose switch is off; that
        // switch decides only whether the pixel data itself is released.
        EXPECT_EQ(parts.inClip->bitmapData() == nullptr, c.autoDel);
        EXPECT_EQ(parts.inBox->bitmapData() == nullptr, c.autoDel);
        EXPECT_EQ(parts.pixels->disposed(), c.dispose) << "only released with the dispose switch";
    }
}

TEST_F(SceneControllerTest, DeepTeardownStopsAfterFiveHundredChildrenWithATraceWarning) {
    sc->autoDelFlg = true;
    // The warning is a trace line, so it needs this switch as well as autoDelFlg.
    sc->USE_TRACE_FLG = true;
    sc->toScene(title);
    ASSERT_GT(framesUntilStarted(), 0);
    std::shared_ptr<rt::DisplayObject> old = sc->getStartScene()->sharedSelf();
    // Three more than the limit of 500, which leaves exactly the 3 children that the count and the
    // warning must report.
    for (int i = 0; i < 503; ++i) sc->getStartScene()->addChild(std::make_shared<rt::Sprite>());
    rt::LogCapture capture;
    sc->toScene(play);
    ASSERT_GT(framesUntilStarted(), 0);
    EXPECT_EQ(static_cast<IFScene*>(old.get())->numChildren(), 3);
    EXPECT_TRUE(capture.contains("[SceneController] deepTeardown() @ warning: 3 children are left."));
}

TEST_F(SceneControllerTest, TraceLinesFollowTheChangeOnlyWithTheTraceSwitch) {
    // Runs the same push and return with the switch off and then on, so the silent run is known to
    // pass through places that can write.
    for (bool on : {false, true}) {
        freshController();
        sc->USE_TRACE_FLG = on;
        rt::LogCapture capture;
        sc->toScene(title);
        ASSERT_GT(framesUntilStarted(), 0);
        sc->addScene(play);
        ASSERT_GT(framesUntilStarted(), 0);
        sc->toTaikiFukki();
        ASSERT_GT(framesUntilStarted(), 0);
        std::vector<std::string> lines;
        // Other parts of the program may log during the run, so only the switcher's lines are
        // kept.
        for (const auto& l : capture.lines())
            if (l.find("[SceneController]") != std::string::npos) lines.push_back(l);
        if (!on) {
            // front() is safe to write here: gtest evaluates the streamed message only when the
            // check fails, and then the list is not empty.
            EXPECT_TRUE(lines.empty()) << lines.front();
            continue;
        }
        // A return has its own wording, "back to" at the build and "returns" at the opening, where
        // a new scene has "starts".
        for (const char* want :
             {"toScene() @ TitleScene", "build() @ TitleScene", "openCurtain() @ TitleScene starts.",
              "addScene() @ MainScene", "toTaikiFukki() @ TitleScene", "build() @ back to TitleScene",
              "openCurtain() @ TitleScene returns."})
            EXPECT_TRUE(capture.contains(std::string("[SceneController] ") + want)) << want;
    }
}

TEST_F(SceneControllerTest, DebugOverlayIsAddedOnceAndKeptAboveEveryNewScene) {
    sc->set_debug_on(12, 34);
    // The second call neither adds an overlay nor moves the first, so the position checked below
    // is still 12, 34.
    sc->set_debug_on(50, 60);
    int overlays = 0;
    rt::DisplayObject* overlay = nullptr;
    for (const auto& child : root->children())
        if (dynamic_cast<rt::StatsOverlay*>(child.get())) {
            ++overlays;
            overlay = child.get();
        }
    ASSERT_EQ(overlays, 1);
    EXPECT_EQ(overlay->x(), 12);
    EXPECT_EQ(overlay->y(), 34);
    sc->toScene(title);
    int builtFrame = 0;
    // Stops in the build frame itself, because the order on the root must already be right there
    // and not only after the curtain has opened.
    for (int i = 1; i <= 20 && builtFrame == 0; ++i) {
        w.h.step();
        if (!scenesOn(*root).empty()) builtFrame = i;
    }
    ASSERT_GT(builtFrame, 0);
    // In the build frame the curtain goes on top first, then the overlay above it.
    EXPECT_EQ(root->getChildAt(root->numChildren() - 1), overlay);
}

}  // namespace
