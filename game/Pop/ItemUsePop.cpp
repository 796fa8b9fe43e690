/*
 * Shows an item and plays its use as a sequence held in tojoEnsyutuChuStat: 0 idle, 1 drop, 2
 * pause, 3 fade. startUseItem stores the callback and starts the drop, the end of the drop leads
 * to the pause, and play_loop does the rest, running the callback before it closes the dialog.
 * applyItemEffect stands apart from this: it changes the game state and returns flags for what
 * remains to be done, and the dialog does not call it itself.
 */
#include "Pop/ItemUsePop.h"

#include "Main.h"
#include "Pop/CollectionScene.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/ItemKinds.h"

RT_BIND_CLASS(ItemUsePop, "ItemUsePop");

ItemUsePop::Effect ItemUsePop::applyItemEffect(int itemStat, int itemNo) {
    auto& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    Effect e;
    switch (itemStat) {
        case ItemKinds::ITEM_SYUBETSU_1:
            e.battleUseItem = true;
            break;
        case ItemKinds::ITEM_SYUBETSU_2:
            e.inputOn = true;
            // The number picks the branch: item 5 becomes the loupe in use, loses one from its
            // count and returns inputOn and loupeDisp. A number outside 1 to 6 consumes nothing
            // and returns inputOn alone.
            if (itemNo >= 1 && itemNo <= 3) {
                root.soundMaster->playSE("SE_item_use_uo");
                sm.setUsingEsaNo(itemNo);
                sm.addEsaInterval(StatusManager::INTERVAL_MINUTE_3, true);
                sm.addItem1(itemNo, -1);
                e.placeFish = true;
                e.esaDisp = true;
            } else if (itemNo >= 4 && itemNo <= 6) {
                root.soundMaster->playSE("SE_item_use_uo");
                sm.setUsingLoupeNo(itemNo);
                sm.addLoupeInterval(StatusManager::INTERVAL_MINUTE_3, true);
                sm.addItem1(itemNo, -1);
                e.loupeDisp = true;
            }
            break;
        case ItemKinds::ITEM_SYUBETSU_3:
            root.soundMaster->playSE("SE_item_use_uo");
            e.inputOn = true;
            sm.addItem3(itemNo, -1);
            sm.kaihukuSyori(StatusManager::KAIHUKU_SYUBETU_PER, 50);
            e.hpGauge = true;
            break;
        default:
            break;
    }
    return e;
}

ItemUsePop::ItemUsePop() : BasePop("ItemUsePop") {
    itemElement = mcChild<rt::DisplayObjectContainer>("itemElement");
    useBtn = mcChild<rt::DisplayObjectContainer>("useBtn");
    yameruBtn = mcChild<rt::DisplayObjectContainer>("yameruBtn");
    itemNameText = mcChild<rt::TextField>("itemNameText");
    itemSetumeiText = mcChild<rt::TextField>("itemSetumeiText");
    // Emptied so that the holder has no content of its own beside the icon startPop puts in.
    itemElement->removeChildren();
    registButton("yameruBtn", 0.9, BTN_YAMERU);
    registButton("useBtn", 0.9, BTN_USE);
    easingAnimHelper.changeAngleHantei(2);
}

void ItemUsePop::startPop(int itemNoTemp, int itemStatTemp) {
    BasePop::startPop();
    itemNo = itemNoTemp;
    itemStat = itemStatTemp;
    itemNameText->setText(ItemKinds::nameOf(itemStat, itemNo));
    std::string setumei = ItemKinds::setumeiOf(itemStat, itemNo);
    // The first '@' is the line break, so "ab@cd" shows as two lines; a text without one is left
    // as it is.
    if (auto at = setumei.find('@'); at != std::string::npos) setumei.replace(at, 1, "\n");
    itemSetumeiText->setText(setumei);
    ItemKinds::putIcon(*itemElement, itemStat, itemNo);
}

// Needs startPop first, since the icon and the branches below use its itemNo and itemStat. With a
// null scene there is no clip, yet the steps still run through to the callback.
void ItemUsePop::startUseItem(CollectionScene* mainScene, std::function<void()> callback) {
    callBackFunction = std::move(callback);
    ensyutuMC = mainScene ? mainScene->itemTojoEnsyutuMC() : nullptr;
    tojoEnsyutuChuStat = 1;
    delayCnt = 0;
    // Made transparent instead of closed, because this dialog's own play_loop has to keep driving
    // the animation.
    setAlpha(0);
    Tutility::toEnabled(*useBtn, false);
    Tutility::toEnabled(*yameruBtn, false);
    if (ensyutuMC) {
        ensyutuMC->setVisible(true);
        ensyutuMC->setAlpha(1);
        ensyutuMC->setRotation(0);
        ensyutuMC->setY(StatusManager::ITEM_ENSYUTU_START_Y);
        easingAnimHelper.resetAnim();
        // Both points share the clip's x, so the icon falls straight down; on arrival
        // endAnimFunction moves the state from 1 to 2.
        easingAnimHelper.setEaseOutSine(
            ensyutuMC, DROP_FRAMES, {ensyutuMC->x(), StatusManager::ITEM_ENSYUTU_START_Y},
            {ensyutuMC->x(), StatusManager::ITEM_ENSYUTU_END_Y}, alive_.wrap([this] { endAnimFunction(); }));
        if (auto holder =
                std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ensyutuMC->childByName("itemElement")))
            ItemKinds::putIcon(*holder, itemStat, itemNo);
    }
    if (mainScene) {
        if (itemStat == ItemKinds::ITEM_SYUBETSU_1) mainScene->showBattleButtons();
        // The input stopped here is asked for again by the inputOn flag that applyItemEffect
        // returns for this category.
        if (itemStat == ItemKinds::ITEM_SYUBETSU_2) mainScene->tapEnabled(false);
    }
    Main::root().soundMaster->playSE("SE_item_use");
}

// startUseItem sets visibility, alpha, rotation and height but not scale, so the next use relies
// on the scale of 1 restored here after the fade has shrunk the clip.
void ItemUsePop::resetEnsyutu() {
    if (!ensyutuMC) return;
    ensyutuMC->setVisible(false);
    ensyutuMC->setAlpha(1);
    ensyutuMC->setScale(1);
    ensyutuMC->setRotation(0);
    ensyutuMC->setY(StatusManager::ITEM_ENSYUTU_START_Y);
    if (auto holder =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ensyutuMC->childByName("itemElement")))
        holder->removeChildren();
}

void ItemUsePop::play_loop() {
    BasePop::play_loop();
    if (tojoEnsyutuChuStat == 0) return;
    rt::DisplayObject* light = ensyutuMC ? ensyutuMC->getChildByName("light") : nullptr;
    if (light) light->setRotation(light->rotation() + LIGHT_TURN);
    switch (tojoEnsyutuChuStat) {
        case 1:
            easingAnimHelper.play_loop();
            // Without a clip no drop was started and nothing would call endAnimFunction, so the
            // state is moved on here.
            if (!ensyutuMC) tojoEnsyutuChuStat = 2;
            break;
        case 2:
            // Counted in frames: at 60 fps the pause ends on the 30th step, at 25 fps on the 13th
            // (the limit is 12.5).
            if (++delayCnt >= Main::root().fps * 0.5) {
                tojoEnsyutuChuStat = 3;
                easingAnimHelper.resetAnim();
                Main::root().soundMaster->playSE("SE_item_use_2");
            }
            break;
        case 3: {
            bool faded = true;
            if (ensyutuMC) {
                // From 1 in steps of 0.05 the fade takes about 20 frames.
                ensyutuMC->setAlpha(ensyutuMC->alpha() - FADE_STEP);
                ensyutuMC->setScaleX(ensyutuMC->scaleX() - FADE_STEP);
                ensyutuMC->setScaleY(ensyutuMC->scaleY() - FADE_STEP);
                faded = ensyutuMC->alpha() <= 0;
            }
            if (faded) {
                // Moved to a local so that clearing the member, as _delete also does, cannot
                // destroy the function while it runs. The member is then emptied explicitly
                // because a moved-from std::function has an unspecified state.
                auto callback = std::move(callBackFunction);
                callBackFunction = nullptr;
                if (callback) callback();
                closePop();
                tojoEnsyutuChuStat = 0;
                resetEnsyutu();
            }
            break;
        }
        default:
            break;
    }
}

void ItemUsePop::_delete() {
    callBackFunction = nullptr;
    // The clip is the scene's, so a use cut short must put it back before the pointer is dropped.
    // The callback was cleared above and will not run for that use.
    if (tojoEnsyutuChuStat != 0) resetEnsyutu();
    easingAnimHelper._remove();
    ensyutuMC.reset();
    BasePop::_delete();
}
