/*
 * Grants the reward at once and then runs the toast as a small state machine in getAnimStat: 0
 * idle, 1 sliding in, 2 holding, 3 sliding out, 4 held until modoru. itemGetSyori starts it, and
 * play_loop must be called every frame to step the slide or count the hold. The slides' end
 * callbacks move 1 to 2 and 3 to 0.
 */
#include "mc/ItemGetTutiMC.h"

#include <stdexcept>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(ItemGetTutiMC, "ItemGetTutiMC");

namespace {
using SM = StatusManager;
}

ItemGetTutiMC::ItemGetTutiMC() : rt::MovieClip("ItemGetTutiMC") {
    numText_ = dynamic_cast<rt::TextField*>(getChildByName("numText"));
    elementPearl_ = getChildByName("elementPearl");
    elementUroko_ = dynamic_cast<rt::DisplayObjectContainer*>(getChildByName("elementUroko"));
    // All three children are required, since the accessors and itemGetSyori dereference them
    // without a check.
    if (!numText_ || !elementPearl_ || !elementUroko_)
        throw std::logic_error("ItemGetTutiMC: the drawing has no numText, elementPearl or elementUroko");
    hasRoot_ = true;
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
}

// Replacing the helper destroys the previous one together with its stored end call. The end
// callbacks are called by the helper, so they must only change state and never start a slide
// themselves.
void ItemGetTutiMC::slide(int frames, rt::Point from, rt::Point to, void (ItemGetTutiMC::*end)()) {
    // The helper is the toast's own, so its end call never outlives the toast.
    if (easAnimHelper) easAnimHelper->_remove();
    easAnimHelper = std::make_unique<EasingAnimHelper>();
    easAnimHelper->changeAngleHantei(-1);
    easAnimHelper->setEaseOutSine(sharedSelf(), frames, from, to, [this, end] { (this->*end)(); });
}

// The reward is booked before the animation, so cutting the toast short loses nothing. A kind that
// matches neither branch grants nothing and leaves the pictures as they were.
void ItemGetTutiMC::itemGetSyori(int getSyubetuTemp, int getNumTemp, int hikkomanaiFlgTemp) {
    Main& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    getSyubetu = getSyubetuTemp;
    getNum = getNumTemp;
    hikkomanaiFlg = hikkomanaiFlgTemp;
    numText_->setText("×" + std::to_string(getNum));
    if (getSyubetu == SM::TUTI_GET_PEARL) {
        sm.addPearl(getNum);
        elementPearl_->setVisible(true);
        elementUroko_->setVisible(false);
    } else if (getSyubetu == SM::TUTI_GET_UROKO_1 || getSyubetu == SM::TUTI_GET_UROKO_2) {
        const bool rare = getSyubetu == SM::TUTI_GET_UROKO_2;
        sm.addItem4(rare ? SM::ITEM_TAKARAMONO_UROKO_2 : SM::ITEM_TAKARAMONO_UROKO_1, getNum);
        elementPearl_->setVisible(false);
        // The holder is emptied first, or the scale pictures of earlier toasts would pile up in
        // it.
        elementUroko_->removeChildren();
        elementUroko_->addChild(
            std::make_shared<rt::Bitmap>(root.bitmapDataMaster->getItemTakaramonoBmp(rare ? 2 : 1)));
        elementUroko_->setVisible(true);
    }
    slide(SLIDE_FRAMES, START_POINT, END_POINT, &ItemGetTutiMC::endGetAnim1CallBack);
    getAnimStat = 1;
    setVisible(true);
    root.soundMaster->playSE("SE_itemget");
}

void ItemGetTutiMC::play_loop() {
    switch (getAnimStat) {
        case 1:
        case 3:
            if (easAnimHelper) easAnimHelper->play_loop();
            break;
        case 2:
            // The counter is raised before the test, so at 30 fps sixty calls wait and the 61st
            // moves on.
            if (++delayCnt > 2 * Main::root().fps) {
                delayCnt = 0;
                if (hikkomanaiFlg == 1) {
                    // State 4 falls to the default case, so nothing moves until modoru is called.
                    getAnimStat = 4;
                } else {
                    getAnimStat = 3;
                    slide(SLIDE_FRAMES, END_POINT, START_POINT, &ItemGetTutiMC::endGetAnim2CallBack);
                }
            }
            break;
        default:
            break;
    }
}

void ItemGetTutiMC::modoru() {
    // The way back starts from END_POINT, not from the present position, and takes 4 frames
    // instead of 12.
    slide(MODORU_FRAMES, END_POINT, START_POINT, &ItemGetTutiMC::endGetAnim2CallBack);
    getAnimStat = 3;
}

void ItemGetTutiMC::endGetAnim1CallBack() {
    getAnimStat = 2;
}

void ItemGetTutiMC::endGetAnim2CallBack() {
    getAnimStat = 0;
    setVisible(false);
}

void ItemGetTutiMC::_delete() {
    // Main::root() is touched only while Main is running, so a toast deleted during shutdown skips
    // these steps.
    if (hasRoot_ && Main::running()) {
        Tutility::_stopAllMovieClips(*this);
        Main::root().myClickManager->removeEventListenerAll(this);
    }
    hasRoot_ = false;
    if (easAnimHelper) easAnimHelper->_remove();
    easAnimHelper.reset();
    elementUroko_->removeChildren();
    // The raw pointers do not own the children, so they are cleared before removeChildren can free
    // what they point to. The accessors must not be used after this.
    numText_ = nullptr;
    elementPearl_ = nullptr;
    elementUroko_ = nullptr;
    getAnimStat = 0;
    removeChildren();
}
