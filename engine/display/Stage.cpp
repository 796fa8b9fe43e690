/*
 * Ties the stage to its runtime: it is the runtime's input router from construction to
 * destruction, passes pointer input to the installed handler, and sends text to the focused node.
 */
#include "engine/display/Stage.h"

#include "engine/core/Runtime.h"

namespace rt {

Stage::Stage(Runtime& rt) : rt_(rt) {
    rt_.setInputRouter(this);
}

Stage::~Stage() {
    rt_.setInputRouter(nullptr);
}

Stage& Stage::of(Runtime& rt) {
    if (auto* s = rt.findService<Stage>()) return *s;
    return rt.provide(std::make_shared<Stage>(rt));
}

Stage& Stage::current() {
    return of(Runtime::current());
}

double Stage::frameRate() const {
    return rt_.frameRate();
}
void Stage::setFrameRate(double fps) {
    rt_.setFrameRate(fps);
}

Point Stage::pointerPosition() const {
    return pointers_ ? pointers_->pointerPosition() : Point{};
}
void Stage::routePointer(const PointerInput& p) {
    if (pointers_) pointers_->route(p);
}

}  // namespace rt

namespace rt {

void Stage::routeText(const TextInput& t) {
    TextEvent e(t.utf8);
    // The focus is held weakly and may be gone or off this stage; the stage itself then gets the
    // text.
    if (auto f = focus_.lock(); f && f->stage() == this)
        f->dispatchEvent(e);
    else
        dispatchEvent(e);
}

}  // namespace rt
