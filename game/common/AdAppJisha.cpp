#include "common/AdAppJisha.h"

#include <cmath>

#include "Appjisha.h"
#include "common/OwnAdPage.h"
#include "engine/display/DisplayObjectContainer.h"
#include "system/Ad/NativeWebViewPackage.h"

namespace {

constexpr double OFF_SCREEN_Y = -2000;

}  // namespace

AdAppJisha::AdAppJisha(Appjisha& oya, rt::Runtime& rt, Settings settings, int, int displayHeight,
                       std::string lang)
    : OwnAdContent(rt, std::move(settings), std::move(lang), OFF_SCREEN_Y), oya_(oya) {
    // The page is always asked for 620 wide, whatever the inner area's width.
    adUrl_ = "https://" + settings_.domain +
             "/prof/index_ver3.php?app_id=" + std::to_string(settings_.appID) + "&v_no=" + settings_.vNo +
             "&width=620&height=" + std::to_string(displayHeight - 120) +
             "&airVer=" + std::to_string(ownad::runtimeVersion()) + "&platform=native";
    makeWebView(NativeWebViewPackage::TYPE_WALL);
}

void AdAppJisha::_set() {
    const rt::DisplayObject& in = oya_.inArea();
    // Whole numbers, cut; the bounds of a scaled clip carry float noise, which must not cut a
    // pixel off.
    auto cut = [](double v) { return std::trunc(v + (v < 0 ? -1e-3 : 1e-3)); };
    rect_ = {cut(in.x()), cut(in.y() + oya_.mainIns().y()), cut(in.width()), cut(in.height())};
    setFlg = 1;
}

void AdAppJisha::_start() {
    start(ngFlg == 0);
}

void AdAppJisha::_stop() {
    startFlg = 0;
    offScreen(OFF_SCREEN_Y);
}

void AdAppJisha::pageShown() {
    oya_._complete();
}

void AdAppJisha::pageFailed() {
    oya_._error();
}
