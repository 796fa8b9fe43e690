// What the seabed layers do on each arrival by the story's state: the first arrival's scene,
// the return after a shrine's lord, a boss victory that was interrupted, the statue's cloth, the
// fish silhouettes and the one record of where the layer's people stand; and layer 2's riddle fish.
#include <string>

#include "Main.h"
#include "Tables.h"
#include "check/CheckObjects.h"
#include "engine/core/Log.h"
#include "field/FieldFigures.h"
#include "field/FieldLayer.h"
#include "field/FieldScene.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "npc/NpcCharacter.h"

namespace {
using SM = StatusManager;
// The FieldCharacterData rows the position record walks.
constexpr int CHARACTER_ROWS = 363;
constexpr int ITEM_CLOTH_RED = 21;    // ITEM_TAKARAMONO_IMOUTO_2
constexpr int ITEM_CLOTH_GREEN = 22;  // ITEM_TAKARAMONO_IMOUTO_3
constexpr int ITEM_CLOTH_4 = 23;      // ITEM_TAKARAMONO_IMOUTO_4, the fourth statue's
constexpr int KEY_TAKARAMONO_BACK = 110;
}  // namespace

void FieldLayer::arrive() {
    switch (fieldNo) {
        case SM::FIELD_KAITEI_02:
            arriveLayer2();
            break;
        case SM::FIELD_KAITEI_03:
            arriveLayer3();
            break;
        case SM::FIELD_KAITEI_04:
            arriveLayer4();
            break;
        case SM::FIELD_KAITEI_05:
            arriveLayer5();
            break;
        default:
            break;
    }
    const int layer = layerOf(fieldNo);
    if (layer >= 2) recordPositions();
    // After the record: the fallen villager lies where he fell, the record keeps where he stood.
    if (fieldNo == SM::FIELD_KAITEI_03 && eventEnded(KEY_GOMI_KAIGAN)) {
        if (auto* villager = dynamic_cast<NpcCharacter*>(characterAt(24))) {
            villager->taoreStartRight();
            villager->nonHurimuki(true);
        }
    }
    // After the lost battle against the fish god the hunter keeps no harpoon.
    if (fieldNo == SM::FIELD_KAITEI_05 && eventEnded(KEY_UOGAMI_LOSE)) {
        if (auto* hunter = dynamic_cast<rt::DisplayObjectContainer*>(characterAt(9)))
            if (auto mori = hunter->getChildByName("mori")) mori->setAlpha(0);
    }
}

int FieldLayer::fieldTriggerRow() const {
    Tables& tables = pro.dataTables;
    const int row = statusManager.getCurrentEventHassei();
    if (row == SM::BLANK_NO || tables.getEventDataNextEventKidouStatus(row) != "field" ||
        tables.getEventDataNextEventKidouStatusFieldNo(row) != fieldNo)
        return 0;
    return row;
}

void FieldLayer::placeFirst(const Position& p, double friendX, double friendY) {
    friendStop(true);
    setWarpPosSitei(p[0], p[1], p[2], p[3], p[4], p[5], friendX, friendY);
    faceByCode(player, FACE_FRONT);
    faceByCode(companion, FACE_FRONT);
}

void FieldLayer::arriveLayer2() {
    Tables& tables = pro.dataTables;
    // 1. The first arrival: the waiting event is the layer's introduction.
    const int row = statusManager.getCurrentEventHassei();
    if (row != SM::BLANK_NO && tables.getEventDataNextEventKidouStatus(row) == "field" &&
        tables.getEventDataNextEventKidouStatusFieldNo(row) == fieldNo && tables.getEventDataKey(row) == 23) {
        friendStop(true);
        const Position& p = WARP_POS_2_FIRST;
        setWarpPosSitei(p[0], p[1], p[2], p[3], p[4], p[5], FRIEND_2_FIRST_X, FRIEND_2_FIRST_Y);
        faceByCode(player, FACE_FRONT);
        faceByCode(companion, FACE_FRONT);
        mainScene->startStorySyori(row);
    }
    // 2. The return after the lord of shrine 2; it plays until its conversation has ended.
    if (bossIs(SM::BOSS_HOKORA_2, SM::BOSS_STAT_VICTORY)) {
        const Position& p = WARP_POS_2_KIKAN;
        setWarpPosSitei(p[0], p[1], p[2], p[3], p[4], p[5], FRIEND_2_KIKAN_X, FRIEND_2_KIKAN_Y);
        faceByCode(player, FACE_LEFT);
        faceByCode(companion, FACE_RIGHT);
        friendStop(true);
        openShrineReturn(KAIWA_KIKAN_2);
        pro.currentBGMName = "BGM_town01";
        pro.currentAreaNo = 12;
    }
    // 3. The pirates beaten, their victory not yet played to its end.
    if (bossIs(SM::BOSS_KAIZOKU_2, SM::BOSS_STAT_VICTORY_MAE)) {
        VictoryMaeSetUp(SM::BOSS_KAIZOKU_2);
    }
    // 4. The statue wears its red cloth until the cloth is found or the story took it back.
    statueLook(16, ITEM_CLOTH_RED);
    // 5. The pirates' fish as a shadow.
    shadowFish(57, 50);
}

bool FieldLayer::bossIs(int boss, int stat) const {
    const auto& bosses = statusManager.bossStatVec;
    return static_cast<std::size_t>(boss) < bosses.size() && bosses[static_cast<std::size_t>(boss)] == stat;
}

void FieldLayer::statueLook(int checkObject, int clothItem) {
    auto* statue = dynamic_cast<CheckZizouBase*>(checkObjectAt(checkObject));
    if (!statue) return;
    const auto& items = statusManager.getItem4Vec;
    const bool owned =
        static_cast<std::size_t>(clothItem) < items.size() && items[static_cast<std::size_t>(clothItem)] > 0;
    if (eventEnded(KEY_TAKARAMONO_BACK) || (eventWaiting(KEY_TAKARAMONO_BACK) && owned))
        statue->dispNashi();
    else
        statue->dispAri();
}

void FieldLayer::shadowFish(int character, int fishNo) {
    if (auto* shadow = dynamic_cast<NpcCharacter*>(characterAt(character))) {
        shadow->resetFish(fishNo);
        shadow->changeShadow();
    }
}

void FieldLayer::arriveLayer3() {
    // The introduction; the ladder from layer 2 has stopped the music, and none starts here.
    if (const int row = fieldTriggerRow(); row > 0 && eventWaiting(37)) {
        placeFirst(WARP_POS_3_FIRST, FRIEND_3_FIRST_X, FRIEND_3_FIRST_Y);
        mainScene->startStorySyori(row);
        firstBGMNashiFlg = 1;
    }
    // The pirates beaten, their victory not yet played to its end: area 20 with its own music
    // and banner.
    if (bossIs(SM::BOSS_KAIZOKU_3, SM::BOSS_STAT_VICTORY_MAE)) {
        VictoryMaeSetUp(SM::BOSS_KAIZOKU_3);
        pro.changeArea(20, 1);
    }
    statueLook(38, ITEM_CLOTH_GREEN);
    shadowFish(35, 86);
    for (int n = 29; n <= 34; ++n) shadowFish(n, 98);
}

void FieldLayer::arriveLayer5() {
    const int waiting = statusManager.getCurrentEventHassei();
    if (const int row = fieldTriggerRow(); row > 0) {
        // Only the introduction is staged; any event waiting for the field holds back the rest.
        if (statusManager.getEventStat(84) == SM::EVENT_STAT_HASSEI) {
            placeFirst(WARP_POS_5_FIRST, FRIEND_5_FIRST_X, FRIEND_5_FIRST_Y);
            mainScene->startStorySyori(row);
        }
    } else {
        // The first pending victory only, each with its area's banner.
        struct Victory {
            int boss, hidden, area;
        };
        for (const Victory& v : {Victory{SM::BOSS_KOTEI_FISH_5, 1, 41}, Victory{SM::BOSS_KOTEI_FISH_6, 2, 43},
                                 Victory{SM::BOSS_UOGAMI, 0, 45}, Victory{SM::BOSS_UOGAMI_2, 0, 45}}) {
            if (!bossIs(v.boss, SM::BOSS_STAT_VICTORY_MAE)) continue;
            if (v.hidden > 0) hideCharacter(v.hidden);
            VictoryMaeSetUp(v.boss);
            mainScene->setDispStart(5, fieldNo, v.area, 0, 0);
            break;
        }
    }
    // The lost battle against the fish god, left before its event: its aftermath staged again
    // whatever the entrance, as the battle's fade leaves it.
    if (statusManager.getEventStat(KEY_UOGAMI_LOSE) == SM::EVENT_STAT_HASSEI) {
        const Position& p = WARP_POS_5_LOSE;
        setWarpPosSitei(p[0], p[1], p[2], p[3], p[4], p[5], FRIEND_5_LOSE_X, FRIEND_5_LOSE_Y);
        friendStop(true);
        faceByCode(player, FACE_LEFT);
        faceByCode(companion, FACE_LEFT);
        for (int n : {5, 6, 7, 26}) hideCharacter(n);
        for (int n : {8, 9}) {
            if (auto* c = dynamic_cast<StoryHidden*>(characterAt(n))) c->nonDisp(false);
            faceByCode(dynamic_cast<FieldCharacter*>(characterAt(n)), FACE_LEFT);
        }
        if (auto* god = characterAt(4)) {
            god->setX(UOGAMI_LOSE_X);
            god->setY(UOGAMI_LOSE_Y);
        }
        main.soundMaster->stopFadeBGM(1000);
        if (waiting != SM::BLANK_NO) mainScene->startStorySyori(waiting);
    }
    shadowFish(1, 167);
    shadowFish(2, 185);
}

void FieldLayer::arriveLayer4() {
    Tables& tables = pro.dataTables;
    const int row = statusManager.getCurrentEventHassei();
    const bool fieldTrigger = row != SM::BLANK_NO &&
                              tables.getEventDataNextEventKidouStatus(row) == "field" &&
                              tables.getEventDataNextEventKidouStatusFieldNo(row) == fieldNo;
    if (fieldTrigger) {
        // Any event waiting for this field holds the return back; only key 66 is staged here.
        if (eventWaiting(66)) {
            friendStop(true);
            const Position& p = WARP_POS_4_FIRST;
            setWarpPosSitei(p[0], p[1], p[2], p[3], p[4], p[5], FRIEND_4_FIRST_X, FRIEND_4_FIRST_Y);
            faceByCode(player, FACE_FRONT);
            faceByCode(companion, FACE_FRONT);
            mainScene->startStorySyori(row);
        }
    } else if (bossIs(SM::BOSS_HOKORA_4, SM::BOSS_STAT_VICTORY)) {
        const Position& p = WARP_POS_4_KIKAN;
        setWarpPosSitei(p[0], p[1], p[2], p[3], p[4], p[5], FRIEND_4_KIKAN_X, FRIEND_4_KIKAN_Y);
        faceByCode(player, FACE_LEFT);
        faceByCode(companion, FACE_RIGHT);
        friendStop(true);
        openShrineReturn(KAIWA_KIKAN_4);
        pro.currentBGMName = "BGM_town01";
        pro.currentAreaNo = 34;
    }
    // The pirates' victory first; the tuna's only when the pirates' is not pending.
    if (bossIs(SM::BOSS_KAIZOKU_4, SM::BOSS_STAT_VICTORY_MAE)) {
        VictoryMaeSetUp(SM::BOSS_KAIZOKU_4);
    } else if (bossIs(SM::BOSS_KOTEI_FISH_MAGURO, SM::BOSS_STAT_VICTORY_MAE)) {
        hideCharacter(32);
        VictoryMaeSetUp(SM::BOSS_KOTEI_FISH_MAGURO);
        mainScene->setDispStart(4, fieldNo, 32, 0, 0);
    }
    statueLook(21, ITEM_CLOTH_4);
    shadowFish(3, 295);
    shadowFish(32, SM::OTUKAI_MAGURO_NO_2);
}

void FieldLayer::stepMaguro() {
    if (!mainScene || mainScene->battlePopOpen() || mainScene->kaiwaBoxOpen()) return;
    if (!eventWaiting(KEY_MAGURO) || statusManager.cntIkesuFishNum(SM::OTUKAI_MAGURO_NO) < 1) return;
    friendStop(true);
    const auto& items = statusManager.getItem4Vec;
    const int sushi = static_cast<std::size_t>(SM::ITEM_TAKARAMONO_SUSHI) < items.size()
                          ? items[static_cast<std::size_t>(SM::ITEM_TAKARAMONO_SUSHI)]
                          : 0;
    if (sushi >= 2)
        mainScene->startStorySyori(statusManager.getEventNoIndex(KEY_MAGURO));
    else
        mainScene->kaiwaStartStoryEnd(KAIWA_MAGURO, liveness_.wrap([this] { cookMaguroFunction(); }));
}

void FieldLayer::cookMaguroFunction() {
    statusManager.addItem4(SM::ITEM_TAKARAMONO_SUSHI, 1);
    statusManager.minusFish(SM::OTUKAI_MAGURO_NO, 1);
    friendStop(false);
    // The pin of the sushi still asked for counts the one just made.
    if (mainScene && eventWaiting(KEY_MAGURO)) mainScene->checkMokutekiPinFish(KEY_MAGURO);
}

void FieldLayer::recordPositions() {
    const int layer = layerOf(fieldNo);
    auto& flags = statusManager.charaZahyouFlgVec;
    if (static_cast<std::size_t>(layer) >= flags.size() || flags[static_cast<std::size_t>(layer)] != 0)
        return;
    Tables& tables = pro.dataTables;
    for (int r = 1; r <= CHARACTER_ROWS; ++r) {
        if (tables.getFieldCharacterDataFieldNo(r) != fieldNo) continue;
        const int n = tables.getFieldCharacterDataCharacterNo(r);
        const rt::DisplayObject* who = characterAt(n);
        if (!who) {
            // The record ends at the first row whose person the layout does not place; it is not
            // tried again.
            rt::Log::warning("FieldLayer: field " + std::to_string(fieldNo) + " has no character " +
                             std::to_string(n) + " for its position row " + std::to_string(r) +
                             "; the rows after it keep no position");
            break;
        }
        statusManager.setCharacterZahyou(r, who->x(), who->y());
    }
    statusManager.setCharacterZahyouFlg(layer);
}

void FieldLayer::openShrineReturn(int kaiwaId) {
    mainScene->kaiwaStartStoryEnd(kaiwaId, liveness_.wrap([this] { nextFieldFunction(); }));
    kaiwaSetNpc(nullptr, {});
}

void FieldLayer::stepManbou() {
    if (!mainScene || mainScene->battlePopOpen() || mainScene->kaiwaBoxOpen()) return;
    if (statusManager.eventManbouTuttaFlg == 0 || !eventWaiting(KEY_MANBOU)) return;
    mainScene->startStorySyori(statusManager.getEventNoIndex(KEY_MANBOU));
}
