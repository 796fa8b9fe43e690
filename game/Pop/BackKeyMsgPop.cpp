/*
 * Binds the two answer buttons to their bits; everything else is inherited.
 */
#include "Pop/BackKeyMsgPop.h"

BackKeyMsgPop::BackKeyMsgPop() : BasePop("BackKeyMsgPop") {
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("yesBtn", 0.9, BTN_YES);
}
