#pragma once
// The page of the own app wall: it owns the web view of type "wall", builds the page address
// from the maker's server, loads the page, judges by its title whether a real page came, and
// sends taps on the page's links out of the game. The frame Appjisha owns it.
#include <memory>
#include <string>

#include "engine/device/WebView.h"
#include "engine/geom/Geom.h"

namespace rt {
class Runtime;
}
class Appjisha;
class NativeWebViewPackage;

class AdAppJisha {
  public:
    struct Settings {
        std::string domain;  // the maker's server host
        int appID = 0;
        std::string vNo;
        std::string outsideHost;  // the outside advert network's pages stay in the view
    };

    AdAppJisha(Appjisha& oya, rt::Runtime& rt, Settings settings, int displayWidth, int displayHeight,
               std::string lang);
    ~AdAppJisha();
    AdAppJisha(const AdAppJisha&) = delete;
    AdAppJisha& operator=(const AdAppJisha&) = delete;

    // Takes the view rectangle from the frame's inner area.
    void _set();
    // Shows the loaded page at once, or loads it.
    void _start();
    // Hides the view and ends the open state; a loaded page stays loaded.
    void _stop();
    // Releases the web view to the device (the frame is being dropped).
    void releaseWebView();

    const std::string& adUrl() const { return adUrl_; }
    const std::string& adUrlRam() const { return adUrl_ram_; }
    const rt::Rectangle& viewRect() const { return rect_; }
    NativeWebViewPackage& webView() const { return *webView_; }

    int ngFlg = 99;  // 99 not loaded, 0 a good page is loaded, 1 the last load failed
    int compFlg = 0;
    int startFlg = 0;
    int setFlg = 0;

  private:
    void offScreen();
    void onComplete();
    void onLocationChanging(rt::WebView::Event& e);
    void onError();

    Appjisha& oya_;
    rt::Runtime& rt_;
    Settings settings_;
    std::string lang_;
    std::string adUrl_;
    std::string adUrl_ram_;
    rt::Rectangle rect_;
    std::unique_ptr<NativeWebViewPackage> webView_;
    rt::WebView::ListenerId listeners_[3] = {0, 0, 0};
};
