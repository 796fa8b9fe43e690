#pragma once
// Taps as a player makes them: through the runtime's hit testing, at the middle of a node as the
// stage shows it.
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/geom/Geom.h"
#include "engine/platform/headless/Headless.h"

namespace testsupport {

// The node's bounding box on the stage.
inline rt::Rectangle stageBounds(const rt::DisplayObject& node) {
    return node.getBounds(&rt::Stage::of(rt::Runtime::current()));
}

inline rt::Point centreOf(const rt::DisplayObject& node) {
    const rt::Rectangle b = stageBounds(node);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

// Press and release on the middle of the node, a frame after each.
inline void tapOn(rt::Headless& h, const rt::DisplayObject& node) {
    const rt::Point p = centreOf(node);
    h.tap(p.x, p.y);
}

// Taps the child of `in` with the instance name; a missing child fails the test loudly.
inline void tapNamed(rt::Headless& h, const rt::DisplayObjectContainer& in, std::string_view name) {
    const rt::DisplayObject* button = in.getChildByName(name);
    if (!button) throw std::logic_error("tapNamed: no child " + std::string(name));
    tapOn(h, *button);
}

}  // namespace testsupport
