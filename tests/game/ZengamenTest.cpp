// The own full-screen advert over the real root on the desktop with scripted web views: the
// page address, the three-second limit, failures, links and the frame's pages.
#include <gtest/gtest.h>

#include <string>

#include "Zengamen.h"
#include "engine/display/MovieClip.h"
#include "support/OwnAdWorld.h"
#include "system/MainShori.h"

namespace {

// Runs the advert through the real AdManager and root, with a scripted web view standing in for
// the browser and a clock that moves only by `world.after`. SetUp starts the world and hooks three
// callbacks onto the frame, so a test opens the advert, lets a page finish, fail or stay silent,
// and reads the outcome from `stops`, `failures` and `completes`. Times add up from the opening,
// so what matters is which side of 3000 ms the sum falls. The callbacks belong to one frame: a
// test that gets another frame has to hook them again.
class ZengamenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.start();
        frame = ad().jishaZengamen();
        ASSERT_NE(frame, nullptr) << "the root enables the advert at start-up";
        frame->setStopCallback([this](int flg) { stops.push_back(flg); });
        frame->setFailedCallback([this] { ++failures; });
        frame->setCompleteCallback([this] { ++completes; });
    }
    AdManager& ad() { return world.ad(); }
    rt::ScriptedWebView& view() { return world.zengamenView(); }
    bool onRoot() const { return frame->node().parent() == world.w.root.get(); }

    testsupport::OwnAdWorld world;
    // Borrowed from the ad manager, never deleted here. Once the manager has dropped the frame, as
    // after the back key, a test must go through `ad()` instead of this pointer.
    Zengamen* frame = nullptr;
    std::vector<int> stops;
    int failures = 0, completes = 0;
};

TEST_F(ZengamenTest, OpeningCentresTheFrameAndAsksForThePageWithARandomPart) {
    ad().showJishaZengamen();
    EXPECT_EQ(ad().zengamenCnt, 1);
    EXPECT_TRUE(ad().isShownJishaZengamen());
    EXPECT_TRUE(onRoot());
    // The display list draws later children over earlier ones, so the last index means nothing on
    // the root covers the advert.
    EXPECT_EQ(world.w.root->getChildIndex(&frame->node()), world.w.root->numChildren() - 1) << "on top";
    EXPECT_EQ(frame->node().x(), 0);
    EXPECT_FALSE(frame->adFrame().visible()) << "the advert frame waits for the page";
    EXPECT_TRUE(frame->loading().visible());
    EXPECT_TRUE(frame->loading().isPlaying());
    EXPECT_EQ(frame->adFrame().y(), 560);
    EXPECT_DOUBLE_EQ(frame->haikei().alpha(), 0.6);

    const std::string page =
        "https://127.0.0.1:8443/app_cm/300x250_disp_ver2.php?app_id=201&d_h=1120&d_w=640&v_no=" +
        MainShori::vNo + "&airVer=1&platform=native";
    EXPECT_EQ(frame->adZengamen().adUrl(), page);
    ASSERT_EQ(view().loads.size(), 1u);
    const std::string& load = view().loads[0];
    ASSERT_EQ(load.rfind(page + "&xram=", 0), 0u) << load;
    // "&xram=" is six characters, so the substring starts at the first digit; for "...&xram=57" it
    // yields 57. Both ends of 1 to 1000 are allowed.
    const int ram = std::stoi(load.substr(page.size() + 6));
    EXPECT_GE(ram, 1);
    EXPECT_LE(ram, 1000);
    EXPECT_EQ(view().viewPort().y, -1000) << "out of sight while loading";
}

TEST_F(ZengamenTest, APageLoadedAtTwoSecondsShowsAndTheLimitThenDoesNothing) {
    ad().showJishaZengamen();
    // 2000 ms leaves one second of the limit; the later 1500 ms brings the sum to 3500, so the
    // limit has passed when the last checks run.
    world.after(2000);
    view().finish("おすすめ");
    EXPECT_EQ(frame->stat, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(frame->timerFlg, 0);
    EXPECT_TRUE(frame->adFrame().visible());
    EXPECT_FALSE(frame->loading().visible());
    // The page is centred on the 640 by 1120 screen named in the address: 80 + 480 / 2 = 320 and
    // 360 + 400 / 2 = 560, the same height at which the advert frame sits.
    const rt::Rectangle r = view().viewPort();
    EXPECT_EQ(r.x, 80);
    EXPECT_EQ(r.y, 360);
    EXPECT_EQ(r.width, 480);
    EXPECT_EQ(r.height, 400);
    world.after(1500);
    EXPECT_TRUE(ad().isShownJishaZengamen());
    EXPECT_TRUE(stops.empty());
}

TEST_F(ZengamenTest, APageNotLoadedAtThreeSecondsClosesTheAdvertOnceAndShowsAtOnceNextTime) {
    ad().showJishaZengamen();
    // 2990 + 10 lands exactly on 3000, so the limit counts as reached at 3000 and not one step
    // later.
    world.after(2990);
    EXPECT_TRUE(stops.empty());
    world.after(10);
    // Comparing the whole vector checks both that there was one stop and that its argument was 0.
    EXPECT_EQ(stops, std::vector<int>{0});
    EXPECT_FALSE(ad().isShownJishaZengamen());
    EXPECT_FALSE(onRoot());
    EXPECT_EQ(view().viewPort().y, -2000);
    // Finishing later leaves it closed; the next opening shows the page with no new request.
    view().finish("おすすめ");
    EXPECT_FALSE(onRoot());
    EXPECT_EQ(completes, 0);
    ad().showJishaZengamen();
    EXPECT_EQ(view().loads.size(), 1u);
    // `completes` goes from 0 to 1 during the opening itself: the page that finished while closed
    // is reported now, without another load.
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(frame->adFrame().visible());
    world.after(5000);
    EXPECT_EQ(stops.size(), 1u);
}

TEST_F(ZengamenTest, ClosedWithinTheLimitItStopsOnceThenIsMarkedFailedAndReleased) {
    ad().showJishaZengamen();
    ASSERT_EQ(world.views->holders(), 1);
    world.after(1000);
    frame->call_zengamen_stop(0);  // what its close button does
    EXPECT_EQ(stops, std::vector<int>{0});
    // 1000 + 2000 reaches the limit after the close. The limit then only marks the frame 9 and
    // gives up its web view; a second stop would tell the game twice about one closing.
    world.after(2000);
    EXPECT_EQ(frame->stat, 9);
    EXPECT_EQ(stops.size(), 1u) << "no second stop";
    EXPECT_EQ(world.views->holders(), 0) << "the released frame gives its web view back";
    EXPECT_EQ(world.views->ends, 1);
    EXPECT_FALSE(onRoot());
    // A later opening of the same frame shows nothing.
    ad().showJishaZengamen();
    EXPECT_FALSE(ad().isShownJishaZengamen());
    EXPECT_EQ(frame->node().x(), -3000);
}

TEST_F(ZengamenTest, TheBackKeyWithinTheLimitDropsTheFrameAndNothingFollowsAtThreeSeconds) {
    ad().showJishaZengamen();
    world.after(1000);
    world.w.h.backKey();
    world.w.h.step();
    EXPECT_EQ(ad().jishaZengamen(), nullptr);
    EXPECT_EQ(world.views->holders(), 0);
    // Runs well past 3000 ms in total, so a limit still pending for the dropped frame would show
    // up here as a second stop or another opening.
    world.after(3000);
    EXPECT_EQ(ad().zengamenCnt, 1);
    EXPECT_EQ(stops, std::vector<int>{0});
}

TEST_F(ZengamenTest, FailedLoadsLeaveTheScreenWithoutAStop) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to plain function pointers, which lets each row carry
        // its own way of failing.
        void (*fail)(rt::ScriptedWebView&);
    };
    const Case cases[] = {
        {"an error", [](rt::ScriptedWebView& v) { v.fail(); }},
        {"an error page's title", [](rt::ScriptedWebView& v) { v.finish("404 Not Found"); }},
        {"an empty title", [](rt::ScriptedWebView& v) { v.finish(""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ad().closeJishaZengamen();
        ad().showJishaZengamen();
        // The frame is fetched again in each round and the callbacks are set on it, since those
        // from SetUp are tied to the first one. The counters are cleared after the close and the
        // opening, so only what the failure itself causes is counted.
        frame = ad().jishaZengamen();
        stops.clear();
        failures = 0;
        frame->setStopCallback([this](int flg) { stops.push_back(flg); });
        frame->setFailedCallback([this] { ++failures; });
        c.fail(view());
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(frame->stat, 9);
        EXPECT_FALSE(ad().isShownJishaZengamen());
        EXPECT_EQ(frame->node().x(), -3000);
        EXPECT_LT(view().viewPort().y, 0);
        world.after(3500);
        EXPECT_TRUE(stops.empty());
    }
}

TEST_F(ZengamenTest, ARequestThatCannotBeMadeFailsAtOnce) {
    // The order matters: the web view must exist before `made.back()` can be told to refuse, and
    // the refusal must be in place before the opening makes its request.
    frame->adZengamen()._set(80, 360);  // makes the web view, as an opening does first
    world.views->made.back()->failLoad = "refused";
    ad().showJishaZengamen();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(frame->stat, 9);
    EXPECT_EQ(frame->adZengamen().ngFlg, 1);
    EXPECT_FALSE(ad().isShownJishaZengamen());
    EXPECT_EQ(world.views->made.size(), 1u) << "the opening kept the view it had";
    world.after(3500);
    EXPECT_TRUE(stops.empty());
}

TEST_F(ZengamenTest, ALinkOnTheShownPageOpensOutsideTheGameThroughTheCheckedOpener) {
    ad().showJishaZengamen();
    view().finish("おすすめ");
    // A false result means the web view must not follow the link itself. The https address goes to
    // the outside opener instead, while the script address reaches neither place.
    EXPECT_FALSE(view().navigate("https://apps.apple.com/app/id1"));
    EXPECT_FALSE(view().navigate("javascript:alert(1)"));
    EXPECT_EQ(world.w.pages->opened, std::vector<std::string>{"https://apps.apple.com/app/id1"})
        << "the script link is cancelled and refused";
    EXPECT_TRUE(ad().isShownJishaZengamen());
    EXPECT_TRUE(view().navigate("https://click.applovin.com/c?1"))
        << "the advert network's pages stay inside";
    EXPECT_EQ(world.w.pages->opened.size(), 1u);
}

TEST(ZengamenFrame, TheAdvertFrameShowsItsJapanesePageOnlyForJapanese) {
    testsupport::OwnAdWorld world;
    Main& root = world.start();
    // The number is the frame of the advert clip. French is listed to show that any language
    // without a case of its own falls to frame 2, not just English.
    for (auto [lang, page] : {std::pair{"ja", 1}, std::pair{"en", 2}, std::pair{"fr", 2}}) {
        Zengamen z(world.w.h.runtime(), root, {"host.test", 201, "1.0", "adnet.test"}, lang);
        EXPECT_EQ(z.adFrame().currentFrame(), page) << lang;
        EXPECT_FALSE(z.node().parent()) << "not on the root before it opens";
    }
}

}  // namespace
