// Seabed layer 1 on arrival: the one scene the story or a boss asks to play here, the roadside
// statue, the shadow of the fixed fish and, on a game's first arrival, the people's positions.
#include <string>

#include "Tables.h"
#include "engine/core/Log.h"
#include "field/FieldKaitei.h"
#include "field/FieldScene.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/Op2MC.h"
#include "mc/Op3MC.h"
#include "npc/NpcCharacter.h"

namespace {
using SM = StatusManager;

// These are event keys, not rows. arrivalScene turns the waiting row into its key before
// comparing, and getEventNoIndex leads from a key back to the row that startStorySyori takes.
constexpr int KEY_QUEST_TUTORIAL_END = 115;
constexpr int KEY_PIPE_REPAIRED = 8;
constexpr int KEY_MASTER_RETURNS = 94;
constexpr int KEY_TREASURE_HUNTER_BACK = 17;
constexpr int BOSS_FIXED_FISH = SM::BOSS_KOTEI_FISH_4;
constexpr int FIXED_FISH_PERSON = 45;
constexpr int FIXED_FISH_NO = 190;
constexpr int STATUE_OBJECT = 37;

}  // namespace

// The two scene pointers are cleared before the null test, so a field without a scene keeps none
// from an earlier one. The arrival scene runs before the fixed fish is dressed and the positions
// are recorded.
void FieldKaitei::setMainScene(FieldScene* scene) {
    FieldLayer::setMainScene(scene);
    effectFilter_ = nullptr;
    opScene_ = nullptr;
    if (!mainScene) return;
    arrivalScene();
    statueLook(STATUE_OBJECT, SM::ITEM_TAKARAMONO_IMOUTO_1);
    if (auto* fish = dynamic_cast<NpcCharacter*>(characterAt(FIXED_FISH_PERSON))) {
        fish->resetFish(FIXED_FISH_NO);
        if (statusManager.bossStatVec.size() > BOSS_FIXED_FISH &&
            statusManager.bossStatVec[BOSS_FIXED_FISH] == SM::BOSS_STAT_VICTORY_MAE)
            fish->hideTarget();
        else
            fish->changeShadow();
    }
    recordPositions();
    effectFilter_ = mainScene->effectFilterClip();
    opScene_ = mainScene->opScene();
    // Only a clip on show gets the opening's scene here; op3MC, hidden during the sea-surface
    // scene, gets it in endOpSetup.
    if (op2MC && op2MC->visible()) op2MC->setOp2(opScene_);
    if (op3MC && op3MC->visible()) op3MC->setOp3(opScene_);
}

// The rules are tried in order and the first that applies ends the search, so a waiting story
// event goes before a boss's victory. With no event waiting, key is BLANK_NO and only the boss
// rules can apply.
void FieldKaitei::arrivalScene() {
    Tables& tables = pro.dataTables;
    const int row = statusManager.getCurrentEventHassei();
    const int key = row != SM::BLANK_NO ? tables.getEventDataKey(row) : SM::BLANK_NO;
    auto bossIs = [this](int b, int stat) {
        const auto& v = statusManager.bossStatVec;
        return b >= 0 && static_cast<std::size_t>(b) < v.size() && v[static_cast<std::size_t>(b)] == stat;
    };
    auto show = [this](int n) {
        if (auto* h = dynamic_cast<StoryHidden*>(characterAt(n))) h->nonDisp(false);
    };
    FieldWalker* buddy = companion;

    if (key == KEY_QUEST_TUTORIAL_END) {
        mainScene->startStorySyori(row);
        return;
    }
    // If area 1 is not yet in that state, the same event falls through and may still match the
    // field rule below.
    if (key == KEY_PIPE_REPAIRED && statusManager.areaKaihou(1) == SM::AREA_KAIHOU_ATO) {
        mainScene->startStorySyori(statusManager.getEventNoIndex(KEY_PIPE_REPAIRED));
        return;
    }
    // The event must be one that starts on arrival at a field, and at this field's number;
    // otherwise it is left waiting.
    if (row != SM::BLANK_NO && tables.getEventDataNextEventKidouStatus(row) == "field" &&
        tables.getEventDataNextEventKidouStatusFieldNo(row) == fieldNo) {
        friendStop(true);
        if (key == KEY_MASTER_RETURNS) {
            setWarpPosSitei(-5409.6, -2475.9, 5829.6, 3005.9, 5829.6, 3005.9, 5751.4, 3017.6);
            faceByCode(player, 1);
            faceByCode(buddy, 1);
        } else {
            // The shared spot for any event other than KEY_MASTER_RETURNS, so a new field event in
            // the table lands here without a change to this code.
            setWarpPosSitei(-2653.85, -2647.4, 2973.45, 3177.85, 2973.45, 3177.85, 2873.45, 3147.85);
            faceByCode(player, 4);
            faceByCode(buddy, 2);
        }
        mainScene->startStorySyori(row);
        pro.currentBGMName = "BGM_town01";
        // Both spots lie in the town: the scene's banner and the minimap's label name it, whatever
        // area the save started in.
        pro.currentAreaNo = AREA_TOWN;
        // The people of these two events are hidden by the story and have to be shown for their
        // scene; other events show nobody extra.
        if (key == KEY_MASTER_RETURNS) {
            show(47);
            show(48);
        } else if (key == KEY_TREASURE_HUNTER_BACK) {
            show(30);
        }
        return;
    }
    if (bossIs(SM::BOSS_HOKORA_1, SM::BOSS_STAT_VICTORY)) {
        setWarpPosSitei(-5430.1, -2408.65, 5809.85, 2938.65, 5809.85, 2938.6, 5709.4, 2908.65);
        faceByCode(player, 4);
        faceByCode(buddy, 2);
        friendStop(true);
        // The callback captures this field and runs only when the conversation ends, so it goes
        // through liveness_ in case the field has gone by then.
        mainScene->kaiwaStartStoryEnd(1034, liveness_.wrap([this] { nextFieldFunction(); }));
        kaiwaSetNpc(nullptr, {});
        pro.currentBGMName = "BGM_town01";
        pro.currentAreaNo = AREA_TOWN;
        return;
    }
    if (bossIs(BOSS_FIXED_FISH, SM::BOSS_STAT_VICTORY_MAE)) {
        // The figure is hidden before the victory scene is set up. setMainScene handles the same
        // boss state later by hiding the fish's target instead of giving it a shadow.
        hideCharacter(FIXED_FISH_PERSON);
        VictoryMaeSetUp(BOSS_FIXED_FISH);
        return;
    }
    if (bossIs(SM::BOSS_LAST_KAME, SM::BOSS_STAT_VICTORY_MAE)) VictoryMaeSetUp(SM::BOSS_LAST_KAME);
}
