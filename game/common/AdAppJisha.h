#pragma once
// The page of the own app wall: it owns the web view of type "wall", builds the page address
// from the maker's server, loads the page, judges by its title whether a real page came, and
// sends taps on the page's links out of the game. The frame Appjisha owns it. A loaded page
// survives a close and shows at once at the next opening.
#include <string>

#include "common/OwnAdContent.h"

class Appjisha;

class AdAppJisha : public OwnAdContent {
  public:
    AdAppJisha(Appjisha& oya, rt::Runtime& rt, Settings settings, int displayWidth, int displayHeight,
               std::string lang);

    // Takes the view rectangle from the frame's inner area.
    void _set();
    // Shows the loaded page at once, or loads it.
    void _start();
    // Hides the view and ends the open state; a loaded page stays loaded.
    void _stop();

    NativeWebViewPackage& webView() const { return *webView_; }

  private:
    void pageShown() override;
    void pageFailed() override;

    Appjisha& oya_;
};
