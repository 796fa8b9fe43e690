// The first set-up of a new game in the scene of play: the name entry opened at the scene's
// construction, its confirmation, the black fade that closes both and leads into the opening,
// the first-outfit choice that a conversation asks for and its confirmation, and the scene's
// side of both adapters.
#include "scene/MainSceneSetup.h"

#include "Main.h"
#include "Pop/FirstSetupActs.h"
#include "Pop/FirstSetupKakuninPop.h"
#include "Pop/FirstSetupPop.h"
#include "Pop/FirstSoubiKakuninPop.h"
#include "Pop/FirstSoubiPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "engine/core/Log.h"
#include "field/MainSceneField.h"
#include "lib/EventController.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/OpMC.h"
#include "scene/MainScene.h"

namespace {

constexpr int EVENT_KEY_OPENING = 1;

}  // namespace

bool MainSceneSetup::hasFirstSetupKakuninPop() const {
    return scene_.firstSetupKakuninPop != nullptr;
}

void MainSceneSetup::openFirstSetupKakuninPop(const std::string& name) {
    if (auto* pop = scene_.pops_.open(scene_.firstSetupKakuninPop,
                                      [] { return std::make_shared<FirstSetupKakuninPop>(); }))
        pop->startPop(name);
}

void MainSceneSetup::fadeStart(int type, double seconds) {
    MainScene& s = scene_;
    s.fadeStart(type, static_cast<int>(seconds), s.alive_.wrap([&s] {
        FirstSetupActs::nameFadeMiddle(s.firstSetupPop.get(), s.firstSetupKakuninPop.get());
        if (auto* descent = dynamic_cast<OpMC*>(s.opMC.get())) descent->dispSakana();
        Main::root().soundMaster->playSE("SE_bukubuku");
    }),
                s.alive_.wrap([this, &s] {
                    s.releaseFade();
                    openingAfterName();
                }));
}

void MainSceneSetup::openingAfterName() {
    MainScene& s = scene_;
    if (auto* descent = dynamic_cast<OpMC*>(s.opMC.get())) {
        descent->startAnim();
        return;
    }
    // Without the descent the opening goes straight on to its conversation at the sea surface.
    s.endOpSetup();
    const int row = s.eventController->storyRowOfKey(EVENT_KEY_OPENING);
    if (row == 0) return;
    s.eventController->startStorySyori(row);
    if (KaiwaBoxPop* box = s.kaiwaBoxPop.get())
        box->setNpc(s.fieldMC->friendFigure(), s.fieldMC->playerFigure());
}

bool MainSceneSetup::hasFirstSoubiKakuninPop() const {
    return scene_.firstSoubiKakuninPop != nullptr;
}

void MainSceneSetup::openFirstSoubiKakuninPop(int setNo) {
    if (auto* pop = scene_.pops_.open(scene_.firstSoubiKakuninPop,
                                      [] { return std::make_shared<FirstSoubiKakuninPop>(); }))
        pop->startPop(setNo);
}

void MainSceneSetup::soubiPopEnd() {
    StatusManager& sm = Main::root().pro->statusManager;
    sm.onFlush("firstSoubi");
    if (KaiwaBoxPop* box = scene_.kaiwaBoxPop.get())
        box->soubiPopEnd();
    else
        rt::Log::warning("MainScene: the first outfit was chosen with no conversation waiting for it");
}

rt::Point MainSceneMap::playerPosition() const {
    return {scene_.fieldMC->playerX(), scene_.fieldMC->playerY()};
}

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
