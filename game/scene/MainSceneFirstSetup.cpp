// The first set-up of a new game in the scene of play: the name entry opened at the scene's
// construction, its confirmation, the black fade that closes both and leads into the opening,
// the first-outfit choice that a conversation asks for and its confirmation, and the scene's
// side of both adapters.
#include "Main.h"
#include "Pop/FirstSetupActs.h"
#include "Pop/FirstSetupKakuninPop.h"
#include "Pop/FirstSetupPop.h"
#include "Pop/FirstSoubiKakuninPop.h"
#include "Pop/FirstSoubiPop.h"
#include "field/MainSceneField.h"
#include "lib/SoundMaster.h"
#include "mc/OpMC.h"
#include "scene/MainScene.h"
#include "scene/hosting/MainSceneSetup.h"
#include "system/MyClickManager.h"

namespace {

constexpr int EVENT_KEY_OPENING = 1;

}  // namespace

void MainScene::openFirstSetupPop() {
    if (auto* pop = pops_.open(firstSetupPop, [] { return std::make_shared<FirstSetupPop>(); }))
        pop->startPop();
}

void MainScene::openFirstSoubiPop() {
    if (auto* pop = pops_.open(firstSoubiPop, [] { return std::make_shared<FirstSoubiPop>(); }))
        pop->startPop();
}

void MainScene::addSetupSlots() {
    // 12. Name entry, 13. its confirmation, 14. outfit choice, 15. its confirmation.
    MainSceneSetup& setup = *setup_;
    pops_.add(firstSetupPop, {.act = [&setup](FirstSetupPop& p) { FirstSetupActs::nameEntry(p, setup); }});
    pops_.add(firstSetupKakuninPop,
              {.act = [&setup](FirstSetupKakuninPop& p) { FirstSetupActs::nameKakunin(p, setup); }});
    pops_.add(firstSoubiPop, {.act = [&setup](FirstSoubiPop& p) { FirstSetupActs::outfit(p, setup); }});
    pops_.add(firstSoubiKakuninPop, {.act = [this, &setup](FirstSoubiKakuninPop& p) {
                  FirstSetupActs::outfitKakunin(p, firstSoubiPop.get(), setup);
              }});
}

void MainScene::endOpSetup() {
    headerMC->setVisible(false);
    footerMC->setVisible(false);
    if (opMC) {
        Main::root().myClickManager->removeEventListenerAll(opMC.get());
        if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(opMC.get())) c->removeChildren();
        if (auto* p = opMC->parent()) p->removeChild(opMC.get());
        opMC.reset();
    }
    seHeaderFooterEnabled(true);
    Main::root().soundMaster->stopFadeBGM();
    fieldMC->endOpSetup();
}
