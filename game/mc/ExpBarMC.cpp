/*
 * Animates an experience gain as a chain of bar segments, each ending at a level threshold or at
 * the final total. setFirstDisp sets the standing values, setGetExp adds the gain to them and so
 * must follow it, and play_loop advances one frame per call. select picks the next segment, and
 * levelUpEnd moves the thresholds up and calls select again until the total lies below the next
 * one.
 */
#include "mc/ExpBarMC.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/CommonEasing.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(ExpBarMC, "ExpBarMC");

ExpBarMC::ExpBarMC() : rt::MovieClip("ExpBarMC") {
    keikenBar = childByName("keikenBar");
    tugiLvText = std::dynamic_pointer_cast<rt::TextField>(childByName("tugiLvText"));
    levelUpEfectMC = std::dynamic_pointer_cast<rt::MovieClip>(childByName("levelUpEfectMC"));
}

// A full bar counts as 60 frames before the cap: 0.1 of it takes 6, while 0.5 would take 30 and
// gets 15. Zero or less becomes ANIM_TIME_MIN, which keeps play_loop from dividing by zero.
int ExpBarMC::segmentFrames(double startScale, double endScale) {
    const int t = static_cast<int>(std::floor((endScale - startScale) * 60 + 0.5));
    if (t > ANIM_TIME_MAX) return ANIM_TIME_MAX;
    if (t <= 0) return ANIM_TIME_MIN;
    return t;
}

void ExpBarMC::showMax() {
    tugiLvText->setText("Max");
    keikenBar->setScaleX(1);
}

void ExpBarMC::setFirstDisp(int c, int n, int b, int L) {
    currentExpFirst = c;
    currentExp = c;
    segmentStartExp_ = c;
    nextLevelUpExp = n;
    beforeLevelUpExp = b;
    Tutility::_stopAllMovieClips(*levelUpEfectMC);
    Tutility::toEnabled(*levelUpEfectMC, false);
    levelUpEfectMC->setVisible(false);
    level = L;
    // A next threshold of -1 means there is no further level. Otherwise the text shows what is
    // still needed: 130 between 100 and 200 gives "70" and a bar of 0.3.
    if (n == -1) {
        showMax();
    } else {
        tugiLvText->setText(std::to_string(n - c));
        keikenBar->setScaleX(c == b ? 0 : static_cast<double>(c - b) / (n - b));
    }
}

void ExpBarMC::setGetExp(int getExpTemp) {
    getExp = getExpTemp;
    addedExp = currentExp + getExp;
    barAnimStat = STAT_SELECT;
}

void ExpBarMC::select() {
    if (nextLevelUpExp == -1) {
        barAnimStat = STAT_END;
        return;
    }
    // Reaching the threshold exactly also raises the level; the segment after it then runs from 0
    // to 0.
    if (addedExp >= nextLevelUpExp) {
        barAnimStat = STAT_LEVEL_UP;
        endScaleX = 1;
    } else {
        barAnimStat = STAT_LAST;
        endScaleX = static_cast<double>(addedExp - beforeLevelUpExp) / (nextLevelUpExp - beforeLevelUpExp);
    }
    startScaleX = keikenBar->scaleX();
    currentTime = 0;
    animTime = segmentFrames(startScaleX, endScaleX);
}

void ExpBarMC::levelUpEnd() {
    levelUpEfectMC->setVisible(true);
    levelUpEfectMC->gotoAndPlay(1);
    ++level;
    ++levelUpFlg;
    Main::root().soundMaster->playSE("SE_levelup_piron");
    // The old upper threshold becomes the lower one before it is overwritten, and the lookup needs
    // the level already raised.
    beforeLevelUpExp = nextLevelUpExp;
    nextLevelUpExp = Main::root().pro->dataTables.getRankDataNextLevelUpExp(level);
    if (nextLevelUpExp == -1) {
        showMax();
        barAnimStat = STAT_END;
        return;
    }
    segmentStartExp_ = beforeLevelUpExp;
    tugiLvText->setText(std::to_string(nextLevelUpExp - beforeLevelUpExp));
    keikenBar->setScaleX(0);
    // Choosing the next segment here lets the bar move again on the very next frame.
    select();
}

void ExpBarMC::play_loop() {
    if (barAnimStat == STAT_SELECT) select();
    if (barAnimStat != STAT_LEVEL_UP && barAnimStat != STAT_LAST) return;
    ++currentTime;
    // The cap makes the last step land exactly on endScaleX and on the segment's final experience.
    const double x = std::min(1.0, static_cast<double>(currentTime) / animTime);
    const double e = CommonEasing::easeOutQuad(x);
    keikenBar->setScaleX(startScaleX + (endScaleX - startScaleX) * e);
    const int segmentEnd = barAnimStat == STAT_LEVEL_UP ? nextLevelUpExp : addedExp;
    currentExp = static_cast<int>(e * (segmentEnd - segmentStartExp_) + segmentStartExp_);
    tugiLvText->setText(std::to_string(nextLevelUpExp - currentExp));
    if (x < 1) return;
    if (barAnimStat == STAT_LEVEL_UP)
        levelUpEnd();
    else
        barAnimStat = STAT_END;
}

// The children are released here, so the bar must not be set or animated afterwards.
void ExpBarMC::_delete() {
    Tutility::_stopAllMovieClips(*this);
    Main::root().myClickManager->removeEventListenerAll(this);
    removeChildren();
    keikenBar.reset();
    tugiLvText.reset();
    levelUpEfectMC.reset();
}
