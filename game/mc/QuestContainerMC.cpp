/*
 * Shows the quest slots of the status manager as cards and keeps each card's buttons, picture and
 * progress in step with its quest's state. The container gives each card its slot number; setQuest
 * then copies the state, quest number and target quantity, while pictures and counts are looked up
 * afresh from the slot. Accepting a quest goes through the container, which updates the saved
 * state before the card. Button presses are only latched as bits in buttonFlg, and nothing here
 * acts on them.
 */
#include "mc/QuestContainerMC.h"

#include <algorithm>
#include <sstream>

#include "ButtonManager.h"
#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "npc/NpcMCBase.h"

RT_BIND_CLASS(QuestContainerMC, "QuestContainerMC");
RT_BIND_CLASS(QuestContainersMC, "QuestContainersMC");

namespace {

using SM = StatusManager;

template <class T>
std::shared_ptr<T> child(const rt::DisplayObjectContainer& mc, const char* name) {
    return std::dynamic_pointer_cast<T>(mc.childByName(name));
}

// Slots count from 1. Slot 0 or one past the end yields a shared row of zeros, so callers can read
// its columns without a check; its quest number 0 makes setQuest hide the card. The result refers
// to the live row, not a copy.
const std::vector<int>& slotOf(int orderQuestNo) {
    static const std::vector<int> none(SM::ORDER_QUEST_ELEMENT_NUM_MAX, 0);
    const auto& v = Main::root().pro->statusManager.orderQuestVec;
    return orderQuestNo >= 1 && static_cast<std::size_t>(orderQuestNo) < v.size()
               ? v[static_cast<std::size_t>(orderQuestNo)]
               : none;
}

}  // namespace

// Codes 1 and 2 share the money icon. A code outside 1 to 15 gives an empty name, which setQuest
// takes as no icon.
std::string QuestContainerMC::hosyuIconOf(int code) {
    static const char* const icons[] = {"",
                                        "quest_hosyu_money",
                                        "quest_hosyu_money",
                                        "quest_hosyu_sinzyu",
                                        "quest_hosyu_uobitan2",
                                        "quest_hosyu_uobitan3",
                                        "quest_hosyu_heru2",
                                        "quest_hosyu_heru3",
                                        "quest_hosyu_esa2",
                                        "quest_hosyu_esa3",
                                        "quest_hosyu_loupe2",
                                        "quest_hosyu_loupe3",
                                        "quest_hosyu_UP_sutamina_2",
                                        "quest_hosyu_UP_turiun_2",
                                        "quest_hosyu_UP_takarabako_2",
                                        "quest_hosyu_UP_uri_2"};
    return code >= 1 && code <= 15 ? icons[code] : "";
}

// The held count is capped for display: 7 of 5 reads "5/5完了", while 2 of 5 reads "2/5進行中".
std::string QuestContainerMC::sinkouTextOf(int held, int quantity) {
    if (held >= quantity) return std::to_string(quantity) + "/" + std::to_string(quantity) + "完了";
    return std::to_string(held) + "/" + std::to_string(quantity) + "進行中";
}

// Gives the bar's horizontal scale from 0 to 1: 2 of 5 is 0.4. The first test also keeps a
// quantity of 0 out of the division and shows a full bar; a negative count shows an empty one.
double QuestContainerMC::sinkouScaleOf(int held, int quantity) {
    if (quantity <= 0 || held >= quantity) return 1;
    return std::max(0, held) / static_cast<double>(quantity);
}

// One picture number, looked up by character and field, serves as both head and body.
void QuestContainerMC::showClient(NpcMCBase& figure, int fieldNo, int characterNo) {
    const int n = Main::root().pro->dataTables.getFieldCharacterDataQuestCharaGuraNo(characterNo, fieldNo);
    figure.changeElement(n, n, figure.head, figure.body, -1, nullptr, NpcCharacter::NPC_MOBU);
}

// A missing core part stops construction with an exception, while parts such as the
// recommended-level text, the explanation clip and the progress bar's own children may be absent
// and are tested where they are used.
QuestContainerMC::QuestContainerMC() : rt::MovieClip("QuestContainerMC") {
    titleText = child<rt::TextField>(*this, "titleText");
    setumeiText = child<rt::TextField>(*this, "setumeiText");
    setumeiNumText = child<rt::TextField>(*this, "setumeiNumText");
    if (auto s = child<rt::DisplayObjectContainer>(*this, "suisyouMC"))
        suisyouText = child<rt::TextField>(*s, "suisyouText");
    mokuhyouElementDummy = child<rt::DisplayObjectContainer>(*this, "mokuhyouElementDummy");
    charaMC = child<NpcMCBase>(*this, "charaMC");
    hosyuIconMC = child<rt::DisplayObjectContainer>(*this, "hosyuIconMC");
    questSinkouBar = child<rt::DisplayObjectContainer>(*this, "questSinkouBar");
    questExplanationMC = child<rt::DisplayObjectContainer>(*this, "questExplanationMC");
    ukeruBtn = child<rt::DisplayObjectContainer>(*this, "ukeruBtn");
    clearBtn = child<rt::DisplayObjectContainer>(*this, "clearBtn");
    syousaiBtn = child<rt::DisplayObjectContainer>(*this, "syousaiBtn");
    if (!titleText || !ukeruBtn || !clearBtn || !syousaiBtn || !questSinkouBar || !hosyuIconMC || !charaMC)
        throw std::logic_error("QuestContainerMC: the card lacks a part");
    sinkouText = child<rt::TextField>(*questSinkouBar, "sinkouText");
    blueBar = questSinkouBar->childByName("blueBar");
    auto& buttons = *Main::root().buttonManager;
    for (auto [b, bit, scale] : {std::tuple{ukeruBtn, BTN_UKERU, 0.9}, std::tuple{clearBtn, BTN_CLEAR, 0.9},
                                 std::tuple{syousaiBtn, BTN_SYOUSAI, 1.0}}) {
        // A plain copy for the lambda, because structured bindings cannot be captured before
        // C++20.
        const int latched = bit;
        buttons.addEventListenerDownUp(
            b.get(), alive_.wrap([this, latched](rt::MouseEvent&) { buttonFlg |= latched; }), scale);
    }
}

// Can be called again to refill the card. The quest number must be set before setPicture and
// showParts, and the quantity before showParts, since they read the members set here.
void QuestContainerMC::setQuest(int orderQuestNoTemp) {
    orderQuestNo = orderQuestNoTemp;
    const StatusManager& sm = Main::root().pro->statusManager;
    // While the quest tutorial is in this state only card 1 is shown; the others return before
    // reading their slot, so their remaining members keep their earlier values.
    if (sm.questTutorialFlg == SM::STAT_QUEST_TUT_HASSEICHU && orderQuestNo != 1) {
        setVisible(false);
        return;
    }
    Tables& t = Main::root().pro->dataTables;
    const auto& slot = slotOf(orderQuestNo);
    questStats = slot[0];
    questNo = slot[1];
    // A slot no quest could be drawn into shows no card.
    setVisible(questNo > 0);
    mokuhyouNum = slot[4];
    if (suisyouText) suisyouText->setText("Lv." + std::to_string(slot[8]));
    titleText->setText(t.getQuestDataTitle(questNo));
    setPicture();
    showClient(*charaMC, slot[5], slot[6]);
    showParts();
    // Emptied first so that a second setQuest does not stack icons.
    hosyuIconMC->removeChildren();
    const std::string icon = hosyuIconOf(slot[9]);
    if (!icon.empty()) hosyuIconMC->addChild(rt::Library::current().create(icon));
}

// A fish number above 0 in the slot makes the target a fish; otherwise the quest's item category
// picks both the name table and the picture source. An unknown category leaves the name blank and
// the holder empty.
void QuestContainerMC::setPicture() {
    Main& root = Main::root();
    Tables& t = root.pro->dataTables;
    const auto& slot = slotOf(orderQuestNo);
    Tutility::_stopAllMovieClips(*mokuhyouElementDummy);
    mokuhyouElementDummy->removeChildren();
    std::shared_ptr<rt::BitmapData> picture;
    double scale = 1;
    if (slot[2] > 0) {
        setumeiText->setHtmlText(t.getFishDataName(slot[2]));
        picture = root.bitmapDataMaster->getFishIcon(t.getFishDataFishKey(slot[2]));
    } else {
        const auto [category, no] = Main::root().pro->statusManager.getQuestWatasumono(questNo);
        auto& bmp = *root.bitmapDataMaster;
        switch (category) {
            case 1:
                setumeiText->setHtmlText(t.getItem1DataItemName(no));
                picture = bmp.getItemBenriBmp(no);
                break;
            case 2:
                setumeiText->setHtmlText(t.getItem2DataItemName(no));
                picture = bmp.getItemBattleBmp(no);
                break;
            case 3:
                setumeiText->setHtmlText(t.getItem3DataItemName(no));
                picture = bmp.getItemKaihukuBmp(no);
                break;
            case 4:
                setumeiText->setHtmlText(t.getItem4DataItemName(no));
                picture = bmp.getItemTakaramonoBmp(no);
                break;
            default:
                setumeiText->setHtmlText("");
                break;
        }
        // Item pictures are drawn at 0.7 of their size, fish icons at full size.
        scale = 0.7;
    }
    setumeiNumText->setHtmlText("×" + std::to_string(slot[4]));
    // Without a picture the name and quantity already set still stand.
    if (!picture) return;
    auto pic = std::make_shared<rt::Bitmap>(picture);
    pic->setScaleX(scale);
    pic->setScaleY(scale);
    // Centres the scaled picture on the holder's origin: 100 wide at 0.7 is placed at x -35 and
    // reaches to 35.
    pic->setX(-picture->width() * scale / 2.0);
    pic->setY(-picture->height() * scale / 2.0);
    mokuhyouElementDummy->addChild(pic);
}

// Exactly one of the three groups shows: accept button, progress bar, or explanation with clear
// button. A state outside them leaves the parts as they were.
void QuestContainerMC::showParts() {
    const bool offered = questStats == SM::QUEST_STAT_IRAIMAE;
    const bool going = questStats == SM::QUEST_STAT_SINKOU;
    const bool done = questStats == SM::QUEST_STAT_TASSEIMAE || questStats == SM::QUEST_STAT_HOUSYU;
    if (!offered && !going && !done) return;
    ukeruBtn->setVisible(offered);
    questSinkouBar->setVisible(going);
    if (questExplanationMC) questExplanationMC->setVisible(done);
    clearBtn->setVisible(done);
    if (going) sinkouCheck();
}

// Changes only the card's own copy of the state; call it through QuestContainersMC::questStart so
// that the saved state changes too.
void QuestContainerMC::questStart() {
    questStats = SM::QUEST_STAT_SINKOU;
    showParts();
}

// Counts what the player holds now: fish for a catching quest, items for an errand, and 0 for
// another kind. It only updates the display; reaching the quantity does not change questStats
// here.
void QuestContainerMC::sinkouCheck() {
    Main& root = Main::root();
    const StatusManager& sm = root.pro->statusManager;
    Tables& t = root.pro->dataTables;
    const auto& slot = slotOf(orderQuestNo);
    const std::string kind = t.getQuestDataQuestSyubetu(questNo);
    currentNum = 0;
    if (kind == SM::QUEST_SYUBETU_SAKANA) {
        currentNum = sm.cntIkesuFishNum(slot[2]);
    } else if (kind == SM::QUEST_SYUBETU_OTUKAI) {
        const auto [category, no] = Main::root().pro->statusManager.getQuestWatasumono(questNo);
        currentNum = sm.getItemNum(category, no);
    }
    if (sinkouText) sinkouText->setText(sinkouTextOf(currentNum, mokuhyouNum));
    if (blueBar) blueBar->setScaleX(sinkouScaleOf(currentNum, mokuhyouNum));
}

// Liveness ends first, so the wrapped button handlers no longer run on a card whose children are
// being removed.
void QuestContainerMC::_delete() {
    alive_.end();
    Tutility::_stopAllMovieClips(*this);
    removeChildren();
}

// All three cards are checked before the first one is filled, so a missing card throws before any
// setQuest call. Index 0 of the array stays empty to let the index match the slot number.
QuestContainersMC::QuestContainersMC() : rt::MovieClip("QuestContainersMC") {
    for (int k = 1; k <= 3; ++k)
        questConteinerVec[static_cast<std::size_t>(k)] =
            std::dynamic_pointer_cast<QuestContainerMC>(childByName("container" + std::to_string(k)));
    for (int k = 1; k <= 3; ++k)
        if (!questConteinerVec[static_cast<std::size_t>(k)])
            throw std::logic_error("QuestContainersMC: no card container" + std::to_string(k));
    tutYajirushiMC = std::dynamic_pointer_cast<rt::MovieClip>(childByName("tutYajirushiMC"));
    for (int k = 1; k <= 3; ++k) questConteinerVec[static_cast<std::size_t>(k)]->setQuest(k);
    if (tutYajirushiMC) {
        tutYajirushiMC->stop();
        tutYajirushiMC->setVisible(false);
        tutYajirushiMC->setMouseEnabled(false);
        tutYajirushiMC->setMouseChildren(false);
    }
}

// The saved state changes before the card. A number outside 1 to 3 does nothing.
void QuestContainersMC::questStart(int orderQuestNo) {
    if (orderQuestNo < 1 || orderQuestNo > 3) return;
    Main::root().pro->statusManager.changeQuestStat(orderQuestNo, SM::QUEST_STAT_SINKOU);
    questConteinerVec[static_cast<std::size_t>(orderQuestNo)]->questStart();
}

void QuestContainersMC::startTutrial() {
    if (!tutYajirushiMC) return;
    tutYajirushiMC->setVisible(true);
    tutYajirushiMC->play();
}

void QuestContainersMC::endTutrial() {
    if (!tutYajirushiMC) return;
    tutYajirushiMC->stop();
    tutYajirushiMC->setVisible(false);
}

// Drops the card pointers after tearing them down, so a second call finds nothing to delete;
// questStart must not follow, as it uses them.
void QuestContainersMC::_delete() {
    for (auto& c : questConteinerVec)
        if (c) c->_delete();
    questConteinerVec = {};
}
