#pragma once
// The content of an own advert's frame (the app wall's AdAppJisha, the full-screen advert's
// AdZengamen): the page from the maker's server in a web view of its own, the load state, the
// view's rectangle, the judging of what loaded and the taps on the page's links. The two differ
// where they say so: when the view is made, how a load is reused and what a stop forgets, and
// how far off screen a failed load puts the view.
#include <memory>
#include <string>

#include "engine/device/WebView.h"
#include "engine/geom/Geom.h"

namespace rt {
class Runtime;
}
class NativeWebViewPackage;

class OwnAdContent {
  public:
    struct Settings {
        std::string domain;  // the maker's server host
        int appID = 0;
        std::string vNo;
        std::string outsideHost;  // the outside advert network's pages stay in the view
    };

    virtual ~OwnAdContent();
    OwnAdContent(const OwnAdContent&) = delete;
    OwnAdContent& operator=(const OwnAdContent&) = delete;

    // Unhooks and releases the web view to the device; the content then has none.
    void releaseWebView();

    const std::string& adUrl() const { return adUrl_; }
    const std::string& adUrlRam() const { return adUrl_ram_; }
    const rt::Rectangle& viewRect() const { return rect_; }

    int ngFlg = 99;    // 99 not loaded, 0 a good page is loaded, 1 the last load failed
    int compFlg = 0;   // 1 once a good page has finished loading
    int startFlg = 0;  // 1 while the frame is open
    int setFlg = 0;

  protected:
    // `failedY`: where a failed load puts the view's top, off screen.
    OwnAdContent(rt::Runtime& rt, Settings settings, std::string lang, double failedY);

    // Makes the web view of that type with its three handlers hooked.
    void makeWebView(const char* type);
    // Opens the frame: a loaded page (`ready`) shows at once; otherwise the page is asked for
    // afresh, and a request that fails at once fails the frame and puts the view off screen.
    void start(bool ready);
    // The view's rectangle with its top at `y`; nothing without a view.
    void offScreen(double y);

    // The web view's notices. A page whose title is bad is a failed load; a good one is loaded
    // and, while the frame is open, shown.
    virtual void onComplete();
    void onLocationChanging(rt::WebView::Event& e);
    void onError();

    // The frame's side: the page shows, a load failed.
    virtual void pageShown() = 0;
    virtual void pageFailed() = 0;

    rt::Runtime& rt_;
    Settings settings_;
    std::string lang_;
    const double failedY_;
    std::string adUrl_;  // fixed by the content's constructor
    std::string adUrl_ram_;
    rt::Rectangle rect_;
    std::unique_ptr<NativeWebViewPackage> webView_;

  private:
    void showView();
    void loadFailed();

    rt::WebView::ListenerId listeners_[3] = {0, 0, 0};
};
