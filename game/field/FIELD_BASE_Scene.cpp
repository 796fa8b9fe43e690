// What FIELD_BASE answers the scene of play beyond its step: the hunt,
// the fish list and the diver's place.
#include "Main.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "field/FIELD_BASE.h"
#include "field/FieldScene.h"
#include "lib/StatusManager.h"
#include "mc/EnemyMC.h"

namespace {
using SM = StatusManager;
// Gate numbers start at 1. Everything outside 1 to size - 1 gives null, which lets the accessors
// below answer with a neutral value instead of checking the range themselves.
BuildingMCBase* gateAt(const std::vector<std::shared_ptr<BuildingMCBase>>& gates, int n) {
    return n >= 1 && static_cast<std::size_t>(n) < gates.size() ? gates[static_cast<std::size_t>(n)].get()
                                                                : nullptr;
}
}  // namespace

// The flag tells the scene which hunt to start, so it is handed over before it is cleared; the
// other order would pass 0.
void FIELD_BASE::huntStart() {
    if (mainScene) mainScene->battleStart(enemyStanbyFlg);
    enemyStanbyFlg = 0;
}

// Story keys are not rows: getEventNoIndex translates the key first, because setStoryEvent works
// on a row.
void FIELD_BASE::tutBattleKameHelpStart() {
    // The turtle rescue: story key 4 started, then its battle.
    statusManager.setStoryEvent(statusManager.getEventNoIndex(4), SM::EVENT_STAT_KAISHI);
    if (mainScene) mainScene->helpKameCallBack();
    if (guideYajirushiMC) guideYajirushiMC->toEnabledGuide(false);
    standByOpFishIdx = 0;
}

void FIELD_BASE::tutBattleTosenboStart() {
    // The fish before the pipe: story key 6 started, the pad let go, its battle, the pins away.
    statusManager.setStoryEvent(statusManager.getEventNoIndex(6), SM::EVENT_STAT_KAISHI);
    if (mainScene) {
        mainScene->latchTouchReleased();
        mainScene->dokanSakanaCallBack();
        mainScene->hideMokutekiPins();
    }
    if (guideYajirushiMC) guideYajirushiMC->toEnabledGuide(false);
    standByOpFishIdx = 0;
}

// Here index 0 is a valid entry, unlike in the character and gate lists. The result 0 covers both
// a bad index and an entry that is not an EnemyMC.
int FIELD_BASE::enemyNoAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= enemyVec.size()) return 0;
    const auto* fish = dynamic_cast<const EnemyMC*>(enemyVec[static_cast<std::size_t>(index)].get());
    return fish ? fish->enemyNo : 0;
}

// Without a diver the answer is 0, which a caller cannot tell from a real position at 0.
double FIELD_BASE::playerX() const {
    return playerMC ? playerMC->x() : 0;
}
double FIELD_BASE::playerY() const {
    return playerMC ? playerMC->y() : 0;
}
// Null when there is no mark or it is not a MovieClip.
rt::MovieClip* FIELD_BASE::encountMark() const {
    return dynamic_cast<rt::MovieClip*>(encountMarkMC);
}

rt::DisplayObject* FIELD_BASE::gateFigure(int n) const {
    return gateAt(gateVec, n);
}
int FIELD_BASE::gateNoOf(int n) const {
    const auto* g = gateAt(gateVec, n);
    return g ? g->gateNo : 0;
}
bool FIELD_BASE::gateIwaFlg(int n) const {
    const auto* g = gateAt(gateVec, n);
    return g && g->gateIwaFlg;
}
void FIELD_BASE::gateSetUnLock(int n) {
    if (auto* g = gateAt(gateVec, n)) g->setUnLock();
}
void FIELD_BASE::hideCheckDisp() {
    hideCheckMark();
}
// Hands out shared ownership, so the figure outlives its removal from the list while a caller
// holds it; characterAt gives only a bare pointer.
std::shared_ptr<rt::DisplayObject> FIELD_BASE::characterFigure(int n) const {
    return n >= 1 && static_cast<std::size_t>(n) < characterVec.size()
               ? characterVec[static_cast<std::size_t>(n)]
               : nullptr;
}

void FIELD_BASE::loseBoss(int bossNo, int hpLeft) {
    Tables& tables = pro.dataTables;
    statusManager.setBossStat(bossNo, SM::BOSS_STAT_REVENGE_STANBY);
    // The remaining life is kept only for bosses whose table row has 1 here; for the others hpLeft
    // is not used.
    if (tables.getBattleEventDataDamageKeizoku(bossNo) == 1) statusManager.setBossLife(bossNo, hpLeft);
    // The fixed fish lose without any words, so their cases leave before the conversation.
    switch (bossNo) {
        case SM::BOSS_KOTEI_FISH_1:
        case SM::BOSS_KOTEI_FISH_2:
        case SM::BOSS_KOTEI_FISH_3:
        case SM::BOSS_KOTEI_FISH_4:
        case SM::BOSS_KOTEI_FISH_MAGURO:
            return;
        default:
            // The defeat's words end the conversation and nothing else: no story event moves on.
            if (mainScene) mainScene->kaiwaStartStoryEnd(tables.getBattleEventDataMake(bossNo), {});
    }
}

// The state that counts as won depends on the boss: the first three fixed fish must have reached
// BOSS_STAT_END, while others count as won only in BOSS_STAT_VICTORY_MAE, so their answer turns
// false again once that state has passed. Boss 0 is never a win.
bool FIELD_BASE::checkWinBossBattle(int bossNo) {
    const auto& st = statusManager.bossStatVec;
    // A number outside the list reads as state 0 instead of reaching past the end.
    const int state = bossNo >= 0 && static_cast<std::size_t>(bossNo) < st.size()
                          ? st[static_cast<std::size_t>(bossNo)]
                          : 0;
    if (bossNo >= SM::BOSS_KOTEI_FISH_1 && bossNo <= SM::BOSS_KOTEI_FISH_3) return state == SM::BOSS_STAT_END;
    return bossNo != 0 && state == SM::BOSS_STAT_VICTORY_MAE;
}
