#pragma once
// The push buttons a screen has registered, found as a player meets them: each button's hit
// area (the button manager's topmost child, registered in the touch registry) and the face the
// button draws, on the stage. Presses through the runtime's hit testing tell which hit areas
// a point reaches.
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "Main.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/geom/Geom.h"
#include "engine/input/MouseEvent.h"
#include "engine/platform/headless/Headless.h"
#include "system/MyClickManager.h"

namespace testsupport {

struct RegisteredButton {
    rt::DisplayObjectContainer* button = nullptr;
    rt::DisplayObject* hitArea = nullptr;
};

// A node the touch registry holds as a button manager's hit area.
inline bool isHitArea(const rt::DisplayObject& node) {
    return node.name() == "hitArea" && node.parent() && Main::root().myClickManager->wrapperOf(&node);
}

// Every registered button at or below `under`, in the tree's order; one record per hit area.
inline std::vector<RegisteredButton> registeredButtons(rt::DisplayObject& under) {
    std::vector<RegisteredButton> out;
    auto walk = [&](auto& self, rt::DisplayObject& node) -> void {
        if (isHitArea(node)) {
            out.push_back({node.parent(), &node});
            return;
        }
        if (auto* c = node.asContainer())
            for (int i = 0; i < c->numChildren(); ++i) self(self, *c->getChildAt(i));
    };
    walk(walk, under);
    return out;
}

// Shown (the node and every ancestor visible) and taking taps (its own switch and every
// ancestor's children's switch on).
inline bool shownAndTappable(const rt::DisplayObject& node) {
    if (!node.stage() || !node.visible() || !node.mouseEnabled()) return false;
    for (const rt::DisplayObjectContainer* p = node.parent(); p; p = p->parent())
        if (!p->visible() || !p->mouseChildren()) return false;
    return true;
}

// What the button draws, on the stage: its own drawing and every shown child but its hit
// areas. Empty when it draws nothing.
inline rt::Rectangle drawnFace(const rt::DisplayObjectContainer& button) {
    const rt::Stage& stage = rt::Stage::of(rt::Runtime::current());
    rt::Rectangle face;
    bool any = false;
    auto add = [&](const rt::Rectangle& r) {
        if (r.width <= 0 && r.height <= 0) return;
        if (!any) {
            face = r;
            any = true;
            return;
        }
        const double x0 = std::min(face.x, r.x), y0 = std::min(face.y, r.y);
        const double x1 = std::max(face.x + face.width, r.x + r.width);
        const double y1 = std::max(face.y + face.height, r.y + r.height);
        face = {x0, y0, x1 - x0, y1 - y0};
    };
    add(button.concatenatedMatrix().transformRect(button.contentBounds()));
    for (int i = 0; i < button.numChildren(); ++i) {
        const rt::DisplayObject& child = *button.getChildAt(i);
        if (!child.visible() || isHitArea(child)) continue;
        add(child.getBounds(&stage));
    }
    return face;
}

inline rt::Point faceCentre(const rt::DisplayObjectContainer& button) {
    const rt::Rectangle f = drawnFace(button);
    return {f.x + f.width / 2, f.y + f.height / 2};
}

// A tap as a player aims it: press and release on the middle of what the button draws, a frame
// after each.
inline void tapFace(rt::Headless& h, const rt::DisplayObjectContainer& button) {
    const rt::Point p = faceCentre(button);
    h.tap(p.x, p.y);
}

// Records which registered hit areas a press reaches, through the runtime's own hit testing
// and dispatch, without a release: each press is taken back off the screen, so that no
// handler runs and the screen stays as it is.
class PressProbe {
  public:
    PressProbe(rt::Headless& h, const std::vector<RegisteredButton>& buttons) : h_(h) {
        for (const auto& b : buttons) {
            const rt::DisplayObject* hit = b.hitArea;
            b.hitArea->addEventListener(rt::MouseEvent::MOUSE_DOWN,
                                        [reached = reached_, hit](rt::Event&) { reached->insert(hit); });
        }
    }
    // The hit areas a press at the stage point reaches.
    std::set<const rt::DisplayObject*> press(double x, double y) {
        reached_->clear();
        h_.pointerDown(x, y);
        h_.step();
        h_.pointerMove(OFF, OFF);
        h_.step();
        h_.pointerUp(OFF, OFF);
        h_.step();
        return *reached_;
    }

  private:
    static constexpr double OFF = -400;  // off the stage: nothing is drawn there
    rt::Headless& h_;
    std::shared_ptr<std::set<const rt::DisplayObject*>> reached_ =
        std::make_shared<std::set<const rt::DisplayObject*>>();
};

}  // namespace testsupport
