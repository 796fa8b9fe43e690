/*
 * Drives the ad stub on a headless stage and compares the reports it sends, in order of arrival.
 * StubWorld puts those reports and the application's activate and deactivate events in one log, so
 * the tests can check how the two interleave. Videos are closed by pressing their controls, the
 * rewarded load is timed by stepping frames, and the banner and rectangle are checked by their
 * geometry as well as their reports.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"
#include "jp/quillmaren/max/MaxStub.h"
#include "jp/quillmaren/max/MaxStubAdView.h"
#include "jp/quillmaren/max/MaxStubBannerAdView.h"
#include "jp/quillmaren/max/MaxStubVideoAdView.h"
#include "support/Taps.h"

namespace {

using quillmaren::max::MaxAdViewPosition;
using quillmaren::max::MaxStub;
using quillmaren::max::MaxStubVideoAdView;

// A stub on a headless stage, with a log of its reports and of the application's
// activate and deactivate events in the order they came.
struct StubWorld {
    // The listeners capture this, so a StubWorld must stay where it was made. They are added in
    // the body, when the log they write to already exists.
    StubWorld() : stub(h.runtime(), rt::Stage::of(h.runtime())) {
        stub.addEventListener(rt::EventType::STATUS, [this](rt::Event& e) {
            auto& s = static_cast<rt::StatusEvent&>(e);
            heard.push_back(s.code + " " + s.level);
        });
        h.runtime().application().addEventListener(rt::EventType::ACTIVATE,
                                                   [this](rt::Event&) { heard.push_back("activate"); });
        h.runtime().application().addEventListener(rt::EventType::DEACTIVATE,
                                                   [this](rt::Event&) { heard.push_back("deactivate"); });
    }
    // Initialises the stub and both video units, then clears the log so that a test sees just what
    // its own actions cause.
    void ready() {
        stub.initialize();
        stub.initInterstitialAd("in1");
        stub.initRewardedAd("rv1");
        heard.clear();
    }
    // Puts the pointer down without lifting it; the video's controls answer to that alone, whereas
    // the banner test uses a full tap.
    void press(rt::Sprite& control) {
        const rt::Point p = testsupport::centreOf(control);
        h.pointerDown(p.x, p.y);
        h.step();
    }

    // Must be declared before the stub, which takes the runtime and stage from it while being
    // constructed.
    rt::Headless h;
    MaxStub stub;
    std::vector<std::string> heard;
};

TEST(MaxStub, ClosingAVideoReportsInOrder) {
    using Control = rt::Sprite& (MaxStubVideoAdView::*)() const;
    struct Case {
        const char* name;
        bool rewarded;
        Control control;
        std::vector<std::string> want;
    };
    // Closing always starts with activate, the counterpart of the deactivate heard on showing. A
    // reward is reported after didHide, so a listener that acts on didHide can't yet know whether
    // the user earned it. A failed playback replaces didHide instead of adding to it.
    const Case cases[] = {
        {"interstitial close mark",
         false,
         &MaxStubVideoAdView::closeMark,
         {"activate", "didHide AdUnitID:in1"}},
        {"interstitial 閉じる",
         false,
         &MaxStubVideoAdView::closeButton,
         {"activate", "didHide AdUnitID:in1"}},
        {"interstitial 再生失敗した",
         false,
         &MaxStubVideoAdView::failedButton,
         {"activate", "didFailToDisplay AdUnitID:in1"}},
        {"rewarded close mark", true, &MaxStubVideoAdView::closeMark, {"activate", "didHide AdUnitID:rv1"}},
        {"rewarded 視聴を中断した",
         true,
         &MaxStubVideoAdView::cancelButton,
         {"activate", "didHide AdUnitID:rv1"}},
        {"rewarded 最後まで視聴した",
         true,
         &MaxStubVideoAdView::rewardButton,
         {"activate", "didHide AdUnitID:rv1", "didRewardUser AdUnitID:rv1"}},
        {"rewarded 再生失敗した",
         true,
         &MaxStubVideoAdView::failedButton,
         {"activate", "didFailToDisplay AdUnitID:rv1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StubWorld w;
        w.ready();
        // Neither kind was loaded beforehand, yet show succeeds: the stub needs the init and not a
        // load.
        ASSERT_TRUE(c.rewarded ? w.stub.showRewardedAd() : w.stub.showInterstitialAd());
        const std::string unit = c.rewarded ? "rv1" : "in1";
        EXPECT_EQ(w.heard, (std::vector<std::string>{"didDisplay AdUnitID:" + unit, "deactivate"}));
        MaxStubVideoAdView& view = *w.stub.videoView();
        EXPECT_EQ(view.parent(), w.stub.adLayer());
        EXPECT_EQ(view.rewardButton().visible(), c.rewarded);
        EXPECT_EQ(view.closeButton().visible(), !c.rewarded);
        w.heard.clear();
        // Calls the table's member-function pointer on the view; the outer brackets are needed
        // because a call binds tighter than .*.
        w.press((view.*c.control)());
        EXPECT_EQ(w.heard, c.want);
        // Closing takes the view off the ad layer but doesn't destroy it, which is why the
        // reference can be used again for the second press.
        EXPECT_EQ(view.parent(), nullptr);
        w.heard.clear();
        w.press((view.*c.control)());
        EXPECT_TRUE(w.heard.empty()) << "a press after closing reports nothing";
    }
}

TEST(MaxStub, TheRewardedVideoLoadsAfterTheDelayAndASecondRequestDoesNotRestartIt) {
    StubWorld w;
    w.ready();
    EXPECT_EQ(w.stub.rewardedDelayFrames(), 120);
    w.stub.loadRewarded();
    // 60 and 59 frames make 119, one short of the delay, and the next step completes 120. Had the
    // second request restarted the count, the report would come at frame 180.
    w.h.step(60);
    w.stub.loadRewarded();
    w.h.step(59);
    EXPECT_TRUE(w.heard.empty());
    EXPECT_FALSE(w.stub.isReadyRewardedAd());
    w.h.step();
    EXPECT_EQ(w.heard, std::vector<std::string>{"didLoad AdUnitID:rv1"});
    EXPECT_TRUE(w.stub.isReadyRewardedAd());
    w.stub.showRewardedAd();
    w.press(w.stub.videoView()->cancelButton());
    EXPECT_FALSE(w.stub.isReadyRewardedAd()) << "closing needs a new load";
}

TEST(MaxStub, InterstitialIsReadyOnceInitialisedAndLoadsAtOnce) {
    StubWorld w;
    EXPECT_FALSE(w.stub.isReadyInterstitialAd());
    EXPECT_FALSE(w.stub.showInterstitialAd()) << "no view before an init";
    w.stub.initialize();
    EXPECT_EQ(w.heard, std::vector<std::string>{"didInitializeSdk AdUnitID:null"});
    // Readiness comes with the SDK's initialisation, before an interstitial unit has been named.
    EXPECT_TRUE(w.stub.isReadyInterstitialAd());
    // Either video init creates the shared view; its size is the whole 640 by 1120 stage.
    w.stub.initRewardedAd("rv1");
    EXPECT_DOUBLE_EQ(w.stub.videoView()->width(), 640);
    EXPECT_DOUBLE_EQ(w.stub.videoView()->height(), 1120);
    w.heard.clear();
    w.stub.initInterstitialAd("in1");
    w.stub.loadInterstitialAd();
    // One report for the init and the load together, and without a frame step, unlike the delayed
    // rewarded load.
    EXPECT_EQ(w.heard, std::vector<std::string>{"didLoad AdUnitID:in1"});
}

TEST(MaxStub, BannerSitsAtItsPositionAndReportsShowAndHide) {
    struct Case {
        MaxAdViewPosition position;
        double y;
    };
    // The banner is 100 high on a stage of 1120, so the centred one starts at (1120 - 100) / 2 =
    // 510 and the bottom one at 1120 - 100 = 1020.
    for (const Case& c : {Case{MaxAdViewPosition::TOP_CENTER, 0}, Case{MaxAdViewPosition::CENTERED, 510},
                          Case{MaxAdViewPosition::BOTTOM_CENTER, 1020}}) {
        SCOPED_TRACE(std::string(c.position.getPosition()));
        StubWorld w;
        w.stub.hideBanner("b");
        EXPECT_TRUE(w.heard.empty()) << "nothing before create";
        w.stub.createBanner("ban1", c.position);
        auto* banner = w.stub.bannerView();
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->name(), "Max_320x50");
        EXPECT_DOUBLE_EQ(banner->adWidth(), 640);
        EXPECT_DOUBLE_EQ(banner->adHeight(), 100);
        EXPECT_DOUBLE_EQ(banner->y(), c.y);
        EXPECT_EQ(banner->placement(), 1);
        // At scale 0.7 the 640 wide banner takes 448, which leaves (640 - 448) / 2 = 96 on each
        // side.
        EXPECT_DOUBLE_EQ(banner->banner().x(), 96);
        EXPECT_DOUBLE_EQ(banner->banner().scaleX(), 0.7);
        // The unit id passed to show and hide isn't matched: "other" still acts on the one banner,
        // and the reports name ban1, the id given at creation. The refresh runs just while the
        // banner is shown.
        w.stub.hideBanner("other");
        w.stub.showBanner("other");
        EXPECT_TRUE(banner->refreshing());
        w.stub.hideBanner("other");
        EXPECT_FALSE(banner->refreshing());
        EXPECT_EQ(w.heard,
                  (std::vector<std::string>{"didLoad AdUnitID:ban1", "didAdCollapsed AdUnitID:ban1",
                                            "didAdExpanded AdUnitID:ban1", "didAdCollapsed AdUnitID:ban1"}));
    }
}

TEST(MaxStub, AnUnsupportedBannerPositionFailsWithoutALoad) {
    StubWorld w;
    try {
        w.stub.createBanner("ban1", MaxAdViewPosition::TOP_LEFT);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Not supported ad position. adPosition: top_left");
    }
    // The position is checked before anything is reported, so a failed create leaves no didLoad
    // behind.
    EXPECT_TRUE(w.heard.empty());
}

TEST(MaxStub, ReleasingTheBannerStopsItsRefreshAndMovesToTheNextPlacement) {
    StubWorld w;
    w.stub.createBanner("ban1", MaxAdViewPosition::BOTTOM_CENTER);
    w.stub.showBanner("ban1");
    auto* banner = w.stub.bannerView();
    const rt::Point p = testsupport::centreOf(banner->banner());
    w.h.tap(p.x, p.y);
    EXPECT_FALSE(banner->refreshing());
    EXPECT_EQ(banner->placement(), 2);
    // Placement 2 sits at the bottom of the area: 100 high less 70 for the scaled banner gives 30.
    EXPECT_DOUBLE_EQ(banner->banner().y(), 30);
    // The banner has moved, so its centre is worked out afresh for the second tap.
    const rt::Point q = testsupport::centreOf(banner->banner());
    w.h.tap(q.x, q.y);
    // The placements run round, 2 being followed by 0, where the banner has its full size.
    EXPECT_EQ(banner->placement(), 0);
    EXPECT_DOUBLE_EQ(banner->banner().scaleX(), 1);
}

TEST(MaxStub, TheRectangleSpansItsShareOfTheStageAroundItsCentre) {
    StubWorld w;
    w.stub.updateMRecPosition("r", 0.5, 320, 400);
    w.stub.showMRec("r");
    EXPECT_TRUE(w.heard.empty()) << "nothing before create";
    w.stub.createMRec("rec1");
    auto* rec = w.stub.mrecView();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->name(), "Max_300x250");
    // As with the banner, the id is not matched. The share 0.5 of 640 gives a width of 320, and
    // the 300 by 250 shape a height of 266.67. Around the centre (320, 400) the top left corner is
    // 320 - 160 = 160 and 400 - 133.33 = 266.67.
    w.stub.updateMRecPosition("x", 0.5, 320, 400);
    EXPECT_NEAR(rec->width(), 320, 0.05);
    EXPECT_NEAR(rec->height(), 320.0 * 250 / 300, 0.05);
    EXPECT_NEAR(rec->x(), 160, 0.05);
    EXPECT_NEAR(rec->y(), 400 - 320.0 * 250 / 600, 0.05);
    w.stub.showMRec("x");
    // Creating the rectangle is not enough to see it: show puts it on the ad layer and hide takes
    // it off.
    EXPECT_EQ(rec->parent(), w.stub.adLayer());
    w.stub.hideMRec("x");
    EXPECT_EQ(rec->parent(), nullptr);
    EXPECT_EQ(w.heard, (std::vector<std::string>{"didLoad AdUnitID:rec1", "didAdExpanded AdUnitID:rec1",
                                                 "didAdCollapsed AdUnitID:rec1"}));
}

TEST(MaxStub, TheAdLayerIsReusedAndTakesNoTouches) {
    rt::Headless h;
    auto& stage = rt::Stage::of(h.runtime());
    {
        MaxStub first(h.runtime(), stage);
        ASSERT_EQ(first.adLayer()->name(), "Max_AdLayer");
        EXPECT_FALSE(first.adLayer()->mouseEnabled());
    }
    // Counted after the first stub is gone. The layer must outlive its stub for the count to hold,
    // or the second stub would have to add a new one.
    const int before = stage.numChildren();
    MaxStub second(h.runtime(), stage);
    EXPECT_EQ(stage.numChildren(), before);
}

}  // namespace
