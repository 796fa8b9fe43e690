/*
 * Refreshes two texts at different rates from one play_loop. The stock is rewritten on each call,
 * so a used or refilled ticket shows at once, while the time left is worked out only when the
 * frame counter runs over. Either text may be absent.
 */
#include "mc/SkipTicketCounterMC.h"

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/core/Runtime.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "lib/Utility.h"

RT_BIND_CLASS(SkipTicketCounterMC, "SkipTicketCounterMC");

SkipTicketCounterMC::SkipTicketCounterMC() : rt::MovieClip("SkipTicketCounterMC") {
    stockText = std::dynamic_pointer_cast<rt::TextField>(childByName("stockText"));
    timeText = std::dynamic_pointer_cast<rt::TextField>(childByName("timeText"));
    if (timeText) timeText->setText("");
}

std::string SkipTicketCounterMC::stockTextOf(int stock, int size) {
    return std::to_string(stock) + "/" + std::to_string(size);
}

void SkipTicketCounterMC::play_loop() {
    const Main& root = Main::root();
    const StatusManager& sm = root.pro->statusManager;
    if (stockText) stockText->setText(stockTextOf(sm.adSkipTicketStock, sm.adSkipTicketMax));
    ++frameCnt;
    // At 30 fps the clock is written on the first call and then on every 31st call after it.
    if (clockShown_ && frameCnt <= root.fps) return;
    frameCnt = 0;
    clockShown_ = true;
    rt::Runtime& rt = rt::Runtime::current();
    if (timeText)
        timeText->setText(Tutility::secHenkanHourMinSec(
            static_cast<double>(Utility::getNextRefreshTime(rt.clock(), rt.calendar()))));
}
