// The own app wall over the real root on the desktop with scripted web views: opening, the page
// and its titles, closing by its button and by the back key, links, and the layout per screen.
#include <gtest/gtest.h>

#include <string>

#include "Appjisha.h"
#include "corvane/utility/Device.h"
#include "engine/assets/Library.h"
#include "engine/display/MovieClip.h"
#include "support/OwnAdWorld.h"
#include "support/Taps.h"
#include "system/MainShori.h"

namespace {

class AppjishaTest : public ::testing::Test {
  protected:
    void SetUp() override { world.start(); }
    AdManager& ad() { return world.ad(); }
    Appjisha& wall() { return *ad().jishaWall(); }
    rt::ScriptedWebView& view() { return world.wallView(); }
    void tapClose() {
        testsupport::tapOn(world.w.h, *wall().node().getChildByName("button_close"));
        world.w.h.step();
    }

    testsupport::OwnAdWorld world;
};

TEST_F(AppjishaTest, OpeningCoversTheGameWithTheLoadingAnimationAndAsksForTheWallPage) {
    EXPECT_EQ(ad().jishaWall(), nullptr) << "no frame before the first opening";
    ad().showJishaWall();
    ASSERT_NE(ad().jishaWall(), nullptr);
    EXPECT_TRUE(ad().isShownJishaWall());
    EXPECT_EQ(wall().node().x(), 0);
    EXPECT_EQ(world.w.root->getChildIndex(&wall().node()), world.w.root->numChildren() - 1);
    EXPECT_TRUE(wall().loading().visible());
    EXPECT_TRUE(wall().loading().isPlaying());
    EXPECT_EQ(ad().zengamenCnt, 0) << "the wall is not counted";
    const std::string page = "https://127.0.0.1:8443/prof/index_ver3.php?app_id=201&v_no=" + MainShori::vNo +
                             "&width=620&height=1000&airVer=1&platform=native";
    EXPECT_EQ(wall().adAppJisha().adUrl(), page);
    ASSERT_EQ(view().loads.size(), 1u);
    EXPECT_EQ(view().loads[0].rfind(page + "&xram=", 0), 0u);
}

TEST_F(AppjishaTest, APageWithAGoodTitleShowsInTheInnerAreaAndSurvivesAButtonClose) {
    ad().showJishaWall();
    view().finish("アプリ一覧");
    EXPECT_EQ(wall().stat, 2);
    EXPECT_FALSE(wall().loading().visible());
    const rt::Rectangle r = view().viewPort();
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 110);
    EXPECT_EQ(r.width, 620);
    EXPECT_EQ(r.height, 1000);

    tapClose();
    EXPECT_FALSE(ad().isShownJishaWall());
    ASSERT_NE(ad().jishaWall(), nullptr) << "the button keeps the frame";
    EXPECT_EQ(wall().node().x(), -3000);
    EXPECT_EQ(wall().node().parent(), world.w.root.get());
    EXPECT_EQ(view().viewPort().y, -2000);

    ad().showJishaWall();
    EXPECT_TRUE(ad().isShownJishaWall());
    EXPECT_EQ(view().loads.size(), 1u) << "shown again with no request";
    EXPECT_FALSE(wall().loading().visible());
    EXPECT_EQ(view().viewPort().y, 110);
}

TEST_F(AppjishaTest, TheBackKeyDropsTheWallAndItsViewSoTheNextOpeningLoadsAfresh) {
    ad().showJishaWall();
    view().finish("アプリ一覧");
    world.w.h.backKey();
    world.w.h.step();
    EXPECT_EQ(ad().jishaWall(), nullptr);
    EXPECT_EQ(world.views->holders(), 0);
    ad().showJishaWall();
    EXPECT_EQ(world.views->made.size(), 2u);
    EXPECT_EQ(view().loads.size(), 1u) << "a new view, a new request";
    EXPECT_TRUE(wall().loading().visible());
}

TEST_F(AppjishaTest, AFailedLoadHidesTheViewButLeavesTheWallCoveringTheGameUntilClosed) {
    struct Case {
        const char* what;
        void (*fail)(rt::ScriptedWebView&);
    };
    const Case cases[] = {
        {"an error", [](rt::ScriptedWebView& v) { v.fail(); }},
        {"a title beginning with Not", [](rt::ScriptedWebView& v) { v.finish("Not Found"); }},
        {"a title beginning with ページが",
         [](rt::ScriptedWebView& v) { v.finish("ページが見つかりません"); }},
        {"an empty title", [](rt::ScriptedWebView& v) { v.finish(""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ad().closeJishaWall();
        ad().showJishaWall();
        int failures = 0;
        wall().setFailedCallback([&failures] { ++failures; });
        c.fail(view());
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(wall().stat, 9);
        EXPECT_EQ(wall().adAppJisha().ngFlg, 1);
        EXPECT_EQ(view().viewPort().y, -2000);
        EXPECT_TRUE(ad().isShownJishaWall());
        EXPECT_EQ(wall().node().x(), 0);
        EXPECT_TRUE(wall().loading().visible());
    }
    // A button close and a reopening of the failed wall tries again.
    tapClose();
    ad().showJishaWall();
    EXPECT_EQ(view().loads.size(), 2u);
}

TEST_F(AppjishaTest, APageFinishingAfterTheCloseDoesNotBringTheWallBack) {
    ad().showJishaWall();
    tapClose();
    view().finish("アプリ一覧");
    EXPECT_FALSE(ad().isShownJishaWall());
    EXPECT_EQ(wall().node().x(), -3000);
    EXPECT_LT(view().viewPort().y, 0);
    ad().showJishaWall();
    EXPECT_EQ(view().loads.size(), 1u);
    EXPECT_EQ(view().viewPort().y, 110);
}

TEST_F(AppjishaTest, OnlyLinksOfTheFinishedPageLeaveTheGame) {
    ad().showJishaWall();
    const std::string ram = view().loads[0];
    EXPECT_TRUE(view().navigate("https://127.0.0.1:8443/redirect")) << "a redirect while loading stays";
    ad().closeJishaWall();
    ad().showJishaWall();
    view().finish("アプリ一覧");
    const std::string own = view().location();
    EXPECT_TRUE(view().navigate(own)) << "a reload of the page stays";
    EXPECT_FALSE(view().navigate("market://details?id=jp.quillmaren.other"));
    EXPECT_FALSE(view().navigate("intent://scan/#Intent;scheme=zxing;end"));
    EXPECT_EQ(world.w.pages->opened, std::vector<std::string>{"market://details?id=jp.quillmaren.other"});
    EXPECT_TRUE(ad().isShownJishaWall());
    EXPECT_EQ(view().location(), own) << "the wall keeps showing its page";
}

// The layout on phones whose shape is not the stage's: the frame built directly on such a device.
TEST(AppjishaLayout, TheInnerAreaTitleAndButtonSpreadToTheDisplayWhileThePageStays620Wide) {
    testsupport::OwnAdWorld world;
    Main& root = world.start();
    struct Case {
        double rx, ry;
        double inX, inY, inW, inH, mojiX, closeX, closeY;
        int urlHeight;
    };
    const Case cases[] = {
        {1536, 2048, -90, 110, 820, 1000, -20, 666, 30, 1000},  // wide: 840 by 1120
        {1170, 2532, 10, 30, 620, 1160, 80, 566, -50, 1160},    // tall, cut to 1280
    };
    for (const Case& c : cases) {
        rt::DeviceSettings ios;
        ios.facts.os = "iPhone OS 17.1";
        ios.facts.manufacturer = "Adobe iOS";
        ios.facts.screenResolutionX = c.rx;
        ios.facts.screenResolutionY = c.ry;
        ios.webViews = world.views;
        rt::DeviceServices::install(world.w.h.runtime(), ios);
        rt::Runtime* rt = &world.w.h.runtime();
        corvane::Device::setSource([rt] { return GameDevice::of(*rt).os(); },
                                   [rt] { return GameDevice::of(*rt).manufacturer(); });
        Appjisha a(world.w.h.runtime(), root, {"host.test", 201, "1.0", "adnet.test"}, 1,
                   {rt::Library::of(*rt).bitmapData("JishaHaikei"), nullptr, nullptr});
        SCOPED_TRACE(c.ry);
        EXPECT_EQ(a.inArea().x(), c.inX);
        EXPECT_EQ(a.inArea().y(), c.inY);
        EXPECT_NEAR(a.inArea().width(), c.inW, 1e-3);
        EXPECT_NEAR(a.inArea().height(), c.inH, 1e-3);
        EXPECT_EQ(a.node().getChildByName("mc_moji")->x(), c.mojiX);
        EXPECT_EQ(a.node().getChildByName("button_close")->x(), c.closeX);
        EXPECT_EQ(a.node().getChildByName("button_close")->y(), c.closeY);
        EXPECT_NE(a.adAppJisha().adUrl().find("&width=620&height=" + std::to_string(c.urlHeight) + "&"),
                  std::string::npos);
        EXPECT_EQ(a.adAppJisha().viewRect().width, c.inW);
        EXPECT_EQ(a.node().parent(), &root);
        EXPECT_EQ(a.node().x(), -3000);
    }
    corvane::Device::setSource([] { return std::string(GameDevice::DESKTOP_OS); },
                               [] { return std::string(GameDevice::DESKTOP_MANUFACTURER); });
}

}  // namespace
