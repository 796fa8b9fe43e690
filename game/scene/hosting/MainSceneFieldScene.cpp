/*
 * Lets the field ask and steer the scene without handling its dialogs itself. Whether a dialog is
 * open is read from the scene's pointer to it, which is null when there is none. Requests go on to
 * the scene, its story or its event controller. A few flags are handed out by reference, so the
 * field reads and writes the scene's own values. joinBackdrop stands apart: it is given scene and
 * field and ties the background to the field's grid.
 */
#include "scene/hosting/MainSceneFieldScene.h"

#include <array>
#include <memory>
#include <string>

#include "Main.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "engine/assets/Library.h"
#include "field/FIELD_BASE.h"
#include "lib/EventController.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/BackGroundMC.h"
#include "mc/CurrentLocationMC.h"
#include "mc/KetteiBtnMC.h"
#include "mc/MapDispMC.h"
#include "scene/MainScene.h"
#include "scene/hosting/MainSceneStory.h"
#include "system/SceneController.h"

// Makes sure the scene's background is a BackGroundMC, gives it the field's grid and shows the
// part where the player is. Without a background clip, or without a layout to swap it in, it
// leaves things as they are.
void MainSceneFieldScene::joinBackdrop(MainScene& scene, FIELD_BASE& field) {
    auto backdrop = std::dynamic_pointer_cast<BackGroundMC>(scene.backGroundMC);
    // Only a clip of another type is replaced. On a later call the cast succeeds and the swap is
    // skipped.
    if (!backdrop && scene.backGroundMC && scene.layout) {
        backdrop = rt::Library::current().createAs<BackGroundMC>("BackGroundMC");
        // A plain reference: the scene's pointer keeps the old clip alive, so that pointer is
        // reassigned last.
        auto& old = *scene.backGroundMC;
        backdrop->setName(old.name());
        backdrop->setX(old.x());
        backdrop->setY(old.y());
        // Added while the old clip is still in the list, since its index gives the new one the
        // same depth.
        scene.layout->addChildAt(backdrop, scene.layout->getChildIndex(&old));
        scene.layout->removeChild(&old);
        scene.backGroundMC = backdrop;
    }
    if (!backdrop) return;
    BackGroundMC::Grid grid(field.haikeiVec.begin(), field.haikeiVec.end());
    // The grid goes in before the row and column are chosen, as those two refer to it. The row
    // comes from the player's y, the column from x.
    backdrop->setBackGroundVec(std::move(grid));
    backdrop->changeBackGround(BackGroundMC::haikeiRow(field.playerY()),
                               BackGroundMC::haikeiColumn(field.playerX()));
}

bool MainSceneFieldScene::battlePopOpen() const {
    return scene_.battlePop != nullptr;
}
bool MainSceneFieldScene::worldMapPopOpen() const {
    return scene_.worldMapPop != nullptr;
}
bool MainSceneFieldScene::kaiwaBoxOpen() const {
    return scene_.kaiwaBoxPop != nullptr;
}
// Entries may be null, as nothing is filtered here; particleClips below leaves out its null ones.
std::vector<rt::DisplayObject*> MainSceneFieldScene::bubbleClips() {
    return {scene_.effectAwaCenterMC.get(),  scene_.effectAwaLeftMC.get(),  scene_.effectAwaRightMC.get(),
            scene_.effectAwaCenter2MC.get(), scene_.effectAwaLeft2MC.get(), scene_.effectAwaRight2MC.get()};
}
// Empty unless particleFlg is exactly 1.
std::vector<rt::DisplayObject*> MainSceneFieldScene::particleClips() {
    std::vector<rt::DisplayObject*> clips;
    if (scene_.particleFlg == 1)
        for (const auto& p : scene_.effectParticleVec)
            if (p) clips.push_back(p.get());
    return clips;
}
rt::DisplayObject* MainSceneFieldScene::effectFilterClip() {
    return scene_.effectFilterMC.get();
}
bool MainSceneFieldScene::hpKaihukuPopOpen() const {
    return scene_.hpKaihukuPop != nullptr;
}
void MainSceneFieldScene::kaihouKakuninStart(int gateIndex, int lockNo) {
    scene_.kaihouKakuninStart(gateIndex, lockNo);
}
void MainSceneFieldScene::setHeaderFooterVisible(bool shown) {
    scene_.headerMC->setVisible(shown);
    scene_.footerMC->setVisible(shown);
}
// One hidden bar is enough for false.
bool MainSceneFieldScene::headerFooterVisible() const {
    return scene_.headerMC->visible() && scene_.footerMC->visible();
}
int& MainSceneFieldScene::tapEnabledFlg() {
    return scene_.tapEnabledFlg;
}
int& MainSceneFieldScene::padMoveFlg() {
    return scene_.moveFlg;
}
void MainSceneFieldScene::takarabakoPopStart(int goldFlg, int takarabakoNo) {
    scene_.takarabakoPopStart(goldFlg, takarabakoNo);
}
// The flag lives in the button, so the button must exist, and the reference is good only as long
// as it does.
int& MainSceneFieldScene::kaihouKakuninCancelFlg() {
    return scene_.ketteiBtn->kaihouKakuninCancelFlg;
}
void MainSceneFieldScene::openTeikiBonusPearlPop(int bonusNo) {
    scene_.openTeikiBonusPearlPop(bonusNo);
}
void MainSceneFieldScene::closeTeikiBonusPearlPop(int bonusNo) {
    scene_.closeTeikiBonusPearlPop(bonusNo);
}
void MainSceneFieldScene::openTeikiBonusMoneyPop(int bonusNo) {
    scene_.openTeikiBonusMoneyPop(bonusNo);
}
void MainSceneFieldScene::closeTeikiBonusMoneyPop(int bonusNo) {
    scene_.closeTeikiBonusMoneyPop(bonusNo);
}
void MainSceneFieldScene::openTakarabako(int takarabakoNo) {
    scene_.openTakarabako(takarabakoNo);
}
void MainSceneFieldScene::closetakarabako(int takarabakoNo) {
    scene_.closetakarabako(takarabakoNo);
}
void MainSceneFieldScene::openTakarabakoPop(int takarabakoNo) {
    scene_.openTakarabakoPop(takarabakoNo);
}
void MainSceneFieldScene::closeTakarabakoPop(int takarabakoNo) {
    scene_.closeTakarabakoPop(takarabakoNo);
}
// Ends in the event controller's callback, where kaiwaStartStoryEnd takes the ending from its
// caller. The controller is captured as a bare pointer and must still exist when the conversation
// ends.
void MainSceneFieldScene::kaiwaStartStory(int kaiwaId) {
    EventController* ec = scene_.eventController.get();
    scene_.kaiwaStartStory(kaiwaId, [ec] { ec->endEventStoryCallBack(); });
}
void MainSceneFieldScene::latchTouchReleased() {
    // Adds the bit and keeps those already set, so no other input of the frame is lost.
    scene_.buttonFlg |= MainScene::BIT_UP;
}
// The pins are only hidden and can be shown again; dropMokutekiPin removes one for good, hence the
// null check.
void MainSceneFieldScene::hideMokutekiPins() {
    for (auto* pin : {scene_.mokutekiPinMC.get(), scene_.mokutekiPin2MC.get(), scene_.mokutekiPin3MC.get()})
        if (pin) pin->setVisible(false);
}
void MainSceneFieldScene::checkMokutekiPinFish(int eventKey) {
    scene_.checkMokutekiPinFish(eventKey);
}
// Returns true only when a pin was really removed: a first call with 2 gives true, a second one
// false, and so does a number outside 1 to 3. It points at the scene's own member so that the
// reset empties that member and not a copy.
bool MainSceneFieldScene::dropMokutekiPin(int n) {
    std::shared_ptr<rt::MovieClip>* pin = n == 1   ? &scene_.mokutekiPinMC
                                          : n == 2 ? &scene_.mokutekiPin2MC
                                          : n == 3 ? &scene_.mokutekiPin3MC
                                                   : nullptr;
    if (!pin || !*pin) return false;
    (*pin)->removeChildren();
    // Detached before the reset, which clears the very pointer needed to find the parent.
    if (auto* p = (*pin)->parent()) p->removeChild(pin->get());
    pin->reset();
    if (scene_.mapDispMC) scene_.mapDispMC->setEventIcon();
    return true;
}
void MainSceneFieldScene::helpKameCallBack() {
    scene_.story->helpKameCallBack();
}
void MainSceneFieldScene::dokanSakanaCallBack() {
    scene_.story->dokanSakanaCallBack();
}
void MainSceneFieldScene::startStorySyori(int row) {
    scene_.eventController->startStorySyori(row);
}
bool MainSceneFieldScene::itemShopPopOpen() const {
    return scene_.itemShopPop != nullptr;
}
void MainSceneFieldScene::bossWinFadeStart(int bossNo) {
    scene_.story->bossWinFadeStart(bossNo);
    // Once the fade has been started, the result's close and share buttons are disabled so they
    // cannot be used during it. Either button may be missing, and so may the result itself.
    if (auto* result = scene_.battleResultPop.get())
        for (auto* b : {result->closeBtn.get(), result->shareBtn.get()})
            if (b) Tutility::toEnabled(*b, false);
    scene_.refreshGauges();
}
void MainSceneFieldScene::closeWonBattle() {
    // Set before closeBattle, while the battle dialog can still be reached.
    if (scene_.battlePop) scene_.battlePop->headerHiddenFlg = 1;
    scene_.story->closeBattle();
    scene_.refreshGauges();
}

void MainSceneFieldScene::battleStart(int enemyIndex) {
    scene_.battleStart(enemyIndex);
}
void MainSceneFieldScene::battleStartBoss(int bossNo) {
    scene_.battleStartBoss(bossNo);
}
void MainSceneFieldScene::kaiwaStart(int id, Callback end, int patternNashiFlg) {
    scene_.kaiwaStart(id, std::move(end), patternNashiFlg);
}
void MainSceneFieldScene::kaiwaStartCheck(int id, Callback end, int patternNashiFlg) {
    scene_.kaiwaStartCheck(id, std::move(end), patternNashiFlg);
}
void MainSceneFieldScene::kaiwaStartStoryEnd(int id, Callback end) {
    scene_.kaiwaStartStory(id, std::move(end));
}
void MainSceneFieldScene::kaiwaStartQuest(int orderNo, Callback end) {
    scene_.kaiwaStartQuest(orderNo, std::move(end));
}
// Turns the field's bare pointers into shared ones for the box's ten places. With three figures
// the other seven stay null; figures past the tenth are ignored, and without a box nothing
// happens.
void MainSceneFieldScene::kaiwaBoxSetNpc(const std::vector<rt::DisplayObject*>& figures) {
    KaiwaBoxPop* box = scene_.kaiwaBoxPop.get();
    if (!box) return;
    std::array<std::shared_ptr<rt::DisplayObject>, 10> s{};
    for (std::size_t i = 0; i < s.size() && i < figures.size(); ++i)
        if (figures[i]) s[i] = figures[i]->sharedSelf();
    box->setNpc(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9]);
}
// 0 stands for no open box.
int MainSceneFieldScene::kaiwaBoxKaiwaId() const {
    return scene_.kaiwaBoxPop ? scene_.kaiwaBoxPop->kaiwaId : 0;
}
// The conversation id of the row the box shows: a challenge's accept row reads 9999.
int MainSceneFieldScene::kaiwaBoxCurrentRowId() const {
    // Looks up the row now showing, so the id can differ from the one kaiwaBoxKaiwaId gives.
    KaiwaBoxPop* box = scene_.kaiwaBoxPop.get();
    return box ? box->getKaiwaDataKaiwaId(box->currentKaiwaNo) : 0;
}
// Without a box the request is dropped, not kept for the next one.
void MainSceneFieldScene::setKaiwaBoxHeaderFooterDispFlg(bool shown) {
    if (KaiwaBoxPop* box = scene_.kaiwaBoxPop.get()) box->headerFooterDispFlg = shown;
}
void MainSceneFieldScene::endEventStoryNotChangeCallBack() {
    scene_.eventController->endEventStoryNotChangeCallBack();
}
void MainSceneFieldScene::shopStart(int shopNo) {
    scene_.shopStart(shopNo);
}
void MainSceneFieldScene::urokoWarpStart() {
    scene_.urokoWarpStart();
}
int& MainSceneFieldScene::urokoWarpFlg() {
    return scene_.urokoWarpFlg;
}
void MainSceneFieldScene::setDispStart(int layer, int fieldNo, int areaNo, int noArea, int atOnce) {
    // The cast is unchecked: currentLocationMC must be set and really be a CurrentLocationMC,
    // otherwise the behaviour is undefined.
    static_cast<CurrentLocationMC&>(*scene_.currentLocationMC)
        .setDispStart(layer, fieldNo, areaNo, noArea, atOnce);
}
void MainSceneFieldScene::hideMapDisp() {
    scene_.mapDispMC->setVisible(false);
}
void MainSceneFieldScene::toMainScene() {
    Main& root = Main::root();
    root.sceneController->toScene(root.mainSceneClass);
}
