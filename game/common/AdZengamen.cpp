#include "common/AdZengamen.h"

#include "Zengamen.h"
#include "common/OwnAdPage.h"
#include "system/Ad/NativeWebViewPackage.h"

namespace {

constexpr double FAILED_Y = -1000, STOPPED_Y = -2000;

}  // namespace

AdZengamen::AdZengamen(Zengamen& oya, rt::Runtime& rt, Settings settings, int displayHeight, int displayWidth,
                       std::string lang)
    : OwnAdContent(rt, std::move(settings), std::move(lang), FAILED_Y), oya_(oya) {
    adUrl_ = "https://" + settings_.domain +
             "/app_cm/300x250_disp_ver2.php?app_id=" + std::to_string(settings_.appID) +
             "&d_h=" + std::to_string(displayHeight) + "&d_w=" + std::to_string(displayWidth) +
             "&v_no=" + settings_.vNo + "&airVer=" + std::to_string(ownad::runtimeVersion()) +
             "&platform=native";
}

void AdZengamen::_set(int valueX, int valueY) {
    rect_ = {static_cast<double>(valueX), static_cast<double>(valueY), VIEW_WIDTH, VIEW_HEIGHT};
    setFlg = 1;
    if (!webView_) {
        makeWebView(NativeWebViewPackage::TYPE_ZENGAMEN);
        ngFlg = 99;
        compFlg = 0;
    }
    offScreen(FAILED_Y);
}

void AdZengamen::_start() {
    start(compFlg == 1);
}

void AdZengamen::_stop() {
    ngFlg = 99;
    compFlg = 0;
    startFlg = 0;
    offScreen(STOPPED_Y);
}

void AdZengamen::onComplete() {
    if (ngFlg == 1) return offScreen(FAILED_Y);
    OwnAdContent::onComplete();
}

void AdZengamen::pageShown() {
    oya_._complete();
}

void AdZengamen::pageFailed() {
    oya_._error();
}
