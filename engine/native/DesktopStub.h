#pragma once
// Base of the desktop stand-ins of native extensions: a table of the functions the desktop
// answers. A function outside the table answers null and is logged once, so a stub can
// grow one function at a time while the game keeps running.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/native/NativeExtension.h"

namespace rt {

class DesktopStub : public NativeExtension {
  public:
    // A function of the stub; it may report status events through the channel (they are
    // delivered in a later frame, as the native side's are).
    using Function = std::function<ExtensionValue(const ExtensionArgs&, const StatusChannel&)>;

    explicit DesktopStub(const ExtensionSetup& setup) : setup_(setup) {}

    void define(std::string name, Function fn);
    ExtensionValue call(std::string_view name, const ExtensionArgs& args) override;

    const std::string& extensionId() const { return setup_.extensionId; }
    const StatusChannel& status() const { return setup_.status; }

  private:
    ExtensionSetup setup_;
    std::map<std::string, Function, std::less<>> functions_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace rt
