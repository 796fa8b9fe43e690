#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/DeviceServices.h"
#include "engine/device/WebView.h"
#include "engine/platform/headless/Headless.h"

namespace {

using Kind = rt::WebView::EventKind;

TEST(WebViewService, ThePlatformServiceRunsWhileAnyViewIsHeldAndEachViewIsReleasedOnce) {
    rt::ScriptedWebViewService service;
    auto a = service.create({-2000, -2000, 600, 500});
    EXPECT_EQ(service.starts, 1);
    auto b = service.create({0, 0, 10, 10});
    EXPECT_EQ(service.starts, 1) << "one platform service for all views";
    EXPECT_EQ(service.holders(), 2);
    EXPECT_EQ(a->viewPort().x, -2000);

    service.release(a);
    EXPECT_TRUE(service.made[0]->released);
    EXPECT_FALSE(service.made[0]->visible());
    EXPECT_EQ(service.ends, 0) << "b still stands on the service";
    // Releasing a view twice must not count twice. Holders go from 2 to 1 for a, and b keeps the
    // service running.
    service.release(a);
    EXPECT_EQ(service.holders(), 1);

    rt::ScriptedWebViewService other;
    auto foreign = other.create({});
    // A view made by another service is ignored: neither this count nor the foreign view changes.
    service.release(foreign);
    EXPECT_EQ(service.holders(), 1);
    EXPECT_FALSE(other.made[0]->released);

    service.release(b);
    EXPECT_EQ(service.ends, 1);
    EXPECT_EQ(service.holders(), 0);
    auto c = service.create({});
    EXPECT_EQ(service.starts, 2) << "the next view starts the service again";
    EXPECT_EQ(service.live().size(), 1u);
}

TEST(WebView, ListenersHearOnlyTheirKindAndALocationChangeCanBeCancelledThere) {
    rt::ScriptedWebView view;
    std::vector<std::string> heard;
    view.addEventListener(Kind::Complete, [&](rt::WebView::Event&) { heard.push_back("complete"); });
    view.addEventListener(Kind::Error, [&](rt::WebView::Event& e) { heard.push_back("error " + e.error); });
    view.addEventListener(Kind::LocationChange,
                          [&](rt::WebView::Event& e) { heard.push_back("at " + e.location); });
    // The listener captures this flag by reference, so setting it later changes how the next
    // navigation is answered.
    bool cancel = false;
    view.addEventListener(Kind::LocationChanging, [&](rt::WebView::Event& e) {
        heard.push_back("to " + e.location);
        if (cancel) e.preventDefault();
    });

    view.loadURL("https://a.test/page");
    view.finish("Title");
    EXPECT_EQ(view.title(), "Title");
    EXPECT_TRUE(view.navigate("https://a.test/next"));
    EXPECT_EQ(view.location(), "https://a.test/next");
    cancel = true;
    EXPECT_FALSE(view.navigate("https://b.test/"));
    EXPECT_EQ(view.location(), "https://a.test/next") << "a cancelled change keeps the view where it is";
    view.fail("offline");
    EXPECT_EQ(heard, (std::vector<std::string>{"complete", "to https://a.test/next", "at https://a.test/next",
                                               "to https://b.test/", "error offline"}));

    // Only the location-changing event can be cancelled.
    rt::WebView::Event done;
    done.kind = Kind::Complete;
    done.preventDefault();
    EXPECT_FALSE(done.cancelled());
}

TEST(WebView, AListenerThatRemovesAnotherDuringAnEventStopsItHearingThatEvent) {
    rt::ScriptedWebView view;
    int second = 0;
    // The first listener captures this id by reference because it is registered before the second
    // one has an id. It must come first to run first and remove the other in time.
    rt::WebView::ListenerId secondId = 0;
    view.addEventListener(Kind::Error, [&](rt::WebView::Event&) { view.removeEventListener(secondId); });
    secondId = view.addEventListener(Kind::Error, [&](rt::WebView::Event&) { ++second; });
    view.fail();
    EXPECT_EQ(second, 0);
}

TEST(WebView, AViewThatCannotLoadThrowsAndRecordsNothing) {
    rt::ScriptedWebView view;
    view.failLoad = "no network";
    EXPECT_THROW(view.loadURL("https://a.test/"), std::runtime_error);
    // A refused load is not recorded, so the list holds only loads that went through.
    EXPECT_TRUE(view.loads.empty());
}

TEST(DeviceServices, WebViewsAreTheInstalledServiceAndNoneByDefault) {
    rt::Headless h;
    EXPECT_EQ(rt::DeviceServices::install(h.runtime(), {}).webViews(), nullptr);
    rt::DeviceSettings s;
    s.webViews = std::make_shared<rt::ScriptedWebViewService>();
    // The settings are passed without a move, since s.webViews is needed afterwards for the
    // comparison.
    EXPECT_EQ(rt::DeviceServices::install(h.runtime(), s).webViews(), s.webViews);
}

}  // namespace
