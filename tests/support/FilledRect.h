#pragma once
// A shape that is one filled rectangle placed at (x, y): the plainest drawing for the renderer's
// tests.
#include <cstdint>
#include <memory>

#include "engine/display/Shape.h"

namespace testsupport {

inline std::shared_ptr<rt::Shape> filledRect(double x, double y, double w, double h, uint32_t rgb,
                                             double alpha = 1) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

}  // namespace testsupport
