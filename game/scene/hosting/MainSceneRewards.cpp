/*
 * Turns what the reward dialogs and the quest board ask for into calls on the scene, its field and
 * the player's status. Work on the field begins with a cast to `FIELD_BASE` and is given up when
 * the field is of another kind. A quest's hand-over joins the two sides: the status is changed
 * first, then the clear screen opens and the field's quest targets are worked out again.
 */
#include "scene/hosting/MainSceneRewards.h"

#include <string>

#include "common/MyUtil.h"
#include "engine/core/Log.h"
#include "field/FIELD_BASE.h"
#include "scene/MainScene.h"
#include "scene/MainSceneBits.h"
#include "system/Ad/AdManager.h"

namespace {

using scenebits::setText;
using scenebits::status;

using SM = StatusManager;

}  // namespace

void MainSceneRewards::questHousyuGetStart(int kakuteiNo, int quePowUpFlg) {
    scene_.questHousyuGetStart(kakuteiNo, 1, quePowUpFlg);
}

void MainSceneRewards::powerUpStart(int code, int questSlot) {
    const int kind = SM::powerUpKindOf(code);
    // Kind 0 means the code is no power-up: no show is played and the status stays as it was.
    if (kind == 0) return;
    // Whole minutes only, the rest is dropped: 90 seconds give 1.
    const int minute = SM::powerUpSecondsOf(code) / 60;
    // The timer and, for a quest reward, the slot's new quest are written together at the end.
    scene_.powerUpStart(kind, minute, [code, questSlot] { status().powerUpEndSyori(code, questSlot); });
}

void MainSceneRewards::reopenPendingPrize() {
    const int code = status().roulettePowUpPending;
    // The test relies on the order of the constants, so a further roulette power-up has to lie
    // between these two.
    if (code >= SM::QUE_ROULETTE_POWUP_SUTAMINA && code <= SM::QUE_ROULETTE_POWUP_SELL)
        scene_.questHousyuGetStart(code, 1, 0);
}

bool MainSceneRewards::openGoldChest(int takarabakoNo) {
    auto* field = dynamic_cast<FIELD_BASE*>(scene_.fieldMC.get());
    if (!field) return false;
    // A negative flag turns into a huge number here and fails the range test, as does 0, since the
    // chests count from 1.
    const auto n = static_cast<std::size_t>(field->takarabakoGoldFlg);
    if (n < 1 || n >= field->takarabakoGoldVec.size()) return false;
    auto* chest = dynamic_cast<FieldChest*>(field->takarabakoGoldVec[n].get());
    // The chest in reach may no longer be the one that was paid for, so its number is compared
    // before anything opens.
    if (!chest || chest->disabled() || chest->takarabakoNo() != takarabakoNo) return false;
    chest->openStart();
    scene_.tapEnabledFlg = 1;
    scene_.headerMC->setVisible(false);
    scene_.footerMC->setVisible(false);
    return true;
}

void MainSceneRewards::refreshBonusSpot(bool pearl, int bonusNo) {
    auto* field = dynamic_cast<FIELD_BASE*>(scene_.fieldMC.get());
    if (!field) return;
    for (const auto& node : pearl ? field->teikiBonusPearlVec : field->teikiBonusMoneyVec)
        if (auto* spot = dynamic_cast<FieldBonusSpot*>(node.get()); spot && spot->bonusNo() == bonusNo)
            spot->updateDisp();
}

void MainSceneRewards::questSyousaiStart(int orderQuestNo) {
    scene_.questSyousaiStart(orderQuestNo);
}

void MainSceneRewards::questPowerUpReceiptStart(int code) {
    scene_.questHousyuGetStart(code, 1, 1);
}

void MainSceneRewards::questRouletteStart() {
    scene_.questRouletteStart();
}

void MainSceneRewards::questKaiwaStartStory(int kaiwaId, std::function<void()> end) {
    scene_.kaiwaStartStory(kaiwaId, std::move(end));
}

void MainSceneRewards::questMokutekitiSyori() {
    auto* field = dynamic_cast<FIELD_BASE*>(scene_.fieldMC.get());
    if (field) field->questMokutekitiSyori();
}

void MainSceneRewards::questHudCurrency() {
    const StatusManager& sm = status();
    setText(scene_.moneyText, MyUtil::numberFormat(sm.money));
    // The pearls are written as plain digits.
    setText(scene_.daiyaText, std::to_string(static_cast<long long>(sm.pearl)));
}

bool MainSceneRewards::videoAdPlaying() const {
    return Main::root().adManager->isPlayingVideoAd();
}

void MainSceneRewards::questHandedOver(int orderQuestNo) {
    StatusManager& sm = status();
    if (orderQuestNo < 1 || orderQuestNo > SM::ORDER_QUEST_NUM_MAX) {
        rt::Log::warning("MainScene: a hand-over names quest slot " + std::to_string(orderQuestNo) +
                         "; ignored");
        return;
    }
    // The slot is cleared before the screen and the field's targets are dealt with, so both work
    // from the new status.
    sm.questClearSyori(orderQuestNo);
    scene_.questClearStart(orderQuestNo, 0);
    questMokutekitiSyori();
}
