#pragma once
// What the two own adverts (the app wall and the full-screen advert) share about their pages
// from the maker's server: the display size the frames lay out and the pages are asked for,
// which titles mean the page is an error page, which taps on a page leave the game, and the
// pieces of the page address.
#include <string>
#include <string_view>

#include "engine/device/WebView.h"

namespace rt {
class Random;
class Runtime;
}  // namespace rt

namespace ownad {

// The stage (640 by 1120) widened or heightened to the screen's shape; the stage itself on the
// desktop build and where the screen reports no resolution.
struct DisplaySize {
    double width = 640, height = 1120;
};
DisplaySize displaySize(rt::Runtime& rt);

// Empty, or containing "404", "Not" or "ページが" anywhere.
bool isBadTitle(std::string_view title);

// The host of an absolute address, in lower case, without user info or port; empty when the
// address has none.
std::string hostOf(std::string_view url);
// Whether the address's host is the host or one of its subdomains ("ads.example.com" is on
// "example.com"; "example.com.evil.net" and "notexample.com" are not).
bool isOnHost(std::string_view url, std::string_view host);

enum class Link { Follow, OpenOutside };

struct LinkFacts {
    std::string newUrl;           // the address the view is about to go to
    std::string webViewLocation;  // the view's address now
    std::string adUrl;            // the page address without its random part
    std::string adUrlRam;         // the address of the last load
    int compFlg = 0;              // 1 once a good page has finished loading
    std::string outsideHost;      // the outside advert network's host
};

// A tap on a link of our loaded page (the view still stands on the address of the last load)
// leaves the game; the outside network's pages, reloads, redirects while loading and links on
// pages reached inside the view stay in it.
Link decideLink(const LinkFacts& f);
// A view's location change by that rule: a link that leaves the game is cancelled in the view and
// opened by the device instead.
void followOrOpenOutside(rt::Runtime& rt, rt::WebView::Event& e, const LinkFacts& f);

// The runtime version sent with the pages: the whole-number part of the descriptor's runtime
// version, 0 when it cannot be read.
int runtimeVersion();
// The random part of a load's address, 1 to 1000.
int randomPart(rt::Random& random);

}  // namespace ownad
