/*
 * Passes the collection dialogs' requests on to the scene, which it holds by reference and which
 * must therefore outlive it.
 */
#include "scene/hosting/MainSceneCollection.h"

#include <functional>
#include <initializer_list>
#include <utility>

#include "Pop/BattlePop.h"
#include "mc/BattleButtonMC.h"
#include "scene/MainScene.h"

void MainSceneCollection::helpStart(int category, bool readAll) {
    scene_.helpStart(category, readAll);
}

void MainSceneCollection::urokoHeaderDisp(bool show) {
    scene_.urokoHeaderDisp(show);
}

bool MainSceneCollection::hasItemShopMoriKakuninPop() const {
    return scene_.itemShopMoriKakuninPop != nullptr;
}

// Gives null when the scene's clip is not a MovieClip.
std::shared_ptr<rt::MovieClip> MainSceneCollection::itemTojoEnsyutuMC() {
    return std::dynamic_pointer_cast<rt::MovieClip>(scene_.itemTojoEnsyutuMC);
}

void MainSceneCollection::tapEnabled(bool enabled) {
    scene_.tapEnabled(enabled);
}

// Leaves everything alone without a battle, and skips a button that is missing.
void MainSceneCollection::showBattleButtons() {
    BattlePop* battle = scene_.battlePop.get();
    if (!battle) return;
    if (battle->tapBtn) battle->tapBtn->setVisible(true);
    if (battle->yameruBtn) battle->yameruBtn->setVisible(true);
}
