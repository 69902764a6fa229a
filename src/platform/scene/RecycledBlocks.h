#pragma once

#include <cstddef>
#include <new>

namespace platform {

// Heap blocks of the small sizes that come and go many times a frame (routine frames and their shared
// states), kept on a list per size once freed and handed out again for the next block of that size: a
// steady stream of routines allocates nothing once the first of each size has come and gone. Larger
// blocks go to the heap as usual. For the frame loop's thread.
namespace recycledblocks {

// Under AddressSanitizer every block goes to the heap and back, so a routine frame used after it was
// freed is still caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kRecycles = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kRecycles = false;
#else
inline constexpr bool kRecycles = true;
#endif
#else
inline constexpr bool kRecycles = true;
#endif

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;

}  // namespace recycledblocks

// An allocator over the recycled blocks, for std::allocate_shared.
template <class T>
struct RecycledAllocator {
    using value_type = T;
    RecycledAllocator() noexcept = default;
    template <class U>
    RecycledAllocator(const RecycledAllocator<U>&) noexcept {}  // NOLINT: converting, as allocators are
    T* allocate(std::size_t count) { return static_cast<T*>(recycledblocks::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { recycledblocks::Give(block, count * sizeof(T)); }
    template <class U>
    bool operator==(const RecycledAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace platform
