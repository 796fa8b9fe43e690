/*
 * Presents one settled prize and passes a power-up on to the scene. startPop stores the code, its
 * origin and the quest slot before setElement reads them; setElement picks a layout, fills it from
 * the reward table and places the icon. powerUpSyori later works from the same stored values.
 * quePowUpFlg says how to read the code: 0 for a roulette prize, 1 for a quest's power-up.
 */
#include "Pop/RouletteHoshuGetPop.h"

#include "Main.h"
#include "Pop/RewardScene.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/RouletteMC.h"

RT_BIND_CLASS(RouletteHoshuGetPop, "RouletteHoshuGetPop");

namespace {

std::string firstBreak(std::string s) {
    if (auto at = s.find('@'); at != std::string::npos) s.replace(at, 1, "<br>");
    return s;
}

}  // namespace

// Quest power-up codes 12 to 15 are shifted onto the roulette's power-up rows, keeping their
// offset: 14 lands two rows after the first. Other codes already are row numbers.
int RouletteHoshuGetPop::hosyuRowOf(int code) {
    if (code >= StatusManager::QUE_HOSHU_POWUP_SUTAMINA && code <= StatusManager::QUE_HOSHU_POWUP_SELL)
        return code - StatusManager::QUE_HOSHU_POWUP_SUTAMINA + StatusManager::QUE_ROULETTE_POWUP_SUTAMINA;
    return code;
}

std::string RouletteHoshuGetPop::iconOf(int code, int quePowUpFlg) {
    if (quePowUpFlg == 1) {
        static const char* const quest[] = {"quest_hosyu_UP_sutamina_2", "quest_hosyu_UP_turiun_2",
                                            "quest_hosyu_UP_takarabako_2", "quest_hosyu_UP_uri_2"};
        // Kinds count from 1, so kind 3 reads quest[2]. Kind 0 gives an empty name, which
        // setElement takes as "no icon".
        const int k = StatusManager::powerUpKindOf(code);
        return k >= 1 ? quest[k - 1] : "";
    }
    return RouletteMC::iconOf(code);
}

// The reward rows describe the 5-minute version. Only the first 5 changes, so "5, 15" becomes "2,
// 15".
std::string RouletteHoshuGetPop::twoMinuteForm(std::string text) {
    if (auto at = text.find('5'); at != std::string::npos) text[at] = '2';
    return text;
}

RouletteHoshuGetPop::RouletteHoshuGetPop() : BasePop("RouletteHoshuGetPop") {
    getBtn = mcChild<rt::DisplayObjectContainer>("getBtn");
    yametokuBtn = mcChild<rt::DisplayObjectContainer>("yametokuBtn");
    hosyuIconMC = mcChild<rt::DisplayObjectContainer>("hosyuIconMC");
    elementAMC = mcChild<rt::MovieClip>("elementAMC");
    elementBMC = mcChild<rt::MovieClip>("elementBMC");
    elementCMC = mcChild<rt::MovieClip>("elementCMC");
    yametokuBtn->setVisible(false);
    registButton("getBtn", 0.9, BTN_GET);
    registButton("yametokuBtn", 0.9, BTN_YAMETOKU);
}

std::shared_ptr<rt::TextField> RouletteHoshuGetPop::text(const std::shared_ptr<rt::MovieClip>& element,
                                                         const char* name) const {
    return std::dynamic_pointer_cast<rt::TextField>(element->childByName(name));
}

void RouletteHoshuGetPop::startPop(RewardScene* scene, int kakuteiNoTemp, int quePowUpFlgTemp,
                                   int questSlotTemp) {
    scene_ = scene;
    kakuteiNo = kakuteiNoTemp;
    quePowUpFlg = quePowUpFlgTemp;
    questSlot = questSlotTemp;
    BasePop::startPop();
    Main::root().soundMaster->playSE("SE_itemget");
    setElement();
}

void RouletteHoshuGetPop::setElement() {
    Tables& t = Main::root().pro->dataTables;
    hosyuIconMC->removeChildren();
    const int row = hosyuRowOf(kakuteiNo);
    const bool powerUp = StatusManager::powerUpKindOf(kakuteiNo) > 0;
    const bool pearl = quePowUpFlg == 0 && kakuteiNo == StatusManager::QUE_ROULETTE_SINZYU;
    // A pearl prize uses A, a power-up C and everything else B; shown below must follow the same
    // choice.
    elementAMC->setVisible(pearl);
    elementBMC->setVisible(!pearl && !powerUp);
    elementCMC->setVisible(powerUp);
    const auto& shown = pearl ? elementAMC : powerUp ? elementCMC : elementBMC;
    text(shown, "nameText")->setText(t.getQuestHosyuDataTitle(row));
    if (pearl) {
        text(shown, "numText")->setText("×10");
    } else {
        auto setumei = text(shown, "setumeiText");
        setumei->setHtmlText(firstBreak(t.getQuestHosyuDataNaiyou(row)));
        // Edited on the text read back from the field, after the markup was applied, so no literal
        // <br> is written by setText.
        if (quePowUpFlg == 1) setumei->setText(twoMinuteForm(setumei->text()));
    }
    if (quePowUpFlg == 1) {
        yametokuBtn->setVisible(true);
        text(elementCMC, "useTimingText")->setText("※受け取るとすぐに使用されます");
        getBtn->setX(GET_BTN_QUEST_X);
    }
    const std::string symbol = iconOf(kakuteiNo, quePowUpFlg);
    if (symbol.empty()) return;
    auto icon = rt::Library::current().create(symbol);
    icon->setX(-icon->width() / 2);
    icon->setY(-icon->height() / 2);
    hosyuIconMC->addChild(icon);
}

// Returns 0 when the prize is no power-up, otherwise 1. For a roulette prize a code below the
// first power-up row also counts as none, even if powerUpKindOf gives it a kind. The quest slot is
// passed on for quest rewards only.
int RouletteHoshuGetPop::powerUpSyori() {
    if (StatusManager::powerUpKindOf(kakuteiNo) == 0) return 0;
    if (quePowUpFlg == 0 && kakuteiNo < StatusManager::QUE_ROULETTE_POWUP_SUTAMINA) return 0;
    if (scene_) scene_->powerUpStart(kakuteiNo, quePowUpFlg == 1 ? questSlot : 0);
    return 1;
}

void RouletteHoshuGetPop::_delete() {
    // The scene is borrowed, not owned; once cleared, powerUpSyori no longer calls it.
    scene_ = nullptr;
    BasePop::_delete();
}
