#include "mc/SkipTicketCounterMC.h"

#include <string>

#include "Main.h"
#include "Pop/GachaParts.h"
#include "engine/assets/Library.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

RT_BIND_CLASS(SkipTicketCounterMC, "SkipTicketCounterMC");

SkipTicketCounterMC::SkipTicketCounterMC() : rt::MovieClip("SkipTicketCounterMC") {
    gachaparts::setTextIn(*this, "timeText", "");
}

void SkipTicketCounterMC::play_loop() {
    const StatusManager& sm = Main::root().pro->statusManager;
    gachaparts::setTextIn(*this, "stockText",
                          std::to_string(sm.adSkipTicketStock) + "/" + std::to_string(sm.adSkipTicketMax));
}
