#include "common/AdAppJisha.h"

#include <cmath>
#include <stdexcept>

#include "Appjisha.h"
#include "common/OwnAdPage.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayObjectContainer.h"
#include "system/Ad/NativeWebViewPackage.h"

AdAppJisha::AdAppJisha(Appjisha& oya, rt::Runtime& rt, Settings settings, int, int displayHeight,
                       std::string lang)
    : oya_(oya), rt_(rt), settings_(std::move(settings)), lang_(std::move(lang)) {
    // The page is always asked for 620 wide, whatever the inner area's width.
    adUrl_ = "https://" + settings_.domain +
             "/prof/index_ver3.php?app_id=" + std::to_string(settings_.appID) + "&v_no=" + settings_.vNo +
             "&width=620&height=" + std::to_string(displayHeight - 120) +
             "&airVer=" + std::to_string(ownad::runtimeVersion()) + "&platform=native";
    webView_ = std::make_unique<NativeWebViewPackage>(rt_);
    webView_->setType(NativeWebViewPackage::TYPE_WALL);
    using Kind = rt::WebView::EventKind;
    listeners_[0] = webView_->addEventListener(Kind::Complete, [this](rt::WebView::Event&) { onComplete(); });
    listeners_[1] = webView_->addEventListener(Kind::LocationChanging,
                                               [this](rt::WebView::Event& e) { onLocationChanging(e); });
    listeners_[2] = webView_->addEventListener(Kind::Error, [this](rt::WebView::Event&) { onError(); });
}

AdAppJisha::~AdAppJisha() {
    releaseWebView();
}

void AdAppJisha::releaseWebView() {
    if (!webView_) return;
    for (rt::WebView::ListenerId& id : listeners_) {
        webView_->removeEventListener(id);
        id = 0;
    }
    webView_->dispose();
}

void AdAppJisha::_set() {
    const rt::DisplayObject& in = oya_.inArea();
    // Whole numbers, cut; the bounds of a scaled clip carry float noise, which must not cut a
    // pixel off.
    auto cut = [](double v) { return std::trunc(v + (v < 0 ? -1e-3 : 1e-3)); };
    rect_ = {cut(in.x()), cut(in.y() + oya_.mainIns().y()), cut(in.width()), cut(in.height())};
    setFlg = 1;
}

void AdAppJisha::offScreen() {
    rt::Rectangle away = rect_;
    away.y = -2000;
    webView_->setViewPort(away);
}

void AdAppJisha::_start() {
    startFlg = 1;
    if (ngFlg == 0) {
        webView_->setViewPort(rect_);
        oya_._complete();
        return;
    }
    adUrl_ram_ = adUrl_ + "&xram=" + std::to_string(ownad::randomPart(rt_.random()));
    compFlg = 0;
    try {
        webView_->loadURL(adUrl_ram_);
    } catch (const std::exception&) {
        oya_._error();
        offScreen();
        ngFlg = 1;
    }
}

void AdAppJisha::_stop() {
    startFlg = 0;
    if (webView_->hasView()) offScreen();
}

void AdAppJisha::onComplete() {
    if (ownad::isBadTitle(webView_->title())) {
        ngFlg = 1;
        offScreen();
        oya_._error();
        return;
    }
    ngFlg = 0;
    compFlg = 1;
    if (startFlg == 1) {
        webView_->setViewPort(rect_);
        oya_._complete();
    }
}

void AdAppJisha::onLocationChanging(rt::WebView::Event& e) {
    const ownad::LinkFacts facts{e.location, webView_->location(), adUrl_, adUrl_ram_,
                                 compFlg,    settings_.outsideHost};
    ownad::followOrOpenOutside(rt_, e, facts);
}

void AdAppJisha::onError() {
    ngFlg = 1;
    offScreen();
    oya_._error();
}
