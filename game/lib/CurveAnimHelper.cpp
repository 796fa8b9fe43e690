#include "lib/CurveAnimHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"

namespace {
constexpr double R = 225;
}

void CurveAnimHelper::set(int animNo, const std::shared_ptr<rt::DisplayObject>& fishMCTemp, int speedTemp) {
    fishMC = fishMCTemp;
    setAnimNo = animNo;
    speed = std::max(1, speedTemp);
}

void CurveAnimHelper::setAnimLine(const std::shared_ptr<rt::DisplayObject>& f, int s) {
    set(ANIM_LINE, f, s);
}
void CurveAnimHelper::setAnimMugen(const std::shared_ptr<rt::DisplayObject>& f, int s) {
    set(ANIM_MUGEN, f, s);
}
void CurveAnimHelper::setAnimMugenTate(const std::shared_ptr<rt::DisplayObject>& f, int s) {
    set(ANIM_MUGEN_TATE, f, s);
}
void CurveAnimHelper::setAnimMugen2(const std::shared_ptr<rt::DisplayObject>& f, int s) {
    set(ANIM_MUGEN2, f, s);
}
void CurveAnimHelper::setAnimBara(const std::shared_ptr<rt::DisplayObject>& f, int s) {
    set(ANIM_BARA, f, s);
}
void CurveAnimHelper::setAnimLineTate(const std::shared_ptr<rt::DisplayObject>& f, int s) {
    set(ANIM_LINE_TATE, f, s);
}
void CurveAnimHelper::setAnimFlower(const std::shared_ptr<rt::DisplayObject>& f, int s) {
    set(ANIM_FlOWER, f, s);
}
void CurveAnimHelper::setAnimCenterStop8(const std::shared_ptr<rt::DisplayObject>& f, int s) {
    set(ANIM_CENTER_STOP_8, f, s);
}
void CurveAnimHelper::setAnimFinal(const std::shared_ptr<rt::DisplayObject>& f, int s) {
    set(ANIM_FINAL, f, s);
}

void CurveAnimHelper::setAnim(int animNo, const std::shared_ptr<rt::DisplayObject>& f, int s) {
    if (animNo >= ANIM_LINE && animNo <= ANIM_FINAL) set(animNo, f, s);
}

rt::Point CurveAnimHelper::pathPoint(int animNo, int time, double speed, rt::Point from) {
    const double t = time / speed;
    const double s = std::sin(t), c = std::cos(t);
    switch (animNo) {
        case ANIM_LINE:
            return {R * std::sin(lineA * time / speed + lineB), from.y};
        case ANIM_MUGEN:
            return {R * s, s + (R / 2) * std::sin(2 * t)};
        case ANIM_MUGEN_TATE:
            return {s + (R / 2) * std::sin(2 * t), R * s};
        case ANIM_MUGEN2:
            return {R * c / (1 + s * s), R * s * c * c / (1 + s * s)};
        case ANIM_BARA:
            return {2 * R * c * s * c, 2 * R * c * s * s};
        case ANIM_LINE_TATE:
            return {from.x, R * std::sin(lineA * time / speed + lineB)};
        case ANIM_FlOWER:
            return {(R / 2) * (1 + std::cos(5 * t)) * c, (R / 2) * (1 + std::cos(5 * t)) * s};
        case ANIM_CENTER_STOP_8:
            return {R * s * s * c, R * s * s * s};
        case ANIM_FINAL:
            return {R * std::sin(2 * t), R * std::sin(3 * t)};
        default:
            return from;
    }
}

void CurveAnimHelper::step() {
    auto fish = fishMC.lock();
    if (!fish || setAnimNo < ANIM_LINE || setAnimNo > ANIM_FINAL) return;
    currentTime += timeStep(setAnimNo);
    const rt::Point p = pathPoint(setAnimNo, currentTime, speed, {fish->x(), fish->y()});
    fish->setX(p.x);
    fish->setY(p.y);
}

void CurveAnimHelper::play_loop() {
    auto fish = fishMC.lock();
    if (!fish) return;
    fishXOld = fish->x();
    step();
    if (fish->scaleX() == 1 && fish->x() > fishXOld)
        fish->setScaleX(-1);
    else if (fish->scaleX() == -1 && fish->x() < fishXOld)
        fish->setScaleX(1);
}

void CurveAnimHelper::_remove() {
    fishMC.reset();
    setAnimNo = 0;
}
