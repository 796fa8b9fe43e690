/*
 * Shows a quest's shortened title as a marker that ignores the mouse. setElement looks the order
 * slot up and decides through noneFlg whether there is anything to show; play_loop then only
 * toggles visibility and leaves an empty marker hidden.
 */
#include "mc/MokutekitiQuestMC.h"

#include <stdexcept>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "engine/text/Utf16.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

RT_BIND_CLASS(MokutekitiQuestMC, "MokutekitiQuestMC");

MokutekitiQuestMC::MokutekitiQuestMC() : rt::MovieClip("MokutekitiQuestMC") {
    titleText_ = dynamic_cast<rt::TextField*>(getChildByName("titleText"));
    if (!titleText_) throw std::logic_error("MokutekitiQuestMC: the drawing has no titleText");
    setMouseEnabled(false);
    setMouseChildren(false);
}

std::string MokutekitiQuestMC::shortTitle(const std::string& title) {
    // The length is counted in UTF-16 units, not UTF-8 bytes, so a kana counts as one: eight units
    // become the first six and the ellipsis.
    const std::u16string u = rt::toUtf16(title);
    if (u.size() <= static_cast<std::size_t>(TITLE_MAX)) return title;
    return rt::toUtf8(u.substr(0, TITLE_MAX - 1)) + "…";
}

void MokutekitiQuestMC::setElement(int orderNoTemp) {
    orderNo = orderNoTemp;
    Pro& pro = *Main::root().pro;
    const StatusManager& sm = pro.statusManager;
    const auto slot = static_cast<std::size_t>(orderNo);
    const std::vector<int>* q = slot < sm.orderQuestVec.size() ? &sm.orderQuestVec[slot] : nullptr;
    // The size tests come first, so entries 0 and 5 are read only where they exist. A negative
    // orderNo turns into a huge slot and ends here too.
    if (!q || q->size() < 6 || (*q)[0] != StatusManager::QUEST_STAT_SINKOU ||
        (*q)[5] != pro.getSelectFieldNo()) {
        noneFlg = 1;
        setVisible(false);
        return;
    }
    titleText_->setText(shortTitle(pro.dataTables.getQuestDataTitle((*q)[1])));
    noneFlg = 0;
    setVisible(true);
}

void MokutekitiQuestMC::setPos(double xTemp, double yTemp) {
    setX(xTemp);
    setY(yTemp);
}

void MokutekitiQuestMC::play_loop(bool _hihyouziFlg) {
    hihyouziFlg = _hihyouziFlg;
    if (noneFlg == 1) return;
    if (hihyouziFlg && visible())
        setVisible(false);
    else if (!hihyouziFlg && !visible())
        setVisible(true);
}
