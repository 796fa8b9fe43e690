#pragma once
// The page of the own full-screen advert: it owns the web view of type "zengamen" (made at the
// first placing), builds the page address, loads the page, judges by its title whether a real
// page came, and sends taps on the page's links out of the game. The frame Zengamen owns it.
// Each stop forgets the page.
#include <string>

#include "common/OwnAdContent.h"

class Zengamen;

class AdZengamen : public OwnAdContent {
  public:
    static constexpr int VIEW_WIDTH = 480;
    static constexpr int VIEW_HEIGHT = 400;

    // The display sizes come height first.
    AdZengamen(Zengamen& oya, rt::Runtime& rt, Settings settings, int displayHeight, int displayWidth,
               std::string lang);

    // Sets the view rectangle at (x, y), 480 by 400; makes the web view if there is none; puts
    // it off screen.
    void _set(int valueX, int valueY);
    void _start();
    // Hides the view and forgets the page.
    void _stop();

    NativeWebViewPackage* webView() const { return webView_.get(); }

  private:
    // A page that finishes after its request failed at once stays off screen.
    void onComplete() override;
    void pageShown() override;
    void pageFailed() override;

    Zengamen& oya_;
};
