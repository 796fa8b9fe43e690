// What FIELD_BASE does when the result of a won boss battle is closed: the three fixed fish of the
// third layer close the battle and count themselves in a conversation, every other boss hands over
// to the victory fade of the scene of play. The victory scene itself is staged here from the
// boss's battle-event row, for the fade's middle and for a build while the victory is pending.
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "Main.h"
#include "Tables.h"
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

namespace {

// Facing codes of the battle-event table: 1 up, 2 right, 3 front, 4 left; others keep the facing.
template <class Figure>
void faceBy(Figure* figure, int code) {
    if (!figure) return;
    switch (code) {
        case 1:
            figure->changeVectorUe();
            break;
        case 2:
            figure->changeVectorRight();
            break;
        case 3:
            figure->changeVectorTaiki();
            break;
        case 4:
            figure->changeVectorLeft();
            break;
        default:
            break;
    }
}

}  // namespace

void FIELD_BASE::victoryMaeSetUp(int bossNo) {
    Tables& t = pro.dataTables;
    const double px = t.getBattleEventDataWinPlayerX(bossNo), py = t.getBattleEventDataWinPlayerY(bossNo);
    setWarpPosSitei(t.getBattleEventDataWinFieldX(bossNo) + t.getBattleEventDataWinZurashiX(bossNo),
                    t.getBattleEventDataWinFieldY(bossNo) + t.getBattleEventDataWinZurashiY(bossNo), px, py,
                    px, py, t.getBattleEventDataWinKameX(bossNo), t.getBattleEventDataWinKameY(bossNo));
    dispControl(true);
    faceBy(player, t.getBattleEventDataWinHoukou(bossNo));
    faceBy(companion, t.getBattleEventDataWinMoveNpc1(bossNo));
    const std::array<int, 4> facings{
        t.getBattleEventDataWinMoveNpc2(bossNo), t.getBattleEventDataWinMoveNpc3(bossNo),
        t.getBattleEventDataWinMoveNpc4(bossNo), t.getBattleEventDataWinMoveNpc5(bossNo)};
    std::stringstream list(t.getBattleEventDataWinSetAnime(bossNo));
    std::string item;
    // The facings stop at the first empty one; a listed number with no character is passed over.
    for (int code : facings) {
        if (code == 0 || !std::getline(list, item, ',')) break;
        faceBy(dynamic_cast<FieldCharacter*>(characterFigure(std::atoi(item.c_str())).get()), code);
    }
    friendStop(true);
}
