/*
 * Turns one entry of the status manager's orderQuestVec into a filled detail dialog. startPop
 * remembers the slot number and calls setElement, which reads the slot's numbers, looks up names
 * and pictures in the tables and bitmap master, and rewrites the fields. The slot decides the
 * layout: no quest blanks the dialog, a fish number or its absence selects the fish or the item
 * wording, and the quest's state decides whether the accept button shows. The two static helpers
 * format reward names and request texts without needing an open dialog.
 */
#include "Pop/QuestShosaiPop.h"

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/QuestContainerMC.h"
#include "npc/NpcMCBase.h"

RT_BIND_CLASS(QuestShosaiPop, "QuestShosaiPop");

namespace {

using SM = StatusManager;

}  // namespace

// Coins and pearls have fixed names, while the other known codes take theirs from the item or
// reward tables. A code that is not listed gives an empty string, so the reward line stays blank
// instead of showing a lone amount.
std::string QuestShosaiPop::hoshuNameOf(int code, int amount) {
    Tables& t = Main::root().pro->dataTables;
    const std::string times = "×" + std::to_string(amount);
    switch (code) {
        case SM::QUE_HOSHU_MONEY:
        case SM::QUE_HOSHU_MONEY_2:
            return "コイン" + times;
        case SM::QUE_HOSHU_SINZYU:
            return "真珠" + times;
        case SM::QUE_HOSHU_UOBITAN_2:
            return t.getItem2DataItemName(SM::ITEM_BATTLE_UOBITAN_2) + times;
        case SM::QUE_HOSHU_UOBITAN_3:
            return t.getItem2DataItemName(SM::ITEM_BATTLE_UOBITAN_3) + times;
        case SM::QUE_HOSHU_HERU_2:
            return t.getItem2DataItemName(SM::ITEM_BATTLE_HERU_2) + times;
        case SM::QUE_HOSHU_HERU_3:
            return t.getItem2DataItemName(SM::ITEM_BATTLE_HERU_3) + times;
        case SM::QUE_HOSHU_ESA_2:
            return t.getItem1DataItemName(SM::ITEM_BENRI_ESA_2) + times;
        case SM::QUE_HOSHU_ESA_3:
            return t.getItem1DataItemName(SM::ITEM_BENRI_ESA_3) + times;
        case SM::QUE_HOSHU_LOUPE_2:
            return t.getItem1DataItemName(SM::ITEM_BENRI_LOUPE_2) + times;
        case SM::QUE_HOSHU_LOUPE_3:
            return t.getItem1DataItemName(SM::ITEM_BENRI_LOUPE_3) + times;
        case SM::QUE_HOSHU_POWUP_SUTAMINA:
        case SM::QUE_HOSHU_POWUP_TURIUN:
        case SM::QUE_HOSHU_POWUP_TAKARABAKO:
        case SM::QUE_HOSHU_POWUP_SELL:
            // The power-up codes run in the same order as their reward rows, so the offset carries
            // over: code 14 is two past the first code, 12, and gives row 6 + 14 - 12 = 8. The
            // amount is left out here.
            return t.getQuestHosyuDataTitle(QUEST_POWUP_1 + code - SM::QUE_HOSHU_POWUP_SUTAMINA);
        default:
            return "";
    }
}

// Takes its own copy of the text, so the caller's string is untouched. "a@b@c" becomes "a<br>b@c";
// the result is markup and has to go through setHtmlText for the break to work.
std::string QuestShosaiPop::honbunOf(std::string text) {
    if (auto at = text.find('@'); at != std::string::npos) text.replace(at, 1, "<br>");
    return text;
}

QuestShosaiPop::QuestShosaiPop() : BasePop("QuestShosaiPop") {
    titleText = mcChild<rt::TextField>("titleText");
    // The level text sits one level down inside suisyouMC. It may be absent: the check below does
    // not ask for it, and setElement tests it before use.
    if (auto s = mcChild<rt::DisplayObjectContainer>("suisyouMC"))
        suisyouText = std::dynamic_pointer_cast<rt::TextField>(s->childByName("suisyouText"));
    iraininSyozaiText = mcChild<rt::TextField>("iraininSyozaiText");
    osusumeAreaText = mcChild<rt::TextField>("osusumeAreaText");
    hoshuNameText = mcChild<rt::TextField>("hoshuNameText");
    setumeiText = mcChild<rt::TextField>("setumeiText");
    honbunText = mcChild<rt::TextField>("honbunText");
    closeBtn = mcChild<rt::DisplayObjectContainer>("closeBtn");
    zyutakuBtn = mcChild<rt::DisplayObjectContainer>("zyutakuBtn");
    mapBtn = mcChild<rt::DisplayObjectContainer>("mapBtn");
    elementDummy = mcChild<rt::DisplayObjectContainer>("elementDummy");
    hoshuIconMC = mcChild<rt::DisplayObjectContainer>("hoshuIconMC");
    charaMC = mcChild<NpcMCBase>("charaMC");
    // Checked once here so that setElement can use these parts without testing each one.
    if (!titleText || !honbunText || !setumeiText || !closeBtn || !zyutakuBtn || !mapBtn || !elementDummy ||
        !hoshuIconMC || !hoshuNameText || !iraininSyozaiText || !osusumeAreaText || !charaMC)
        throw std::logic_error("QuestShosaiPop: a part is missing");
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("zyutakuBtn", 0.9, BTN_ZYUTAKU);
    registButton("mapBtn", 1, BTN_MAP);
}

// The slot number is stored first, and the fields are filled after the base class has started the
// dialog.
void QuestShosaiPop::startPop(int orderQuestNoTemp) {
    orderQuestNo = orderQuestNoTemp;
    BasePop::startPop();
    setElement(orderQuestNo);
}

void QuestShosaiPop::setElement(int orderQuestNoTemp) {
    Main& root = Main::root();
    Tables& t = root.pro->dataTables;
    const auto& v = root.pro->statusManager.orderQuestVec;
    // Valid slots start at 1: with a vector of size 4, 1 to 3 pass while 0 and 4 return. A
    // rejected number leaves the dialog's fields and contents as they were.
    if (orderQuestNoTemp < 1 || static_cast<std::size_t>(orderQuestNoTemp) >= v.size()) return;
    const auto& slot = v[static_cast<std::size_t>(orderQuestNoTemp)];
    questStats = slot[0];
    questNo = slot[1];
    if (questNo < 1) {
        // An empty slot: the quest table's row 0 is its header, whose column names must not
        // show as a quest, so the dialog stays blank with nothing to accept.
        for (const auto& field : {titleText, suisyouText, iraininSyozaiText, osusumeAreaText, hoshuNameText,
                                  setumeiText, honbunText})
            if (field) field->setText("");
        // Clips are stopped while still attached; once removeChildren has run, a walk from
        // elementDummy would no longer reach them.
        Tutility::_stopAllMovieClips(*elementDummy);
        elementDummy->removeChildren();
        hoshuIconMC->removeChildren();
        zyutakuBtn->setVisible(false);
        closeBtn->setX(CLOSE_ALONE_X);
        return;
    }
    // slot[8] is the recommended level shown to the player.
    if (suisyouText) suisyouText->setText("Lv." + std::to_string(slot[8]));
    titleText->setText(t.getQuestDataTitle(questNo));
    honbunText->setHtmlText(honbunOf(t.getQuestDataHonbun(questNo)));
    // slot[5] and slot[6] together identify the client. They give an area number, which is first
    // turned into a row index of the area table, because the name is looked up by index and not by
    // area number.
    const int area = t.getFieldCharacterDataFieldCharMatchaAreaNo(slot[5], slot[6]);
    iraininSyozaiText->setText(t.getFieldAreaDataName(t.getFieldAreaDataAreaNoMatchIndex(area)));
    Tutility::_stopAllMovieClips(*elementDummy);
    elementDummy->removeChildren();
    std::shared_ptr<rt::BitmapData> picture;
    double scale = 1;
    auto& bmp = *root.bitmapDataMaster;
    // A positive slot[2] is a fish number and the request is for fish; otherwise the thing to hand
    // over is looked up from the quest number. slot[4] is the quantity in both cases.
    if (slot[2] > 0) {
        setumeiText->setHtmlText("<font color=\"#41AAF7\">" + t.getFishDataName(slot[2]) + "</font>を「" +
                                 std::to_string(slot[4]) + "匹」渡す");
        picture = bmp.getFishIcon(t.getFishDataFishKey(slot[2]));
        osusumeAreaText->setText(t.getFishDataOsusumeAreaName(slot[2]));
    } else {
        const auto [category, no] = root.pro->statusManager.getQuestWatasumono(questNo);
        std::string name;
        // The category selects both the item table and the matching picture source, so the two
        // calls in a case must stay paired. Any other category leaves the name empty and no
        // picture.
        switch (category) {
            case 1:
                name = t.getItem1DataItemName(no);
                picture = bmp.getItemBenriBmp(no);
                break;
            case 2:
                name = t.getItem2DataItemName(no);
                picture = bmp.getItemBattleBmp(no);
                break;
            case 3:
                name = t.getItem3DataItemName(no);
                picture = bmp.getItemKaihukuBmp(no);
                break;
            case 4:
                name = t.getItem4DataItemName(no);
                picture = bmp.getItemTakaramonoBmp(no);
                break;
            default:
                break;
        }
        // Item pictures are drawn at 70 percent, while fish icons keep the full scale of 1.
        scale = 0.7;
        setumeiText->setHtmlText("<font color=\"#41AAF7\">" + name + "</font>を「" + std::to_string(slot[4]) +
                                 "個」渡す");
        osusumeAreaText->setText(t.getQuestDataOsusumeArea(questNo));
    }
    if (picture) {
        auto pic = std::make_shared<rt::Bitmap>(picture);
        pic->setScaleX(scale);
        pic->setScaleY(scale);
        // The offset uses the scaled size, so the picture is centred on elementDummy: a width of
        // 100 at scale 0.7 gives x = -35.
        pic->setX(-picture->width() * scale / 2.0);
        pic->setY(-picture->height() * scale / 2.0);
        elementDummy->addChild(pic);
    }
    QuestContainerMC::showClient(*charaMC, slot[5], slot[6]);
    // Only the offered state brings the accept button back, which matters when the dialog is
    // refilled after a slot that hid it. In progress and reward-ready both hide it and move the
    // close button to its lone position.
    if (questStats == SM::QUEST_STAT_IRAIMAE) {
        zyutakuBtn->setVisible(true);
    } else if (questStats == SM::QUEST_STAT_SINKOU || questStats == SM::QUEST_STAT_HOUSYU) {
        zyutakuBtn->setVisible(false);
        closeBtn->setX(CLOSE_ALONE_X);
    }
    hoshuIconMC->removeChildren();
    const std::string icon = QuestContainerMC::hosyuIconOf(slot[9]);
    if (!icon.empty()) {
        auto mc = rt::Library::current().create(icon);
        // The icon is added before it is placed because the size is read from the holder, which
        // has to contain the icon by then.
        hoshuIconMC->addChild(mc);
        mc->setX(-hoshuIconMC->width() / 2);
        mc->setY(-hoshuIconMC->height() / 2);
    }
    hoshuNameText->setText(hoshuNameOf(slot[9], slot[10]));
}
