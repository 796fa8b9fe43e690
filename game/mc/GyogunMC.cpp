/*
 * Runs one pass of a shoal as a small state machine. setAnim draws side, speed and height and
 * enters the fade-in state; play_loop then counts frames, moves the shoal and ends it in the
 * waiting state, hidden.
 */
#include "mc/GyogunMC.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Library.h"
#include "engine/core/Runtime.h"
#include "lib/CommonEasing.h"
#include "lib/Tutility.h"

RT_BIND_CLASS(GyogunMC, "GyogunMC");

GyogunMC::GyogunMC() : rt::MovieClip("GyogunMC") {}

void GyogunMC::setAnim(double startX, double startY) {
    rt::Random& r = random ? *random : rt::Runtime::current().random();
    stat = STAT_IN;
    speed = Tutility::getRandom(r, 1, 5);
    houkou = Tutility::getRandom(r, 1, 2);
    animationTime = ANIMATION_TIME;
    double offsetX = 0;
    // The shoal starts on the side it swims away from: direction 1 starts 200 to 640 to the left
    // and swims right, mirrored; direction 2 starts as far to the right and swims left.
    if (houkou == 1) {
        animNo = 2;
        setScaleX(-1);
        offsetX = Tutility::getRandom(r, -640, -200);
    } else {
        animNo = 1;
        setScaleX(1);
        offsetX = Tutility::getRandom(r, 200, 640);
    }
    const double offsetY = Tutility::getRandom(r, -1420, 1420);
    startPoint = rt::Point{startX + offsetX, startY + offsetY};
    setX(startPoint.x);
    setY(startPoint.y);
    setAlpha(0);
    setVisible(true);
}

void GyogunMC::move() {
    const double t = currentTime;
    // Eases up to its speed over the first eight frames.
    const double step = std::min(2.0 * speed, CommonEasing::easeOutCubic(t) / 192.0 * speed);
    setX(x() + (animNo == 1 ? -step : step));
    setY(y() - std::sin(t / 10));
}

void GyogunMC::play_loop() {
    if (stat == STAT_STOP) return;
    ++currentTime;
    // It fades in by 0.1 a call while already moving, and fades out by 0.05 once currentTime
    // reaches animationTime. The shoal keeps swimming during both.
    if (stat == STAT_IN) {
        move();
        if (alpha() < 1) setAlpha(alpha() + 0.1);
        if (currentTime >= animationTime) stat = STAT_OUT;
    } else if (stat == STAT_OUT) {
        move();
        setAlpha(alpha() - 0.05);
        if (alpha() <= 0) {
            stat = STAT_TAIKI;
            setAlpha(0);
            currentTime = 0;
            setVisible(false);
        }
    }
}
