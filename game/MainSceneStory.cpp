/*
 * Answers the conversation box and the story controller by working on the MainScene behind scene_,
 * and keeps no state of its own. Figure commands are sorted by dynamic_cast into PlayerMC,
 * FriendMC or the wider FigureMC, and any other figure gets a fixed answer or a plain fallback.
 * Several requests are instead written out as a line of text and passed to scene_.neighbour. Calls
 * that go through fieldMC use it without a check, so the scene must have its field before they are
 * made.
 */
#include "MainSceneStory.h"

#include <cstdlib>
#include <sstream>

#include "MainScene.h"
#include "MainSceneField.h"
#include "Pop/KaiwaBoxPop.h"
#include "engine/core/Log.h"
#include "lib/EventController.h"
#include "mc/FadeMC.h"
#include "mc/FriendMC.h"
#include "mc/PlayerMC.h"

namespace {

// The operations the diver and the companion share by name; those a figure lacks do nothing.
template <class F>
bool figureOp(F& f, KaiwaFigureOp op) {
    using O = KaiwaFigureOp;
    // These twelve operations are called with no test, so a figure type passed as F must have all
    // of them or the template does not compile.
    switch (op) {
        case O::changeVectorTaiki:
            f.changeVectorTaiki();
            return true;
        case O::changeVectorUe:
            f.changeVectorUe();
            return true;
        case O::changeVectorRight:
            f.changeVectorRight();
            return true;
        case O::changeVectorLeft:
            f.changeVectorLeft();
            return true;
        case O::changeVectorUdeAge:
            f.changeVectorUdeAge();
            return true;
        case O::changeKaiten1:
            f.changeKaiten1();
            return true;
        case O::changeKaiten2:
            f.changeKaiten2();
            return true;
        case O::changeKaiten3:
            f.changeKaiten3();
            return true;
        case O::changeKaitenMugen:
            f.changeKaitenMugen();
            return true;
        case O::changeKyoroMugen:
            f.changeKyoroMugen();
            return true;
        case O::changeKaitenDrum:
            f.changeKaitenDrum();
            return true;
        case O::changeKaitenClear:
            f.changeKaitenClear();
            return true;
        default:
            break;
    }
    // One method stands for the group: a type that has changeVectorKouraTaiki must have the other
    // three as well. For a type without it the block is discarded at compile time, which is why
    // the missing methods cause no error.
    if constexpr (requires { f.changeVectorKouraTaiki(); }) {
        switch (op) {
            case O::changeVectorKouraTaiki:
                f.changeVectorKouraTaiki();
                return true;
            case O::changeVectorKouraUe:
                f.changeVectorKouraUe();
                return true;
            case O::changeVectorKouraRight:
                f.changeVectorKouraRight();
                return true;
            case O::changeVectorKouraLeft:
                f.changeVectorKouraLeft();
                return true;
            default:
                break;
        }
    }
    if constexpr (requires { f.changeKaitenChange(); }) {
        if (op == O::changeKaitenChange) {
            f.changeKaitenChange();
            return true;
        }
    }
    if constexpr (requires { f.nonDisp(true); }) {
        if (op == O::nonDispTrue || op == O::nonDispFalse) {
            f.nonDisp(op == O::nonDispTrue);
            return true;
        }
    }
    // False tells kaiwaFigureOp that the figure has no such operation, so that it can use its own
    // fallback.
    return false;
}

}  // namespace

// A fade that is refused runs neither chukan nor end, so a caller that depends on its steps can
// ask kaiwaFadeBusy first. An accepted one has run both before this returns, so whatever the steps
// rely on must be set up before the call.
void MainSceneStory::fadeStart(int type, double holdSec, std::function<void()> chukan,
                               std::function<void()> end) {
    if (scene_.fadeMC) {
        rt::Log::warning("MainScene: a fade is under way; the fade asked for is dropped");
        return;
    }
    // The cast drops the fraction for the text alone: a hold of 1.5 is written as 1.
    scene_.neighbour("fadeStart " + std::to_string(type) + " " + std::to_string(static_cast<int>(holdSec)));
    if (chukan) chukan();
    if (end) end();
}

int MainSceneStory::kaiwaCurrentFieldNo() const {
    return scene_.currentFieldNo;
}
int MainSceneStory::kaiwaCharacterPatternNo(int idx) const {
    return scene_.fieldMC->characterPatternNo(idx);
}
int MainSceneStory::kaiwaCharacterTukaimawashiFlg(int idx) const {
    return scene_.fieldMC->characterTukaimawashiFlg(idx);
}
int MainSceneStory::kaiwaCheckObjectPatternNo(int idx) const {
    return scene_.fieldMC->checkObjectPatternNo(idx);
}
std::shared_ptr<rt::DisplayObject> MainSceneStory::kaiwaPlayerMC() const {
    return scene_.fieldMC->playerFigure();
}
std::shared_ptr<rt::DisplayObject> MainSceneStory::kaiwaFriendMC() const {
    return scene_.fieldMC->friendFigure();
}
bool MainSceneStory::kaiwaFadeBusy() const {
    return scene_.fadeMC != nullptr;
}
void MainSceneStory::kaiwaFadeStart(int type, double holdSec, std::function<void()> chukan,
                                    std::function<void()> end) {
    fadeStart(type, holdSec, std::move(chukan), std::move(end));
}
// The step keeps the bare controller pointer read now, not the scene. It must run while that same
// EventController still exists, and it does not follow a later replacement. The same holds for
// kaiwaFadeEndStep.
std::function<void()> MainSceneStory::kaiwaFadeChukanStep() {
    EventController* ec = scene_.eventController.get();
    return [ec] { ec->endFadeChukanCallBack(); };
}
std::function<void()> MainSceneStory::kaiwaFadeEndStep() {
    EventController* ec = scene_.eventController.get();
    return [ec] { ec->endFadeEndCallBack(); };
}

// A null figure fails both casts and ends in the warning too. Nothing has to be marked as arrived
// there, because kaiwaAutoMoveFlg already answers 2 for whatever is not a FigureMC.
void MainSceneStory::kaiwaSetAutoMove(const std::shared_ptr<rt::DisplayObject>& figure, int direction,
                                      int facing, int motion, double pixels, int frames) {
    if (auto* p = dynamic_cast<PlayerMC*>(figure.get()))
        p->setAutoMove(direction, facing, motion, pixels, frames);
    else if (auto* f = dynamic_cast<FriendMC*>(figure.get()))
        f->setAutoMove(direction, facing, motion, pixels, frames);
    else
        rt::Log::warning("MainScene: a scripted move for a figure that cannot move; it is taken as arrived");
}
int MainSceneStory::kaiwaAutoMoveFlg(const std::shared_ptr<rt::DisplayObject>& figure) const {
    if (auto* f = dynamic_cast<FigureMC*>(figure.get())) return f->autoMoveFlg;
    return 2;  // a figure that cannot move has arrived
}
// Puts a FigureMC back to 0 so that an old arrival is not read as the end of the next move. Other
// figures have no flag to clear and go on answering 2.
void MainSceneStory::kaiwaClearAutoMoveFlg(const std::shared_ptr<rt::DisplayObject>& figure) {
    if (auto* f = dynamic_cast<FigureMC*>(figure.get())) f->autoMoveFlg = 0;
}
int MainSceneStory::kaiwaKaitenCnt(const std::shared_ptr<rt::DisplayObject>& figure) const {
    if (auto* f = dynamic_cast<FigureMC*>(figure.get())) return f->kaitenCnt;
    return 1000;  // a figure that cannot spin has ended every spin
}
std::shared_ptr<rt::DisplayObject> MainSceneStory::kaiwaFieldCharacter(int n) const {
    return scene_.fieldMC->characterFigure(n);
}
// Tries the figure's own operation first. For anything but the diver and the companion, done stays
// false and the fallback below decides.
void MainSceneStory::kaiwaFigureOp(const std::shared_ptr<rt::DisplayObject>& figure, KaiwaFigureOp op) {
    bool done = false;
    if (auto* p = dynamic_cast<PlayerMC*>(figure.get()))
        done = figureOp(*p, op);
    else if (auto* f = dynamic_cast<FriendMC*>(figure.get()))
        done = figureOp(*f, op);
    if (!done && figure) {
        // The operation says "not displayed", so the sense is turned round for setVisible:
        // nonDispFalse shows the figure and nonDispTrue hides it.
        if (op == KaiwaFigureOp::nonDispTrue || op == KaiwaFigureOp::nonDispFalse)
            figure->setVisible(op == KaiwaFigureOp::nonDispFalse);
        else
            scene_.neighbour("figureOp " + figure->name() + " " + std::to_string(static_cast<int>(op)));
    }
}

void MainSceneStory::kaiwaOpenFirstSoubiPop() {
    scene_.openFirstSoubiPop();
}

bool MainSceneStory::isKaiwaBoxOpen() const {
    return scene_.kaiwaBoxPop != nullptr;
}
void MainSceneStory::kaiwaStartStory(int id, std::function<void()> endCallBack) {
    scene_.kaiwaStartStory(id, std::move(endCallBack));
}
// Needs a box that is already open; without one the list is dropped. The companion takes slot 0
// and the listed characters follow in order, so "3,,7" gives slot 1 to character 3, slot 2 to
// character 7 and leaves slots 3 to 9 null.
void MainSceneStory::kaiwaSetNpc(const std::string& characterList) {
    KaiwaBoxPop* box = openKaiwaBox();
    if (!box) return;
    std::array<std::shared_ptr<rt::DisplayObject>, 10> slots{};
    std::size_t k = 0;
    slots[k++] = scene_.fieldMC->friendFigure();
    std::stringstream list(characterList);
    // An empty item uses up no slot. Ten slots less the companion's leave room for nine
    // characters, and further items are ignored. atoi turns an item that does not begin with a
    // number into 0, which asks for character 0.
    for (std::string item; std::getline(list, item, ',') && k < slots.size();)
        if (!item.empty()) slots[k++] = scene_.fieldMC->characterFigure(std::atoi(item.c_str()));
    box->setNpc(slots[0], slots[1], slots[2], slots[3], slots[4], slots[5], slots[6], slots[7], slots[8],
                slots[9]);
}
void MainSceneStory::hideStoryGuides() {
    // Each pin may be absent, so each is tested before it is hidden.
    for (auto* pin : {scene_.mokutekiPinMC.get(), scene_.mokutekiPin2MC.get(), scene_.mokutekiPin3MC.get()})
        if (pin) pin->setVisible(false);
    scene_.neighbour("guideYajirushiMC.off");
}
void MainSceneStory::friendStop(bool stop) {
    scene_.fieldMC->friendStop(stop);
}
void MainSceneStory::setTapEnabledFlg(int flg) {
    scene_.tapEnabledFlg = flg;
}
int MainSceneStory::currentFieldNo() const {
    return scene_.currentFieldNo;
}
void MainSceneStory::kaiwaEndFunction() {
    scene_.neighbour("field.kaiwaEndFunction");
}
// Opens nothing: it hands out the box that is open now, or null. The scene keeps ownership, so
// callers should ask again rather than store the pointer.
KaiwaBoxPop* MainSceneStory::openKaiwaBox() {
    return scene_.kaiwaBoxPop.get();
}
void MainSceneStory::setWarpPosSitei(const std::array<double, 8>& pos) {
    std::string call = "field.setWarpPosSitei";
    // The eight values follow the name in array order, each after a space; to_string writes six
    // decimals, so 12.5 becomes "12.500000".
    for (double v : pos) call += " " + std::to_string(v);
    scene_.neighbour(call);
}
void MainSceneStory::endWarpGlide() {
    scene_.neighbour("field.endWarpGlide");
}
// Does nothing when no fade layer is held, so it may be called repeatedly. Afterwards
// kaiwaFadeBusy answers false and fadeStart accepts a new fade.
void MainSceneStory::releaseFadeLayer() {
    if (!scene_.fadeMC) return;
    // The layer is taken off its parent while fadeMC still holds it, since both the parent and the
    // pointer to remove are read through fadeMC.
    if (auto* p = scene_.fadeMC->parent()) p->removeChild(scene_.fadeMC.get());
    scene_.fadeMC.reset();
}
void MainSceneStory::setCharacterHidden(int n, bool hidden) {
    if (auto c = scene_.fieldMC->characterFigure(n)) c->setVisible(!hidden);
}
void MainSceneStory::setCheckObjectHidden(int n, bool hidden) {
    scene_.neighbour("field.setCheckObjectHidden " + std::to_string(n) + (hidden ? " true" : " false"));
}
void MainSceneStory::moveCharacter(int n, double x, double y) {
    auto c = scene_.fieldMC->characterFigure(n);
    if (!c) return;
    // Marks a coordinate to be left alone, separately for each axis: (2, -99, 40) moves character
    // 2 to y 40 and keeps its x. It follows that -99 itself cannot be set as a position.
    constexpr double BLANK = -99;
    if (x != BLANK) c->setX(x);
    if (y != BLANK) c->setY(y);
}
// While a box is open the turn goes through it, with the figure itself; otherwise the number and
// the code are sent on as text.
void MainSceneStory::faceCharacter(int n, int code) {
    if (KaiwaBoxPop* box = openKaiwaBox()) {
        box->setFaceMuki(scene_.fieldMC->characterFigure(n), code);
        return;
    }
    scene_.neighbour("field.faceCharacter " + std::to_string(n) + " " + std::to_string(code));
}
