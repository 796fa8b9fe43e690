// What FIELD_BASE does when the result of a won boss battle is closed: the three fixed fish of the
// third layer close the battle and count themselves in a conversation, every other boss hands over
// to the victory fade of the scene of play.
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
