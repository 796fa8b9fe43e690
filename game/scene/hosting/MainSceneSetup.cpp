/*
 * Lets the first set-up dialogs open their confirmations, run the fade after the name and pass on
 * the chosen outfit. After the name the fade's middle closes the dialogs and its end starts the
 * opening, either as the descent clip or, without one, as the conversation of the opening's event.
 * The outfit's road ends by flushing the status and letting the waiting conversation go on.
 */
#include "scene/hosting/MainSceneSetup.h"

#include "Main.h"
#include "Pop/FirstSetupActs.h"
#include "Pop/FirstSetupKakuninPop.h"
#include "Pop/FirstSoubiKakuninPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "engine/core/Log.h"
#include "field/MainSceneField.h"
#include "lib/EventController.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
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
    // The seconds are cut, not rounded: 1.9 becomes 1.
    s.fadeStart(type, static_cast<int>(seconds), s.alive_.wrap([&s] {
        FirstSetupActs::nameFadeMiddle(s.firstSetupPop.get(), s.firstSetupKakuninPop.get());
        if (auto* descent = dynamic_cast<OpMC*>(s.opMC.get())) descent->dispSakana();
        Main::root().soundMaster->playSE("SE_bukubuku");
    }),
                s.alive_.wrap([this, &s] {
                    // The fade layer goes first, because `MainSceneStory::fadeStart` drops a fade
                    // asked for while a layer is still there.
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
    // Row 0 means the key has no story row; the opening is then over without a conversation.
    if (row == 0) return;
    s.eventController->startStorySyori(row);
    // The figures can be handed over only now, as the box comes into being with the event's start.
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
