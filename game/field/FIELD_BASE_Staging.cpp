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
using SM = StatusManager;

// The story event of the three fixed fish, whose objective pins stand on them.
constexpr int KEY_TARGET_FISH = 45;

bool fixedFish(int bossNo) {
    return bossNo >= 5 && bossNo <= 7;
}

}  // namespace

void FIELD_BASE::winBossStart(int bossNo) {
    if (!mainScene) return;
    main.soundMaster->playSE("SE_BUTTON");
    if (!fixedFish(bossNo)) {
        mainScene->bossWinFadeStart(bossNo);
        // The pirates' fish leaves the layer before the victory scene: its shadow goes, and on
        // layers 2 and 3 it is put out of the way of the scene.
        struct Shadow {
            int boss, character;
            bool moves;
            double x, y;
        };
        static constexpr Shadow shadows[] = {{StatusManager::BOSS_KAIZOKU_2, 57, true, 9872.5, 2189.1},
                                             {StatusManager::BOSS_KAIZOKU_3, 35, true, 390, 840.8},
                                             {StatusManager::BOSS_KAIZOKU_4, 3, false, 0, 0}};
        for (const Shadow& s : shadows) {
            if (s.boss != bossNo) continue;
            auto* fish = characterAt(s.character);
            if (auto* hidden = dynamic_cast<StoryHidden*>(fish)) hidden->nonDisp(true);
            if (fish && s.moves) {
                fish->setX(s.x);
                fish->setY(s.y);
            }
        }
        return;
    }
    mainScene->closeWonBattle();
    int won = 0;
    for (std::size_t i = 0; i < 3 && i < statusManager.eventWinFishVec.size(); ++i)
        if (statusManager.eventWinFishVec[i] == 1) ++won;
    // With all three won the field starts the story of the three fish itself.
    if (won == 1 || won == 2)
        mainScene->kaiwaStartStoryEnd(won == 1 ? 3013 : 3014,
                                      liveness_.wrap([this] { wakameRefreshFunction(); }));
}

void FIELD_BASE::wakameRefreshFunction() {
    if (mainScene) mainScene->checkMokutekiPinFish(KEY_TARGET_FISH);
}

void FIELD_BASE::victoryMaeSetUp(int bossNo) {
    Tables& t = pro.dataTables;
    const double px = t.getBattleEventDataWinPlayerX(bossNo), py = t.getBattleEventDataWinPlayerY(bossNo);
    setWarpPosSitei(t.getBattleEventDataWinFieldX(bossNo) + t.getBattleEventDataWinZurashiX(bossNo),
                    t.getBattleEventDataWinFieldY(bossNo) + t.getBattleEventDataWinZurashiY(bossNo), px, py,
                    px, py, t.getBattleEventDataWinKameX(bossNo), t.getBattleEventDataWinKameY(bossNo));
    dispControl(true);
    faceByCode(player, t.getBattleEventDataWinHoukou(bossNo));
    faceByCode(companion, t.getBattleEventDataWinMoveNpc1(bossNo));
    const std::array<int, 4> facings{
        t.getBattleEventDataWinMoveNpc2(bossNo), t.getBattleEventDataWinMoveNpc3(bossNo),
        t.getBattleEventDataWinMoveNpc4(bossNo), t.getBattleEventDataWinMoveNpc5(bossNo)};
    std::stringstream list(t.getBattleEventDataWinSetAnime(bossNo));
    std::string item;
    // The facings stop at the first empty one; a listed number with no character is passed over.
    for (int code : facings) {
        if (code == 0 || !std::getline(list, item, ',')) break;
        faceByCode(dynamic_cast<FieldCharacter*>(characterFigure(std::atoi(item.c_str())).get()), code);
    }
    friendStop(true);
}

bool FIELD_BASE::VictoryMaeSetUp(int bossNo) {
    victoryMaeSetUp(bossNo);
    Tables& t = pro.dataTables;
    const int key = t.getBattleEventDataHasseiEventNo(bossNo);
    const int row = key > 0 ? statusManager.getEventNoIndex(key) : SM::BLANK_NO;
    if (row == SM::BLANK_NO || t.getEventDataKey(row) != key) {
        rt::Log::warning("FIELD_BASE: boss " + std::to_string(bossNo) + " names event " +
                         std::to_string(key) + ", which no row has; its scene waits");
        return false;
    }
    if (mainScene) mainScene->startStorySyori(row);
    return true;
}
