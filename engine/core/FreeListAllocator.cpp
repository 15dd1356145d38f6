#include "engine/core/FreeListAllocator.hpp"

#include <new>

namespace fg {
namespace {

// Blocks up to kGrain x kClasses bytes are kept, in steps of kGrain; larger ones, rare, go to
// the heap each time.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;

struct FreeBlock {
    FreeBlock* next;
};
FreeBlock* freeBlocks[kClasses] = {};

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}

}  // namespace

void* FreeListAcquire(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    if (FreeBlock* b = freeBlocks[c]) {
        freeBlocks[c] = b->next;
        return b;
    }
    return ::operator new(c* kGrain);
}

void FreeListRelease(void* block, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(block);
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    b->next = freeBlocks[c];
    freeBlocks[c] = b;
}

}  // namespace fg
