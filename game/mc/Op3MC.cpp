/*
 * Runs the turtle scene in two phases chosen by opAnimStat. In STEP_TAIKI the fish swings to and
 * fro; setBattleAfter ends that and setBattleAfter2 then starts the timed parts that lead to the
 * conversation. The two must come in that order, since stepTemp is read only after STEP_TAIKI is
 * left. The head and arrow methods can be called in either phase and do nothing when their child
 * is absent.
 */
#include "mc/Op3MC.h"

#include "Main.h"
#include "engine/assets/Library.h"
#include "lib/SoundMaster.h"
#include "mc/FishElementMC.h"
#include "mc/OpScene.h"
#include "npc/NpcFriendKame_001.h"

RT_BIND_CLASS(Op3MC, "Op3MC");

Op3MC::Op3MC() : rt::MovieClip("Op3MC") {
    setMouseEnabled(false);
    setMouseChildren(false);
    friendMC = std::dynamic_pointer_cast<NpcFriendKame_001>(childByName("friend"));
    if (friendMC) friendMC->changeVectorKouraTaiki();
    auto fish = std::dynamic_pointer_cast<FishElementMC>(childByName("fish1"));
    sakanaMCVec[0] = fish;
    if (fish) {
        fish->setElement(1, 0);
        fish->dispModeChangeShadow();
        fish->setEye();
        // A negative scale mirrors the drawing and keeps its size.
        fish->setScaleX(fish->scaleX() * -1);
    }
    fishAnimHelperVec[0].changeAngleHantei(-1);
    yajirushi = std::dynamic_pointer_cast<rt::MovieClip>(childByName("yajirushi"));
    if (yajirushi) {
        yajirushi->setMouseEnabled(false);
        yajirushi->setMouseChildren(false);
        yajirushi->setVisible(false);
        yajirushi->gotoAndStop(1);
    }
}

// With fps 30, waited(2) turns true on the 61st call; each part resets delayCnt before the next
// one waits.
bool Op3MC::waited(double seconds) {
    ++delayCnt;
    return delayCnt > Main::root().fps * seconds;
}

// Leg values 0 and 2 aim a tween, 1 and 3 run it. A fish at x 100 goes to 140 and, from there,
// back to 100, so the swing does not drift.
void Op3MC::sakanaMove() {
    auto& fish = sakanaMCVec[0];
    if (!fish) return;
    EasingAnimHelper& tween = fishAnimHelperVec[0];
    int& leg = fishAnimOuhukuFlgVec[0];
    if (leg == 0 || leg == 2) {
        const rt::Point from{fish->x(), fish->y()};
        tween.resetAnim();
        tween.changeAngleHantei(-1);
        if (leg == 0)
            tween.setEaseInOutQuad(fish, BUMP_OUT_FRAMES, from, {from.x + fishAnimKyoriVec[0], from.y});
        else
            tween.setEaseOutSine(fish, BUMP_BACK_FRAMES, from, {from.x - fishAnimKyoriVec[0], from.y});
        ++leg;
    } else if (tween.endFlg == 1) {
        tween.endFlg = 0;
        leg = leg == 1 ? 2 : 0;
    } else {
        tween.play_loop();
    }
}

void Op3MC::play_loop() {
    if (friendMC) friendMC->play_loop();
    if (sakanaMCVec[0]) sakanaMCVec[0]->play_loop();
    // The return keeps the timed parts below from running before the battle is over.
    if (opAnimStat == STEP_TAIKI) {
        sakanaMove();
        return;
    }
    switch (stepTemp) {
        case 1:
            if (waited(1)) {
                delayCnt = 0;
                stepTemp = 2;
                if (friendMC) friendMC->changeVectorTaiki();
                Main::root().soundMaster->playSE("SE_pon");
            }
            break;
        case 2:
            if (waited(2)) {
                delayCnt = 0;
                stepTemp = 3;
                if (friendMC) friendMC->changeVectorLeft();
            }
            break;
        case 3:
            if (waited(1)) {
                delayCnt = 0;
                stepTemp = 4;
                if (mainScene) {
                    mainScene->opKaiwaStartStory(1007, true);
                    if (mainScene->opKaiwaBoxOpen()) {
                        mainScene->opKaiwaBoxSetNpc(mainScene->opFieldPlayer(), friendMC.get());
                        mainScene->opKaiwaBoxHeaderFooterVisible(false);
                    }
                }
            }
            break;
        default:
            break;
    }
}

void Op3MC::setBattleAfter() {
    if (sakanaMCVec[0]) sakanaMCVec[0]->setVisible(false);
    opAnimStat = STEP_START;
    // No case handles 0, so the scene stands still until setBattleAfter2 sets part 1.
    stepTemp = 0;
    delayCnt = 0;
    if (friendMC) friendMC->gotoAndStop(1);
}

void Op3MC::setBattleAfter2() {
    stepTemp = 1;
    delayCnt = 0;
}

void Op3MC::kameHeadOut() {
    if (friendMC) friendMC->changeVectorTaiki();
}

void Op3MC::kameHeadIn() {
    if (friendMC) friendMC->changeVectorKouraTaiki();
}

void Op3MC::yajirushiStart() {
    if (!yajirushi) return;
    yajirushi->setVisible(true);
    // Playing from frame 1 restarts the arrow even if it was already showing.
    yajirushi->gotoAndPlay(1);
}

void Op3MC::yajirushiEnd() {
    if (!yajirushi) return;
    yajirushi->setVisible(false);
    yajirushi->gotoAndStop(1);
}
