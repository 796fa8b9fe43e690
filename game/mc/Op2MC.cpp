/*
 * Plays the sea-surface scene as a small state machine: opAnimStat picks the step, stepTemp the
 * part within it and delayCnt counts the frames waited. play_loop must run once per frame; it
 * steps the two figures and the fish in every state and then advances the current step. The start
 * methods switch steps from outside, and the scene reports back through mainScene when a camera
 * move is done. Where mainScene or its field is null, the camera move counts as finished at once.
 */
#include "mc/Op2MC.h"

#include <string>

#include "Main.h"
#include "engine/assets/Library.h"
#include "lib/SoundMaster.h"
#include "mc/OpScene.h"
#include "mc/PlayerMC.h"
#include "npc/NpcCharacter.h"

RT_BIND_CLASS(Op2MC, "Op2MC");

// The leap's path, one entry per frame. The X, Y and rotation tables are read with the same index,
// so an entry added or removed in one must be matched in the others.
const std::array<double, Op2MC::DIVE_NUM> Op2MC::tobikomiAnimXVec{
    -46.7,  -50.9,   -55.4,   -60.35,  -65.85,  -72.05,  -79.1,   -87.15,  -96.15, -105.7,  -114.25, -120.9,
    -126.1, -130.1,  -133.35, -136.2,  -138.7,  -140.95, -143.2,  -145.4,  -147.6, -149.85, -152.2,  -154.65,
    -155.1, -155.7,  -156.4,  -157.15, -158,    -158.95, -159.9,  -160.85, -161.8, -162.75, -163.7,  -164.6,
    -165.5, -166.35, -167.2,  -168,    -168.75, -169.45, -170.15, -170.85, -171.5, -172.1,  -172.7,  -173.25};
const std::array<double, Op2MC::DIVE_NUM> Op2MC::tobikomiAnimYVec{
    -54.65,  -64.3,   -74,    -83.65, -93.15, -102.25, -110.65, -117.75, -122.55, -123.65, -120.7, -115,
    -107.85, -100.05, -91.8,  -83.45, -75.1,  -66.55,  -58.05,  -49.45,  -40.75,  -32.05,  -23.25, -14.3,
    -15.15,  -15.95,  -16.6,  -17.15, -17.65, -17.95,  -18.2,   -18.25,  -18.25,  -18.1,   -17.9,  -17.6,
    -17.2,   -16.75,  -16.25, -15.7,  -15.1,  -14.45,  -13.75,  -13.05,  -12.35,  -11.6,   -10.85, -10.05};
// The body turns until entry 23 and then keeps -111 degrees for the rest of the path.
const std::array<double, Op2MC::DIVE_NUM> Op2MC::tobikomiAnimRotationVec{
    0,     -4.8,  -9.7,  -14.5, -19.3, -24.1, -29,   -33.8, -38.6, -43.4,  -48.3,  -53.1,
    -57.9, -62.7, -67.6, -72.4, -77.2, -82,   -86.9, -91.7, -96.5, -101.3, -106.2, -111,
    -111,  -111,  -111,  -111,  -111,  -111,  -111,  -111,  -111,  -111,   -111,   -111,
    -111,  -111,  -111,  -111,  -111,  -111,  -111,  -111,  -111,  -111,   -111,   -111};

namespace {
// The figure is a plain display object, so its kind is found by casting; null or another kind is
// left alone.
void stepFigure(rt::DisplayObject* figure) {
    if (auto* diver = dynamic_cast<PlayerMC*>(figure))
        diver->play_loop();
    else if (auto* npc = dynamic_cast<NpcCharacter*>(figure))
        npc->play_loop();
}
void faceFront(rt::DisplayObject* figure) {
    if (auto* diver = dynamic_cast<PlayerMC*>(figure))
        diver->changeVectorTaiki();
    else if (auto* npc = dynamic_cast<NpcCharacter*>(figure))
        npc->changeVectorTaiki();
}
}  // namespace

Op2MC::Op2MC() : rt::MovieClip("Op2MC") {
    setMouseEnabled(false);
    setMouseChildren(false);
    hakase = childByName("hakase");
    player = childByName("player");
    futa = std::dynamic_pointer_cast<rt::MovieClip>(childByName("futa"));
    if (futa) futa->gotoAndStop(1);
    faceFront(player.get());
    for (int i = 0; i < FISH_NUM; ++i) {
        auto fish = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
            childByName("fish" + std::to_string(i + 1)));
        sakanaMCVec[static_cast<std::size_t>(i)] = fish;
        if (!fish) continue;
        // The fish stay transparent until STEP_UMI_MIERU raises their alpha.
        fish->setAlpha(0);
        fishAnimHelperVec[static_cast<std::size_t>(i)].changeAngleHantei(1);
    }
    // Indexes 5 and 6 are the children fish6 and fish7. Exactly one look is visible from the
    // start, because changeLook reads the current state from ore's visibility.
    for (int idx : {5, 6}) {
        auto& fish = sakanaMCVec[static_cast<std::size_t>(idx)];
        if (!fish) continue;
        if (auto ore = fish->childByName("ore")) ore->setVisible(true);
        if (auto ao = fish->childByName("ao")) ao->setVisible(false);
    }
}

// Counts one frame per call, so it may be called only once per frame and in the part that is
// waiting. With fps 30, waited(1) turns true on the 31st call. It does not reset delayCnt; the
// caller does that before the next wait.
bool Op2MC::waited(double seconds) {
    ++delayCnt;
    return delayCnt > Main::root().fps * seconds;
}

void Op2MC::setStart() {
    opAnimStat = STEP_START;
    stepTemp = 0;
    delayCnt = 0;
}

void Op2MC::umiMieruStart() {
    opAnimStat = STEP_UMI_MIERU;
    stepTemp = 0;
    delayCnt = 0;
    rt::DisplayObject* field = mainScene ? mainScene->opFieldMC() : nullptr;
    firstFieldY = field ? field->y() : 0;
    // Moving the field up makes the view sink: from y 0 the target is -600, reached in 120 frames
    // of 5.
    endFieldY = firstFieldY - VIEW_DEPTH;
}

// Only the part changes, so this takes effect while opAnimStat is still STEP_UMI_MIERU, where part
// 1 holds the view below.
void Op2MC::umiModoruStart() {
    stepTemp = 2;
}

void Op2MC::startTobikomi() {
    opAnimStat = STEP_TOBIKOMI;
    delayCnt = 0;
    faceFront(player.get());
}

void Op2MC::changeLook(int idx) {
    if (idx != 5 && idx != 6) return;
    auto& fish = sakanaMCVec[static_cast<std::size_t>(idx)];
    auto ore = fish ? fish->childByName("ore") : nullptr;
    auto ao = fish ? fish->childByName("ao") : nullptr;
    if (!ore || !ao) return;
    const bool toAo = ore->visible();
    ore->setVisible(!toAo);
    ao->setVisible(toAo);
}

// Each fish swims out and back for ever through four leg values: 0 and 2 aim a new tween, 1 and 3
// run it. The back leg uses the negated distance from where the fish then is, so it returns to its
// start. The fifth fish, for example, goes 200 px in 2 seconds, a tween of 60 frames at fps 30.
void Op2MC::sakanaMove() {
    const int fps = Main::root().fps;
    for (int i = 0; i < FISH_NUM; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto& fish = sakanaMCVec[k];
        if (!fish) continue;
        EasingAnimHelper& tween = fishAnimHelperVec[k];
        int& leg = fishAnimOuhukuFlgVec[k];
        // The first fish alone swims up and down.
        const bool alongY = i == 0;
        if (leg == 0 || leg == 2) {
            const double d = leg == 0 ? fishAnimKyoriVec[k] : -fishAnimKyoriVec[k];
            const rt::Point from{fish->x(), fish->y()};
            const rt::Point to = alongY ? rt::Point{from.x, from.y + d} : rt::Point{from.x + d, from.y};
            tween.resetAnim();
            tween.changeAngleHantei(1);
            tween.setEaseInOutSine(fish, static_cast<int>(fps * fishAnimTimeVec[k]), from, to);
            ++leg;
        } else if (tween.endFlg == 1) {
            // The end flag is consumed here, and the next leg is set up on the following frame.
            tween.endFlg = 0;
            leg = leg == 1 ? 2 : 0;
            changeLook(i);
        } else {
            tween.play_loop();
        }
    }
}

void Op2MC::play_loop() {
    stepFigure(player.get());
    stepFigure(hakase.get());
    sakanaMove();
    Main& root = Main::root();
    switch (opAnimStat) {
        case STEP_START:
            if (stepTemp == 0 && waited(1)) {
                delayCnt = 0;
                stepTemp = 1;
                if (futa) futa->gotoAndStop(2);
                root.soundMaster->playSE("SE_kapa");
            } else if (stepTemp == 1 && waited(1)) {
                delayCnt = 0;
                stepTemp = 2;
                if (mainScene) {
                    mainScene->opKaiwaStartStory(1002, false);
                    if (mainScene->opKaiwaBoxOpen()) {
                        mainScene->opKaiwaBoxSetNpc(hakase.get(), player.get());
                        mainScene->opKaiwaBoxHeaderFooterVisible(false);
                    }
                }
            }
            break;
        case STEP_UMI_MIERU: {
            // The fade runs beside the camera move in every part of this step, 0.05 a frame, so
            // about 20 frames.
            for (auto& fish : sakanaMCVec)
                if (fish && fish->alpha() <= 1) fish->setAlpha(fish->alpha() + 0.05);
            rt::DisplayObject* field = mainScene ? mainScene->opFieldMC() : nullptr;
            if (stepTemp == 0) {
                if (field) field->setY(field->y() - VIEW_STEP);
                if (!field || field->y() <= endFieldY) {
                    // The part is set before the report, so an umiModoruStart called from within
                    // opUmiMieruEnd would not be overwritten.
                    stepTemp = 1;
                    if (mainScene && mainScene->opKaiwaBoxOpen()) mainScene->opUmiMieruEnd();
                }
            } else if (stepTemp == 2) {
                if (field) field->setY(field->y() + VIEW_STEP);
                if (!field || field->y() >= firstFieldY) {
                    // Sets the exact start height, whatever the last step of 5 passed over.
                    if (field) field->setY(firstFieldY);
                    stepTemp = 3;
                    if (mainScene && mainScene->opKaiwaBoxOpen()) mainScene->opUmiModoruEnd();
                }
            }
            break;
        }
        case STEP_TOBIKOMI:
            ++delayCnt;
            // The first second only counts; after that each frame places the diver on the next
            // table entry.
            if (delayCnt > root.fps && player) {
                const auto k = static_cast<std::size_t>(animIdx);
                player->setX(tobikomiAnimXVec[k]);
                player->setY(tobikomiAnimYVec[k]);
                player->setRotation(tobikomiAnimRotationVec[k]);
                // Leaving the step on entry 47 matters because animIdx then becomes 48, one past
                // the tables.
                if (animIdx == DIVE_NUM - 1) opAnimStat = STEP_TAIKI;
                ++animIdx;
                // Tested after the increment, so the splash comes on the frame that has just
                // placed entry 19, and only once.
                if (animIdx == SPLASH_IDX) {
                    root.soundMaster->playSE("SE_mizuoto");
                    root.soundMaster->stopSE("SE_kaijou_kamome");
                    if (mainScene) faceFront(mainScene->opFieldPlayer());
                }
            }
            break;
        default:
            break;
    }
}
