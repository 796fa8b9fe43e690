#include "Pop/RiyouKiyakuKakuninPop.h"

RiyouKiyakuKakuninPop::RiyouKiyakuKakuninPop() : BasePop("RiyouKiyakuKakuninPop") {
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("douiBtn", 0.9, BTN_DOUI);
    // The read button does not shrink.
    registButton("kiyakuBtn", 1, BTN_KIYAKU);
}
