#pragma once

#include <cstddef>

namespace eng {

// Memory for small objects that are made and dropped all the time (routine frames: a pause
// starts a routine): a freed block is kept by its size class and handed out again, so that once
// the game has warmed up they allocate nothing. Blocks are never given back to the system; sizes beyond
// the largest class go to the heap as usual. Main thread only, like the rest of the engine.
void* AllocateRecycled(std::size_t size);
// `size` is the one the block was allocated with.
void FreeRecycled(void* memory, std::size_t size) noexcept;

}  // namespace eng
