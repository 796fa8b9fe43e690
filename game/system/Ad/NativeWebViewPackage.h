#pragma once
// One web view laid over the game for the maker's own adverts. Its owners place it by a
// rectangle in stage units; the package converts it into device pixels, hides the view on
// Android through its visibility and moves it out of sight elsewhere, and passes the view's
// events on. On a device without web views there is no view: loading throws at once, so the
// owners take their failure paths.
#include <memory>
#include <string>

#include "engine/device/WebView.h"

namespace rt {
class Runtime;
class WebViewService;
}  // namespace rt

class NativeWebViewPackage {
  public:
    static constexpr const char* TYPE_AD = "ad";
    static constexpr const char* TYPE_ZENGAMEN = "zengamen";
    static constexpr const char* TYPE_WALL = "wall";
    static constexpr const char* TYPE_ADHOUCHI = "ad_houchi";

    using EventKind = rt::WebView::EventKind;
    using Event = rt::WebView::Event;

    // What the conversion reads of the screen and the stage.
    struct Screen {
        double resolutionX = 640;  // the screen in device pixels, portrait
        double resolutionY = 1120;
        double dpi = 72;
        bool android = false;
        int stageWidth = 640;
        int stageHeight = 1120;
        int displayWidth = 640;  // the visible area in stage units
        int displayHeight = 1120;
        double windowWidth = 640;  // the window in device pixels before the stage was scaled
        double windowHeight = 1120;

        // The running device's screen with the root's visible area and the window read at start.
        static Screen of(rt::Runtime& rt);
    };

    explicit NativeWebViewPackage(rt::Runtime& rt);
    NativeWebViewPackage(std::shared_ptr<rt::WebViewService> service, Screen screen);
    ~NativeWebViewPackage();
    NativeWebViewPackage(const NativeWebViewPackage&) = delete;
    NativeWebViewPackage& operator=(const NativeWebViewPackage&) = delete;

    void setType(std::string type) { type_ = std::move(type); }
    const std::string& type() const { return type_; }
    // Places the view; the rectangle is in stage units. A rectangle above the screen (y below 0)
    // goes to the view unchanged and hides it on Android.
    void setViewPort(const rt::Rectangle& stageUnits);
    // Throws std::runtime_error when the device has no view or the view cannot load.
    void loadURL(const std::string& url);
    void stop();
    std::string title() const;
    std::string location() const;
    const std::string& lastUrl() const { return url_; }

    rt::WebView::ListenerId addEventListener(EventKind kind, rt::WebView::Listener listener);
    void removeEventListener(rt::WebView::ListenerId id);

    // Hides the view and releases it to the service; the package then has no view.
    void dispose();
    bool hasView() const { return view_ != nullptr; }
    rt::WebView* view() const { return view_.get(); }

    // The rectangle in device pixels. Where the visible area equals the stage in both directions
    // (the desktop, a screen of the stage's shape) the tall rules apply with k = Rx / stageWidth.
    static rt::Rectangle convertViewPort(const Screen& s, const rt::Rectangle& stageUnits);

  private:
    bool coveredByAnotherAdvert() const;

    std::shared_ptr<rt::WebViewService> service_;
    std::shared_ptr<rt::WebView> view_;
    Screen screen_;
    std::string type_ = TYPE_AD;
    std::string url_;
};
