/*
 * Stages the story on the running scene: it moves the field, turns, hides and moves figures, runs
 * fades and opens dialogs for the conversation box and the event controller. The larger changes
 * share one pattern: `fadeStart` takes a middle step that rearranges the field and an end step
 * that releases the fade layer and lets the story go on. Figures are found by number and reached
 * through casts, so a request that does not fit the figure or field is mostly passed over.
 * `play_loop` has to run every frame, as it starts deferred events and closes the opening.
 */
#include "scene/hosting/MainSceneStory.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "Main.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/LicensePop.h"
#include "Pop/QuestPop.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "building/TatemonoKinds.h"
#include "check/CheckObjects.h"
#include "common/MyUtil.h"
#include "engine/core/Log.h"
#include "engine/display/TextField.h"
#include "field/FIELD_BASE.h"
#include "field/FieldHooks.h"
#include "field/FieldKaitei.h"
#include "field/FieldPlace.h"
#include "field/MainSceneField.h"
#include "lib/EventController.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/CurrentLocationMC.h"
#include "mc/FadeMC.h"
#include "mc/FishElementMC.h"
#include "mc/FriendMC.h"
#include "mc/HpGageMC.h"
#include "mc/KetteiBtnMC.h"
#include "mc/LevelGageMC.h"
#include "mc/MapDispMC.h"
#include "mc/Op2MC.h"
#include "mc/Op3MC.h"
#include "mc/OpMC.h"
#include "mc/PlayerMC.h"
#include "mc/ProfileMC.h"
#include "npc/NpcCharacter.h"
#include "npc/NpcPlayerIn_002.h"
#include "npc/NpcSensuikan_001.h"
#include "scene/MainScene.h"

namespace {

// The operations the diver and the companion share by name; those a figure lacks do nothing.
template <class F>
bool figureOp(F& f, KaiwaFigureOp op) {
    using O = KaiwaFigureOp;
    // These operations are called without a compile-time test, so each type handed to this
    // template must have them all. The blocks further down are compiled only for a type that has
    // the method they ask about.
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
    // One method stands for the group: a type with `changeVectorKouraTaiki` must have the other
    // three as well, or the build fails.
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
    if constexpr (requires { f.changeKaiten(); }) {
        if (op == O::changeKaiten) {
            f.changeKaiten();
            return true;
        }
    }
    // Only a form that can be called without arguments counts here. The diver's form with a head
    // and a body is called from `kaiwaKaitenChange`.
    if constexpr (requires { f.changeKaitenChange(); }) {
        if (op == O::changeKaitenChange) {
            f.changeKaitenChange();
            return true;
        }
    }
    if constexpr (requires { f.changeKaitenPose(); }) {
        if (op == O::changeKaitenPose) {
            f.changeKaitenPose();
            return true;
        }
    }
    // Here too one method answers for the group: `taoreStartLeft` and `taoreEnd` must exist
    // wherever `taoreStartRight` does.
    if constexpr (requires { f.taoreStartRight(); }) {
        switch (op) {
            case O::taoreStartRight:
                f.taoreStartRight();
                return true;
            case O::taoreStartLeft:
                f.taoreStartLeft();
                return true;
            case O::taoreEnd:
                f.taoreEnd();
                return true;
            default:
                break;
        }
    }
    if constexpr (requires { f.nonDisp(true); }) {
        // Two operations share one method: `nonDispTrue` passes true and hides the figure,
        // `nonDispFalse` passes false and shows it again.
        if (op == O::nonDispTrue || op == O::nonDispFalse) {
            f.nonDisp(op == O::nonDispTrue);
            return true;
        }
    }
    // False tells `kaiwaFigureOp` that this figure has no such staging, so that it can fall back
    // on plain visibility or log the miss.
    return false;
}

}  // namespace

void MainSceneStory::fadeStart(int type, double holdSec, std::function<void()> chukan,
                               std::function<void()> end) {
    // A dropped fade runs neither `chukan` nor `end`. A caller whose story waits for one of them
    // has to ask `hasFadeLayer` or `kaiwaFadeBusy` beforehand.
    if (scene_.fadeMC) {
        rt::Log::warning("MainScene: a fade is under way; the fade asked for is dropped");
        return;
    }
    // The hold is rounded to whole seconds: 1.5 becomes 2, and 0.4 becomes 0.
    scene_.fadeStart(type, static_cast<int>(std::lround(holdSec)), std::move(chukan), std::move(end));
}

// Null when there is no field and also when the field is not a `FIELD_BASE`, so the result is to
// be tested before use.
FIELD_BASE* MainSceneStory::field() const {
    return dynamic_cast<FIELD_BASE*>(scene_.fieldMC.get());
}

// Turns a facing code into a figure operation through a table read at `code - 1`: 1 is
// `changeVectorUe`, 2 `changeVectorRight`, 3 `changeVectorTaiki` and 4 `changeVectorLeft`. Code 2
// thus reads entry 1. A code outside 1 to 4, or a null figure, leaves the facing as it is.
void MainSceneStory::face(const std::shared_ptr<rt::DisplayObject>& figure, int code) {
    static constexpr std::array<KaiwaFigureOp, 4> ops{
        KaiwaFigureOp::changeVectorUe, KaiwaFigureOp::changeVectorRight, KaiwaFigureOp::changeVectorTaiki,
        KaiwaFigureOp::changeVectorLeft};
    if (!figure || code < 1 || code > 4) return;
    kaiwaFigureOp(figure, ops[static_cast<std::size_t>(code - 1)]);
}

// Takes down the battle for the story steps that run at a fade's middle. The result dialog closes
// before the battle under it, and then the field leaves its battle mode. `battleStartFlg` must go
// back to 0, or the next battle start would be refused.
void MainSceneStory::closeBattle() {
    if (scene_.battleResultPop) scene_.battleResultPop->closePop();
    if (scene_.battlePop) scene_.battlePop->closePop();
    scene_.fieldMC->endBattleMode();
    scene_.battleStartFlg = 0;
}

void MainSceneStory::helpKameCallBack() {
    // The rescue's event is already started: a cool-down left by the last conversation must not
    // refuse its battle, or the event would wait for a battle that never comes.
    scene_.encountCoolTimeCnt = 0;
    scene_.battleStartSp(1);
}

void MainSceneStory::dokanSakanaCallBack() {
    // The start is refused while a battle start or the cool-down runs; this one must happen.
    scene_.battleStartFlg = 0;
    scene_.encountCoolTimeCnt = 0;
    scene_.battleStartSp(2);
}

void MainSceneStory::endHelpKameChukanCallBack() {
    closeBattle();
    // The header, footer, pins and guide belong to free play; they go away here, while the screen
    // is still in the fade.
    setHeaderFooterVisible(false);
    hideStoryGuides();
    // The fish is gone; the turtle clip waits for the screen to clear.
    if (auto* layer1 = dynamic_cast<FieldKaitei*>(field()); layer1 && layer1->op3MC)
        layer1->op3MC->setBattleAfter();
    Main::root().pro->setAfterEventPos(-718.15, -851.85, 1038.45, 1381.85, 1038.45, 1381.85);
    moveFieldMoment({-758.15, -851.85, 1038.45, 1381.85, 1038.45, 1381.85});
    facePlayer(2);
    scene_.tapEnabledFlg = 1;
}

void MainSceneStory::endHelpKameEndCallBack() {
    // The layer is released before anything else starts, since a fade asked for by what follows
    // would be dropped while it is there.
    releaseFadeLayer();
    // The turtle puts its head out, turns to the diver and starts its thanks itself.
    if (auto* layer1 = dynamic_cast<FieldKaitei*>(field());
        layer1 && layer1->op3MC && layer1->op3MC->visible()) {
        layer1->op3MC->setBattleAfter2();
        return;
    }
    // Without the rescue clip the turtle's thanks play at once, as the clip would play them.
    EventController* ec = scene_.eventController.get();
    scene_.kaiwaStartStory(1007, [ec] { ec->endEventStoryCallBack(); });
    // The figures come after the conversation's start because `kaiwaSetNpc` returns at once when
    // no box is open. If key 4 has no row, the conversation plays without them being set.
    if (const int row = ec->storyRowOfKey(4))
        kaiwaSetNpc(Main::root().pro->dataTables.getEventDataNextEventAnimationShitei(row));
}

void MainSceneStory::winDokanFishChukanCallBack() {
    closeBattle();
    setHeaderFooterVisible(false);
    hideStoryGuides();
    setPipeFishClipVisible(false);
    setWarpPosSitei({1.2, -878.9, 265.85, 1408.9, 265.85, 1408.9, 368.15, 1378.45});
    // Code 3 puts both figures into `changeVectorTaiki`. The companion is then held still, and it
    // stays so until `kaiwaFriendFollow` or another `friendStop(false)` lets it go.
    facePlayer(3);
    friendFace(3);
    friendStop(true);
    scene_.tapEnabledFlg = 1;
}

void MainSceneStory::winDokanFishEndCallBack() {
    EventController& ec = *scene_.eventController;
    // The event starts while the fade layer is still in place, and the layer goes directly
    // afterwards. A fade asked for through `fadeStart` during that start would therefore be
    // dropped.
    if (const int row = ec.storyRowOfKey(6)) ec.startStorySyori(row);
    releaseFadeLayer();
}

void MainSceneStory::bossWinFadeStart(int bossNo) {
    EventController* ec = scene_.eventController.get();
    fadeStart(
        1, 2,
        [this, bossNo] {
            // The boss number is stored just before the middle step, which takes no argument and
            // reads it back from the controller.
            scene_.eventController->winBossFlg = bossNo;
            bossWinFadeChukanCallBack();
        },
        [ec] { ec->bossWinFadeEndCallBack(); });
}

void MainSceneStory::bossWinFadeChukanCallBack() {
    const int boss = scene_.eventController->winBossFlg;
    // The mark is put on the battle dialog while it is still there, because `closeBattle` closes
    // it next.
    if (scene_.battlePop) scene_.battlePop->headerHiddenFlg = 1;
    closeBattle();
    setHeaderFooterVisible(false);
    scene_.tapEnabledFlg = 1;
    friendStop(true);
    // The field's own set-up for this boss comes last, when the battle is closed and the companion
    // already stands still.
    if (FIELD_BASE* f = field()) f->victoryMaeSetUp(boss);
}

void MainSceneStory::fadeLoseEventChukanCallBack() {
    // The order is field x and y, diver x and y, def x and y, then two more, as in
    // `endOp2ChukanCallBack`. The sums give a field y of -1828.85 and a diver x of 1624.7, which
    // is 120 more than the def x of 1504.7.
    setWarpPosSitei({-1184.7, -1678.85 - 150, 1504.7 + 120, 2208.85, 1504.7, 2208.85, 1576.6, 2180.5});
    friendStop(true);
    facePlayer(4);
    friendFace(4);
    // Figures 5 to 7 make way for 8 and 9, which are shown with code 4, the same facing as the
    // diver and the companion.
    for (int n : {5, 6, 7}) setCharacterHidden(n, true);
    for (int n : {8, 9}) {
        setCharacterHidden(n, false);
        faceCharacter(n, 4);
    }
    moveCharacter(4, 892.5, 2048);
    setCharacterHidden(26, true);
    Main::root().soundMaster->stopFadeBGM(1000);
    // This step can also run with no battle dialog open, and then the battle's state is left
    // alone. Otherwise the battle is taken down as in `closeBattle`, though without touching the
    // result dialog, and the gauge is written again from the life the status now holds.
    if (scene_.battlePop) {
        scene_.battlePop->headerHiddenFlg = 1;
        scene_.battlePop->closePop();
        scene_.fieldMC->endBattleMode();
        scene_.battleStartFlg = 0;
        const StatusManager& sm = Main::root().pro->statusManager;
        setHpGage(sm.playerLifeMax, sm.playerLife);
    }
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
// Busy means that a fade layer exists, not that it is moving: a finished fade still counts until
// its layer is released.
bool MainSceneStory::kaiwaFadeBusy() const {
    return scene_.fadeMC != nullptr;
}
void MainSceneStory::kaiwaFadeStart(int type, double holdSec, std::function<void()> chukan,
                                    std::function<void()> end) {
    fadeStart(type, holdSec, std::move(chukan), std::move(end));
}
std::function<void()> MainSceneStory::kaiwaFadeChukanStep() {
    // The step keeps a plain pointer to the controller, read now and not when the fade gets there,
    // so the controller has to outlive the fade.
    EventController* ec = scene_.eventController.get();
    return [ec] { ec->endFadeChukanCallBack(); };
}
std::function<void()> MainSceneStory::kaiwaFadeEndStep() {
    EventController* ec = scene_.eventController.get();
    return [ec] { ec->endFadeEndCallBack(); };
}

// The half fades go straight to the scene and skip the test in `fadeStart` that drops a second
// fade. A caller that must not disturb a running one asks `kaiwaFadeBusy` itself.
void MainSceneStory::kaiwaFadeOutStart(int type, std::function<void()> chukan) {
    scene_.fadeOutStart(type, std::move(chukan));
}
void MainSceneStory::kaiwaFadeInStart(int type, std::function<void()> end) {
    scene_.fadeInStart(type, std::move(end));
}
std::shared_ptr<rt::DisplayObject> MainSceneStory::kaiwaFieldMC() const {
    return scene_.fieldMC;
}

void MainSceneStory::kaiwaSetAutoMove(const std::shared_ptr<rt::DisplayObject>& figure, int direction,
                                      int facing, int motion, double pixels, int frames) {
    // Each class has its own `setAutoMove`, so the figure's class is searched for first. A figure
    // that fits none of them does not stall the script, because `kaiwaAutoMoveFlg` reports 2 for
    // it from the start.
    if (auto* p = dynamic_cast<PlayerMC*>(figure.get()))
        p->setAutoMove(direction, facing, motion, pixels, frames);
    else if (auto* f = dynamic_cast<FriendMC*>(figure.get()))
        f->setAutoMove(direction, facing, motion, pixels, frames);
    else if (auto* c = dynamic_cast<NpcCharacter*>(figure.get()))
        c->setAutoMove(direction, facing, motion, pixels, frames);
    else
        rt::Log::warning("MainScene: a scripted move for a figure that cannot move; it is taken as arrived");
}
int MainSceneStory::kaiwaAutoMoveFlg(const std::shared_ptr<rt::DisplayObject>& figure) const {
    if (auto* f = dynamic_cast<FigureMC*>(figure.get())) return f->autoMoveFlg;
    if (auto* c = dynamic_cast<NpcCharacter*>(figure.get())) return c->autoMoveFlg;
    return 2;  // a figure that cannot move has arrived
}
// Puts the flag back to 0, so that an arrival already dealt with is not taken for the arrival of
// the figure's next move.
void MainSceneStory::kaiwaClearAutoMoveFlg(const std::shared_ptr<rt::DisplayObject>& figure) {
    if (auto* f = dynamic_cast<FigureMC*>(figure.get())) f->autoMoveFlg = 0;
    if (auto* c = dynamic_cast<NpcCharacter*>(figure.get())) c->autoMoveFlg = 0;
}
int MainSceneStory::kaiwaKaitenCnt(const std::shared_ptr<rt::DisplayObject>& figure) const {
    if (auto* f = dynamic_cast<FigureMC*>(figure.get())) return f->kaitenCnt;
    if (auto* c = dynamic_cast<NpcCharacter*>(figure.get())) return c->kaitenCnt;
    return 1000;  // a figure that cannot spin has ended every spin
}
std::shared_ptr<rt::DisplayObject> MainSceneStory::kaiwaFieldCharacter(int n) const {
    return scene_.fieldMC->characterFigure(n);
}
// Tries the figure as diver, companion and field character in turn and hands it to `figureOp`,
// whose answer tells whether the staging was played. The classes need not support the same
// operations.
void MainSceneStory::kaiwaFigureOp(const std::shared_ptr<rt::DisplayObject>& figure, KaiwaFigureOp op) {
    bool done = false;
    if (auto* p = dynamic_cast<PlayerMC*>(figure.get()))
        done = figureOp(*p, op);
    else if (auto* f = dynamic_cast<FriendMC*>(figure.get()))
        done = figureOp(*f, op);
    else if (auto* c = dynamic_cast<NpcCharacter*>(figure.get()))
        done = figureOp(*c, op);
    // Hiding and showing work even on a plain clip: `nonDispTrue` ends as `setVisible(false)`.
    // Other stagings the figure lacks are logged and change nothing, while a null figure is passed
    // over without a word.
    if (!done && figure) {
        if (op == KaiwaFigureOp::nonDispTrue || op == KaiwaFigureOp::nonDispFalse)
            figure->setVisible(op == KaiwaFigureOp::nonDispFalse);
        else
            rt::Log::warning("MainScene: figure " + figure->name() + " cannot play staging " +
                             std::to_string(static_cast<int>(op)) + "; nothing happens");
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
// Fills the box's ten slots from a comma-separated list of figure numbers, with the companion
// always in slot 0. The list "4,,7" puts figure 4 in slot 1 and figure 7 in slot 2, as an empty
// item uses up no slot. At most nine numbers fit and later ones are ignored; slots left over stay
// null.
void MainSceneStory::kaiwaSetNpc(const std::string& characterList) {
    KaiwaBoxPop* box = openKaiwaBox();
    if (!box) return;
    std::array<std::shared_ptr<rt::DisplayObject>, 10> slots{};
    std::size_t k = 0;
    slots[k++] = scene_.fieldMC->friendFigure();
    std::stringstream list(characterList);
    for (std::string item; std::getline(list, item, ',') && k < slots.size();)
        if (!item.empty()) slots[k++] = scene_.fieldMC->characterFigure(std::atoi(item.c_str()));
    box->setNpc(slots[0], slots[1], slots[2], slots[3], slots[4], slots[5], slots[6], slots[7], slots[8],
                slots[9]);
}
void MainSceneStory::hideStoryGuides() {
    for (auto* pin : {scene_.mokutekiPinMC.get(), scene_.mokutekiPin2MC.get(), scene_.mokutekiPin3MC.get()})
        if (pin) pin->setVisible(false);
    toEnabledGuide(false);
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
    // Only a `FieldPlace` has something to do when a conversation ends; on other fields the call
    // does nothing.
    if (auto* place = dynamic_cast<FieldPlace*>(scene_.fieldMC.get())) place->kaiwaEndFunction();
}
KaiwaBoxPop* MainSceneStory::openKaiwaBox() {
    return scene_.kaiwaBoxPop.get();
}
void MainSceneStory::setWarpPosSitei(const std::array<double, 8>& pos) {
    if (FIELD_BASE* f = field()) {
        f->setWarpPosSitei(pos[0], pos[1], pos[2], pos[3], pos[4], pos[5], pos[6], pos[7]);
        // The display is brought up to date after the jump; done before it, the work would rest on
        // the old position.
        f->dispControl(true);
    }
}
void MainSceneStory::endWarpGlide() {
    // Only a glide under way, with a flag other than 0, is moved on to 3. A field at rest keeps
    // its 0, so the call does no harm without a glide.
    if (FIELD_BASE* f = field(); f && f->warpMoveFlg != 0) f->warpMoveFlg = 3;
}
void MainSceneStory::releaseFadeLayer() {
    scene_.releaseFade();
}
// The two calls have opposite senses: `nonDisp(true)` hides, and so does `setVisible(false)`. A
// field character goes through its own `nonDisp`, other figures through plain visibility, and an
// unknown number is ignored.
void MainSceneStory::setCharacterHidden(int n, bool hidden) {
    auto c = scene_.fieldMC->characterFigure(n);
    if (auto* npc = dynamic_cast<NpcCharacter*>(c.get()))
        npc->nonDisp(hidden);
    else if (c)
        c->setVisible(!hidden);
}
void MainSceneStory::setCheckObjectHidden(int n, bool hidden) {
    FIELD_BASE* f = field();
    // Objects count from 1. The test against 1 comes before the cast, so neither slot 0 nor a
    // negative number gets as far as the vector.
    if (!f || n < 1 || static_cast<std::size_t>(n) >= f->checkObjectVec.size() || !f->checkObjectVec[n])
        return;
    auto& object = *f->checkObjectVec[static_cast<std::size_t>(n)];
    if (auto* h = dynamic_cast<StoryHidden*>(&object))
        h->nonDisp(hidden);
    else
        object.setVisible(!hidden);
}
void MainSceneStory::moveCharacter(int n, double x, double y) {
    auto c = scene_.fieldMC->characterFigure(n);
    if (!c) return;
    // -99 leaves an axis as it is: with x -99 and y 2048 only y changes. A figure can therefore
    // not be sent to a coordinate of exactly -99 through this method.
    constexpr double BLANK = -99;
    if (x != BLANK) c->setX(x);
    if (y != BLANK) c->setY(y);
}
void MainSceneStory::faceCharacter(int n, int code) {
    face(scene_.fieldMC->characterFigure(n), code);
}
void MainSceneStory::areaBannerStart(int layer, int fieldNo, int areaNo) {
    if (auto* banner = dynamic_cast<CurrentLocationMC*>(scene_.currentLocationMC.get()))
        banner->setDispStart(layer, fieldNo, areaNo);
}
void MainSceneStory::characterKyoroMugen(int n) {
    if (auto* npc = dynamic_cast<NpcCharacter*>(scene_.fieldMC->characterFigure(n).get()))
        npc->changeKyoroMugen();
}

void MainSceneStory::nextEvent(bool sound) {
    scene_.nextEvent(sound);
}
bool MainSceneStory::hasFadeLayer() const {
    return scene_.fadeMC != nullptr;
}
// Header and footer are used without a test, so the scene must have built both before a story step
// gets here.
void MainSceneStory::setHeaderFooterVisible(bool visible) {
    scene_.headerMC->setVisible(visible);
    scene_.footerMC->setVisible(visible);
}
// The header built these two hidden and transparent: shown, they are drawn opaque at once.
void MainSceneStory::showQuestButton() {
    if (!scene_.questBtn) return;
    scene_.questBtn->setVisible(true);
    scene_.questBtn->setAlpha(1);
}
void MainSceneStory::showGachaButton() {
    if (!scene_.gachaBtn) return;
    scene_.gachaBtn->setVisible(true);
    scene_.gachaBtn->setAlpha(1);
}
void MainSceneStory::hideGuideButton() {
    if (scene_.guideDispBtn) scene_.guideDispBtn->setVisible(false);
}
void MainSceneStory::showPearlCount(long long pearl) {
    if (auto* t = dynamic_cast<rt::TextField*>(scene_.daiyaText.get())) t->setText(std::to_string(pearl));
}
void MainSceneStory::showMoneyText(const std::string& formatted) {
    if (auto* t = dynamic_cast<rt::TextField*>(scene_.moneyText.get())) t->setText(formatted);
}
void MainSceneStory::setTargetName(const std::string& name) {
    if (scene_.ketteiBtn) scene_.ketteiBtn->targetName().setText(name);
}
void MainSceneStory::setHpGage(int lifeMax, int life) {
    if (auto* gage = dynamic_cast<HpGageMC*>(scene_.hpGageMC.get())) gage->setHp(lifeMax, life);
}
void MainSceneStory::showFirstPin() {
    if (scene_.mokutekiPinMC) scene_.mokutekiPinMC->setVisible(true);
}
void MainSceneStory::startSkipTicketSyoukai() {
    scene_.startSkipTicketSyoukai();
}
void MainSceneStory::openQuestPopFirst() {
    scene_.openQuestPopFirst();
}
void MainSceneStory::openQuestPop() {
    scene_.openQuestPop();
}
void MainSceneStory::questClearStart(int slot, int tutorialMode) {
    scene_.questClearStart(slot, tutorialMode);
}
void MainSceneStory::openGachaKisekaeStart() {
    scene_.openGachaKisekaeStart();
}
void MainSceneStory::setGachaYudou() {
    scene_.setGachaYudou();
}
void MainSceneStory::battleStartLoseEvent() {
    scene_.battleStartLoseEvent();
}
void MainSceneStory::showLicenseButton() {
    if (scene_.licenseBtn) scene_.licenseBtn->setVisible(true);
}
void MainSceneStory::showPins() {
    for (auto* pin : {scene_.mokutekiPinMC.get(), scene_.mokutekiPin2MC.get(), scene_.mokutekiPin3MC.get()})
        if (pin) pin->setVisible(true);
}
void MainSceneStory::moveFieldMoment(const std::array<double, 6>& pos) {
    if (FIELD_BASE* f = field()) {
        f->moveFieldMoment(pos[0], pos[1], pos[2], pos[3], pos[4], pos[5]);
        f->dispControl(true);
    }
}
void MainSceneStory::facePlayer(int code) {
    face(scene_.fieldMC->playerFigure(), code);
}
void MainSceneStory::setGuideAlpha(double alpha) {
    // The arrow is known to the field only as a `FieldGuideArrow`; the alpha belongs to the
    // display object, which the cast looks for in the same object.
    if (auto* arrow = dynamic_cast<rt::DisplayObject*>(scene_.fieldMC->guideArrow())) arrow->setAlpha(alpha);
}
void MainSceneStory::toEnabledGuide(bool on) {
    if (FieldGuideArrow* arrow = scene_.fieldMC->guideArrow()) arrow->toEnabledGuide(on);
}
void MainSceneStory::friendFace(int code) {
    face(scene_.fieldMC->friendFigure(), code);
}
// The flag is held twice, here and on the `FieldKaitei`, so it should be changed through this
// method to keep the two alike. On a field of another kind only the copy held here changes.
void MainSceneStory::setTutorialFlg(int flg) {
    tutorialFlg = flg;
    if (auto* layer1 = dynamic_cast<FieldKaitei*>(scene_.fieldMC.get())) layer1->tutorialFlg = flg;
}
void MainSceneStory::setPopechiFastFlg(int flg) {
    popechiFastFlg = flg;
}
int MainSceneStory::questTutSinkouFlg() const {
    return questTutSinkouFlg_;
}
// Figure 3 takes the place of figure 2 once event 8 is over, while `setEndEvent14` leaves neither
// of them on show.
void MainSceneStory::setEndEvent8() {
    setCharacterHidden(2, true);
    setCharacterHidden(3, false);
}
void MainSceneStory::setEndEvent14() {
    setCharacterHidden(2, true);
    setCharacterHidden(3, true);
}
void MainSceneStory::setRescueClipVisible(bool visible) {
    // The clip is found by its name among the field's children, so a field without such a child is
    // left as it is.
    if (auto clip = scene_.fieldMC->childByName("op3MC")) clip->setVisible(visible);
}
void MainSceneStory::setPipeFishClipVisible(bool visible) {
    if (auto clip = scene_.fieldMC->childByName("op4MC")) clip->setVisible(visible);
}
void MainSceneStory::setFriendVisible(bool visible) {
    if (auto f = scene_.fieldMC->friendFigure()) f->setVisible(visible);
}
void MainSceneStory::restartEnemyCreate() {
    // The hook is chosen by its name as text, which the compiler cannot check: a renamed hook has
    // to be renamed here too.
    fieldhooks::callLayerOne(scene_.fieldMC.get(), "restartEnemyCreate");
}
void MainSceneStory::setGateNoCheckFlg(int gate, bool noCheck) {
    FIELD_BASE* f = field();
    // Gates count from 1 like the other numbered parts of the field. A number out of range is
    // ignored, and so is an empty slot.
    if (!f || gate < 1 || static_cast<std::size_t>(gate) >= f->gateVec.size()) return;
    if (auto& g = f->gateVec[static_cast<std::size_t>(gate)]) g->setNoCheckFlg(noCheck);
}
void MainSceneStory::setStandByCheckObjectIdx(int idx) {
    scene_.fieldMC->standByCheckObjectIdx = idx;
}
void MainSceneStory::setStandByKaiwaIdx(int idx) {
    scene_.fieldMC->standByKaiwaIdx = idx;
}
void MainSceneStory::createEnemy(int areaNo) {
    if (FIELD_BASE* f = field()) f->createEnemy(areaNo);
}
void MainSceneStory::taoreStartRight(int character) {
    if (auto* c = dynamic_cast<NpcCharacter*>(scene_.fieldMC->characterFigure(character).get()))
        c->taoreStartRight();
}
void MainSceneStory::nonHurimuki(int character, bool on) {
    if (auto* c = dynamic_cast<NpcCharacter*>(scene_.fieldMC->characterFigure(character).get()))
        c->nonHurimuki(on);
}
void MainSceneStory::kaishiGomihiroi() {
    // Picking up rubbish needs a `FieldLayer`; on another field the step is logged and the story
    // is not stopped.
    if (auto* layer = dynamic_cast<FieldLayer*>(scene_.fieldMC.get()))
        layer->kaishiGomihiroi();
    else
        rt::Log::warning("MainSceneStory: the rubbish pick-up opens on a field without rubbish");
}
void MainSceneStory::removeFishOtasukeTarget1() {
    fieldhooks::callLayerOne(scene_.fieldMC.get(), "removeFishOtasukeTarget1");
}
void MainSceneStory::kaiwaFieldHook(const std::string& hook, int kaiwaId) {
    fieldhooks::callLayerOne(scene_.fieldMC.get(), hook, kaiwaId);
}
// Without a field the position reads as 0 and `kaiwaSetFieldY` does nothing, so a scripted move of
// the view can run on harmlessly. The pair for x behaves the same way.
double MainSceneStory::kaiwaFieldY() const {
    return scene_.fieldMC ? scene_.fieldMC->y() : 0;
}
void MainSceneStory::kaiwaSetFieldY(double y) {
    if (scene_.fieldMC) scene_.fieldMC->setY(y);
}
void MainSceneStory::kaiwaStaging(KaiwaStaging step, const std::shared_ptr<rt::DisplayObject>& figure) {
    FIELD_BASE* f = field();
    switch (step) {
        case KaiwaStaging::openHokora:
            fieldhooks::call(scene_.fieldMC.get(), "openHokora");
            break;
        case KaiwaStaging::friendStop:
            if (f) f->friendStop(true);
            break;
        case KaiwaStaging::playerDefPos:
            // The place the diver has reached becomes the field's `PLAYER_DEF_X` and
            // `PLAYER_DEF_Y`. Both the field and the diver are needed, otherwise the old values
            // stay.
            if (auto p = scene_.fieldMC->playerFigure(); f && p) {
                f->PLAYER_DEF_X = p->x();
                f->PLAYER_DEF_Y = p->y();
            }
            break;
        case KaiwaStaging::playerTaoreEnd:
            if (auto* diver = dynamic_cast<PlayerMC*>(scene_.fieldMC->playerFigure().get()))
                diver->taoreEnd();
            break;
        // Both steps need figure 1 to be the `NpcSensuikan_001`, so they share the search and part
        // afterwards. Turning `sh` to the right needs one more test, since that member may be
        // null.
        case KaiwaStaging::sensuikanEnding:
        case KaiwaStaging::sensuikanDiverRight:
            if (auto* sub = dynamic_cast<NpcSensuikan_001*>(scene_.fieldMC->characterFigure(1).get())) {
                if (step == KaiwaStaging::sensuikanEnding)
                    sub->setEnding();
                else if (sub->sh)
                    sub->sh->changeVectorRight();
            }
            break;
        case KaiwaStaging::gateSyutugen:
            // The step is fixed to gate 1, and a size above 1 is what makes that index valid.
            // `nonDisp(false)` brings the gate into view.
            if (f && f->gateVec.size() > 1 && f->gateVec[1]) f->gateVec[1]->nonDisp(false);
            break;
        case KaiwaStaging::nonStop:
            if (auto* c = dynamic_cast<NpcCharacter*>(figure.get())) c->nonStop(true);
            break;
    }
}
void MainSceneStory::kaiwaBuildingKagiAlpha(int n, double alpha) {
    FIELD_BASE* f = field();
    // The number is checked as for the other vectors of the field, and a building without a
    // `_kagi` is passed over.
    if (!f || n < 1 || static_cast<std::size_t>(n) >= f->tatemonoVec.size()) return;
    if (auto& b = f->tatemonoVec[static_cast<std::size_t>(n)]; b && b->_kagi) b->_kagi->setAlpha(alpha);
}
double MainSceneStory::kaiwaFieldX() const {
    return scene_.fieldMC ? scene_.fieldMC->x() : 0;
}
void MainSceneStory::kaiwaSetFieldX(double x) {
    if (scene_.fieldMC) scene_.fieldMC->setX(x);
}
void MainSceneStory::kaiwaReloadFriendKisekae(const std::shared_ptr<rt::DisplayObject>& figure) {
    // The outfit is read from the status at the time of the call, so a new one has to be stored
    // there before this is asked for.
    if (auto* companion = dynamic_cast<FriendMC*>(figure.get()))
        companion->reloadKisekae(Main::root().pro->statusManager.playerSoubiFriend);
}
void MainSceneStory::kaiwaKaitenChange(const std::shared_ptr<rt::DisplayObject>& figure, int head, int body) {
    // The head and body numbers count only for the diver. For other figures they are dropped and
    // the plain operation is tried, which logs a warning if the figure lacks it.
    if (auto* diver = dynamic_cast<PlayerMC*>(figure.get()))
        diver->changeKaitenChange(head, body);
    else
        kaiwaFigureOp(figure, KaiwaFigureOp::changeKaitenChange);
}
void MainSceneStory::callFieldHook(const std::string& hook) {
    fieldhooks::callLayerOne(scene_.fieldMC.get(), hook);
}
void MainSceneStory::openShop(int building) {
    FIELD_BASE* f = field();
    // The number may name a building that is no shop; the cast then gives null and nothing opens.
    if (!f || building < 1 || static_cast<std::size_t>(building) >= f->tatemonoVec.size()) return;
    if (auto* shop = dynamic_cast<ShopBase*>(f->tatemonoVec[static_cast<std::size_t>(building)].get()))
        shop->openShop();
}
void MainSceneStory::setUpQuest() {
    if (FIELD_BASE* f = field()) f->setUpQuest();
}

namespace {

constexpr int HELP_CATEGORY_ARUKIKATA = 5;

// Finds the helper that makes a figure hop, or null if it has none. The helper belongs to the
// figure, so the pointer must not be kept longer than the figure lives.
MobuAnimHelper* hopperOf(rt::DisplayObject* figure) {
    if (auto* f = dynamic_cast<FigureMC*>(figure)) return f->mobuAnimHelper.get();
    if (auto* c = dynamic_cast<NpcCharacter*>(figure)) return &c->motion();
    return nullptr;
}

}  // namespace

// Undoes the `friendStop(true)` that the steps at the middle of a fade leave behind.
void MainSceneStory::kaiwaFriendFollow() {
    friendStop(false);
}
void MainSceneStory::kaiwaJump(const std::shared_ptr<rt::DisplayObject>& figure, int hops) {
    // The sign of `hops` picks the last argument, while the number itself goes through unchanged:
    // -1 gives (-1, 3, 1) and 2 gives (2, 3, 0).
    if (MobuAnimHelper* h = hopperOf(figure.get())) h->setAnimJump(figure, hops, 3, hops < 0 ? 1 : 0);
}
void MainSceneStory::kaiwaEndJump(const std::shared_ptr<rt::DisplayObject>& figure) {
    if (MobuAnimHelper* h = hopperOf(figure.get())) h->endJump();
}

// A clip that is there but hidden counts as absent, so callers take the road without it. The
// pointer stays good after the local `clip` is gone only because the field still holds the child.
Op2MC* MainSceneStory::surfaceClip() const {
    auto clip = scene_.fieldMC ? scene_.fieldMC->childByName("op2MC") : nullptr;
    auto* surface = dynamic_cast<Op2MC*>(clip.get());
    return surface && surface->visible() ? surface : nullptr;
}

// Starts the opening clip that a conversation row asks for. `sameTojo` and `sensuiTutuku` belong
// to the descent, the other steps to the clip at the sea surface. False means that the clip is
// missing and no end call will come, so the conversation must not wait for one.
bool MainSceneStory::kaiwaOpeningStart(KaiwaOpeningStep step) {
    using S = KaiwaOpeningStep;
    if (step == S::sameTojo || step == S::sensuiTutuku) {
        auto* descent = dynamic_cast<OpMC*>(scene_.opMC.get());
        if (!descent) return false;
        if (step == S::sameTojo)
            descent->sameStart();
        else
            descent->tutukuStart();
        return true;
    }
    Op2MC* surface = surfaceClip();
    if (!surface) return false;
    if (step == S::umiMieru)
        surface->umiMieruStart();
    else if (step == S::umiModoru)
        surface->umiModoruStart();
    else
        surface->startTobikomi();
    return true;
}

// Leads from the descent to the sea surface: the middle step hides the descent clip and moves the
// field, and the end step sets the surface clip going. `MainSceneOpScene::opEscapeFadeStart` calls
// it when the clip asks for it.
void MainSceneStory::opEscapeFade() {
    fadeStart(
        1, 2, [this] { endOpChukanCallBack(); }, [this] { endOpEndCallBack(); });
}

void MainSceneStory::endOpChukanCallBack() {
    if (scene_.opMC) scene_.opMC->setVisible(false);
    setHeaderFooterVisible(false);
    if (FIELD_BASE* f = field()) f->dispPlayer(false);
    Main::root().soundMaster->playSE("SE_kaijou_kamome");
    setWarpPosSitei({-988.35, -101.35, 1329.25, 664.25, 1329.25, 680, 1, 1});
}

void MainSceneStory::endOpEndCallBack() {
    // A missing or hidden surface clip is passed over, but the layer is released in either case,
    // or later fades would be dropped.
    if (Op2MC* surface = surfaceClip()) surface->setStart();
    releaseFadeLayer();
}

// Ends the opening with a longer hold than `opEscapeFade`, 3 seconds instead of 2. Its middle step
// already sets the wait that `play_loop` counts down.
void MainSceneStory::kaiwaOpeningEndFade() {
    fadeStart(
        1, 3, [this] { endOp2ChukanCallBack(); }, [this] { endOp2EndCallBack(); });
}

void MainSceneStory::endOp2ChukanCallBack() {
    Main& root = Main::root();
    root.soundMaster->stopFadeBGM(1000);
    scene_.endOpSetup();
    // These two start the wait in `play_loop`. The count is set to 0 along with the flag, so that
    // the wait has its full length.
    titleCallFlg = 1;
    titleCallCnt = 0;
    // The diver is drawn again here because the opening's conversation may have changed the outfit
    // since the figure was built.
    if (auto* diver = dynamic_cast<PlayerMC*>(scene_.fieldMC->playerFigure().get())) diver->reloadKisekae();
    setCharacterHidden(1, false);
    Tables& t = root.pro->dataTables;
    // Row 1 of the area data supplies the places of the field and of the diver and the def
    // position, in that order.
    setWarpPosSitei({t.getFieldAreaDataFieldX(1), t.getFieldAreaDataFieldY(1), t.getFieldAreaDataPlayerX(1),
                     t.getFieldAreaDataPlayerY(1), t.getFieldAreaDataDefX(1), t.getFieldAreaDataDefY(1), 1,
                     1});
}

void MainSceneStory::endOp2EndCallBack() {
    releaseFadeLayer();
    Main::root().soundMaster->playBGM("BGM_kaijou_kamome");
    scene_.helpStart(HELP_CATEGORY_ARUKIKATA);
}

void MainSceneStory::play_loop() {
    // (The scene steps the area banner, in both its forms, every frame.)
    scene_.eventController->startDeferredStory();
    // The count moves only while the flag is 1, as the second half is not evaluated otherwise. At
    // 60 frames a second the limit is 180, so the block runs on the 181st counted frame.
    if (titleCallFlg == 1 && ++titleCallCnt > 3 * Main::root().fps) {
        // The opening's event ends on the level-1 field, three seconds after the last fade's middle.
        titleCallFlg = 0;
        EventController& ec = *scene_.eventController;
        // A road that ended the opening's event with its conversation leaves it as it is.
        const int row = ec.storyRowOfKey(1);
        if (row > 0 && Main::root().pro->statusManager.getCurrentEventKaishi() == row)
            ec.endEventStoryCallBack();
        setHeaderFooterVisible(true);
        // In spite of the name, 0 goes with play being handed back: the story steps that hide the
        // header and footer set 1.
        scene_.tapEnabledFlg = 0;
    }
}

void MainSceneStory::kaiwaLocationDispStart(int layer, int field, int area) {
    if (auto* banner = dynamic_cast<CurrentLocationMC*>(scene_.currentLocationMC.get()))
        banner->setDispStartKaiwaChu(layer, field, area);
}

// Asked again and again while a conversation waits for the area banner; true lets it go on. That
// happens when the banner has set `nextKaiwaFlg` to 1 or its `kaiwaChuStat` is -1. Without a
// banner the answer is true at once, so the conversation cannot get stuck.
bool MainSceneStory::kaiwaLocationTakeNext() {
    auto* banner = dynamic_cast<CurrentLocationMC*>(scene_.currentLocationMC.get());
    if (!banner) return true;
    if (banner->nextKaiwaFlg != 1 && banner->kaiwaChuStat != -1) return false;
    // The signal is used up here, so that one signal does not release a later wait as well.
    banner->nextKaiwaFlg = 0;
    return true;
}

// Opens a dialog for a conversation row, which can then follow it through `kaiwaDialogShown`.
// `arg` matters only for the stamp and the shop; the other two ignore it.
void MainSceneStory::kaiwaDialogOpen(KaiwaDialog dialog, int arg) {
    switch (dialog) {
        case KaiwaDialog::ikesuTutorial:
            scene_.tutIkesuStart();
            break;
        case KaiwaDialog::stamp:
            scene_.getStampStart(arg);
            break;
        case KaiwaDialog::ending:
            scene_.EndingStart();
            break;
        case KaiwaDialog::urokoShop:
            scene_.shopStart(arg);
            // The tutorial comes after the shop has been started, because it is about the shop
            // that this call opens.
            scene_.urokoShopTut();
            break;
    }
}

// The answer comes from the scene's slot for the dialog, whoever opened it. The stamp has no slot
// of its own and is looked for in `licensePop`, and the `urokoShop` in `itemShopPop`.
bool MainSceneStory::kaiwaDialogShown(KaiwaDialog dialog) const {
    switch (dialog) {
        case KaiwaDialog::ikesuTutorial:
            return scene_.ikesuPop != nullptr;
        case KaiwaDialog::stamp:
            return scene_.licensePop != nullptr;
        case KaiwaDialog::ending:
            return scene_.endingPop != nullptr;
        case KaiwaDialog::urokoShop:
            return scene_.itemShopPop != nullptr;
    }
    return false;
}

// More than a question: when the stamp's show has reached state 5, the call closes the licence
// dialog itself and then answers true. Before that it answers false and is to be asked again. A
// dialog already gone, or one without a profile, holds nothing up.
bool MainSceneStory::kaiwaStampAwardDone() {
    if (!scene_.licensePop) return true;
    const ProfileMC* profile = scene_.licensePop->profileMC.get();
    if (profile && profile->stampEnsyutuStat != 5) return false;
    scene_.licensePop->closePop();
    return true;
}

// Shows or hides one of the sample buttons that a conversation points at. Each sample has its own
// clip in the scene, and a clip that was not built makes the call do nothing.
void MainSceneStory::kaiwaMihonDisp(KaiwaMihon sample, bool shown) {
    MainScene& s = scene_;
    rt::DisplayObjectContainer* clip = nullptr;
    switch (sample) {
        case KaiwaMihon::zukan:
            clip = s.zukanMihonBtn.get();
            break;
        case KaiwaMihon::passport:
            clip = s.passportMihonBtn.get();
            break;
        case KaiwaMihon::quest:
            clip = s.questMihonBtn.get();
            break;
        case KaiwaMihon::gacha:
            clip = s.gachaMihonBtn.get();
            break;
        case KaiwaMihon::map:
            clip = s.mapYajirushi.get();
            break;
    }
    if (!clip) return;
    clip->setVisible(shown);
    if (shown) {
        // The `gacha` sample is left out because all its clips are set playing just below. The
        // others stay on frame 1, and only their child `yajirushi` moves.
        if (auto* mc = dynamic_cast<rt::MovieClip*>(clip); mc && sample != KaiwaMihon::gacha)
            mc->gotoAndStop(1);
        if (sample == KaiwaMihon::gacha)
            Tutility::_playAllMovieClips(*clip);
        else if (auto* arrow = dynamic_cast<rt::MovieClip*>(clip->getChildByName("yajirushi")))
            arrow->gotoAndPlay(1);
        // The map sample carries a small map of its own, which is set to the current field number
        // and position each time it is shown.
        if (sample == KaiwaMihon::map && s.mapDispMC)
            if (auto* map = dynamic_cast<MapDispMC*>(clip->getChildByName("mapDispMC")))
                map->init(s.currentFieldNo, s.fieldMC->x(), s.fieldMC->y(), 0);
    } else {
        // Hiding alone would not stop the clips inside, so they are stopped as well.
        Tutility::_stopAllMovieClips(*clip);
        // The real quest button comes back as its sample goes. Only its visibility is set here,
        // whereas `showQuestButton` also makes it opaque.
        if (sample == KaiwaMihon::quest && s.questBtn) s.questBtn->setVisible(true);
    }
}

void MainSceneStory::kaiwaHeaderVisible(bool shown) {
    scene_.headerMC->setVisible(shown);
}
void MainSceneStory::kaiwaMoneyChanged() {
    // The sum is read from the status, so the change must be stored there before the display is
    // asked to follow.
    showMoneyText(MyUtil::numberFormat(static_cast<long long>(Main::root().pro->statusManager.money)));
}
void MainSceneStory::kaiwaUrokoWarpStart() {
    // The flag is set to 1 before the warp starts and has reached 2 when it is over, which is what
    // `kaiwaUrokoWarpDone` waits for. On a field that is no `FieldPlace` the wait ends at once.
    if (auto* place = dynamic_cast<FieldPlace*>(scene_.fieldMC.get())) place->eventUrokoWarpFlg = 1;
    scene_.urokoWarpStart();
}
bool MainSceneStory::kaiwaUrokoWarpDone() const {
    auto* place = dynamic_cast<FieldPlace*>(scene_.fieldMC.get());
    return !place || place->eventUrokoWarpFlg == 2;
}
void MainSceneStory::kaiwaCheckObjectDispNashi(int n) {
    FIELD_BASE* f = field();
    if (!f || n < 1 || static_cast<std::size_t>(n) >= f->checkObjectVec.size()) return;
    if (auto* statue = dynamic_cast<CheckZizouBase*>(f->checkObjectVec[static_cast<std::size_t>(n)].get()))
        statue->dispNashi();
}
void MainSceneStory::kaiwaCheckObjectHide(int n) {
    setCheckObjectHidden(n, true);
}
void MainSceneStory::kaiwaCheckObjectShow(int n) {
    setCheckObjectHidden(n, false);
}
void MainSceneStory::kaiwaQuestPieceTaken(int eventKey) {
    // The field's standby object is cleared first, as it may still be the piece that has just been
    // taken.
    if (FIELD_BASE* f = field()) f->standByCheckObjectIdx = 0;
    scene_.checkMokutekiPinFish(eventKey);
}
void MainSceneStory::kaiwaBuildingKagiReload(int n) {
    FIELD_BASE* f = field();
    if (!f || n < 1 || static_cast<std::size_t>(n) >= f->tatemonoVec.size()) return;
    if (auto& b = f->tatemonoVec[static_cast<std::size_t>(n)]) b->checkTokusyuKagibeya();
}
// A chest that does not exist gives the same answer as a hidden one: a number out of range, an
// empty slot or a field of another kind all give false.
bool MainSceneStory::kaiwaTakarabakoVisible(bool gold, int n) const {
    FIELD_BASE* f = field();
    if (!f) return false;
    const auto& chests = gold ? f->takarabakoGoldVec : f->takarabakoVec;
    if (n < 1 || static_cast<std::size_t>(n) >= chests.size()) return false;
    const auto& chest = chests[static_cast<std::size_t>(n)];
    return chest && chest->visible();
}
void MainSceneStory::kaiwaPoliceTojo() {
    fieldhooks::call(scene_.fieldMC.get(), "policeTojo");
}
void MainSceneStory::kaiwaReloadPlayerKisekae() {
    if (auto* diver = dynamic_cast<PlayerMC*>(scene_.fieldMC->playerFigure().get())) diver->reloadKisekae();
}

namespace {
// Every clip of type T in a display tree, the tree's root included.
template <class T>
void forEachOfType(rt::DisplayObject* node, const std::function<void(T&)>& act) {
    // Walks the tree depth first and acts on a node before its children. The children are read by
    // index while the walk goes on, so `act` must not add or remove any.
    if (!node) return;
    if (auto* hit = dynamic_cast<T*>(node)) act(*hit);
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(node))
        for (int k = 0; k < box->numChildren(); ++k) forEachOfType<T>(box->getChildAt(k), act);
}
}  // namespace

// Carries out one tutorial step and tells whether it could be done. False means that the clip,
// button or dialog it needs is missing, so the caller should not wait for its effect.
bool MainSceneStory::kaiwaTutorial(KaiwaTutorial step, int arg) {
    MainScene& s = scene_;
    auto* layer1 = dynamic_cast<FieldKaitei*>(field());
    // Each pointer rests on the one before: on another field `layer1` is null, so `op3` and
    // `firstFish` are null too and the steps that need them answer false. Where the clip exists,
    // its fish vector must hold at least one entry.
    Op3MC* op3 = layer1 ? layer1->op3MC.get() : nullptr;
    FishElementMC* firstFish = op3 ? op3->sakanaMCVec[0].get() : nullptr;
    switch (step) {
        case KaiwaTutorial::kameHeadOut:
        case KaiwaTutorial::kameHeadIn:
        case KaiwaTutorial::guideStart:
        case KaiwaTutorial::guideEnd:
            // One test serves all four steps, and just one of the four lines below it then
            // applies.
            if (!op3) return false;
            if (step == KaiwaTutorial::kameHeadOut) op3->kameHeadOut();
            if (step == KaiwaTutorial::kameHeadIn) op3->kameHeadIn();
            if (step == KaiwaTutorial::guideStart) op3->yajirushiStart();
            if (step == KaiwaTutorial::guideEnd) op3->yajirushiEnd();
            return true;
        case KaiwaTutorial::targetDisp:
        case KaiwaTutorial::targetHide:
            if (!firstFish) return false;
            if (step == KaiwaTutorial::targetDisp)
                firstFish->dispTarget();
            else
                firstFish->hiddenTarget();
            return true;
        case KaiwaTutorial::huntMihonDisp: {
            if (!s.huntMihonBtn) return false;
            const StatusManager& sm = Main::root().pro->statusManager;
            // The sample's gauges show the player's real values. They may lie at any depth in the
            // button, hence the search through its whole tree.
            forEachOfType<HpGageMC>(s.huntMihonBtn.get(),
                                    [&](HpGageMC& gage) { gage.setHp(sm.playerLifeMax, sm.playerLife); });
            forEachOfType<LevelGageMC>(s.huntMihonBtn.get(), [](LevelGageMC& gage) { gage.setLevelData(); });
            s.huntMihonBtn->setVisible(true);
            if (auto* arrow = dynamic_cast<rt::MovieClip*>(s.huntMihonBtn->getChildByName("yajirushi")))
                arrow->gotoAndPlay(1);
            return true;
        }
        case KaiwaTutorial::huntMihonHide:
            if (!s.huntMihonBtn) return false;
            s.huntMihonBtn->setVisible(false);
            Tutility::_stopAllMovieClips(*s.huntMihonBtn);
            return true;
        case KaiwaTutorial::help:
            s.helpStart(arg, true, 1);
            return true;
        case KaiwaTutorial::kisekaeGacha:
            s.openGachaKisekaeStart();
            return true;
        case KaiwaTutorial::kaihukuPop:
            s.hpKaihukuPopStart();
            return true;
        case KaiwaTutorial::questPopClose:
            if (!s.questPop) return false;
            // The dialog is not closed here: the close bit is set as if its button had been used,
            // and other bits already set are kept.
            s.questPop->buttonFlg |= QuestPop::BTN_CLOSE;
            return true;
        case KaiwaTutorial::shutterFlash: {
            EventController* ec = s.eventController.get();
            // The step answers true as soon as the flash has started. Its end is reported later,
            // through the controller's `endShutterCallBack`.
            s.fadeStartShutter([ec] {
                if (ec) ec->endShutterCallBack();
            });
            return true;
        }
    }
    return false;
}
