#pragma once
// The runtime's table of native extension implementations by extension id (a runtime
// service). A platform library or desktop stub installs its factory here; each context
// created for the id gets a new implementation from it.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/native/NativeExtension.h"

namespace rt {

class ExtensionContext;
class Runtime;

class ExtensionRegistry {
  public:
    explicit ExtensionRegistry(Runtime& rt) : rt_(rt) {}

    // The registry of the runtime, created empty on first use.
    static ExtensionRegistry& of(Runtime& rt);

    // Installs (or replaces) the implementation of an id; contexts already created keep
    // the implementation they were made with.
    void install(std::string extensionId, ExtensionFactory factory);
    bool uninstall(std::string_view extensionId);
    bool isInstalled(std::string_view extensionId) const;

    std::shared_ptr<ExtensionContext> createContext(std::string_view extensionId,
                                                    std::string_view contextType = {});

  private:
    Runtime& rt_;
    std::map<std::string, ExtensionFactory, std::less<>> factories_;
};

}  // namespace rt
