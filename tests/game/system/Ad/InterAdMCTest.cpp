/*
 * Checks, on the real root with a stubbed advert SDK, when the still interstitial appears after
 * idle time, what delays or stops it, and how closing it resets its place and its rectangle. Each
 * test builds its own IdleWorld, which starts the game and sets the advert manager up. The idle
 * tests then reset the idle condition and step frame by frame, so their expected numbers are frame
 * counts: 1440 is one minute at 24 frames a second. The other tests open the frame directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Main.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/render/SdlRenderer.h"
#include "jp/quillmaren/max/Max.h"
#include "jp/quillmaren/max/MaxStub.h"
#include "jp/quillmaren/max/MaxStubAdView.h"
#include "support/ShellWorld.h"
#include "support/Taps.h"
#include "system/Ad/AdManager.h"
#include "system/Ad/InterAdMC.h"
#include "system/BaseSharedObject.h"
#include "system/SceneController.h"

namespace {

// The real root on the desktop with the SDK started on the stub, its rectangle loaded.
struct IdleWorld {
    IdleWorld() {
        // The answer is in place before the root starts, so a request made during startup already
        // finds it.
        web = rt::ScriptedTransport::install(w.h.runtime());
        web->answer("/api_v1/get_max.php",
                    rt::ScriptedTransport::Answer::ok(
                        "max_re_and=rv-d&max_in_and=is-d&max_ban_and=bn-d&max_rec_and=mr-d"));
        root = w.start();
        rt::Stage::of(w.h.runtime()).addChildAt(root, 0);
        // Something of the game to touch.
        ground = std::make_shared<rt::Sprite>();
        ground->graphics().beginFill(0x336699);
        ground->graphics().drawRect(0, 0, 640, 1120);
        root->addChildAt(ground, 0);
        // Gives the scene controller at most 30 frames to get its start class; if that is not
        // enough, the constructor goes on without an error.
        for (int i = 0; i < 30 && !root->sceneController->getStartClass(); ++i) w.h.step();
        ad().setup(std::string("desktop-id"), true);
        w.h.step(3);
    }
    ~IdleWorld() {
        // Runs before the members are destroyed, while w and its runtime still exist. Without a
        // registered Max service there is nothing to dispose.
        if (auto* m = w.h.runtime().findService<quillmaren::max::Max>()) m->dispose();
    }
    AdManager& ad() { return *root->adManager; }
    // Frames stepped until the frame shows, at most `limit`.
    int framesUntilShown(int limit) {
        // Steps before it looks, so the result is the number of the step after which the frame was
        // seen: a frame already open gives 1, not 0, and -1 means the limit ran out.
        for (int i = 1; i <= limit; ++i) {
            w.h.step();
            if (ad().isShownInterAdMC()) return i;
        }
        return -1;
    }

    // Declared first, so it is built before the world and destroyed after it, and its lifetime
    // covers startup and teardown. For the same reason ground, root and web are released before w.
    rt::LogCapture quiet;
    testsupport::ShellWorld w;
    std::shared_ptr<rt::ScriptedTransport> web;
    std::shared_ptr<Main> root;
    std::shared_ptr<rt::Sprite> ground;
};

TEST(InterAdMCIdle, AMinuteWithoutATouchShowsTheFrameWithATip) {
    IdleWorld iw;
    ASSERT_TRUE(iw.ad().isReadyInterAdRectan());
    ASSERT_TRUE(iw.ad().getHouchiOn());
    std::vector<std::string> starts;
    iw.ad().resetInterAdCondition();
    EXPECT_EQ(iw.framesUntilShown(1500), 1440);
    auto* frame = iw.ad().interAdMC();
    EXPECT_TRUE(frame->node().visible());
    EXPECT_EQ(frame->node().parent(), iw.root.get());
    // Open, the frame is the last child and lies over the rest of the root; closed, it goes to
    // index 0, below all its siblings.
    EXPECT_EQ(iw.root->getChildIndex(&frame->node()), iw.root->numChildren() - 1);
    EXPECT_FALSE(static_cast<InterAdMC*>(frame)->tipsText().text().empty());
    EXPECT_TRUE(iw.ad().isShownInterAdMRec());

    // Closed by its button's release: the rectangle goes, the next showing needs a full minute.
    testsupport::tapOn(iw.w.h, *frame->closeButton());
    EXPECT_FALSE(iw.ad().isShownInterAdMC());
    EXPECT_FALSE(iw.ad().isShownInterAdMRec());
    EXPECT_EQ(iw.root->getChildIndex(&frame->node()), 0);
    EXPECT_EQ(iw.framesUntilShown(1500), 1440 - 1) << "the frame of the release counts first";
}

TEST(InterAdMCIdle, ATapRestartsTheCountAndFrozenFramesKeepIt) {
    struct Case {
        const char* name;
        std::function<void(IdleWorld&, bool)> freeze;  // on, then off
        int want;
    };
    // Each want is the total since the reset. The tap throws away the first 100 frames: 100 + 50 +
    // 1390 = 1540. The two freezes keep them and lose the 50 in between: 100 + 50 + 1340 = 1490.
    // The tap ignores the off call, so its 50 frames already belong to the new count.
    const std::vector<Case> cases = {
        {"a tap restarts",
         [](IdleWorld& iw, bool on) {
             if (on) iw.w.h.tap(320, 50);
         },
         1440 + 100},
        {"suspended", [](IdleWorld& iw, bool on) { iw.root->chudanFlg = on ? 1 : 0; }, 1440 + 50},
        {"no rectangle ready", [](IdleWorld& iw, bool on) { iw.ad().enableAdFailureMode(on); }, 1440 + 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdleWorld iw;
        iw.ad().resetInterAdCondition();
        iw.w.h.step(100);
        c.freeze(iw, true);
        iw.w.h.step(50);
        c.freeze(iw, false);
        const int rest = iw.framesUntilShown(3000);
        // A tap costs its own two frames; the rest are counted from the restart.
        EXPECT_NEAR(100 + 50 + rest, c.want, 2);
    }
}

TEST(InterAdMCIdle, NoAdsBoughtMidSceneStopsTheIdleAdvertAtOnce) {
    IdleWorld iw;
    iw.ad().resetInterAdCondition();
    iw.w.h.step(1000);
    iw.ad().enableNoAdsMode();
    // 440 frames of the minute were left, so 2000 more would bring the frame up if the count still
    // ran.
    EXPECT_EQ(iw.framesUntilShown(2000), -1);
    EXPECT_FALSE(iw.ad().showInterAdMC(InterAdType::SCENE_CHANGE));
}

TEST(InterAdMCIdle, TheOlderNamesShowAndCloseTheFrameWithItsRectangle) {
    IdleWorld iw;
    // Asks the stub anew at each check, so the checks do not rest on a pointer taken before the
    // frame was opened.
    auto rec = [&] { return quillmaren::max::Max::service(iw.w.h.runtime()).stub()->mrecView(); };
    EXPECT_FALSE(iw.ad()._is_disp_interAdMC());
    ASSERT_TRUE(iw.ad()._start_interAdMC(InterAdType::CHUDAN));
    EXPECT_TRUE(iw.ad()._is_disp_interAdMC());
    EXPECT_TRUE(iw.ad().interAdMC()->node().visible());
    ASSERT_NE(rec(), nullptr);
    EXPECT_NE(rec()->parent(), nullptr) << "the rectangle stands in the frame";
    iw.ad()._stop_interAdMC();
    EXPECT_FALSE(iw.ad()._is_disp_interAdMC());
    EXPECT_FALSE(iw.ad().interAdMC()->node().visible());
    // Stopping takes the rectangle out of the frame but keeps the view: the stub still returns it,
    // now without a parent.
    EXPECT_EQ(rec()->parent(), nullptr);
    EXPECT_EQ(iw.root->getChildIndex(&iw.ad().interAdMC()->node()), 0);
    iw.ad().disableInterAdMC();
    EXPECT_FALSE(iw.ad()._start_interAdMC()) << "a forbidden frame does not show";
    EXPECT_FALSE(iw.ad()._is_disp_interAdMC());
}

TEST(InterAdMCIdle, TheBackKeyClosesTheFrameBeforeTheSceneGetsIt) {
    IdleWorld iw;
    ASSERT_TRUE(iw.ad().showInterAdMC(InterAdType::SCENE_CHANGE));
    iw.w.h.backKey();
    iw.w.h.step();
    EXPECT_FALSE(iw.ad().isShownInterAdMC());
}

TEST(InterAdMCIdle, TheStillFrameIsDrawnWithItsTipAndRectangle) {
    const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "inter-ad";
    std::filesystem::create_directories(dir);
    IdleWorld iw;
    rt::SdlRenderer renderer(iw.w.h.runtime(), 640, 1120);
    ASSERT_TRUE(iw.ad().showInterAdMC(InterAdType::HOUCHI));
    iw.w.h.step();
    renderer.renderFrame();
    // Checks that the picture was written, not what it shows; the layout is checked by the numbers
    // below.
    ASSERT_TRUE(renderer.savePng((dir / "houchi.png").string()));
    auto* rec = quillmaren::max::Max::service(iw.w.h.runtime()).stub()->mrecView();
    ASSERT_NE(rec, nullptr);
    ASSERT_NE(rec->parent(), nullptr);
    auto* dummy = iw.ad().interAdMC()->adDummy();
    const rt::Rectangle d = testsupport::stageBounds(*dummy);
    const rt::Rectangle r = testsupport::stageBounds(*rec);
    // Compares the centres, then the widths, each within one unit. The heights may differ as long
    // as the middles agree.
    EXPECT_NEAR(r.x + r.width / 2, d.x + d.width / 2, 1);
    EXPECT_NEAR(r.y + r.height / 2, d.y + d.height / 2, 1);
    EXPECT_NEAR(r.width, d.width, 1);
}

}  // namespace
