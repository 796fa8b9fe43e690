#pragma once
// Counts every heap allocation of the program that includes this header: the global operator new
// is replaced, and `allocationCount()` reads how many allocations were made so far. Include it in
// one source file of a benchmark program only (the replacements are the program's own).
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace benchalloc {
inline std::atomic<long long> made{0};
}  // namespace benchalloc

inline long long allocationCount() {
    return benchalloc::made.load(std::memory_order_relaxed);
}

[[gnu::noinline]] void* operator new(std::size_t n) {
    benchalloc::made.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return ::operator new(n);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
