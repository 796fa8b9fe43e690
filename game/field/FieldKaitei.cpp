/*
 * Sets the seabed layer up from the story's event states, then runs its opening, surface and
 * sounds frame by frame. The constructor looks up the opening's clips and lets setUpTown hide or
 * unlock what the story calls for. From then on play_loop runs the base field step, the tutorial
 * rules, the visible clips, the rod cues and the surface rules, in that order. The parts share a
 * few flags: tutorialFlg mutes the surface, kaizyouFlg holds the diver's zone, and turareFlg, set
 * by the rod scenes, makes stepSurface fade the bubbles.
 */
#include "field/FieldKaitei.h"

#include <cmath>

#include "Main.h"
#include "building/BuildingMCBase.h"
#include "building/GateLockBase.h"
#include "building/TatemonoKinds.h"
#include "check/CheckMCBase.h"
#include "check/CheckObjects.h"
#include "field/FieldFigures.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/FishElementMC.h"
#include "mc/Op2MC.h"
#include "mc/Op3MC.h"
#include "npc/NpcCharacter.h"
#include "npc/NpcMCBase.h"

namespace {
using SM = StatusManager;
}  // namespace

// The lookups come before setUpTown, which hides syouhinMC and would miss it if it were still
// null. A clip that the layout lacks leaves a null pointer, so each later use tests for it.
FieldKaitei::FieldKaitei(int classFieldNo) : FieldLayer(classFieldNo) {
    op2MC = std::dynamic_pointer_cast<Op2MC>(childByName("op2MC"));
    op3MC = std::dynamic_pointer_cast<Op3MC>(childByName("op3MC"));
    op3MoriMC = childByName("op3MoriMC");
    op4MC = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("op4MC"));
    for (rt::DisplayObject* clip : {static_cast<rt::DisplayObject*>(op2MC.get()),
                                    static_cast<rt::DisplayObject*>(op3MC.get()), op3MoriMC.get()})
        if (clip) clip->setVisible(false);

    if (tatemonoVec.size() > 12 && tatemonoVec[12])
        if (auto goods = tatemonoVec[12]->childByName("syouhin")) syouhinMC = goods.get();

    FIELD_MAX_Y = -150;
    setUpTown();
    waveFlg = true;
    playerMinY(PLAYER_TOP_Y);

    // A new game: the submarine is still out at sea; the sea-surface scene waits for the
    // descent and the turtle is not there yet.
    if (eventIs(1, SM::EVENT_STAT_HASSEI)) {
        tutorialFlg = 1;
        if (op2MC) op2MC->setVisible(true);
    }
    // Read from the clip and not from event 1, so a layout without op2MC counts as having no
    // opening and goes on to show the turtle scene below.
    const bool openingShown = op2MC && op2MC->visible();
    // The sea-surface scene shows no price signs: the pipe beside the submarine waits unpriced
    // until the diver stands on the seabed.
    if (openingShown) showPriceSigns(false);
    // The turtle scene stays until all four events have ended, the harpoon only until event 3 has.
    // With events 1 to 3 ended and 4 still open, op3MC is shown and op3MoriMC is hidden.
    const bool tutorialOver = eventEnded(1) && eventEnded(2) && eventEnded(3) && eventEnded(4);
    if (!tutorialOver && !openingShown) {
        if (op3MC) op3MC->setVisible(true);
        if (op3MoriMC) op3MoriMC->setVisible(!eventEnded(3));
    }
    if (op4MC) {
        op4MC->setVisible(eventIs(5, SM::EVENT_STAT_HASSEI) || eventIs(6, SM::EVENT_STAT_HASSEI));
        if (auto fish = std::dynamic_pointer_cast<FishElementMC>(op4MC->childByName("fish1"))) {
            fish->setElement(2, 0);
            fish->dispModeChangeShadow();
            fish->setScaleX(fish->scaleX() * -1);
            fish->setEye();
        }
    }
    // Arriving at the surface: no bob, the surface's own music unless the opening runs.
    if (playerMC && playerMC->y() <= KAIZYOU_Y) {
        // Starting at 2 skips the steps 0 to 1 to 2 in stepSurface, so an arrival at the surface
        // gives no splash and does not start the music a second time.
        kaizyouFlg = 2;
        if (tutorialFlg == 0) {
            SoundMaster& sound = *Main::root().soundMaster;
            sound.stopFadeBGM();
            sound.playBGM("BGM_kaijou_kamome");
            // The resting state keeps stepSurface from starting the bob, which begins only from
            // KAIZYOU_STAT_STANBY.
            kaizyouMoveStat = KAIZYOU_STAT_TAIKI;
        }
    }
}

FieldKaitei::~FieldKaitei() = default;

void FieldKaitei::setUpTown() {
    const auto& offerings = statusManager.collectPopechiFlgVec;
    // Offering numbers index the vector directly, and a vector too short for the number counts as
    // not taken.
    auto taken = [&offerings](std::size_t n) { return n < offerings.size() && offerings[n] == 1; };
    for (int o : {17, 28})
        if (auto* obj = dynamic_cast<CheckMCBase*>(checkObjectAt(o)))
            obj->currentKaiwaPatternNo = taken(1) ? 2 : 1;
    if (taken(3)) hideCheckObject(20);

    // No fish before the companion has joined: the opening's sea is empty.
    if (eventIs(1, SM::EVENT_STAT_HASSEI)) {
        hideCharacter(1);
        stopEnemyCreateFlg = 1;
    }
    // Event 4 holds the stop longer than event 1 does: fish stay away until it has ended, even
    // after character 1 is shown.
    if (!eventEnded(4)) stopEnemyCreateFlg = 1;
    // Called after the flag is set, so that it runs with spawning stopped. restartEnemyCreate
    // makes the same call with the flag cleared.
    if (stopEnemyCreateFlg == 1) createEnemy(pro.getCurrentAreaNo());

    auto kyoro = [this](int n) {
        if (auto* person = dynamic_cast<NpcCharacter*>(characterAt(n))) person->changeKyoroMugen();
    };
    // The market's goods are missing until the stallholder's errand has begun.
    if (eventIs(15, SM::EVENT_STAT_HASSEIMAE) || eventIs(15, SM::EVENT_STAT_HASSEI)) {
        kyoro(44);
        if (syouhinMC) syouhinMC->setVisible(false);
    }
    if (eventIs(14, SM::EVENT_STAT_HASSEI)) kyoro(6);

    // Null when there are fewer than ten buildings or number 9 is of another kind. The son still
    // steps aside in that case, as his move depends on event 83 alone.
    auto* shrine = tatemonoVec.size() > 9 ? dynamic_cast<hokora_01*>(tatemonoVec[9].get()) : nullptr;
    if (eventEnded(83)) {
        if (shrine) shrine->setUnLockHokora();
        // The fourth son steps aside from the shrine's door; the field is rebuilt on every
        // arrival, so the step never adds up.
        if (auto* son = characterAt(8)) son->setX(son->x() + 130);
    } else if (shrine) {
        shrine->setLockHokora();
    }
}

void FieldKaitei::showPriceSigns(bool shown) {
    for (auto& gate : gateVec)
        if (auto* priced = dynamic_cast<GateLockBase*>(gate.get())) priced->showPriceSign(shown);
}

// Turns the event's key into its row in eventStatusVec. The cast makes a negative index huge, so
// -1 fails the bounds test like any row past the end, and the answer is false for whatever state
// was asked.
bool FieldKaitei::eventIs(int eventKey, int stat) const {
    const auto row = static_cast<std::size_t>(statusManager.getEventNoIndex(eventKey));
    const auto& st = statusManager.eventStatusVec;
    return row < st.size() && st[row] == stat;
}

void FieldKaitei::play_loop() {
    // Asked again after the base step, which may itself have begun the departure; the layer's own
    // rules must not run on a field that is being left.
    if (leaving()) return;
    FieldLayer::play_loop();
    if (leaving()) return;
    // The fallen clerk's own figure and the two town crowds, whose figures hop in turn.
    if (auto* shop = dynamic_cast<map_shop_taore*>(checkObjectAt(26)))
        if (auto* clerk = shop->in()) clerk->play_loop();
    for (int o : {34, 35})
        if (auto* crowd = dynamic_cast<CheckMCBase*>(checkObjectAt(o))) crowd->play_loop();
    stepTutorial();
    stepStoryWatch();
    if (op2MC && op2MC->visible()) op2MC->play_loop();
    if (op3MC && op3MC->visible()) op3MC->play_loop();
    if (op4MC && op4MC->visible())
        if (auto fish = std::dynamic_pointer_cast<FishElementMC>(op4MC->childByName("fish1")))
            fish->play_loop();
    stepRodCues();
    stepSurface();
}

// Undoes what the constructor hid for the sea-surface scene and moves the diver to the seabed
// scene. The scene calls it under the black fade, so the swap is not seen.
void FieldKaitei::endOpSetup() {
    dispPlayer(true);
    // setUpTown hid this character while event 1 was waiting. A StoryHidden keeps its own hidden
    // state, so it is released through nonDisp and not by visibility alone.
    if (characterVec.size() > 1 && characterVec[1]) {
        if (auto* person = dynamic_cast<StoryHidden*>(characterVec[1].get()))
            person->nonDisp(false);
        else
            characterVec[1]->setVisible(true);
    }
    if (op2MC) op2MC->setVisible(false);
    showPriceSigns(true);
    if (op3MC) {
        op3MC->setVisible(true);
        // setMainScene hands the opening's scene only to clips that are visible, and op3MC was
        // hidden then, so it gets it here.
        op3MC->setOp3(opScene_);
    }
    if (op3MoriMC) op3MoriMC->setVisible(true);
    moveFieldMoment(-823.3, -238.15, 1143.1, 768.15, 1143.1, 768.15);
    // The diver's new y of 768.15 lies between KAIZYOU_Y (695.3) and KAIZYOU_BGM_Y (1045), which
    // is zone 1. Setting it by hand keeps stepSurface from running a crossing on the next frame.
    kaizyouFlg = 1;
}

// standByOpFishIdx remembers whether a ring is up, so the fish is told only when the diver crosses
// the edge of his reach, not on each frame. A distance equal to the reach's width counts as near.
// Both tutorial fish share the index, so only one of their events should be waiting at a time.
void FieldKaitei::ringRule(const rt::DisplayObject& reach, FishElementMC& fish) {
    const bool near = checkKyoriAttack(reach, fish) <= reach.width();
    if (standByOpFishIdx == 0 && near) {
        fish.dispTarget();
        standByOpFishIdx = 1;
    } else if (standByOpFishIdx > 0 && !near) {
        fish.hiddenTarget();
        standByOpFishIdx = 0;
    }
}

// Needs mainScene and playerMC, which stepTutorial has checked. The spot depends on the motion:
// swimming sideways with a negative scaleX picks the LEFT position, otherwise RIGHT. A diver at
// rest, or a null player, leaves `to` null, so the conversation opens but nobody is moved.
void FieldKaitei::pushBack() {
    mainScene->kaiwaStartStoryEnd(KAIWA_MORINASHI, {});
    playSE("SE_doka");
    const int step = player ? player->currentStep() : FieldWalker::STEP_TAIKI;
    const Position* to = nullptr;
    if (step == FieldWalker::STEP_YOKO)
        to = playerMC->scaleX() < 0 ? &WARP_POS_MORINASHI_LEFT : &WARP_POS_MORINASHI_RIGHT;
    else if (step == FieldWalker::STEP_UE)
        to = &WARP_POS_MORINASHI_UP;
    else if (step == FieldWalker::STEP_SHITA)
        to = &WARP_POS_MORINASHI_DOWN;
    if (to) setNormalMoveSyori(*to, 10);
    mainScene->latchTouchReleased();
}

void FieldKaitei::stepTutorial() {
    if (!playerMC || !mainScene) return;
    auto* diver = playerMC->asContainer();
    rt::DisplayObject* reach = diver ? diver->getChildByName("enemyHantei") : nullptr;
    FishElementMC* turtleFish = op3MC && op3MC->visible() ? op3MC->sakanaMCVec[0].get() : nullptr;
    if (reach && turtleFish) {
        // Event 4 decides what nearness means: once it is waiting the fish gets its ring, and
        // before that the diver is pushed back. The open-box test keeps the push from starting
        // again on each frame of its own conversation.
        if (eventIs(4, SM::EVENT_STAT_HASSEI))
            ringRule(*reach, *turtleFish);
        else if (eventIs(4, SM::EVENT_STAT_HASSEIMAE) && !mainScene->kaiwaBoxOpen() &&
                 checkKyoriAttack(*reach, *turtleFish) <= reach->width())
            pushBack();
    }
    if (reach && op4MC && op4MC->visible() && eventIs(6, SM::EVENT_STAT_HASSEI))
        if (auto* pipeFish = dynamic_cast<FishElementMC*>(op4MC->getChildByName("fish1")))
            ringRule(*reach, *pipeFish);
    // The harpoon within reach while its event waits.
    if (!op3MoriMC || !eventIs(3, SM::EVENT_STAT_HASSEI)) return;
    // The same edge rule as the rings, with standByCheckExIdx as the memory: the mark is placed
    // once on coming near and hidden once on moving away.
    const bool near = checkCollision(*playerMC, *op3MoriMC, MORI_REACH, MORI_REACH);
    if (standByCheckExIdx == 0 && near) {
        standByCheckExIdx = 1;
        if (checkDispMC) {
            checkDispMC->setVisible(true);
            if (auto* mark = dynamic_cast<FieldCheckMark*>(checkDispMC)) mark->setDisp(1);
            checkDispMC->setX(MORI_CHECK_X);
            checkDispMC->setY(MORI_CHECK_Y);
        }
    } else if (standByCheckExIdx > 0 && !near) {
        standByCheckExIdx = 0;
        if (checkDispMC) checkDispMC->setVisible(false);
    }
}

// kaizyouFlg is the zone: 0 below KAIZYOU_BGM_Y, 1 between the two lines, 2 at the surface. One
// branch runs per frame, so a jump from y 1100 to 600 goes from 0 to 1 in this frame and from 1 to
// 2 in the next. With tutorialFlg set, the zones still change but without sound or music.
void FieldKaitei::stepSurface() {
    if (!playerMC) return;
    const double py = playerMC->y();
    SoundMaster& sound = *Main::root().soundMaster;
    const bool loud = tutorialFlg == 0;
    if (std::ceil(py / SM::HAIKEI_HEIGHT) == 1) {
        if (kaizyouFlg == 0 && py <= KAIZYOU_BGM_Y) {
            kaizyouFlg = 1;
            kaizyouBGMFlg = 2;
            if (loud) sound.stopFadeBGM(4000);
        } else if (kaizyouFlg == 1 && py <= KAIZYOU_Y) {
            kaizyouFlg = 2;
            if (loud) {
                sound.playSE("SE_mizuoto");
                sound.playBGM("BGM_kaijou_kamome");
            }
            kaizyouMoveStat = KAIZYOU_STAT_STANBY;
            kaizyouBGMFlg = 1;
        } else if (kaizyouMoveStat == KAIZYOU_STAT_STANBY && py <= PLAYER_MIN_Y) {
            // The bob starts at the table's first entry, and only once the diver has risen as far
            // as PLAYER_MIN_Y.
            kaizyouMoveStat = 0;
        } else if (kaizyouFlg == 2 && py > KAIZYOU_Y) {
            kaizyouFlg = 1;
            kaizyouBGMFlg = 2;
            if (loud) {
                sound.playSE("SE_moguru");
                sound.stopBGM();
            }
        } else if (kaizyouFlg == 1 && py > KAIZYOU_BGM_Y) {
            kaizyouFlg = 0;
            kaizyouBGMFlg = 0;
            if (loud) {
                sound.stopBGM();
                sound.playFadeBGM(pro.currentBGMName);
            }
        }
    }

    // The bubbles fade out above the seabed and during a rod's pull-up, back in below; the bob
    // waits for them.
    std::vector<rt::DisplayObject*> bubbles =
        mainScene ? mainScene->bubbleClips() : std::vector<rt::DisplayObject*>{};
    rt::DisplayObject* centre = bubbles.empty() ? nullptr : bubbles.front();
    auto bubblesTo = [&](double alpha) {
        for (rt::DisplayObject* b : bubbles)
            if (b) b->setAlpha(alpha);
        if (effectFilter_) effectFilter_->setAlpha(alpha);
    };
    // The first bubble clip's alpha speaks for all of them and for the water filter, so they fade
    // together, in about ten frames at 0.1 each. The bob is the last branch of this chain and
    // therefore waits until the fade is done; without bubble clips it starts at once.
    if (centre && (turareFlg == 1 || kaizyouFlg > 0) && centre->alpha() > 0) {
        bubblesTo(centre->alpha() - BUBBLE_STEP);
    } else if (centre && turareFlg == 0 && kaizyouFlg == 0 && centre->alpha() < 1) {
        bubblesTo(centre->alpha() + BUBBLE_STEP);
    } else if (kaizyouMoveStat >= 0 && static_cast<std::size_t>(kaizyouMoveStat) < kaizyouUpMove.size()) {
        // Each frame adds one entry of kaizyouUpMove to the diver's y. With a table of four
        // entries, steps 0 to 3 move him and then the state goes to rest.
        playerMC->setY(py + kaizyouUpMove[static_cast<std::size_t>(kaizyouMoveStat)]);
        if (static_cast<std::size_t>(kaizyouMoveStat) + 1 == kaizyouUpMove.size())
            kaizyouMoveStat = KAIZYOU_STAT_TAIKI;
        else
            ++kaizyouMoveStat;
    }
}
