/*
 * Turns the arrow toward the objective and moves the whole component onto a circle around the
 * diver, from positions passed in on each update. The alpha carries over between updates, so the
 * fade goes on from where it stood, while toEnabledGuide switches visibility apart from it.
 */
#include "mc/GuideYajirushiMC.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Main.h"
#include "engine/assets/Library.h"

RT_BIND_CLASS(GuideYajirushiMC, "GuideYajirushiMC");

GuideYajirushiMC::GuideYajirushiMC() : rt::MovieClip("GuideYajirushiMC") {
    guide_ = getChildByName("guide");
    if (!guide_) throw std::logic_error("GuideYajirushiMC: the drawing has no guide");
    setMouseEnabled(false);
    setMouseChildren(false);
}

void GuideYajirushiMC::updateGuidePos(double mokutekiX, double mokutekiY, double playerX, double playerY) {
    mokutekiPoint = {mokutekiX, mokutekiY};
    playerPoint = {playerX, playerY - PLAYER_HOSEI_Y};
    const double dx = playerPoint.x - mokutekiPoint.x;
    const double dy = playerPoint.y - mokutekiPoint.y;
    // The angle runs from objective to diver, so half a turn reverses it. With the objective
    // straight to the right, dx is negative and dy 0: atan2 gives 180, the result is 0, and the
    // arrow sits 120 to the right of the diver.
    const double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi - 180;
    guide_->setRotation(degrees);
    const double radians = degrees * std::numbers::pi / 180;
    setX(playerPoint.x + RADIUS * std::cos(radians));
    setY(playerPoint.y + RADIUS * std::sin(radians));
    // Distances are cut to whole numbers: 199.9 counts as 199.
    const double ax = std::abs(std::trunc(dx));
    const double ay = std::abs(std::trunc(dy));
    const double step = 4.0 / Main::root().fps;
    // The near zone is a square, not a circle, and 200 itself is outside it. At 30 fps the step is
    // about 0.13.
    if (ax < SYOUSITU_KYORI && ay < SYOUSITU_KYORI)
        setAlpha(std::max(0.0, alpha() - step));
    else
        setAlpha(std::min(1.0, alpha() + step));
}

void GuideYajirushiMC::toEnabledGuide(bool tempFlg) {
    guideFlg_ = tempFlg;
    setVisible(tempFlg);
}
