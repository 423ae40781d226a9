// Counts heap allocations made through operator new while a probe is alive,
// so tests can show that chart readings and searches allocate nothing.
// Include from exactly one source file of a test program.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace cv612::test {
inline std::atomic<long> g_allocations{0};
inline std::atomic<bool> g_counting{false};

struct AllocProbe {
    long start;
    AllocProbe() : start(g_allocations.load()) { g_counting = true; }
    ~AllocProbe() { g_counting = false; }
    long Count() const { return g_allocations.load() - start; }
};
}  // namespace cv612::test

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    if (cv612::test::g_counting) ++cv612::test::g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
