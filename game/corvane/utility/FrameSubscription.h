#pragma once
// A stand-alone runner's hold on the runtime's frame event: calls a function once per displayed
// frame from start() until end() or destruction. The listener dies with the subscription, so a
// runner that is gone is never called, even if the runtime still lists it.
#include <functional>
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Weak.h"

namespace rt {
class Runtime;
}

namespace corvane {

class FrameSubscription {
  public:
    FrameSubscription() { alive_.end(); }  // nothing is subscribed before start()
    ~FrameSubscription() { end(); }
    FrameSubscription(const FrameSubscription&) = delete;
    FrameSubscription& operator=(const FrameSubscription&) = delete;

    // Subscribes on the current runtime; a second start while subscribed changes nothing.
    void start(std::function<void()> onFrame);
    void end();
    bool active() const { return alive_.alive(); }

  private:
    rt::Runtime* runtime_ = nullptr;
    rt::ListenerId id_ = 0;
    rt::Liveness alive_;
};

}  // namespace corvane
