/*
 * Shows a fixed dialog whose one registered button raises the close bit.
 */
#include "Pop/SkipTicketSyoukaiPop.h"

#include "engine/assets/Library.h"

RT_BIND_CLASS(SkipTicketSyoukaiPop, "SkipTicketSyoukaiPop");

SkipTicketSyoukaiPop::SkipTicketSyoukaiPop() : BasePop("SkipTicketSyoukaiPop") {
    registButton("closeBtn", 0.9, BTN_CLOSE);
}
