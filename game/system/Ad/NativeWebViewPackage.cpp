/*
 * Places a web view over the game by turning rectangles in stage units into device pixels. The
 * constructor keeps a copy of the screen's measures and creates the view out of sight; setViewPort
 * then hides it, moves it away or places it through convertViewPort. Without a view loadURL
 * throws, while the other forwarding calls do nothing or give empty results. dispose leaves the
 * package in that same state.
 */
#include "system/Ad/NativeWebViewPackage.h"

#include <cmath>
#include <stdexcept>

#include "Main.h"
#include "engine/core/Runtime.h"
#include "system/Ad/AdManager.h"
#include "system/GameDevice.h"
#include "system/MainShori.h"

namespace {

// Out of sight until an owner places it.
const rt::Rectangle FIRST_PLACE{-2000, -2000, 600, 500};

// Halves go up for negative values too: -2.5 gives -2, where std::round would give -3.
double roundHalfUp(double v) {
    return std::floor(v + 0.5);
}

}  // namespace

NativeWebViewPackage::Screen NativeWebViewPackage::Screen::of(rt::Runtime& rt) {
    const rt::DeviceServices& d = GameDevice::of(rt);
    Screen s;
    s.resolutionX = d.screenResolutionX();
    s.resolutionY = d.screenResolutionY();
    s.dpi = d.screenDPI();
    s.android = d.manufacturer().find("Android") != std::string::npos;
    if (Main::running()) {
        s.displayWidth = Main::root().displayWidth;
        s.displayHeight = Main::root().displayHeight;
    }
    // A size in MainShori takes precedence once it is above 0; until then the device's window is
    // read.
    s.windowWidth = MainShori::STAGE_WIDTH > 0 ? MainShori::STAGE_WIDTH : d.windowWidth();
    s.windowHeight = MainShori::STAGE_HEIGHT > 0 ? MainShori::STAGE_HEIGHT : d.windowHeight();
    return s;
}

NativeWebViewPackage::NativeWebViewPackage(rt::Runtime& rt)
    : NativeWebViewPackage(GameDevice::of(rt).webViews(), Screen::of(rt)) {}

NativeWebViewPackage::NativeWebViewPackage(std::shared_ptr<rt::WebViewService> service, Screen screen)
    : service_(std::move(service)), screen_(screen) {
    if (!service_) return;
    view_ = service_->create(FIRST_PLACE);
    if (screen_.android) view_->setVisible(false);
}

NativeWebViewPackage::~NativeWebViewPackage() {
    dispose();
}

bool NativeWebViewPackage::coveredByAnotherAdvert() const {
    if (!Main::running() || !Main::root().adManager) return false;
    const AdManager& ad = *Main::root().adManager;
    return ad.isShownInterAdMC() || ad.isShownJishaWall() || ad.isShownJishaZengamen();
}

void NativeWebViewPackage::setViewPort(const rt::Rectangle& r) {
    if (!view_) return;
    if (r.y < 0) {
        if (screen_.android) view_->setVisible(false);
        view_->setViewPort(r);
        return;
    }
    // Only the type "ad" gives way to another advert; views of the other types are placed even
    // while one shows.
    if (type_ == TYPE_AD && coveredByAnotherAdvert()) {
        if (screen_.android) return view_->setVisible(false);
        // Keeps the converted x and size and changes only the height on screen. The view comes
        // back at the next setViewPort that finds no other advert, not by itself when that advert
        // closes.
        rt::Rectangle away = convertViewPort(screen_, r);
        away.y = -2000;
        return view_->setViewPort(away);
    }
    if (screen_.android) view_->setVisible(true);
    view_->setViewPort(convertViewPort(screen_, r));
}

rt::Rectangle NativeWebViewPackage::convertViewPort(const Screen& s, const rt::Rectangle& r) {
    const double sw = s.stageWidth, sh = s.stageHeight;
    const double dw = s.displayWidth, dh = s.displayHeight;
    const double rx = s.resolutionX, ry = s.resolutionY;
    // Wide: only the width differs from the stage. Otherwise the tall rules hold, which for a
    // visible area equal to the stage give k = Rx / stageWidth and no offsets on a screen of
    // the stage's shape.
    const bool wide = dw != sw && dh == sh;
    // A 640 by 1120 stage, fully visible on a 1080 by 1920 screen, is tall: k = 1080 / 640 =
    // 1.6875. Off Android a y of 100 becomes 168.75 + (1920 - 1890) / 2 = 183.75.
    const double k = wide ? ry / dh : rx / dw;
    rt::Rectangle out{r.x, r.y, r.width * k, r.height * k};
    if (s.android) {
        if (wide) {
            out.y = r.y * k;
            // The first term is the left edge of a stage centred in the screen, the last that of a
            // centred window, so x is counted from the window. The tall branch does the same for
            // y.
            out.x = (rx - sw * ry / sh) / 2 + r.x * k - (rx - s.windowWidth) / 2;
        } else {
            out.x = r.x * k;
            out.y = (ry - sh * rx / sw) / 2 + r.y * k - (ry - s.windowHeight) / 2;
        }
        return out;
    }
    out.x = r.x * k;
    out.y = r.y * k + (ry - dh * k) / 2;
    if (wide) {
        // With 800 units visible of a 640 stage and k = 2, the stage starts (800 - 640) / 2 * 2 =
        // 160 pixels in.
        out.x += roundHalfUp((dw - sw) / 2 * k);
    } else {
        double offset = (dh - sh) / 2 * k;
        // Adds one stage unit, k pixels, on screens more than twice as high as wide with fewer
        // than 400 dpi.
        if (ry / rx > 2 && s.dpi < 400) offset += k;
        out.y += roundHalfUp(offset);
    }
    return out;
}

void NativeWebViewPackage::loadURL(const std::string& url) {
    // Stored before the check, so lastUrl also gives an address whose loading failed.
    url_ = url;
    if (!view_) throw std::runtime_error("loadURL() @ this device has no web view");
    view_->loadURL(url);
}

void NativeWebViewPackage::stop() {
    if (view_) view_->stop();
}

std::string NativeWebViewPackage::title() const {
    return view_ ? view_->title() : std::string();
}

std::string NativeWebViewPackage::location() const {
    return view_ ? view_->location() : std::string();
}

rt::WebView::ListenerId NativeWebViewPackage::addEventListener(EventKind kind,
                                                               rt::WebView::Listener listener) {
    return view_ ? view_->addEventListener(kind, std::move(listener)) : 0;
}

void NativeWebViewPackage::removeEventListener(rt::WebView::ListenerId id) {
    if (view_) view_->removeEventListener(id);
}

void NativeWebViewPackage::dispose() {
    if (!view_) return;
    // The move empties view_ before the release, so a second dispose returns at once.
    std::shared_ptr<rt::WebView> view = std::move(view_);
    if (service_) service_->release(view);
}
