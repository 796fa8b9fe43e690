#include "common/AdZengamen.h"

#include <stdexcept>

#include "Zengamen.h"
#include "common/OwnAdPage.h"
#include "engine/core/Runtime.h"
#include "system/Ad/NativeWebViewPackage.h"

AdZengamen::AdZengamen(Zengamen& oya, rt::Runtime& rt, Settings settings, int displayHeight, int displayWidth,
                       std::string lang)
    : oya_(oya), rt_(rt), settings_(std::move(settings)), lang_(std::move(lang)) {
    adUrl_ = "https://" + settings_.domain +
             "/app_cm/300x250_disp_ver2.php?app_id=" + std::to_string(settings_.appID) +
             "&d_h=" + std::to_string(displayHeight) + "&d_w=" + std::to_string(displayWidth) +
             "&v_no=" + settings_.vNo + "&airVer=" + std::to_string(ownad::runtimeVersion()) +
             "&platform=native";
}

AdZengamen::~AdZengamen() {
    releaseWebView();
}

void AdZengamen::releaseWebView() {
    if (!webView_) return;
    for (rt::WebView::ListenerId& id : listeners_) {
        webView_->removeEventListener(id);
        id = 0;
    }
    webView_->dispose();
    webView_.reset();
}

void AdZengamen::_set(int valueX, int valueY) {
    rect_ = {static_cast<double>(valueX), static_cast<double>(valueY), VIEW_WIDTH, VIEW_HEIGHT};
    setFlg = 1;
    if (!webView_) {
        webView_ = std::make_unique<NativeWebViewPackage>(rt_);
        webView_->setType(NativeWebViewPackage::TYPE_ZENGAMEN);
        using Kind = rt::WebView::EventKind;
        listeners_[0] =
            webView_->addEventListener(Kind::Complete, [this](rt::WebView::Event&) { onComplete(); });
        listeners_[1] = webView_->addEventListener(Kind::LocationChanging,
                                                   [this](rt::WebView::Event& e) { onLocationChanging(e); });
        listeners_[2] = webView_->addEventListener(Kind::Error, [this](rt::WebView::Event&) { onError(); });
        ngFlg = 99;
        compFlg = 0;
    }
    offScreen(-1000);
}

void AdZengamen::offScreen(double y) {
    if (!webView_) return;
    rt::Rectangle away = rect_;
    away.y = y;
    webView_->setViewPort(away);
}

void AdZengamen::_start() {
    startFlg = 1;
    if (compFlg == 1) {
        webView_->setViewPort(rect_);
        oya_._complete();
        return;
    }
    adUrl_ram_ = adUrl_ + "&xram=" + std::to_string(ownad::randomPart(rt_.random()));
    compFlg = 0;
    try {
        if (!webView_) throw std::runtime_error("no web view");
        webView_->loadURL(adUrl_ram_);
    } catch (const std::exception&) {
        oya_._error();
        offScreen(-1000);
        ngFlg = 1;
    }
}

void AdZengamen::_stop() {
    ngFlg = 99;
    compFlg = 0;
    startFlg = 0;
    offScreen(-2000);
}

void AdZengamen::onComplete() {
    if (ngFlg == 1) return offScreen(-1000);
    if (ownad::isBadTitle(webView_->title())) {
        ngFlg = 1;
        offScreen(-1000);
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

void AdZengamen::onLocationChanging(rt::WebView::Event& e) {
    const ownad::LinkFacts facts{e.location, webView_->location(), adUrl_, adUrl_ram_,
                                 compFlg,    settings_.outsideHost};
    ownad::followOrOpenOutside(rt_, e, facts);
}

void AdZengamen::onError() {
    ngFlg = 1;
    offScreen(-1000);
    oya_._error();
}
