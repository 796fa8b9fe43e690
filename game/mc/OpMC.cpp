/*
 * Plays the opening animation as a state machine that play_loop advances once per frame:
 * opAnimStat is the step, stepTemp the part within it and delayCnt the frames waited. The view
 * scrolls, titles fade in and out, the submarine arrives while the fish flee, and a conversation
 * leads into the shark's chase. Titles move on through pushSyori, while sameStart, tutukuStart and
 * opEndFunction start the later scenes and the after methods continue them as tween callbacks. The
 * submarine and the shark have one tween each, aimed afresh for every movement, so a new movement
 * replaces the one under way.
 */
#include "mc/OpMC.h"

#include <string>

#include "Main.h"
#include "engine/assets/Library.h"
#include "field/FieldFigures.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/FishElementMC.h"
#include "mc/FishMureMC.h"
#include "mc/OpScene.h"

RT_BIND_CLASS(OpMC, "OpMC");

namespace {

// The generic lambda is compiled for both classes, so whatever it calls must exist in each. A null
// figure or one of another kind fails both casts and is skipped.
template <class F>
void onFigure(rt::DisplayObject* figure, F act) {
    if (auto* w = dynamic_cast<FieldWalker*>(figure))
        act(*w);
    else if (auto* c = dynamic_cast<FieldCharacter*>(figure))
        act(*c);
}
void stepFigure(rt::DisplayObject* f) {
    onFigure(f, [](auto& x) { x.play_loop(); });
}
void faceLeft(rt::DisplayObject* f) {
    onFigure(f, [](auto& x) { x.changeVectorLeft(); });
}
void faceRight(rt::DisplayObject* f) {
    onFigure(f, [](auto& x) { x.changeVectorRight(); });
}
void faceFront(rt::DisplayObject* f) {
    onFigure(f, [](auto& x) { x.changeVectorTaiki(); });
}
// A fresh tween: the old one's count, end flag and callback dropped.
void fresh(EasingAnimHelper& tween, int facing) {
    tween.resetAnim();
    tween.changeAngleHantei(facing);
}
rt::Point at(const rt::DisplayObject& mc) {
    return {mc.x(), mc.y()};
}
void fadeBy(rt::DisplayObject& mc, double step) {
    mc.setAlpha(mc.alpha() + step);
}

}  // namespace

OpMC::OpMC() : rt::MovieClip("OpMC") {
    Tutility::toEnabled(*this, false);
    auto clip = [this](const char* name) {
        return std::dynamic_pointer_cast<rt::MovieClip>(childByName(name));
    };
    haikei = clip("haikei");
    hikariMC = clip("hikariMC");
    awaMC = clip("awaMC");
    moziAnim1MC = clip("moziAnim1MC");
    moziAnim2MC = clip("moziAnim2MC");
    moziAnim3MC = clip("moziAnim3MC");
    sensuikanMC = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("sensuikanMC"));
    sameMC = childByName("sameMC");
    if (sensuikanMC) {
        player = sensuikanMC->childByName("player");
        hakase = sensuikanMC->childByName("hakase");
    }
    for (auto* mozi : {moziAnim1MC.get(), moziAnim2MC.get(), moziAnim3MC.get()}) {
        if (!mozi) continue;
        mozi->setVisible(false);
        // The first title is ready at full alpha and appears as soon as it is made visible; the
        // other two start at 0 because their steps fade them in.
        mozi->setAlpha(mozi == moziAnim1MC.get() ? 1 : 0);
    }
    if (moziAnim1MC) moziAnim1MC->setY(moziAnim1MC->y() - 1420);
    // The backdrop's clips stand still until startAnim plays them.
    if (haikei) Tutility::_stopAllMovieClips(*haikei);
    for (int i = 0; i < FISH_NUM; ++i) {
        const auto k = static_cast<std::size_t>(i);
        sakanaMCVec[k] =
            std::dynamic_pointer_cast<FishElementMC>(childByName("fish" + std::to_string(i + 1)));
        if (auto& fish = sakanaMCVec[k]) {
            fish->setElement(fishNoVec[k], 0);
            fish->setVisible(false);
        }
        // Reset even where the fish is missing, so the array index and the fish number stay in
        // step.
        fresh(fishAnimHelperVec[k], 0);
    }
    for (int i = 0; i < MURE_NUM; ++i) {
        const auto k = static_cast<std::size_t>(i);
        sakanaMureMCVec[k] =
            std::dynamic_pointer_cast<FishMureMC>(childByName("fishMure" + std::to_string(i + 1)));
        if (auto& mure = sakanaMureMCVec[k]) mure->setVisible(false);
        // Fish and schools share one tween array: the fish take the first FISH_NUM places and
        // school k has FISH_NUM + k.
        fresh(fishAnimHelperVec[FISH_NUM + k], 0);
    }
    // The whole clip goes up by 500 and the parts below go down by the same amount, so these stay
    // where they were on the screen while the rest starts 500 higher.
    setY(y() - 500);
    for (auto* part :
         {static_cast<rt::DisplayObject*>(awaMC.get()), static_cast<rt::DisplayObject*>(haikei.get()),
          static_cast<rt::DisplayObject*>(moziAnim1MC.get())})
        if (part) part->setY(part->y() + 500);
    if (hikariMC) {
        // With the clip's -500 the rays end up 150 lower on the screen than they were placed.
        hikariMC->setY(hikariMC->y() + 650);
        Tutility::_playAllMovieClips(*hikariMC);
    }
    faceLeft(player.get());
}

// The clip takes ownership of the scene link.
void OpMC::setOp(std::unique_ptr<OpScene> mainSceneTemp) {
    mainScene = std::move(mainSceneTemp);
}

// With fps 30, waited(0.5) turns true on the 16th call. In tests such as stepTemp == 1 &&
// waited(2) the order matters: the count may rise only in the part that is waiting, or other parts
// would use up its time.
bool OpMC::waited(double seconds) {
    ++delayCnt;
    return delayCnt > Main::root().fps * seconds;
}

void OpMC::dispSakana() {
    for (auto& fish : sakanaMCVec)
        if (fish) fish->setVisible(true);
    for (auto& mure : sakanaMureMCVec)
        if (mure) mure->setVisible(true);
}

// Fish swim before this call too, but STEP_FIRST has no way on by itself; this starts the timed
// sequence.
void OpMC::startAnim() {
    opAnimStat = STEP_HAIKEI_MOVE;
    stepTemp = 0;
    delayCnt = 0;
    if (moziAnim1MC) moziAnim1MC->setVisible(true);
    if (haikei) Tutility::_playAllMovieClips(*haikei);
}

// Moves on from a title, both when play_loop's wait is over and when called from outside. In every
// other step it does nothing, so a call at the wrong moment cannot skip part of the scene.
void OpMC::pushSyori() {
    if (opAnimStat == STEP_MOZI_1) {
        opAnimStat = STEP_SENSUIKAN_TOJO;
        delayCnt = 0;
    } else if (opAnimStat == STEP_MOZI_2) {
        opAnimStat = STEP_MOZI_3;
        stepTemp = 0;
    } else if (opAnimStat == STEP_MOZI_3) {
        opAnimStat = STEP_OP_ANIM_END;
        stepTemp = 0;
        delayCnt = 0;
    }
}

// One fish's endless swim out and back. The caller's leg value is changed in place: 0 aims the way
// out, 2 the way back, 1 and 3 run the tween until its end flag is set. With distance 100, a fish
// at x 300 is sent to 400 and then from 400 to 300. The object must be owned by a shared_ptr, as
// shared_from_this requires.
void OpMC::swimLeg(std::size_t i, rt::DisplayObject& mc, int& leg, double seconds, double distance,
                   bool alongY) {
    EasingAnimHelper& tween = fishAnimHelperVec[i];
    if (leg == 0 || leg == 2) {
        const double d = leg == 0 ? distance : -distance;
        const rt::Point from = at(mc);
        const rt::Point to = alongY ? rt::Point{from.x, from.y + d} : rt::Point{from.x + d, from.y};
        fresh(tween, 0);
        tween.setEaseInOutSine(mc.shared_from_this(), static_cast<int>(Main::root().fps * seconds), from, to);
        ++leg;
    } else if (tween.endFlg == 1) {
        tween.endFlg = 0;
        leg = leg == 1 ? 2 : 0;
    } else {
        tween.play_loop();
    }
}

void OpMC::sakanaMove() {
    // The fish at k 0 and 9 swim up and down, the others sideways.
    for (std::size_t k = 0; k < FISH_NUM; ++k)
        if (auto& fish = sakanaMCVec[k])
            swimLeg(k, *fish, fishAnimOuhukuFlgVec[k], fishAnimTimeVec[k], fishAnimKyoriVec[k],
                    k == 0 || k == 9);
    for (std::size_t k = 0; k < MURE_NUM; ++k)
        if (auto& mure = sakanaMureMCVec[k])
            swimLeg(FISH_NUM + k, *mure, fishMureAnimOuhukuFlgVec[k], fishMureAnimTimeVec[k],
                    fishMureAnimKyoriVec[k], false);
}

// Aims every fish and school at the same x, each with its own change of height, over 3 seconds. It
// cuts off the swim legs wherever they are and leaves the leg values as they were, so stepFleeing
// has to take over from sakanaMove: swimLeg would take the end of the flight for the end of a leg
// and send the fish back.
void OpMC::fleeAll() {
    const int frames = Main::root().fps * 3;
    auto flee = [frames](EasingAnimHelper& tween, rt::DisplayObject& mc, double dy) {
        fresh(tween, 0);
        const rt::Point from = at(mc);
        tween.setEaseInOutSine(mc.shared_from_this(), frames, from, {FLIGHT_X, from.y + dy});
    };
    for (std::size_t k = 0; k < FISH_NUM; ++k)
        if (auto& fish = sakanaMCVec[k]) flee(fishAnimHelperVec[k], *fish, fishFlightDyVec[k]);
    for (std::size_t k = 0; k < MURE_NUM; ++k)
        if (auto& mure = sakanaMureMCVec[k])
            flee(fishAnimHelperVec[FISH_NUM + k], *mure, fishMureFlightDyVec[k]);
}

void OpMC::stepFleeing() {
    for (auto& tween : fishAnimHelperVec) tween.play_loop();
}

// Brings the shark to x 500 and the submarine to x 180 in the same 3 seconds. Only the shark's
// tween has a callback, so its arrival is what moves the scene on.
void OpMC::sameStart() {
    opAnimStat = STEP_SAME_TOJO;
    const int frames = Main::root().fps * 3;
    if (sameMC) {
        fresh(sameEasingAnimHelper, 0);
        sameEasingAnimHelper.setEaseOutSine(sameMC, frames, at(*sameMC), {500, sameMC->y()},
                                            [this] { afterSameTojo(); });
    }
    if (sensuikanMC) {
        fresh(easingAnimHelper, 0);
        easingAnimHelper.setEaseOutSine(sensuikanMC, frames, at(*sensuikanMC), {180, sensuikanMC->y()});
    }
}

void OpMC::afterSameTojo() {
    opAnimStat = STEP_SAME_TOJO_2;
    delayCnt = 0;
    faceRight(player.get());
    faceRight(hakase.get());
}

// The poke: over 2 seconds the shark springs 50 to the left and the submarine 20, and the shark's
// end again leads to the next step.
void OpMC::tutukuStart() {
    opAnimStat = STEP_TUTUKU;
    const int frames = Main::root().fps * 2;
    if (sameMC) {
        fresh(sameEasingAnimHelper, -1);
        const rt::Point from = at(*sameMC);
        sameEasingAnimHelper.setEaseOutElastic(sameMC, frames, from, {from.x - 50, from.y},
                                               [this] { afterTutku(); });
    }
    Main::root().soundMaster->playSE("SE_boyon");
    if (sensuikanMC) {
        fresh(easingAnimHelper, -1);
        const rt::Point from = at(*sensuikanMC);
        easingAnimHelper.setEaseOutElastic(sensuikanMC, frames, from, {from.x - 20, from.y});
    }
}

void OpMC::afterTutku() {
    opAnimStat = STEP_TUTUKU_2;
    delayCnt = 0;
}

// Passed to the conversation as its end callback. It starts the chase with both sliding 800 to the
// left together, so the distance between them is kept until afterNigeru swaps them.
void OpMC::opEndFunction() {
    opAnimStat = STEP_NIGERU;
    stepTemp = 0;
    delayCnt = 0;
    const int frames = Main::root().fps * 2;
    if (sameMC) {
        fresh(sameEasingAnimHelper, 0);
        const rt::Point from = at(*sameMC);
        sameEasingAnimHelper.setEaseOutSine(sameMC, frames, from, {from.x - 800, from.y},
                                            [this] { afterNigeru(); });
    }
    if (sensuikanMC) {
        fresh(easingAnimHelper, 0);
        const rt::Point from = at(*sensuikanMC);
        easingAnimHelper.setEaseOutSine(sensuikanMC, frames, from, {from.x - 800, from.y});
    }
    faceLeft(player.get());
    faceLeft(hakase.get());
}

void OpMC::afterNigeru() {
    // The swap needs both clips, so the chase stops here if either is missing.
    if (!sameMC || !sensuikanMC) return;
    // The hunted one goes ahead: the submarine takes the shark's place, the shark the submarine's.
    const rt::Point sub = at(*sensuikanMC), shark = at(*sameMC);
    sensuikanMC->setX(shark.x);
    sensuikanMC->setY(shark.y + 30);
    sameMC->setX(sub.x);
    sameMC->setY(sub.y - sensuikanMC->height() / 2);
    // Now they cross to the right. With the shark at x -350 and the submarine at -640, the swap
    // puts the submarine at -350 and the shark at -640, and 1700 further on the submarine still
    // leads, 1350 to 1060.
    const int frames = Main::root().fps * 2;
    fresh(sameEasingAnimHelper, 0);
    sameEasingAnimHelper.setEaseOutSine(sameMC, frames, at(*sameMC), {sameMC->x() + 1700, sameMC->y()},
                                        [this] { afterNigeru2(); });
    fresh(easingAnimHelper, 0);
    easingAnimHelper.setEaseOutSine(sensuikanMC, frames, at(*sensuikanMC),
                                    {sensuikanMC->x() + 1700, sensuikanMC->y()});
}

void OpMC::afterNigeru2() {
    if (!sameMC || !sensuikanMC) return;
    // Both places are copied before either clip moves; otherwise the second would take the first
    // one's new place. Heading left the leader is the one with the smaller x, so the two must
    // change places again.
    const rt::Point sub = at(*sensuikanMC), shark = at(*sameMC);
    sensuikanMC->setX(shark.x);
    sensuikanMC->setY(shark.y);
    sameMC->setX(sub.x);
    sameMC->setY(sub.y);
    const int frames = Main::root().fps * 2;
    fresh(sameEasingAnimHelper, 0);
    sameEasingAnimHelper.setEaseOutSine(sameMC, frames, at(*sameMC), {sameMC->x() - 1700, sameMC->y() - 400},
                                        [this] { afterNigeru2(); });
    fresh(easingAnimHelper, 0);
    easingAnimHelper.setEaseOutSine(sensuikanMC, frames, at(*sensuikanMC),
                                    {sensuikanMC->x() - 1700, sensuikanMC->y() - 400});
}

void OpMC::play_loop() {
    stepFigure(player.get());
    stepFigure(hakase.get());
    stepFigure(sameMC.get());
    for (auto& fish : sakanaMCVec)
        if (fish) fish->play_loop();
    for (auto& mure : sakanaMureMCVec)
        if (mure) mure->play_loop();
    Main& root = Main::root();
    switch (opAnimStat) {
        case STEP_FIRST:
            sakanaMove();
            break;
        case STEP_HAIKEI_MOVE:
            sakanaMove();
            if (stepTemp == 0) {
                if (waited(0.5)) {
                    stepTemp = 1;
                    delayCnt = 0;
                }
                // Leaves the switch, so the scroll below does not begin until the half second is
                // over.
                break;
            }
            // The backdrop, the rays, the bubbles and the first title keep their place on the
            // screen while the submarine, the shark and the fish scroll up.
            setY(y() - SCROLL_STEP);
            for (auto* part : {static_cast<rt::DisplayObject*>(awaMC.get()),
                               static_cast<rt::DisplayObject*>(hikariMC.get()),
                               static_cast<rt::DisplayObject*>(moziAnim1MC.get()),
                               static_cast<rt::DisplayObject*>(haikei.get())})
                if (part) part->setY(part->y() + SCROLL_STEP);
            // A second half second, counted while the view already scrolls, before the first
            // title's own animation plays.
            if (stepTemp == 1 && waited(0.5)) {
                if (moziAnim1MC) moziAnim1MC->gotoAndPlay(2);
                stepTemp = 2;
            }
            // The scroll ends by height alone, whichever part the title has reached.
            if (y() <= END_Y) {
                setY(END_Y);
                opAnimStat = STEP_DELAY_1;
                // Needed by STEP_SENSUIKAN_TOJO, which reads stepTemp from 0: pushSyori does not
                // reset it when leaving STEP_MOZI_1.
                stepTemp = 0;
                delayCnt = 0;
            }
            break;
        case STEP_DELAY_1:
            sakanaMove();
            if (waited(2)) {
                // STEP_MOZI_1 is set just so that pushSyori accepts the call; it moves on to the
                // submarine within the same frame.
                opAnimStat = STEP_MOZI_1;
                pushSyori();
            }
            break;
        case STEP_SENSUIKAN_TOJO:
            // Fades beside the parts below and does not hold them up: 0.05 a frame, about 20
            // frames from full alpha.
            if (moziAnim1MC && moziAnim1MC->visible()) {
                fadeBy(*moziAnim1MC, -0.05);
                if (moziAnim1MC->alpha() <= 0) moziAnim1MC->setVisible(false);
            }
            if (stepTemp == 0) {
                sakanaMove();
                if (waited(1)) {
                    stepTemp = 1;
                    delayCnt = 0;
                    if (sensuikanMC) {
                        // The submarine takes 4 seconds and the fish 3, and both are stepped until
                        // the submarine arrives, so the flight has time to finish.
                        fresh(easingAnimHelper, 0);
                        easingAnimHelper.setEaseOutSine(sensuikanMC, root.fps * 4, at(*sensuikanMC),
                                                        {SENSUIKAN_X, SENSUIKAN_Y});
                    }
                    root.soundMaster->playSE("SE_sensuikan");
                    fleeAll();
                }
            } else if (stepTemp == 1) {
                easingAnimHelper.play_loop();
                stepFleeing();
                // An exact comparison: it relies on the tween's last step setting precisely the
                // target x. Without a submarine there is nothing to wait for.
                if (!sensuikanMC || sensuikanMC->x() == SENSUIKAN_X) stepTemp = 2;
            } else if (stepTemp == 2 && waited(1)) {
                delayCnt = 0;
                opAnimStat = STEP_MOZI_2;
                if (moziAnim2MC) moziAnim2MC->setVisible(true);
                // The titles' steps count their parts from 0 as well.
                stepTemp = 0;
                root.soundMaster->playFadeBGM("BGM_op", 2000);
            }
            break;
        case STEP_MOZI_2:
            if (stepTemp == 0) {
                if (moziAnim2MC) fadeBy(*moziAnim2MC, 0.05);
                // A missing title counts as fully shown, so the sequence still goes on. Setting
                // alpha to 1 removes what the steps of 0.05 added beyond it.
                if (!moziAnim2MC || moziAnim2MC->alpha() >= 1) {
                    if (moziAnim2MC) moziAnim2MC->setAlpha(1);
                    stepTemp = 1;
                }
            } else if (stepTemp == 1 && waited(2)) {
                delayCnt = 0;
                stepTemp = 3;
                pushSyori();
            }
            break;
        // The second title fades out, a second passes, the third fades in and stays for 2 seconds,
        // and pushSyori then leads to the end step.
        case STEP_MOZI_3:
            if (stepTemp == 0) {
                if (moziAnim2MC) fadeBy(*moziAnim2MC, -0.05);
                if (!moziAnim2MC || moziAnim2MC->alpha() <= 0) {
                    if (moziAnim2MC) {
                        moziAnim2MC->setAlpha(0);
                        moziAnim2MC->setVisible(false);
                    }
                    stepTemp = 1;
                }
            } else if (stepTemp == 1) {
                // The nested test keeps part 1 to itself while it waits, so the branches after it
                // are not tried.
                if (waited(1)) {
                    delayCnt = 0;
                    stepTemp = 2;
                    if (moziAnim3MC) moziAnim3MC->setVisible(true);
                }
            } else if (stepTemp == 2) {
                if (moziAnim3MC) fadeBy(*moziAnim3MC, 0.05);
                if (!moziAnim3MC || moziAnim3MC->alpha() >= 1) {
                    if (moziAnim3MC) moziAnim3MC->setAlpha(1);
                    stepTemp = 3;
                }
            } else if (stepTemp == 3 && waited(2)) {
                delayCnt = 0;
                stepTemp = 0;
                pushSyori();
            }
            break;
        case STEP_OP_ANIM_END:
            // After the last title has faded, hakase looks right, a second later left, and a
            // second after that to the front, when the conversation is asked for.
            if (stepTemp == 0) {
                if (moziAnim3MC) fadeBy(*moziAnim3MC, -0.05);
                if (!moziAnim3MC || moziAnim3MC->alpha() <= 0) {
                    if (moziAnim3MC) moziAnim3MC->setVisible(false);
                    stepTemp = 1;
                    faceRight(hakase.get());
                }
            } else if (stepTemp == 1) {
                if (waited(1)) {
                    faceLeft(hakase.get());
                    delayCnt = 0;
                    stepTemp = 2;
                }
            } else if (stepTemp == 2 && !kaiwaAsked && waited(1)) {
                faceFront(hakase.get());
                delayCnt = 0;
                kaiwaAsked = true;
                if (mainScene)
                    mainScene->opKaiwaStartStoryWith(KAIWA_ID, alive_.wrap([this] { opEndFunction(); }));
            }
            break;
        case STEP_SAME_TOJO:
            // The case runs to its end even if the shark's callback changes opAnimStat, so the
            // submarine's tween still gets this frame's step.
            sameEasingAnimHelper.play_loop();
            easingAnimHelper.play_loop();
            break;
        case STEP_SAME_TOJO_2:
            if (waited(1)) {
                delayCnt = 0;
                // The step and the submarine's 20 px bob are set before the conversation is told,
                // so a tutukuStart called from within opSameTojoEnd would replace them and not be
                // overwritten.
                opAnimStat = STEP_SAME_TOJO_3;
                if (sensuikanMC) {
                    fresh(easingAnimHelper, 0);
                    const rt::Point from = at(*sensuikanMC);
                    easingAnimHelper.setEaseOutElastic(sensuikanMC, root.fps * 2, from,
                                                       {from.x, from.y - 20});
                }
                if (mainScene && mainScene->opKaiwaBoxOpen()) mainScene->opSameTojoEnd();
            }
            break;
        // No timer here: the step lasts until another method changes opAnimStat.
        case STEP_SAME_TOJO_3:
            easingAnimHelper.play_loop();
            break;
        case STEP_TUTUKU:
            sameEasingAnimHelper.play_loop();
            easingAnimHelper.play_loop();
            break;
        case STEP_TUTUKU_2:
            if (waited(0.5)) {
                delayCnt = 0;
                // The step changes first: the box may end its conversation at once, and its end
                // starts the chase.
                opAnimStat = STEP_NONE;
                if (mainScene && mainScene->opKaiwaBoxOpen()) mainScene->opSensuiTutukuEnd();
            }
            break;
        case STEP_NIGERU:
            sameEasingAnimHelper.play_loop();
            easingAnimHelper.play_loop();
            // Four seconds cover the slide to the left and the crossing to the right, 2 seconds
            // each, so the fade begins about when the first crossing ends. The tweens go on
            // running under it, and part 1 keeps the fade from being asked for twice.
            if (stepTemp == 0 && waited(4)) {
                stepTemp = 1;
                delayCnt = 0;
                if (mainScene) mainScene->opEscapeFadeStart();
                root.soundMaster->stopSE("SE_bukubuku");
                root.soundMaster->stopFadeBGM(3000);
            }
            break;
        default:
            break;
    }
}
