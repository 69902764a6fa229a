/*
 * Keeps freed small blocks on per-thread lists, one per size class; Give needs the size passed to
 * Take to find the right list.
 */
#include "platform/scene/RecycledBlocks.h"

#include <array>

namespace platform::recycledblocks {

namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kLargestKept = 2048;

struct FreeBlock {
    FreeBlock* next;
};

// Heads only (trivially destructible): the blocks stay reachable from them until the thread ends.
thread_local std::array<FreeBlock*, kLargestKept / kStep> freeLists{};

// Sizes 1 to 16 give class 0, 17 gives 1 and 2048 gives 127; zero would wrap.
std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

}  // namespace

void* Take(std::size_t size) {
    if (size == 0) size = 1;
    if (!kRecycles || size > kLargestKept) return ::operator new(size);
    FreeBlock*& head = freeLists[ClassOf(size)];
    // Allocates the full class size, 32 bytes for a request of 20, so any size in the class can
    // reuse it.
    if (head == nullptr) return ::operator new((ClassOf(size) + 1) * kStep);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void Give(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size == 0) size = 1;
    if (!kRecycles || size > kLargestKept) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = freeLists[ClassOf(size)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = head;
    head = freed;
}

}  // namespace platform::recycledblocks
