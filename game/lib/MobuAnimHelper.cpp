/*
 * Moves one figure by one of four motions: wandering around a centre, walking from side to side,
 * jumping, or gliding to a given point. A setter stores the motion and its values, and each
 * play_loop call then advances it by one frame. The two walking motions share a cycle of choosing
 * a leg and walking it, while jump and glide work from a frame counter. speed, modeFlg and
 * currentTime are shared by the motions but mean different things in each. The figure is held
 * weakly, so the motion simply stands still once the figure is gone.
 */
#include "lib/MobuAnimHelper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/DisplayObject.h"
#include "lib/Tutility.h"
#include "npc/NpcMCBase.h"

MobuAnimHelper::MobuAnimHelper(rt::Random& random, int fps) : random_(&random), fps_(fps) {}

// The first figure stays bound for as long as it lives; a different one passed to a later setter
// is ignored until then. The type test is done once here, and the walking steps rely on it for
// their static casts.
void MobuAnimHelper::bind(const Figure& figure) {
    if (!mobuMC.expired() || !figure) return;
    mobuMC = figure;
    human_ = dynamic_cast<NpcMCBase*>(figure.get()) != nullptr;
}

void MobuAnimHelper::setAnimRandom(const Figure& figure, int radius, int newSpeed) {
    setAnimNo = ANIM_RANDOM;
    bind(figure);
    maxRadius = radius;
    // A speed of -1 keeps the current one. The centre is where the bound figure stands at this
    // moment, so calling again in mid-walk shifts the whole area.
    if (newSpeed != -1) speed = newSpeed;
    if (auto mc = mobuMC.lock()) centerPoint = {mc->x(), mc->y()};
}

void MobuAnimHelper::setAnimSayu(const Figure& figure, int radius, int newSpeed) {
    setAnimNo = ANIM_SAYU;
    bind(figure);
    maxRadius = radius;
    if (newSpeed != -1) speed = newSpeed;
    if (auto mc = mobuMC.lock()) centerPoint = {mc->x(), mc->y()};
}

void MobuAnimHelper::setAnimJump(const Figure& figure, int jumps, int newSpeed, int endless) {
    // A jump already under way keeps its ground height and frame count. Reading the height again
    // in mid-air would make that point the new ground.
    if (setAnimNo == ANIM_JUMP) {
        jumpNum = jumps;
        speed = newSpeed;
        mugenFlg = endless;
        modeFlg = 0;
        return;
    }
    setAnimNo = ANIM_JUMP;
    bind(figure);
    jumpNum = jumps;
    speed = newSpeed;
    if (auto mc = mobuMC.lock()) groundY = mc->y();
    mugenFlg = endless;
    modeFlg = 0;
    currentTime = 0;
}

void MobuAnimHelper::setAnimMoveShitei(const Figure& figure, const rt::Point& start, const rt::Point& target,
                                       int frames) {
    bind(figure);
    setAnimNo = ANIM_MOVE_SHITEI;
    startPoint = start;
    mokuhyouPoint = target;
    // For this motion speed is a number of frames, whereas for the walks it is a distance per
    // frame.
    speed = frames;
    modeFlg = 0;
    currentTime = 0;
}

// Leaves one jump to go, so the figure finishes its arc and lands before the motion stops.
void MobuAnimHelper::endJump() {
    mugenFlg = 0;
    jumpNum = 1;
}

// The figure stays where the glide had brought it; it does not jump ahead to the target.
void MobuAnimHelper::endAnimMoveShitei() {
    modeFlg = 0;
    setAnimNo = 0;
}

void MobuAnimHelper::remove() {
    removed_ = true;
}

void MobuAnimHelper::play_loop() {
    if (removed_ || setAnimNo == 0) return;
    auto mc = mobuMC.lock();
    if (!mc) return;
    switch (setAnimNo) {
        case ANIM_RANDOM:
            stepRandom(*mc);
            break;
        case ANIM_SAYU:
            stepSayu(*mc);
            break;
        case ANIM_JUMP:
            stepJump(*mc);
            break;
        case ANIM_MOVE_SHITEI:
            stepMove(*mc);
            break;
        default:
            break;
    }
}

void MobuAnimHelper::beginLeg(rt::DisplayObject& mc, const rt::Point& target) {
    startPoint = {mc.x(), mc.y()};
    mokuhyouPoint = target;
    chukeiPoint = {(startPoint.x + target.x) / 2, (startPoint.y + target.y) / 2};
    // The length is cut to a whole number. A target less than 1 away gives 0, and the leg then
    // counts as finished without moving the figure.
    moveLength = static_cast<int>(rt::Point::distance(startPoint, target));
    moveNokori = moveLength;
}

bool MobuAnimHelper::walk(rt::DisplayObject& mc) {
    // Only the whole part of speed counts. A leg of 10.6 at speed 3 starts with 10 remaining, then
    // goes 7, 4, 1, 0 and arrives on the fourth call, set exactly on the target.
    moveNokori = std::max(0, moveNokori - static_cast<int>(speed));
    if (moveNokori == 0) {
        if (moveLength > 0) {
            mc.setX(mokuhyouPoint.x);
            mc.setY(mokuhyouPoint.y);
        }
        return true;
    }
    // The figure stands the remaining distance short of the target, measured along the true line.
    const double length = rt::Point::distance(startPoint, mokuhyouPoint);
    // A remaining distance above 0 means the true length is at least 1, so this division is sound.
    const double share = 1.0 - static_cast<double>(moveNokori) / length;
    mc.setX(startPoint.x + share * (mokuhyouPoint.x - startPoint.x));
    mc.setY(startPoint.y + share * (mokuhyouPoint.y - startPoint.y));
    return false;
}

void MobuAnimHelper::rest() {
    ++currentTime;
    // The pause lasts fps_ + 1 calls; at 30 the next leg is released on the 31st.
    if (currentTime > fps_) {
        currentTime = 0;
        animStat = STEP_ANIM_SET;
    }
}

void MobuAnimHelper::stepRandom(rt::DisplayObject& mc) {
    auto* npc = human_ ? static_cast<NpcMCBase*>(&mc) : nullptr;
    switch (animStat) {
        case STEP_ANIM_SET: {
            // The target is measured from the fixed centre and not from the figure, so repeated
            // legs cannot drift out of the radius. A negative r simply lands on the opposite side.
            const int r = Tutility::getRandom(*random_, -maxRadius, maxRadius);
            const double theta = Tutility::getRandom(*random_, 1, 360) * std::numbers::pi / 180.0;
            const rt::Point target{centerPoint.x + r * std::cos(theta), centerPoint.y + r * std::sin(theta)};
            beginLeg(mc, target);
            // 0 is up the screen, 90 right, 180 down, 270 left; a zero direction counts as 90.
            double a =
                std::atan2(target.y - startPoint.y, target.x - startPoint.x) * 180.0 / std::numbers::pi + 90;
            // Before this the angle lies between -90 and 270, so only negative values need a turn
            // added. A target up and to the left gives -45, which becomes 315 and falls in the
            // back-facing sector.
            if (a < 0) a += 360;
            if (npc) {
                if (a >= 45 && a < 135) {
                    npc->setDefHoukou(NpcMCBase::TAG_HOUKOU_RIGHT);
                    npc->moveStartYoko();
                } else if (a >= 135 && a < 225) {
                    npc->setDefHoukou(NpcMCBase::TAG_HOUKOU_FRONT);
                    npc->moveStartShita();
                } else if (a >= 225 && a < 315) {
                    npc->setDefHoukou(NpcMCBase::TAG_HOUKOU_LEFT);
                    npc->moveStartYoko();
                } else {
                    npc->setDefHoukou(NpcMCBase::TAG_HOUKOU_BACK);
                    npc->moveStartUe();
                }
            }
            animStat = STEP_ANIM_MOVE;
            break;
        }
        case STEP_ANIM_MOVE:
            if (walk(mc)) {
                animStat = STEP_ANIM_TAIKI;
                if (npc) npc->changeDefHoukou();
            }
            break;
        case STEP_ANIM_TAIKI:
            rest();
            break;
        default:
            break;
    }
}

void MobuAnimHelper::stepSayu(rt::DisplayObject& mc) {
    auto* npc = human_ ? static_cast<NpcMCBase*>(&mc) : nullptr;
    switch (animStat) {
        case STEP_ANIM_SET: {
            // The first leg from modeFlg 0 goes left by one radius; later legs cross the full
            // width of two. The target keeps the figure's own y, so the walk stays level.
            const double side = modeFlg == 0 ? -maxRadius : maxRadius;
            beginLeg(mc, {centerPoint.x + side, mc.y()});
            const bool wasLeft = modeFlg == 0;
            modeFlg = wasLeft ? 1 : 0;
            if (npc) {
                npc->setDefHoukou(wasLeft ? NpcMCBase::TAG_HOUKOU_LEFT : NpcMCBase::TAG_HOUKOU_RIGHT);
                npc->moveStartYoko();
            }
            animStat = STEP_ANIM_MOVE;
            break;
        }
        case STEP_ANIM_MOVE:
            if (walk(mc)) {
                // There is no rest between legs: the next call already picks the opposite side.
                currentTime = 0;
                animStat = STEP_ANIM_SET;
            }
            break;
        case STEP_ANIM_TAIKI:
            rest();
            break;
        default:
            break;
    }
}

void MobuAnimHelper::stepJump(rt::DisplayObject& mc) {
    ++currentTime;
    // One sine period takes fps_ frames, and only its upper half is shown. At 60 the figure is 20
    // above the ground at frame 15 and lands just after frame 30, when the sine turns negative.
    const double y = groundY - 20 * std::sin(2 * std::numbers::pi * currentTime / fps_);
    if (y > groundY) {
        mc.setY(groundY);
        currentTime = 0;
        // Endless jumping leaves the counter alone. Otherwise a count of 0 or 1 ends the motion at
        // the first landing.
        if (mugenFlg != 1) {
            if (jumpNum > 0) --jumpNum;
            if (jumpNum <= 0) setAnimNo = 0;
        }
        return;
    }
    mc.setY(y);
}

void MobuAnimHelper::stepMove(rt::DisplayObject& mc) {
    // After arrival the motion stays selected but idle, until it is ended or another is set.
    if (modeFlg != 0) return;
    const int frames = static_cast<int>(speed);
    ++currentTime;
    // Testing for zero frames here also protects the divisions below. A glide from 0 to 100 in 4
    // frames shows 25, 50, 75 and then the exact target; each position is worked out from the
    // start, so rounding does not build up.
    if (frames <= 0 || currentTime >= frames) {
        mc.setX(mokuhyouPoint.x);
        mc.setY(mokuhyouPoint.y);
        modeFlg = 1;
        return;
    }
    mc.setX(startPoint.x + currentTime * (mokuhyouPoint.x - startPoint.x) / frames);
    mc.setY(startPoint.y + currentTime * (mokuhyouPoint.y - startPoint.y) / frames);
}
