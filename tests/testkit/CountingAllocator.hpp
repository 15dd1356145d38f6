#pragma once
// Replaces the global allocation functions of the test binary that includes this header, so a
// test can count heap allocations across a stretch of frames. Include it from exactly one source
// file of a test executable (it defines the replacements).
#include <atomic>
#include <cstdlib>
#include <new>

namespace fg::test {
inline std::atomic<long> allocationCount{0};
/// Allocations made so far in this process.
inline long Allocations() { return allocationCount.load(); }
}  // namespace fg::test

void* operator new(std::size_t n) {
    ++fg::test::allocationCount;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
// The standard library's temporary buffers (stable_sort) come from the nothrow form.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++fg::test::allocationCount;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
