#include "engine/native/DesktopStub.h"

#include "engine/core/Log.h"

namespace rt {

void DesktopStub::define(std::string name, Function fn) {
    functions_.insert_or_assign(std::move(name), std::move(fn));
}

ExtensionValue DesktopStub::call(std::string_view name, const ExtensionArgs& args) {
    auto it = functions_.find(name);
    if (it != functions_.end()) return it->second(args, setup_.status);
    if (warned_.insert(std::string(name)).second)
        Log::warning("[DesktopStub] " + setup_.extensionId + ": " + std::string(name) +
                     " is not offered on the desktop; it answers null.");
    return {};
}

}  // namespace rt
