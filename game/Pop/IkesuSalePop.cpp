/*
 * Shows a count and a total that the caller has already worked out; nothing is computed from the
 * list here.
 */
#include "Pop/IkesuSalePop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "common/MyUtil.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"

RT_BIND_CLASS(IkesuSalePop, "IkesuSalePop");

IkesuSalePop::IkesuSalePop() : BasePop("IkesuSalePop") {
    fishNumText = mcChild<rt::TextField>("fishNumText");
    moneyText = mcChild<rt::TextField>("moneyText");
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("saleBtn", 0.9, BTN_SALE);
    Main::root().buttonManager->changeSoundEfect(_mc->getChildByName("saleBtn"), "");
}

// Both values are kept in fields as well as shown. They are fixed at opening, so marks changed
// later are not reflected until the next startPop.
void IkesuSalePop::startPop(int fishNumTemp, int moneyTemp) {
    BasePop::startPop();
    fishNum = fishNumTemp;
    money = moneyTemp;
    moneyText->setText(MyUtil::numberFormat(money));
    fishNumText->setText(std::to_string(fishNum) + " 匹");
}
