#pragma once
// Walking the diver as a player does: the pad held and leant towards a point of the field.
#include <algorithm>
#include <cmath>

#include "engine/platform/headless/Headless.h"

namespace testsupport {

// Holds the pad at (320, 700) and leans it 60 px towards the field point (tx, ty), re-aimed every
// frame from where the field says the diver is, until `done` or `frames` pass; then lets go.
template <class Field, class Done>
bool walkTowards(rt::Headless& h, const Field& field, double tx, double ty, Done done, int frames) {
    h.pointerDown(320, 700);
    h.step(2);
    bool reached = false;
    for (int i = 0; i < frames && !(reached = done()); ++i) {
        const double dx = tx - field.playerX(), dy = ty - field.playerY();
        const double d = std::max(1.0, std::hypot(dx, dy));
        h.pointerMove(320 + 60 * dx / d, 700 + 60 * dy / d);
        h.step();
    }
    h.pointerUp(320, 700);
    h.step(2);
    return reached || done();
}

// As walkTowards, and a diver held by a wall or a person tries a quarter turn to one side for a
// while, then to the other, as a player feels his way round.
template <class Field, class Done>
bool walkAround(rt::Headless& h, const Field& field, double tx, double ty, Done done, int frames) {
    h.pointerDown(320, 700);
    h.step(2);
    bool reached = false;
    double lastX = field.playerX(), lastY = field.playerY();
    int still = 0, side = 0, sideFrames = 0;
    for (int i = 0; i < frames && !(reached = done()); ++i) {
        double dx = tx - field.playerX(), dy = ty - field.playerY();
        const double d = std::max(1.0, std::hypot(dx, dy));
        dx /= d;
        dy /= d;
        if (sideFrames > 0) {
            const double sx = side > 0 ? -dy : dy, sy = side > 0 ? dx : -dx;
            dx = sx;
            dy = sy;
            --sideFrames;
        }
        h.pointerMove(320 + 60 * dx, 700 + 60 * dy);
        h.step();
        const double moved = std::hypot(field.playerX() - lastX, field.playerY() - lastY);
        lastX = field.playerX();
        lastY = field.playerY();
        if (moved < 0.5 && sideFrames == 0 && ++still > 6) {
            still = 0;
            side = side > 0 ? -1 : 1;
            sideFrames = 30;
        } else if (moved >= 0.5) {
            still = 0;
        }
    }
    h.pointerUp(320, 700);
    h.step(2);
    return reached || done();
}

}  // namespace testsupport
