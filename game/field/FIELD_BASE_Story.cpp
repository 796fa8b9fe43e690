// What FIELD_BASE gives the story: the figures that conversations stage, and what it does when
// the result of a won boss battle is closed: the three fixed fish of the third layer close the
// battle and count themselves in a conversation, every other boss hands over to the victory fade
// of the scene of play.
#include <memory>
#include <string>

#include "Main.h"
#include "engine/core/Log.h"
#include "field/FIELD_BASE.h"
#include "field/FieldScene.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"

namespace {

bool fixedFish(int bossNo) {
    return bossNo >= 5 && bossNo <= 7;
}

}  // namespace

std::shared_ptr<rt::DisplayObject> FIELD_BASE::playerFigure() const {
    return playerMC ? playerMC->shared_from_this() : nullptr;
}
std::shared_ptr<rt::DisplayObject> FIELD_BASE::friendFigure() const {
    return friendMC ? friendMC->shared_from_this() : nullptr;
}
std::shared_ptr<rt::DisplayObject> FIELD_BASE::characterFigure(int n) const {
    if (n < 1 || static_cast<std::size_t>(n) >= characterVec.size()) return nullptr;
    return characterVec[static_cast<std::size_t>(n)];
}

bool FIELD_BASE::checkWinBossBattle(int bossNo) {
    const auto& bosses = statusManager.bossStatVec;
    if (bossNo < 1 || static_cast<std::size_t>(bossNo) >= bosses.size()) return false;
    const int stat = bosses[static_cast<std::size_t>(bossNo)];
    return fixedFish(bossNo) ? stat == StatusManager::BOSS_STAT_END
                             : stat == StatusManager::BOSS_STAT_VICTORY_MAE;
}

void FIELD_BASE::winBossStart(int bossNo) {
    if (!mainScene) return;
    main.soundMaster->playSE("SE_BUTTON");
    if (!fixedFish(bossNo)) {
        mainScene->bossWinFadeStart(bossNo);
        return;
    }
    mainScene->closeWonBattle();
    int won = 0;
    for (std::size_t i = 0; i < 3 && i < statusManager.eventWinFishVec.size(); ++i)
        if (statusManager.eventWinFishVec[i] == 1) ++won;
    // With all three won the field starts the story of the three fish itself.
    if (won == 1 || won == 2) mainScene->kaiwaStartStoryEnd(won == 1 ? 3013 : 3014, {});
}
