/*
 * Steps five placed bubbles by one frame per play_loop call, with speeds picked from the step
 * code. Each bubble runs its own cycle in awaStat, so they drift out of time with each other. The
 * constructor has to find all five children first, because the points it records there serve every
 * later range test and restart.
 */
#include "mc/PlayerAwaMC.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/assets/Library.h"

RT_BIND_CLASS(PlayerAwaMC, "PlayerAwaMC");

namespace {
using Moves = std::array<double, PlayerAwaMC::AWA_NUM>;
constexpr Moves IDLE_MOVE = {-4, -8, -3, -4, -8};
constexpr Moves DOWN_MOVE = {-6, -10, -5, -6, -10};
constexpr Moves UP_MOVE = {4, 8, 3, 4, 8};
// Vertical distance after which a bubble begins to fade. The test is strict: at -4 a frame bubble
// 1 is exactly 100 away after 25 frames and turns on the 26th, while bubble 2 at -8 turns on the
// 8th, at 64.
constexpr Moves RANGE = {100, 60, 60, 60, 100};
constexpr double SIDE_MOVE = 8;
}  // namespace

PlayerAwaMC::PlayerAwaMC() : rt::MovieClip("PlayerAwaMC") {
    for (int i = 0; i < AWA_NUM; ++i) {
        auto* bubble = getChildByName("awa" + std::to_string(i + 1));
        if (!bubble) throw std::logic_error("PlayerAwaMC: the drawing has no awa" + std::to_string(i + 1));
        const auto k = static_cast<std::size_t>(i);
        awa[k] = bubble;
        awaPoint[k] = rt::Point{bubble->x(), bubble->y()};
        bubble->setAlpha(0);
    }
}

void PlayerAwaMC::play_loop(int moveFlgTemp, double scaleTemp) {
    const Moves* dy = nullptr;
    double dx = 0;
    switch (moveFlgTemp) {
        case STEP_TAIKI:
        case STEP_YOKO_TAIKI:
        case STEP_UE_TAIKI:
            dy = &IDLE_MOVE;
            break;
        case STEP_SHITA:
            dy = &DOWN_MOVE;
            break;
        case STEP_YOKO:
            dy = &IDLE_MOVE;
            dx = scaleTemp == -1 ? -SIDE_MOVE : SIDE_MOVE;
            break;
        case STEP_UE:
            dy = &UP_MOVE;
            break;
        default:
            return;
    }
    for (std::size_t i = 0; i < AWA_NUM; ++i) {
        rt::DisplayObject& bubble = *awa[i];
        const auto move = [&] {
            bubble.setX(bubble.x() + dx);
            bubble.setY(bubble.y() + (*dy)[i]);
        };
        if (awaStat[i] == 0) {
            if (bubble.alpha() < 1) bubble.setAlpha(bubble.alpha() + ALPHA_STEP);
            move();
            // Sideways drift doesn't count, and the absolute value lets the downward moves of
            // STEP_UE end this phase too.
            if (std::abs(bubble.y() - awaPoint[i].y) > RANGE[i]) awaStat[i] = 1;
        } else {
            bubble.setAlpha(bubble.alpha() - ALPHA_STEP);
            move();
            if (bubble.alpha() <= 0) {
                bubble.setX(awaPoint[i].x);
                bubble.setY(awaPoint[i].y);
                bubble.setAlpha(0);
                awaStat[i] = 0;
            }
        }
    }
}
