#include "engine/core/RecycledMemory.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

namespace eng {

namespace {

constexpr std::size_t BLOCK = 16;         // bytes; sizes are rounded up to a multiple
constexpr std::size_t SIZE_CLASSES = 64;  // blocks up to 1024 bytes are kept

std::size_t SizeClass(std::size_t size) { return (std::max<std::size_t>(size, 1) - 1) / BLOCK; }

std::vector<void*>& FreeBlocks(std::size_t sizeClass) {
    // Never destroyed: blocks may still be freed while other statics are destroyed.
    static auto* lists = new std::array<std::vector<void*>, SIZE_CLASSES>();
    return (*lists)[sizeClass];
}

}  // namespace

void* AllocateRecycled(std::size_t size) {
    const std::size_t sizeClass = SizeClass(size);
    if (sizeClass >= SIZE_CLASSES) return ::operator new(size);
    std::vector<void*>& free = FreeBlocks(sizeClass);
    if (free.empty()) return ::operator new((sizeClass + 1) * BLOCK);
    void* memory = free.back();
    free.pop_back();
    return memory;
}

void FreeRecycled(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    const std::size_t sizeClass = SizeClass(size);
    if (sizeClass < SIZE_CLASSES) {
        try {
            FreeBlocks(sizeClass).push_back(memory);
            return;
        } catch (const std::bad_alloc&) {
            // No room to keep it: the block goes back to the heap.
        }
    }
    ::operator delete(memory);
}

}  // namespace eng
