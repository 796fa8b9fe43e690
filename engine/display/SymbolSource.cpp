#include "engine/display/SymbolSource.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Runtime.h"

namespace rt {

const SymbolSource& SymbolSource::current() {
    const SymbolSource* s = Runtime::current().findService<SymbolSource>();
    if (!s) throw std::logic_error("SymbolSource: no asset library is wired into the current runtime");
    return *s;
}

namespace detail {
namespace {
thread_local bool deferNext = false;
}
bool takeDeferCreationScripts() {
    return std::exchange(deferNext, false);
}
void deferNextCreationScripts() {
    deferNext = true;
}
}  // namespace detail

}  // namespace rt
