/*
 * Sizes the advert display, recognises error pages by title, and decides whether a link stays in
 * the web view or goes to the device. followOrOpenOutside acts on decideLink, which compares
 * addresses and asks isOnHost, itself built on hostOf. Nothing is stored here between calls; what
 * a decision needs arrives in LinkFacts.
 */
#include "common/OwnAdPage.h"

#include <cstdlib>

#include "corvane/utility/Device.h"
#include "engine/core/Random.h"
#include "system/GameDevice.h"
#include "system/MainShori.h"

namespace ownad {

DisplaySize displaySize(rt::Runtime& rt) {
    constexpr double W = 640, H = 1120;
    const rt::DeviceServices& device = GameDevice::of(rt);
    const double rx = device.screenResolutionX(), ry = device.screenResolutionY();
    DisplaySize size;
    if (corvane::Device::isWindows()) return size;
    // A 1536 by 2048 screen (ratio 1.33, below 1.75) gives width 0.75 * 1120 = 840; a 1080 by 2160
    // one (ratio 2) gives height 2 * 640 = 1280.
    if (rx > 0 && ry > 0 && ry / rx != H / W) {
        if (ry / rx < H / W)
            size.width = rx / ry * H;
        else
            size.height = ry / rx * W;
    }
    return size;
}

bool isBadTitle(std::string_view title) {
    return title.empty() || title.find("404") != std::string_view::npos ||
           title.find("Not") != std::string_view::npos || title.find("ページが") != std::string_view::npos;
}

std::string hostOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view rest = url.substr(scheme + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#\\"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    // A bracketed IPv6 host contains colons itself, so it must skip the port cut below; without
    // its closing bracket it counts as no host.
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        authority = close == std::string_view::npos ? std::string_view() : authority.substr(0, close + 1);
    } else if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        authority = authority.substr(0, colon);
    }
    std::string host(authority);
    for (char& c : host)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    while (!host.empty() && host.back() == '.') host.pop_back();
    return host;
}

bool isOnHost(std::string_view url, std::string_view host) {
    if (host.empty()) return false;
    std::string want(host);
    for (char& c : want)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::string got = hostOf(url);
    if (got == want) return true;
    // The character before the matching tail must be a dot: for "ads.example.com" against
    // "example.com" that is index 15 - 11 - 1 = 3.
    return got.size() > want.size() && got.compare(got.size() - want.size(), want.size(), want) == 0 &&
           got[got.size() - want.size() - 1] == '.';
}

Link decideLink(const LinkFacts& f) {
    if (isOnHost(f.newUrl, f.outsideHost)) return Link::Follow;
    // With adUrl "P" and the view on "P&xram=7", the last load, a tap to "Q" opens outside once
    // compFlg is 1, while one to "P" follows.
    const std::string temp = f.webViewLocation.substr(0, f.webViewLocation.find("&xram="));
    if (temp == f.adUrl && f.webViewLocation != f.newUrl && temp != f.newUrl && f.compFlg == 1 &&
        f.webViewLocation == f.adUrlRam)
        return Link::OpenOutside;
    return Link::Follow;
}

int runtimeVersion() {
    // strtol stops at the first non-digit, so "33.1" gives 33.
    const long v = std::strtol(MainShori::airVer.c_str(), nullptr, 10);
    return v < 0 || v > 1000000 ? 0 : static_cast<int>(v);
}

int randomPart(rt::Random& random) {
    const int r = 1 + static_cast<int>(random.next() * 1000);
    // A draw of 0.5 gives 501; the cap covers a draw of exactly 1.0, which would give 1001.
    return r > 1000 ? 1000 : r;
}

void followOrOpenOutside(rt::Runtime& rt, rt::WebView::Event& e, const LinkFacts& f) {
    if (decideLink(f) != Link::OpenOutside) return;
    e.preventDefault();
    GameDevice::of(rt).openUrl(e.location);
}

}  // namespace ownad
