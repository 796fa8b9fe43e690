#pragma once
// How a native extension reports to its context: status events of two texts, a code and a
// level. A report is queued on the runtime and dispatched on the context in step 3 of the
// next frame (never inside the call that made it), in the order reported. It may be used
// from any thread; reports reaching a context that is disposed or gone are dropped.
#include <memory>
#include <string>

namespace rt {

class ExtensionContext;
class Runtime;

class StatusChannel {
  public:
    StatusChannel() = default;  // reports nowhere
    StatusChannel(Runtime& rt, std::weak_ptr<ExtensionContext> context)
        : rt_(&rt), context_(std::move(context)) {}

    void status(std::string code, std::string level = {}) const;

    // Whether the context this channel reports to still takes events.
    bool open() const;

  private:
    Runtime* rt_ = nullptr;
    std::weak_ptr<ExtensionContext> context_;
};

}  // namespace rt
