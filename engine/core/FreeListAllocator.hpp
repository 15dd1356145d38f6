#pragma once
// Small blocks that a steady frame makes and drops again (coroutine frames, routine records,
// animation entries) come from per-size free lists instead of the heap: a block given back is
// handed out again to the next request of its size. Main thread only; the lists keep what the
// busiest moment needed for the rest of the process.
#include <cstddef>

namespace fg {

/// A block of at least `size` bytes, aligned for any ordinary type.
void* FreeListAcquire(std::size_t size);
/// Gives back a block that FreeListAcquire(size) handed out, with the same size.
void FreeListRelease(void* block, std::size_t size) noexcept;

/// An allocator for std::allocate_shared and the containers, over the free lists.
template <class T>
struct FreeListAllocator {
    using value_type = T;
    FreeListAllocator() = default;
    template <class U>
    FreeListAllocator(const FreeListAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(FreeListAcquire(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeListRelease(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const FreeListAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace fg
