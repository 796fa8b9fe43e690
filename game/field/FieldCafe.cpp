/*
 * Stages the return scene when the room receives its scene of play, provided shrine 3's boss
 * status is exactly BOSS_STAT_VICTORY; otherwise the room stays ordinary. The figures are placed
 * and turned first, then the conversation opens, and its end handler runs nextFieldFunction.
 */
#include "field/FieldCafe.h"

#include "field/FieldFigures.h"
#include "field/FieldLayer.h"
#include "field/FieldScene.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

namespace {
using SM = StatusManager;
}  // namespace

FieldCafe::FieldCafe(int classFieldNo) : FieldPlace(classFieldNo) {}

void FieldCafe::setMainScene(FieldScene* scene) {
    FieldPlace::setMainScene(scene);
    if (!mainScene) return;
    const auto& bosses = statusManager.bossStatVec;
    const auto boss = static_cast<std::size_t>(SM::BOSS_HOKORA_3);
    // A status list too short to hold this boss counts as not beaten.
    if (boss >= bosses.size() || bosses[boss] != SM::BOSS_STAT_VICTORY) return;

    const Position& p = WARP_POS_KIKAN;
    setWarpPosSitei(p[0], p[1], p[2], p[3], p[4], p[5], FRIEND_KIKAN_X, FRIEND_KIKAN_Y);
    if (player) player->changeVectorLeft();
    if (companion) companion->changeVectorLeft();
    // Turns a character by its number; a missing one, or one that is no FieldCharacter, fails the
    // cast and is left out.
    auto face = [this](int n, void (FieldCharacter::*turn)()) {
        if (auto* c = dynamic_cast<FieldCharacter*>(characterAt(n))) (c->*turn)();
    };
    face(1, &FieldCharacter::changeVectorRight);
    face(2, &FieldCharacter::changeVectorLeft);
    face(3, &FieldCharacter::changeVectorTaiki);
    face(4, &FieldCharacter::changeVectorLeft);
    friendStop(true);
    mainScene->kaiwaStartStoryEnd(KAIWA_KIKAN, liveness_.wrap([this] { nextFieldFunction(); }));
    kaiwaSetNpc(nullptr, {});
    pro.currentBGMName = "BGM_town01";
    pro.currentAreaNo = 21;
    mainScene->hideMokutekiPins();
    if (guideYajirushiMC) guideYajirushiMC->toEnabledGuide(false);
}

void FieldCafe::nextFieldFunction() {
    shrineReturnEnd(*this, SM::BOSS_HOKORA_3, 4, 8);
}
