#pragma once
// The real root headless on the desktop with a scripted web-view service installed, for the
// maker's own adverts: the test answers each page load (a title, an error) and taps links on
// the pages; the pages the game opens outside itself are recorded.
#include <memory>
#include <string>

#include "Appjisha.h"
#include "Main.h"
#include "Zengamen.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/WebView.h"
#include "support/GameWorld.h"
#include "system/Ad/AdManager.h"
#include "system/Ad/NativeWebViewPackage.h"
#include "system/GameDevice.h"

namespace testsupport {

class OwnAdWorld {
  public:
    OwnAdWorld() {
        rt::DeviceSettings device = GameDevice::desktopSettings(w.h.runtime());
        device.urlLauncher = w.pages;
        device.webViews = views;
        rt::DeviceServices::install(w.h.runtime(), std::move(device));
    }
    Main& start(MainSettings settings = {}) { return w.start(std::move(settings)); }
    AdManager& ad() { return *w.root->adManager; }

    // The web view of the shown wall or full-screen advert.
    rt::ScriptedWebView& wallView() {
        return static_cast<rt::ScriptedWebView&>(*ad().jishaWall()->adAppJisha().webView().view());
    }
    rt::ScriptedWebView& zengamenView() {
        return static_cast<rt::ScriptedWebView&>(*ad().jishaZengamen()->adZengamen().webView()->view());
    }
    // Steps one frame of the given length (timers due by then run).
    void after(int64_t ms) { w.h.stepWithMs(1, ms); }

    GameWorld w;
    std::shared_ptr<rt::ScriptedWebViewService> views = std::make_shared<rt::ScriptedWebViewService>();
};

}  // namespace testsupport
