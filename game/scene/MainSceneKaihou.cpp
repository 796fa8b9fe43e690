// The gate unlocks of the scene of play: the confirmation of a paid gate, the show that pans the
// camera to the gate, opens it and pans back, and their slots.
#include <cmath>
#include <cstdio>
#include <string>

#include "Pop/KaihouEnsyutuPop.h"
#include "Pop/KaihouKakuninPop.h"
#include "engine/assets/Library.h"
#include "engine/core/Log.h"
#include "field/FieldFigures.h"
#include "field/MainSceneField.h"
#include "lib/EventController.h"
#include "scene/MainScene.h"
#include "scene/MainSceneBits.h"
#include "system/Utils/SysUtil.h"

namespace {

using scenebits::eventStat;
using scenebits::status;

}  // namespace

// Answers a press at a paid gate. Until event 4 has ended, a conversation takes the place of the
// confirmation, and the gate can't be bought.
void MainScene::kaihouKakuninStart(int lockNoIdxTemp, int lockNoTemp) {
    StatusManager& sm = Main::root().pro->statusManager;
    if (sm.getEventStat(4) != StatusManager::EVENT_STAT_END) {
        // With a box already open the press has no effect, and BIT_UP is not set either.
        if (!kaiwaBoxPop) {
            // The box alone: encounters go on.
            kaiwaOpen(8, {}, 2, 0, 0, false);
            buttonFlg |= BIT_UP;
        }
        return;
    }
    footerMC->setVisible(false);
    // The dialog finds the gate's place and price and offers yes only when the money covers it.
    if (auto* pop = pops_.open(kaihouKakuninPop, [] { return std::make_shared<KaihouKakuninPop>(); }))
        pop->startPop(lockNoIdxTemp, lockNoTemp);
    // Encounters stay stopped through the whole unlock: a no restarts them at once, while after a
    // yes they wait for the follow-up of the show.
    stopEncount();
    buttonFlg |= BIT_UP;
}

void MainScene::addKaihouSlots() {
    pops_.add(kaihouKakuninPop, {.act =
                                     [this](KaihouKakuninPop& p) {
                                         if (p.buttonFlg & KaihouKakuninPop::BTN_NO) {
                                             // Frees the action button from the declined gate
                                             // before the dialog goes.
                                             ketteiBtn->kaihouKakuninCancel();
                                             p.closePop();
                                             restartEncount();
                                         } else if (p.buttonFlg & KaihouKakuninPop::BTN_YES) {
                                             kaihouYes(p);
                                         }
                                     },
                                 .followUp =
                                     [this] {
                                         // After a yes the show already exists when the
                                         // confirmation goes, so the header and footer stay hidden
                                         // for it and return in its own follow-up.
                                         if (kaihouEnsyutuPop) return;
                                         headerMC->setVisible(true);
                                         footerMC->setVisible(true);
                                     }});
    pops_.add(kaihouEnsyutuPop, {.act = [this](KaihouEnsyutuPop& p) { kaihouShowStep(p); },
                                 .followUp =
                                     [this] {
                                         headerMC->setVisible(true);
                                         footerMC->setVisible(true);
                                         restartEncount();
                                         // An unlock can be what event 8 is waiting for; its story
                                         // starts only after the show has gone and the display is
                                         // back.
                                         if (eventStat(8) == StatusManager::EVENT_STAT_HASSEI)
                                             eventController->startStorySyori(status().getEventNoIndex(8));
                                     }});
}

// Turns the confirmation into the show. The show must be in its slot before the confirmation
// closes, because the confirmation's follow-up tests for it.
void MainScene::kaihouYes(KaihouKakuninPop& confirm) {
    // Copied first, so that the rest doesn't depend on the dialog that is closed further down.
    const int lockIdxNo = confirm.lockIdxNo;
    const int lockNo = confirm.lockNo;
    const int money = confirm.money;
    kaihouEnsyutuPop = std::make_shared<KaihouEnsyutuPop>();
    fieldMC->addChild(kaihouEnsyutuPop);  // it scrolls with the field
    kaihouEnsyutuPop->startPop(lockIdxNo, lockNo, money);
    char event[32];
    // Field 3 and lock index 12 give Unlock-003-012, so each gate has a name of its own.
    std::snprintf(event, sizeof event, "Unlock-%03d-%03d", currentFieldNo, lockIdxNo);
    SysUtil::sendEventUnique(event);
    // Both points are taken before the camera moves: the first is where the field must return, the
    // second where the player stands on screen. A field at x -400 with the player at 700 inside it
    // gives 300.
    ensyutumaeFieldPoint = {fieldMC->x(), fieldMC->y()};
    ensyutumaePlayerPoint = {fieldMC->x() + fieldMC->playerX(), fieldMC->y() + fieldMC->playerY()};
    confirm.setVisible(false);
    confirm.closePop();
    headerMC->setVisible(false);
    // While event 6 is the current one, its pin and guide arrow would distract from the camera's
    // pan, so they are hidden.
    if (eventStat(6) == StatusManager::EVENT_STAT_HASSEI) {
        if (mokutekiPinMC) mokutekiPinMC->setVisible(false);
        if (auto* arrow = dynamic_cast<rt::DisplayObject*>(fieldMC->guideArrow())) arrow->setAlpha(0);
    }
}

// Advances the show by one frame. kaihouAnimStat leads from 1, the pan to the gate, through 2, the
// opening effect, and 3, the way back, to 4, when the dialog closes and no branch applies.
void MainScene::kaihouShowStep(KaihouEnsyutuPop& show) {
    MainSceneField& f = *fieldMC;
    rt::DisplayObject* gate = f.gateFigure(show.lockIdxNo);
    auto moveField = [&f](double dx, double dy) {
        f.setX(f.x() + dx);
        f.setY(f.y() + dy);
    };
    if (show.kaihouAnimStat == 1) {
        // The camera pans to the gate a sixth of the way each frame.
        const rt::Point p = ensyutumaePlayerPoint;
        // Without a gate figure the target is the player's own point, so the pan ends on its first
        // frame and the effect plays at the player.
        const rt::Point g = gate ? rt::Point{f.x() + gate->x(), f.y() + gate->y()} : p;
        // The field moves against the gate's offset: a gate 60 to the right shifts it by -10,
        // leaving 50. Steps shrink with the distance, so arrival is tested with a margin of 5.
        const double dx = (p.x - g.x) / 6, dy = (p.y - g.y) / 6;
        const bool reached = std::abs(g.x - p.x) <= 5 && std::abs(g.y - p.y) <= 5;
        moveField(dx, dy);
        if (reached) {
            moveField(dx, dy);
            show.kaihouAnimStat = 2;
            const rt::Point at = gate ? rt::Point{gate->x(), gate->y()} : rt::Point{f.playerX(), f.playerY()};
            // The show is offset by its clip's own position, so that the clip and not the
            // container lands on the gate.
            show.setX(at.x - show._mc->x());
            show.setY(at.y - show._mc->y());
            show.animStart();
        }
    } else if (show.kaihouAnimStat == 2) {
        rt::MovieClip& effect = *show._mc;
        // The label stays current on the frames after it, so the frame number is compared too; the
        // swap belongs to the label's first frame.
        if (effect.currentLabel() == "hidden_obj" &&
            effect.currentFrame() == effect.frameOfLabel("hidden_obj")) {
            if (rt::DisplayObject* inReach = f.gateFigure(f.standByTatemonoId)) inReach->setVisible(false);
            // An empty holder is required, so the open gate is not added a second time if the clip
            // stands on this frame for several steps.
            if (!f.gateIwaFlg(show.lockIdxNo) && show.kaihouObjectDummy &&
                show.kaihouObjectDummy->numChildren() == 0) {
                char name[16];
                // Gate number 3 gives gate_03_b. A missing drawing is logged and the show goes on
                // without it.
                std::snprintf(name, sizeof name, "gate_%02d_b", f.gateNoOf(show.lockIdxNo));
                if (rt::Library::current().hasSymbol(name)) {
                    auto open = rt::Library::current().create(name);
                    const rt::Rectangle b = open->getBounds(open.get());
                    // Moved back by half its size, so a picture 80 wide sits at x -40, centred on
                    // the holder if it is drawn from its top left corner.
                    open->setX(-b.width / 2);
                    open->setY(-b.height / 2);
                    show.kaihouObjectDummy->addChild(open);
                } else {
                    rt::Log::warning(std::string("MainScene: no drawn open gate ") + name);
                }
            }
        } else if (effect.currentFrame() >= effect.totalFrames()) {
            show.kaihouAnimStat = 3;
            show.setVisible(false);
            // The figure may have been hidden behind the effect, so it is shown again before the
            // field marks the gate as unlocked.
            if (gate) gate->setVisible(true);
            f.gateSetUnLock(show.lockIdxNo);
        }
    } else if (show.kaihouAnimStat == 3) {
        const double dx = ensyutumaeFieldPoint.x - f.x(), dy = ensyutumaeFieldPoint.y - f.y();
        moveField(dx / 6, dy / 6);
        if (std::abs(ensyutumaeFieldPoint.x - f.x()) <= 5 && std::abs(ensyutumaeFieldPoint.y - f.y()) <= 5) {
            show.kaihouAnimStat = 4;
            // Steps of a sixth never quite arrive, so within 5 the saved position is set exactly;
            // otherwise the field would stay a few pixels off after each unlock.
            f.setX(ensyutumaeFieldPoint.x);
            f.setY(ensyutumaeFieldPoint.y);
            show.closePop();
            showInterNow("area_kaihou");
            // Brings the header's money up to date before the follow-up makes the header visible
            // again.
            refreshCurrency();
        }
    }
}
