/*
 * Fills four fixed entries from the power-up rows of the reward table. The constructor finds the
 * entries and empties their icon holders; startPop then writes name, description and icon into
 * each, so the tables must be reachable through Main by then. One index ties the parts together: i
 * = 2 means hoshu3MC, row 8 and ICONS[2].
 */
#include "Pop/QuestRouletteSyousaiPop.h"

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"

RT_BIND_CLASS(QuestRouletteSyousaiPop, "QuestRouletteSyousaiPop");

namespace {

// The order must follow the reward rows, since startPop picks the icon by the same index as the
// row.
constexpr const char* ICONS[] = {"quest_hosyu_UP_sutamina_5", "quest_hosyu_UP_turiun_5",
                                 "quest_hosyu_UP_takarabako_5", "quest_hosyu_UP_uri_5"};

std::shared_ptr<rt::DisplayObjectContainer> iconHolder(rt::MovieClip& entry) {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(entry.childByName("iconMC"));
}

}  // namespace

QuestRouletteSyousaiPop::QuestRouletteSyousaiPop() : BasePop("QuestRouletteSyousaiPop") {
    for (int i = 0; i < 4; ++i) {
        hoshuMC[static_cast<std::size_t>(i)] = mcChild<rt::MovieClip>("hoshu" + std::to_string(i + 1) + "MC");
        iconHolder(*hoshuMC[static_cast<std::size_t>(i)])->removeChildren();
    }
    registButton("closeBtn", 0.9, BTN_CLOSE);
}

void QuestRouletteSyousaiPop::startPop() {
    BasePop::startPop();
    Tables& t = Main::root().pro->dataTables;
    for (int i = 0; i < 4; ++i) {
        auto& entry = *hoshuMC[static_cast<std::size_t>(i)];
        const int row = ROULETTE_HOSHU_IDX_BUFF_1 + i;
        std::dynamic_pointer_cast<rt::TextField>(entry.childByName("hoshuNameText"))
            ->setText(t.getQuestHosyuDataTitle(row));
        std::string setumei = t.getQuestHosyuDataNaiyou(row);
        // Only the first @ becomes a line break; a text without one stays as it is.
        if (auto at = setumei.find('@'); at != std::string::npos) setumei.replace(at, 1, "<br>");
        std::dynamic_pointer_cast<rt::TextField>(entry.childByName("hoshuSetsumeiText"))
            ->setHtmlText(setumei);
        auto holder = iconHolder(entry);
        // Emptied on each opening too, so that a second startPop does not stack a new icon on the
        // old one.
        holder->removeChildren();
        auto icon = rt::Library::current().create(ICONS[i]);
        icon->setX(-icon->width() / 2);
        icon->setY(-icon->height() / 2);
        holder->addChild(icon);
    }
}
