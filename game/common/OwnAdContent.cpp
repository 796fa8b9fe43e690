/*
 * Loads an advert page into a web view, judges the result and keeps the view on or off screen to
 * match. start() either shows a page already loaded or requests it under a fresh random suffix.
 * The web view then answers through three listeners, which set ngFlg and compFlg and call the
 * frame's pageShown or pageFailed. Link taps are judged from the same stored addresses and
 * compFlg.
 */
#include "common/OwnAdContent.h"

#include <stdexcept>

#include "common/OwnAdPage.h"
#include "engine/core/Runtime.h"
#include "system/Ad/NativeWebViewPackage.h"

OwnAdContent::OwnAdContent(rt::Runtime& rt, Settings settings, std::string lang, double failedY)
    : rt_(rt), settings_(std::move(settings)), lang_(std::move(lang)), failedY_(failedY) {}

OwnAdContent::~OwnAdContent() {
    releaseWebView();
}

void OwnAdContent::makeWebView(const char* type) {
    webView_ = std::make_unique<NativeWebViewPackage>(rt_);
    webView_->setType(type);
    using Kind = rt::WebView::EventKind;
    listeners_[0] = webView_->addEventListener(Kind::Complete, [this](rt::WebView::Event&) { onComplete(); });
    listeners_[1] = webView_->addEventListener(Kind::LocationChanging,
                                               [this](rt::WebView::Event& e) { onLocationChanging(e); });
    listeners_[2] = webView_->addEventListener(Kind::Error, [this](rt::WebView::Event&) { onError(); });
}

// The handlers capture this, so they are removed before the view is disposed. A second call finds
// no view and returns.
void OwnAdContent::releaseWebView() {
    if (!webView_) return;
    for (rt::WebView::ListenerId& id : listeners_) {
        webView_->removeEventListener(id);
        id = 0;
    }
    webView_->dispose();
    webView_.reset();
}

void OwnAdContent::start(bool ready) {
    startFlg = 1;
    if (ready) {
        showView();
        pageShown();
        return;
    }
    // decideLink cuts the view's address at this same "&xram=" to get adUrl_ back, so the two
    // spellings must agree.
    adUrl_ram_ = adUrl_ + "&xram=" + std::to_string(ownad::randomPart(rt_.random()));
    // Until onComplete sets it again, location changes count as redirects and stay in the view.
    compFlg = 0;
    try {
        if (!webView_) throw std::runtime_error("no web view");
        webView_->loadURL(adUrl_ram_);
    } catch (const std::exception&) {
        pageFailed();
        offScreen(failedY_);
        ngFlg = 1;
    }
}

void OwnAdContent::showView() {
    webView_->setViewPort(rect_);
}

void OwnAdContent::offScreen(double y) {
    if (!webView_) return;
    rt::Rectangle away = rect_;
    away.y = y;
    webView_->setViewPort(away);
}

void OwnAdContent::loadFailed() {
    ngFlg = 1;
    offScreen(failedY_);
    pageFailed();
}

void OwnAdContent::onComplete() {
    if (ownad::isBadTitle(webView_->title())) return loadFailed();
    ngFlg = 0;
    compFlg = 1;
    // A page that finishes while the frame is not open only sets the flags.
    if (startFlg == 1) {
        showView();
        pageShown();
    }
}

void OwnAdContent::onLocationChanging(rt::WebView::Event& e) {
    const ownad::LinkFacts facts{e.location, webView_->location(), adUrl_, adUrl_ram_,
                                 compFlg,    settings_.outsideHost};
    ownad::followOrOpenOutside(rt_, e, facts);
}

void OwnAdContent::onError() {
    loadFailed();
}
