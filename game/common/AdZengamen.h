#pragma once
// The page of the own full-screen advert: it owns the web view of type "zengamen" (made at the
// first placing), builds the page address, loads the page, judges by its title whether a real
// page came, and sends taps on the page's links out of the game. The frame Zengamen owns it.
#include <memory>
#include <string>

#include "engine/device/WebView.h"
#include "engine/geom/Geom.h"

namespace rt {
class Runtime;
}
class Zengamen;
class NativeWebViewPackage;

class AdZengamen {
  public:
    struct Settings {
        std::string domain;
        int appID = 0;
        std::string vNo;
        std::string outsideHost;
    };

    static constexpr int VIEW_WIDTH = 480;
    static constexpr int VIEW_HEIGHT = 400;

    // The display sizes come height first.
    AdZengamen(Zengamen& oya, rt::Runtime& rt, Settings settings, int displayHeight, int displayWidth,
               std::string lang);
    ~AdZengamen();
    AdZengamen(const AdZengamen&) = delete;
    AdZengamen& operator=(const AdZengamen&) = delete;

    // Sets the view rectangle at (x, y), 480 by 400; makes the web view if there is none; puts
    // it off screen.
    void _set(int valueX, int valueY);
    void _start();
    // Hides the view and forgets the page.
    void _stop();
    void releaseWebView();

    const std::string& adUrl() const { return adUrl_; }
    const std::string& adUrlRam() const { return adUrl_ram_; }
    const rt::Rectangle& viewRect() const { return rect_; }
    NativeWebViewPackage* webView() const { return webView_.get(); }

    int ngFlg = 99;  // 99 not loaded, 0 a good page is loaded, 1 the last load request failed at once
    int compFlg = 0;
    int startFlg = 0;
    int setFlg = 0;

  private:
    void offScreen(double y);
    void onComplete();
    void onLocationChanging(rt::WebView::Event& e);
    void onError();

    Zengamen& oya_;
    rt::Runtime& rt_;
    Settings settings_;
    std::string lang_;
    std::string adUrl_;
    std::string adUrl_ram_;
    rt::Rectangle rect_;
    std::unique_ptr<NativeWebViewPackage> webView_;
    rt::WebView::ListenerId listeners_[3] = {0, 0, 0};
};
