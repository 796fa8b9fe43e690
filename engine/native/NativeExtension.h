#pragma once
// The native side of an extension context: what a platform library (or a desktop stub, or
// a test double) implements and installs in the ExtensionRegistry under its extension id.
// One implementation object is made for each context created.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/native/ExtensionValue.h"
#include "engine/native/StatusChannel.h"

namespace rt {

// What an implementation is made with.
struct ExtensionSetup {
    std::string extensionId;
    std::string contextType;  // empty: the default type
    StatusChannel status;
};

class NativeExtension {
  public:
    virtual ~NativeExtension() = default;

    // One function of the extension by the name the game calls (e.g.
    // "com.example.Ads.InitializeSdk"), with its arguments in order; one value back
    // (null for "no result"). Runs on the game thread. An exception thrown here reaches
    // the game as a null answer and a logged error.
    virtual ExtensionValue call(std::string_view name, const ExtensionArgs& args) = 0;

    // The context was disposed (or dropped): stop any work of your own, in particular
    // threads that report through the status channel. Called once.
    virtual void dispose() {}
};

// Makes the implementation of one context. A factory that throws makes the context's
// creation fail with that exception (the extension could not be started).
using ExtensionFactory = std::function<std::shared_ptr<NativeExtension>(const ExtensionSetup&)>;

}  // namespace rt
