#include "corvane/utility/FrameSubscription.h"

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

namespace corvane {

void FrameSubscription::start(std::function<void()> onFrame) {
    if (alive_.alive()) return;
    rt::Runtime& rt = rt::Runtime::current();
    alive_.renew();
    rt::ListenerOptions options =
        rt::ListenerOptions::keyed(rt::ListenerKey::of(static_cast<const void*>(this)));
    options.lifetime(alive_.watch());
    id_ = rt.frameEvents().addEventListener(
        rt::EventType::ENTER_FRAME, [fn = std::move(onFrame)](rt::Event&) { fn(); }, std::move(options));
    runtime_ = &rt;
}

void FrameSubscription::end() {
    if (!alive_.alive()) return;
    // The runtime may have gone first (a runner kept past its game); its list went with it.
    if (rt::Runtime::currentOrNull() == runtime_) runtime_->frameEvents().removeEventListener(id_);
    alive_.end();
    runtime_ = nullptr;
    id_ = 0;
}

}  // namespace corvane
