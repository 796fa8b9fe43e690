#pragma once
// The skip-ticket panel of the offers that take a skip ticket: the stock as "stock/size". The
// stock's refill has no clock of its own in the game, so the panel shows no refill time.
#include "engine/display/MovieClip.h"

class SkipTicketCounterMC : public rt::MovieClip {
  public:
    SkipTicketCounterMC();
    // Writes the stock again; called every frame while the panel shows.
    void play_loop();
};
