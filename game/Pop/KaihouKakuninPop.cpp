/*
 * Prepares the yes or no question for a gate and leaves the charging to others. The constructor
 * fetches the parts it needs and throws if one is missing, so startPop can use them unchecked.
 * startPop compares price and money once, on opening; a later change of money does not switch the
 * buttons until it is called again.
 */
#include "Pop/KaihouKakuninPop.h"

#include <stdexcept>

#include "Main.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

RT_BIND_CLASS(KaihouKakuninPop, "KaihouKakuninPop");

namespace {

// Null covers a missing clip, a missing child and a child of another type; all three throw with
// the name looked for.
template <class T>
std::shared_ptr<T> need(const std::shared_ptr<rt::MovieClip>& mc, const char* name) {
    auto c = mc ? std::dynamic_pointer_cast<T>(mc->childByName(name)) : nullptr;
    if (!c) throw std::logic_error(std::string("KaihouKakuninPop: no ") + name);
    return c;
}

}  // namespace

KaihouKakuninPop::KaihouKakuninPop() : BasePop("KaihouKakuninPop") {
    setName("kaihouKakuninPop");
    kaihouSyousaiBoxMC = need<rt::MovieClip>(_mc, "kaihouSyousaiBoxMC");
    nameText = need<rt::TextField>(kaihouSyousaiBoxMC, "nameText");
    moneyText = need<rt::TextField>(kaihouSyousaiBoxMC, "moneyText");
    yesBtn = need<rt::DisplayObjectContainer>(_mc, "yesBtn");
    disnabledBtn = need<rt::DisplayObjectContainer>(_mc, "disnabledBtn");
    noBtn = need<rt::DisplayObjectContainer>(_mc, "noBtn");
    registButton("noBtn", 0.9, BTN_NO);
    registButton("yesBtn", 0.9, BTN_YES);
    // The greyed button takes no touch at all, so a tap on it reaches nothing beneath either.
    disnabledBtn->setMouseChildren(false);
}

void KaihouKakuninPop::startPop(int gateNo, int lockNoTemp) {
    lockIdxNo = gateNo;
    lockNo = lockNoTemp;
    BasePop::startPop();
    Pro& pro = *Main::root().pro;
    money = pro.dataTables.getLockDataMoney(lockIdxNo);
    nameText->setText(pro.dataTables.getLockDataName(lockIdxNo));
    moneyText->setText(MyUtil::numberFormat(money));
    // Exact money is enough: 500 held against a price of 500 shows the yes button.
    const bool affordable = pro.statusManager.money >= money;
    yesBtn->setVisible(affordable);
    disnabledBtn->setVisible(!affordable);
}
