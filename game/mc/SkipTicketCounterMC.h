#pragma once
// The skip-ticket panel of every offer that takes a skip ticket: the stock against its size
// ("stock/size") and the time to the stock's next refill moment (the game's 12:00 and 00:00 by
// the device's clock). Its owner steps it every frame while it shows.
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"

namespace rt {
class TextField;
}

class SkipTicketCounterMC : public rt::MovieClip {
  public:
    SkipTicketCounterMC();
    // Writes the stock; the first call and then the first call after more than fps frames since
    // the last clock also write the clock, so it changes once a second.
    void play_loop();

    // "stock/size".
    static std::string stockTextOf(int stock, int size);

    std::shared_ptr<rt::TextField> stockText, timeText;
    // Frames counted since the clock was last written.
    int frameCnt = 0;

  private:
    bool clockShown_ = false;
};
