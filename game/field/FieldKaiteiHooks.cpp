// What the conversations and the story call on seabed layer 1: the rod scenes, the fallen clerk
// and the errand fish, the market's goods, the three offerings and the quest tutorial.
#include <string>

#include "Main.h"
#include "building/TatemonoKinds.h"
#include "check/CheckObjects.h"
#include "engine/core/Log.h"
#include "field/FieldKaitei.h"
#include "field/FieldScene.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/PlayerMC.h"
#include "npc/NpcCharacter.h"

namespace {
using SM = StatusManager;

constexpr int KEY_OFFERINGS = 19;
constexpr int CLERK_OBJECT = 26;
constexpr int DRUGSTORE = 5;
constexpr int STALLHOLDER_HELPER = 29;
constexpr int OFFERING_BAIT = 28;
constexpr int OFFERING_ANGLER = 17;
constexpr int OFFERING_HIDDEN = 20;
// The rod conversation of the clerk's object hauls with the offering's bait.
constexpr int CLERK_ROD_ID = 26, CLERK_ROD_NO = 25, CLERK_ROD_OBJECT = 28;

// Null when the rod clip has no such child, so callers test the result.
rt::DisplayObject* rodDiver(rt::MovieClip& rod) {
    return rod.getChildByName("player");
}
}  // namespace

// The id names both the rod and the bait, except for the clerk's: 28 uses turizaoAnimMC28 and
// object 28, while 26 uses turizaoAnimMC25 and object 28. A rod that is not placed changes
// nothing. Otherwise the choice is kept in turareMC, turareRodNo and turareObjectNo for turareEnd
// and turareEnd2, which must follow in that order.
void FieldKaitei::moveTurareStart(int kaiwaId) {
    const int rodNo = kaiwaId == CLERK_ROD_ID ? CLERK_ROD_NO : kaiwaId;
    const int objectNo = kaiwaId == CLERK_ROD_ID ? CLERK_ROD_OBJECT : kaiwaId;
    auto rod = std::dynamic_pointer_cast<rt::MovieClip>(childByName("turizaoAnimMC" + std::to_string(rodNo)));
    if (!rod) {
        rt::Log::warning("FieldKaitei: conversation " + std::to_string(kaiwaId) + " hauls with rod " +
                         std::to_string(rodNo) + ", which is not placed; nothing moves");
        return;
    }
    turareFlg = 1;
    turareMC = rod;
    turareRodNo = rodNo;
    turareObjectNo = objectNo;
    // No frame seen yet, so stepRodCues treats the clip's first step as a new frame.
    rodCueFrame_ = 0;
    if (auto* bait = checkObjectAt(objectNo)) bait->setVisible(false);
    // The rod clip carries its own figure of the diver, shown below; the field's diver is hidden
    // so that there are not two.
    dispPlayer(false);
    if (auto* holder = rodDiver(*rod)) {
        holder->setVisible(true);
        if (auto* c = holder->asContainer())
            if (auto* diver = dynamic_cast<PlayerMC*>(c->getChildByName("_in"))) {
                diver->reloadKisekae();
                diver->changeVectorTaiki();
            }
    }
    rod->gotoAndPlay(2);
}

void FieldKaitei::turareEnd(int kaiwaId) {
    // The way back uses the rod the pull-up took, whatever the conversation's id says.
    auto rod = turareMC ? turareMC
                        : std::dynamic_pointer_cast<rt::MovieClip>(
                              childByName("turizaoAnimMC" + std::to_string(kaiwaId)));
    if (!rod) {
        rt::Log::warning("FieldKaitei: conversation " + std::to_string(kaiwaId) +
                         " ends a rod scene that has no rod; nothing moves");
        return;
    }
    // Cleared as the way back begins, so stepSurface can bring the bubbles back while the clip
    // still plays. turareMC stays set, because stepRodCues needs it for the sounds of the descent
    // and turareEnd2 for the clean-up.
    turareFlg = 0;
    turareMC = rod;
    rod->gotoAndPlay("modori");
}

// Puts back what moveTurareStart hid and forgets the rod. Without a rod nothing was hidden, so
// only a warning is logged.
void FieldKaitei::turareEnd2(int kaiwaId) {
    if (!turareMC) {
        rt::Log::warning("FieldKaitei: conversation " + std::to_string(kaiwaId) +
                         " settles a rod scene that has no rod; nothing changes");
        return;
    }
    if (auto* bait = checkObjectAt(turareObjectNo > 0 ? turareObjectNo : kaiwaId)) {
        // A bait that the story itself keeps hidden must not reappear just because a rod scene has
        // ended.
        const auto* hidden = dynamic_cast<const StoryHidden*>(bait);
        if (!hidden || !hidden->storyHidden()) bait->setVisible(true);
    }
    dispPlayer(true);
    if (auto* holder = rodDiver(*turareMC)) holder->setVisible(false);
    standByCheckObjectIdx = 0;
    // Let go only after the rod's figure has been hidden through it; from here on stepRodCues does
    // nothing.
    turareMC.reset();
    turareRodNo = 0;
    turareObjectNo = 0;
}

void FieldKaitei::stepRodCues() {
    if (!turareMC) return;
    const int frame = turareMC->currentFrame();
    // The clip may rest on one frame for several steps; comparing with the last frame seen plays
    // its cue once.
    if (frame == rodCueFrame_) return;
    rodCueFrame_ = frame;
    const std::string& label = turareMC->currentLabel();
    SoundMaster& sound = *main.soundMaster;
    if (label == "kaizyou") {
        sound.playSE("SE_mizuoto");
        sound.playBGM("BGM_kaijou_kamome");
    } else if (label == "mizunaka") {
        sound.playSE("SE_moguru");
        sound.playFadeBGM(pro.currentBGMName);
    }
}

void FieldKaitei::changeOtasukeTarget1Disp() {
    if (mainScene) mainScene->hideMokutekiPins();
    if (guideYajirushiMC) guideYajirushiMC->toEnabledGuide(false);
    if (auto* shop = checkObjectAt(CLERK_OBJECT); shop && shop->asContainer())
        if (auto* clerk = shop->asContainer()->getChildByName("_in")) {
            // Zero is relative to the shop's own container, so the clerk stands upright at its
            // origin wherever the shop is placed.
            clerk->setRotation(0);
            clerk->setX(0);
            clerk->setY(0);
        }
}

// Comes after changeOtasukeTarget1Disp: the fallen figure goes away for good and the drugstore
// building opens in its place.
void FieldKaitei::changeOtasukeTarget1DispEnd() {
    hideCheckObject(CLERK_OBJECT);
    if (tatemonoVec.size() > DRUGSTORE)
        if (auto* shop = dynamic_cast<ShopBase*>(tatemonoVec[DRUGSTORE].get())) shop->openShop();
}

void FieldKaitei::removeFishOtasukeTarget1() {
    // The amount is the full count held, so every fish of that number goes, however many were
    // caught.
    statusManager.minusFish(SM::OTUKAI_AJI_NO, statusManager.cntIkesuFishNum(SM::OTUKAI_AJI_NO));
}

// The goods are those that setUpTown hid while event 15 was not yet settled.
void FieldKaitei::changeOtasukeTarget2DispEnd() {
    if (syouhinMC) syouhinMC->setVisible(true);
    if (auto* helper = dynamic_cast<StoryHidden*>(characterAt(STALLHOLDER_HELPER))) helper->nonDisp(false);
}

void FieldKaitei::winDokanFish() {
    if (mainScene) mainScene->startStorySyori(statusManager.getEventNoIndex(6));
}

void FieldKaitei::endQuestClear() {
    const int row = statusManager.getCurrentEventHassei();
    if (mainScene && row != SM::BLANK_NO) mainScene->startStorySyori(row);
}

void FieldKaitei::restartEnemyCreate() {
    // Cleared before the call, so that createEnemy runs with spawning allowed.
    stopEnemyCreateFlg = 0;
    createEnemy(pro.getCurrentAreaNo());
}

// Takes the pin's number, which is not the offering's: offering 1 has pin 1, offering 2 has pin 3
// and offering 3 has pin 2.
void FieldKaitei::dropOfferingPin(int pin) {
    if (mainScene && eventIs(KEY_OFFERINGS, SM::EVENT_STAT_HASSEI)) mainScene->dropMokutekiPin(pin);
}

void FieldKaitei::getPopechi1CallBack() {
    const auto& taken = statusManager.collectPopechiFlgVec;
    // Repeating the conversation must not collect the offering twice.
    if (taken.size() > 1 && taken[1] == 1) return;
    statusManager.getPopechi(1);
    if (auto* bait = dynamic_cast<map_turi_esa_01*>(checkObjectAt(OFFERING_BAIT))) bait->getPopechi();
    // Pattern 2 is also what setUpTown picks on a later arrival once offering 1 is taken, so the
    // talk stays the same after leaving and coming back.
    for (int o : {OFFERING_BAIT, OFFERING_ANGLER})
        if (auto* obj = dynamic_cast<CheckMCBase*>(checkObjectAt(o))) obj->currentKaiwaPatternNo = 2;
    dropOfferingPin(1);
}

void FieldKaitei::getPopechi2CallBack() {
    const auto& taken = statusManager.collectPopechiFlgVec;
    const bool before = taken.size() > 2 && taken[2] == 1;
    // Only the accepting row of the conversation hands the offering over.
    if (!before && mainScene && mainScene->kaiwaBoxOpen() && mainScene->kaiwaBoxCurrentRowId() == 9999) {
        statusManager.getPopechi(2);
        dropOfferingPin(3);
    }
    // Done whether or not the offering was handed over, since the conversation has ended either
    // way.
    if (auto* person = dynamic_cast<FieldCharacter*>(characterAt(standByKaiwaIdx))) person->changeDefHoukou();
}

void FieldKaitei::getPopechi3CallBack() {
    const auto& taken = statusManager.collectPopechiFlgVec;
    // Copied before getPopechi, because `taken` refers to the live vector and would already show
    // the offering as collected by the time the pin is decided.
    const bool before = taken.size() > 3 && taken[3] == 1;
    if (!before) statusManager.getPopechi(3);
    hideCheckObject(OFFERING_HIDDEN);
    standByCheckObjectIdx = 0;
    if (!before) dropOfferingPin(2);
}
