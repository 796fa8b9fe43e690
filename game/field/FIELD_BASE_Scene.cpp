// What FIELD_BASE answers the scene of play beyond its step: the hand-over of the scene, the hunt,
// the fish list and the diver's place.
#include "MainSceneFieldScene.h"
#include "field/FIELD_BASE.h"
#include "field/FieldScene.h"
#include "mc/EnemyMC.h"

void FIELD_BASE::setMainScene(MainScene& scene) {
    sceneLink_ = std::make_unique<MainSceneFieldScene>(scene);
    setMainScene(sceneLink_.get());
}

// The fish of an area are made by `createEnemy`, which the base leaves to the fish spawning; a
// fought fish is replaced there too.
void FIELD_BASE::reCreateEnemy(int /*index*/) {}

void FIELD_BASE::huntStart() {
    if (mainScene) mainScene->battleStart(enemyStanbyFlg);
}

void FIELD_BASE::tutBattleKameHelpStart() {}
void FIELD_BASE::tutBattleTosenboStart() {}

int FIELD_BASE::enemyNoAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= enemyVec.size()) return 0;
    const auto* fish = dynamic_cast<const EnemyMC*>(enemyVec[static_cast<std::size_t>(index)].get());
    return fish ? fish->enemyNo : 0;
}

double FIELD_BASE::playerX() const {
    return playerMC ? playerMC->x() : 0;
}
double FIELD_BASE::playerY() const {
    return playerMC ? playerMC->y() : 0;
}
rt::MovieClip* FIELD_BASE::encountMark() const {
    return dynamic_cast<rt::MovieClip*>(encountMarkMC);
}
