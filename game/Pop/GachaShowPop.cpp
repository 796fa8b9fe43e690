/*
 * Runs the part of a gacha draw that the player watches, as a state machine on gachaStep.
 * prepareMachine parks the machine and enters the first step; a tap starts it turning, and
 * play_loop notices its last frame and opens the first reveal. Further taps go through
 * tapDummySyori until toResult shows the panel, which skipSyori reaches directly. tousenNoVec has
 * to be filled before prepareMachine, because the capsules are set from it.
 */
#include "Pop/GachaShowPop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "Pop/GachaParts.h"
#include "lib/GachaChusen.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/GachaGetAnimeMC.h"
#include "system/Ad/AdManager.h"
#include "system/MyClickManager.h"

using gachaparts::need;

GachaShowPop::GachaShowPop(std::string_view symbol) : BasePop(symbol) {
    gachaEnsyutu1MC = need<rt::MovieClip>(*_mc, "gachaEnsyutu1MC");
    machineIn = need<rt::MovieClip>(*gachaEnsyutu1MC, "_in");
    tapHint = need<rt::DisplayObject>(*gachaEnsyutu1MC, "_tap");
    gachaEnsyutu2MC = need<GachaGetAnimeMC>(*_mc, "gachaEnsyutu2MC");
    resultMC = need(*_mc, "resultMC");
    tapDummy = need(*_mc, "tapDummy");
    skipBtn = need(*_mc, "skipBtn");
    adDummy = need<rt::DisplayObject>(*this, "adDummy");
    adDummy->setVisible(false);
    bindIn(*resultMC, "closeBtn", BTN_CLOSE);
    // The sounds of the labelled frames, once each time the playhead enters them.
    if (const int pan = machineIn->frameOfLabel("SE_pan"))
        machineIn->addFrameScript(pan, alive_.wrap([this] {
            if (gachaStep == GACHA_STEP_CHUSEN_ANIM_MAE) Main::root().soundMaster->playSE("SE_pan");
        }));
    if (const int kiraan = gachaEnsyutu2MC->frameOfLabel("SE_kiraan"))
        gachaEnsyutu2MC->addFrameScript(kiraan, alive_.wrap([this] {
            if (gachaStep == GACHA_STEP_CHUSEN_ANIM) revealSound();
        }));
    Main& root = Main::root();
    root.myClickManager->addEventListener(tapDummy.get(), latch(BTN_TAP));
    root.myClickManager->setDownMeido(tapDummy.get(), 0);
    root.myClickManager->addEventListener(skipBtn.get(), latch(BTN_SKIP));
    root.myClickManager->setDownMeido(skipBtn.get(), 0);
}

void GachaShowPop::bindIn(rt::DisplayObjectContainer& panel, const char* name, int bit) {
    auto button = need(panel, name);
    buttons_.push_back(button);
    Main::root().buttonManager->addEventListenerDownUp(button.get(), latch(bit), 0.9);
}

void GachaShowPop::prepareMachine(int look) {
    gachaEnsyutu1MC->setVisible(true);
    gachaEnsyutu2MC->setVisible(false);
    resultMC->setVisible(false);
    skipBtn->setVisible(false);
    tapDummy->setVisible(true);
    tapHint->setVisible(true);
    for (const char* part : {"_gacha1", "_gacha2", "_hire", "_ohire"})
        need<rt::MovieClip>(*machineIn, part)->gotoAndStop(look);
    // Capsules _kapuseru1 to _kapuseru3 take their frame from tousenNoVec[0] to [2], so a drawn
    // number of 2 in the first slot stops _kapuseru1 on frame 2.
    for (int i = 0; i < 3; ++i) {
        auto capsule = need(*machineIn, "_kapuseru" + std::to_string(i + 1));
        need<rt::MovieClip>(*capsule, "_in")->gotoAndStop(tousenNoVec[static_cast<std::size_t>(i)]);
    }
    // Frame 1 is the waiting position: tapDummySyori accepts the starting tap only there.
    machineIn->gotoAndStop(1);
    Tutility::toEnabled(*tapDummy, true);
    Tutility::toEnabled(*skipBtn, true);
    gachaStep = GACHA_STEP_CHUSEN_ANIM_MAE;
    animationStep = 0;
    gachaEnsyutu1MC->gotoAndPlay(2);
}

void GachaShowPop::revealSound() {
    Main::root().soundMaster->playSE(gachaEnsyutu2MC->tierShown() == gacha::TOUSEN_1 ? "SE_kiraan_03"
                                                                                     : "SE_kiraan_04");
}

void GachaShowPop::play_loop() {
    BasePop::play_loop();
    if (stat == 0) return;
    if (gachaStep == GACHA_STEP_CHUSEN_ANIM_MAE) {
        // The test for a frame above 1 keeps a machine still waiting for its tap from counting as
        // finished.
        if (machineIn->currentFrame() > 1 && machineIn->currentFrame() >= machineIn->totalFrames()) {
            gachaEnsyutu1MC->setVisible(false);
            machineIn->gotoAndStop(1);
            gachaEnsyutu2MC->setVisible(true);
            setContent(0);
            gachaEnsyutu2MC->gotoAndPlay(2);
            gachaStep = GACHA_STEP_CHUSEN_ANIM;
            // animationStep holds the index of the next capsule to reveal; capsule 0 has just been
            // set, so it starts at 1.
            animationStep = 1;
            skipBtn->setVisible(true);
        }
    }
}

void GachaShowPop::tapDummySyori() {
    if (gachaStep == GACHA_STEP_CHUSEN_ANIM_MAE) {
        // Once the machine has left frame 1 it is turning, and more taps must not restart it.
        if (machineIn->currentFrame() != 1) return;
        Main::root().soundMaster->playSE("SE_poyon");
        machineIn->gotoAndPlay(2);
        tapHint->setVisible(false);
        return;
    }
    if (gachaStep != GACHA_STEP_CHUSEN_ANIM) return;
    GachaGetAnimeMC& reveal = *gachaEnsyutu2MC;
    // A tap during a running reveal only completes it; the next tap moves on. With three capsules,
    // animationStep goes 1, 2, 3, and the tap after the third finished reveal opens the result.
    if (reveal.currentFrame() < reveal.totalFrames()) {
        // Jumping to the end passes over the labelled sound frame, so the sound is played here if
        // the playhead has not reached it yet.
        if (reveal.currentFrame() < GachaGetAnimeMC::REVEAL_SOUND_FRAME) revealSound();
        reveal.gotoAndStop(reveal.totalFrames());
        return;
    }
    if (animationStep < 3) {
        setContent(animationStep);
        reveal.gotoAndPlay(2);
        ++animationStep;
        return;
    }
    toResult();
}

void GachaShowPop::skipSyori() {
    if (gachaStep != GACHA_STEP_CHUSEN_ANIM || !skipBtn->visible()) return;
    Main::root().soundMaster->playSE("SE_kiraan_04");
    toResult();
}

// Both ways out of the reveals end here. The END step comes first and makes later taps and skips
// fall through their step tests.
void GachaShowPop::toResult() {
    gachaStep = GACHA_STEP_CHUSEN_END;
    skipBtn->setVisible(false);
    gachaEnsyutu2MC->setVisible(false);
    // Hiding alone would leave the reveal's playhead running behind the panel.
    gachaEnsyutu2MC->stop();
    tapDummy->setVisible(false);
    resultMC->setVisible(true);
    AdManager& ads = *Main::root().adManager;
    ads.closeFooter();
    ads.showRectan(adDummy.get());
}

// Undoes the advert swap of toResult. It runs on each close, whether or not the result panel was
// reached.
void GachaShowPop::closePop() {
    BasePop::closePop();
    AdManager& ads = *Main::root().adManager;
    ads.showFooter();
    ads.closeRectan();
}

void GachaShowPop::_delete() {
    // Main::root() is touched only while Main is running, so a teardown after that leaves the
    // click manager alone.
    if (Main::running()) Main::root().myClickManager->removeEventListenerAll(this);
    gachaEnsyutu2MC.reset();
    BasePop::_delete();
}
