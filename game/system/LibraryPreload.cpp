#include "system/LibraryPreload.h"

#include <algorithm>
#include <exception>

#include "engine/assets/Library.h"

LibraryPreload::LibraryPreload(std::vector<std::string> symbols) {
    // Taken from the back: the first named is decoded first.
    for (auto it = symbols.rbegin(); it != symbols.rend(); ++it)
        if (seen_.insert(*it).second) queue_.push_back(std::move(*it));
}

bool LibraryPreload::step(std::chrono::microseconds budget) {
    using Clock = std::chrono::steady_clock;
    const rt::Library& library = rt::Library::current();
    const auto until = Clock::now() + budget;
    do {
        if (queue_.empty()) return true;
        const std::string name = std::move(queue_.back());
        queue_.pop_back();
        if (!library.hasSymbol(name)) continue;
        try {
            const auto symbol = library.symbol(name);
            ++decoded_;
            // Placed children, the lowest first as the build places them.
            const std::size_t at = queue_.size();
            for (const auto& child : symbol->children)
                if (child.kind == rt::ChildSpec::Kind::Symbol && seen_.insert(child.ref).second)
                    queue_.push_back(child.ref);
            std::reverse(queue_.begin() + static_cast<std::ptrdiff_t>(at), queue_.end());
        } catch (const std::exception&) {
            // The build meets the fault and reports it.
        }
    } while (Clock::now() < until);
    return queue_.empty();
}
