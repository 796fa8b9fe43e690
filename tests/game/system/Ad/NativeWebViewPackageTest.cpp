/*
 * Checks how a web view's rectangle gets from stage units to device pixels, and when the view is
 * shown, hidden, moved away or released. The conversion is tested as a static function on
 * hand-written screens; the other tests build packages over a scripted service and read the result
 * from the views it made, in order of creation. A package without a service, or one already
 * disposed, has no view and throws on loading. The last test adds a running game, since an open
 * interstitial changes where an advert view goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main.h"
#include "support/GameWorld.h"
#include "system/Ad/AdManager.h"
#include "system/Ad/NativeWebViewPackage.h"

namespace {

using Screen = NativeWebViewPackage::Screen;

// The arguments are six numbers in a row around one flag, and a swapped pair still compiles:
// resolution in pixels, dpi, platform, visible area in stage units, then window size in pixels.
Screen screen(double rx, double ry, double dpi, bool android, int dw, int dh, double winW, double winH) {
    Screen s;
    s.resolutionX = rx;
    s.resolutionY = ry;
    s.dpi = dpi;
    s.android = android;
    s.displayWidth = dw;
    s.displayHeight = dh;
    s.windowWidth = winW;
    s.windowHeight = winH;
    return s;
}

TEST(NativeWebViewPackage, StageRectanglesBecomeDevicePixelsForEachScreenShape) {
    struct Case {
        const char* what;
        Screen s;
        rt::Rectangle out;
        // Last and with a default, so a row may leave it out; the expected results of such rows
        // belong to this rectangle.
        rt::Rectangle in{80, 300, 480, 400};
    };
    // The wide screen scales by height. Its visible area is 840 units across, 200 more than the
    // stage, so x moves by 100 * 2048 / 1120 = 182.86, rounded to 183, and y gets no offset.
    const double kWide = 2048.0 / 1120;
    // The tall iPhone traced: k = 1170 / 640 = 1.828125, so 300 units become 548.4375. The area of
    // 1270 units takes 2321.71875 of 2532 pixels, half the remainder is 105.140625, and the
    // stage's offset is 75 * k, rounded to 137; the sum is 790.578125. On the tall Android k is
    // 1.6875 and the window height counts: (2274 - 1120 * k) / 2 = 192, plus 506.25 gives 698.25.
    // With the screen's 2400 the offset would be 255.
    const Case cases[] = {
        {"tall iPhone, 460 dpi: half the space beyond the capped area and the stage's offset 137",
         screen(1170, 2532, 460, false, 640, 1270, 1170, 2532),
         {146.25, 790.578125, 877.5, 731.25}},
        {"the same under 400 dpi: one factor more, rounded to 139",
         screen(1170, 2532, 326, false, 640, 1270, 1170, 2532),
         {146.25, 792.578125, 877.5, 731.25}},
        {"tall Android with a window shorter than the screen",
         screen(1080, 2400, 420, true, 640, 1270, 1080, 2274),
         {135, 698.25, 810, 675}},
        {"wide iPad: x moves by the rounded 183 pixels",
         screen(1536, 2048, 264, false, 840, 1120, 1536, 2048),
         {80 * kWide + 183, 300 * kWide, 480 * kWide, 400 * kWide}},
        {"the desktop: the visible area is the stage, one pixel per unit",
         screen(640, 1120, 72, false, 640, 1120, 640, 1120),
         {80, 300, 480, 400}},
        {"a phone of the stage's exact shape: k = Rx / stageWidth, no offsets",
         screen(1280, 2240, 300, false, 640, 1120, 1280, 2240),
         {160, 600, 960, 800}},
        {"the same on Android",
         screen(1280, 2240, 300, true, 640, 1120, 1280, 2240),
         {20, 40, 60, 80},
         {10, 20, 30, 40}},
    };
    for (const Case& c : cases) {
        const rt::Rectangle r = NativeWebViewPackage::convertViewPort(c.s, c.in);
        EXPECT_DOUBLE_EQ(r.x, c.out.x) << c.what;
        EXPECT_DOUBLE_EQ(r.y, c.out.y) << c.what;
        EXPECT_DOUBLE_EQ(r.width, c.out.width) << c.what;
        EXPECT_DOUBLE_EQ(r.height, c.out.height) << c.what;
    }
}

TEST(NativeWebViewPackage, ARectangleAboveTheScreenGoesUnchangedAndHidesTheViewOnAndroid) {
    auto service = std::make_shared<rt::ScriptedWebViewService>();
    NativeWebViewPackage android(service, screen(1080, 2400, 420, true, 640, 1270, 1080, 2274));
    rt::ScriptedWebView& view = *service->made.at(0);
    EXPECT_FALSE(view.visible()) << "an Android view starts hidden";
    EXPECT_EQ(view.viewPort().y, -2000);
    android.setViewPort({80, 300, 480, 400});
    EXPECT_TRUE(view.visible());
    // Converting would have turned x into 135, so the 80 below shows that the rectangle was passed
    // on as it came.
    android.setViewPort({80, -2000, 480, 400});
    EXPECT_FALSE(view.visible());
    EXPECT_EQ(view.viewPort().x, 80) << "not converted";
    EXPECT_EQ(view.viewPort().y, -2000);
    android.setViewPort({80, 300, 480, 400});
    EXPECT_TRUE(view.visible());
    EXPECT_DOUBLE_EQ(view.viewPort().y, 698.25);

    NativeWebViewPackage ios(service, screen(1170, 2532, 460, false, 640, 1270, 1170, 2532));
    // The service is shared, so the second package's view is the second one made.
    rt::ScriptedWebView& iosView = *service->made.at(1);
    ios.setViewPort({80, -1000, 480, 400});
    EXPECT_TRUE(iosView.visible()) << "elsewhere the view is only moved out of sight";
    EXPECT_EQ(iosView.viewPort().y, -1000);
}

TEST(NativeWebViewPackage, WithoutAWebViewServiceLoadingFailsAtOnceAndNothingElseActs) {
    NativeWebViewPackage none(nullptr, Screen{});
    EXPECT_FALSE(none.hasView());
    none.setViewPort({0, 0, 100, 100});
    none.stop();
    EXPECT_EQ(none.title(), "");
    EXPECT_EQ(none.addEventListener(rt::WebView::EventKind::Complete, [](rt::WebView::Event&) {}), 0u);
    // The address is stored before the failure is thrown, so lastUrl still names the page that
    // could not be loaded.
    EXPECT_THROW(none.loadURL("https://a.test/"), std::runtime_error);
    EXPECT_EQ(none.lastUrl(), "https://a.test/");
}

TEST(NativeWebViewPackage, DisposeReleasesTheViewOnceAndPassesEventsUntilThen) {
    auto service = std::make_shared<rt::ScriptedWebViewService>();
    int completes = 0;
    {
        NativeWebViewPackage p(service, Screen{});
        p.addEventListener(rt::WebView::EventKind::Complete, [&](rt::WebView::Event&) { ++completes; });
        p.loadURL("https://a.test/");
        service->made[0]->finish("A");
        EXPECT_EQ(p.title(), "A");
        EXPECT_EQ(p.location(), "https://a.test/");
        p.dispose();
        EXPECT_FALSE(p.hasView());
        EXPECT_EQ(service->holders(), 0);
        // After dispose the package behaves as if it had been built without a service.
        EXPECT_THROW(p.loadURL("https://a.test/"), std::runtime_error);
    }
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(service->ends, 1) << "the destructor after dispose releases nothing more";
}

TEST(NativeWebViewPackage, OnlyAnAdvertViewGivesWayToTheStillInterstitialAndTheOwnAdverts) {
    testsupport::GameWorld w;
    Main& root = w.start();
    ASSERT_TRUE(root.adManager->showInterAdMC(InterAdType::SCENE_CHANGE));
    auto service = std::make_shared<rt::ScriptedWebViewService>();
    // Stage and screen have the same size here, so k is 1 and a converted rectangle keeps its
    // numbers: y stays 20 unless the view gives way.
    const Screen ios = screen(640, 1120, 72, false, 640, 1120, 640, 1120);
    const Screen android = screen(640, 1120, 72, true, 640, 1120, 640, 1120);
    // The first package gets no setType call and still gives way below, so a package counts as an
    // advert by default.
    NativeWebViewPackage ad(service, ios), adAndroid(service, android), wall(service, ios);
    adAndroid.setType(NativeWebViewPackage::TYPE_AD);
    wall.setType(NativeWebViewPackage::TYPE_WALL);
    ad.setViewPort({10, 20, 300, 250});
    adAndroid.setViewPort({10, 20, 300, 250});
    wall.setViewPort({10, 20, 300, 250});
    // Giving way follows the platform: the iOS view moves up to -2000 and keeps its x, the Android
    // view is hidden, and the wall stays where it was put.
    EXPECT_EQ(service->made[0]->viewPort().y, -2000);
    EXPECT_EQ(service->made[0]->viewPort().x, 10);
    EXPECT_FALSE(service->made[1]->visible());
    EXPECT_EQ(service->made[2]->viewPort().y, 20);

    root.adManager->closeInterAdMC();
    // The rectangle is set again after the closing; the test does not expect the view to return by
    // itself.
    ad.setViewPort({10, 20, 300, 250});
    EXPECT_EQ(service->made[0]->viewPort().y, 20);
}

}  // namespace
