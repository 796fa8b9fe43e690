#pragma once
// What clips built from library symbols need of the asset library: symbols by name (their
// drawings already prepared) and their placed children built. The runtime's source is the
// asset library's (engine/assets, wired in by the platform with Library::wire), so the
// display tree depends on this face only.
#include <memory>
#include <string_view>

namespace rt {

class DisplayObject;
struct ChildSpec;
struct Symbol;

class SymbolSource {
  public:
    virtual ~SymbolSource() = default;

    // Throws std::out_of_range when absent.
    virtual std::shared_ptr<const Symbol> symbol(std::string_view name) const = 0;
    // One placed child of a symbol, as its clip builds.
    virtual std::shared_ptr<DisplayObject> buildChild(const ChildSpec& spec) const = 0;

    // The current runtime's; throws std::logic_error when none was wired in.
    static const SymbolSource& current();
};

// Set by a builder right before it constructs a placed child clip: that clip's
// creation scripts wait until it is placed.
namespace detail {
bool takeDeferCreationScripts();
void deferNextCreationScripts();
}  // namespace detail

}  // namespace rt
