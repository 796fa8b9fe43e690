/*
 * Latches two buttons, close and the account page, for the owner to act on.
 */
#include "Pop/LineAtPop.h"

#include "engine/assets/Library.h"

RT_BIND_CLASS(LineAtPop, "LineAtPop");

LineAtPop::LineAtPop() : BasePop("LineAtPop") {
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("lineAtBtn", 0.9, BTN_LINE_AT);
}
