/*
 * Replaces the program's global operator new and delete so that the replaced news add one to a
 * shared atomic counter before asking the C library for memory. Count reads that counter, and
 * FrameAllocations sums the difference of two reads around each frame. Frees are not subtracted,
 * so a block made and released within one frame still counts as one.
 */
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <string>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so allocations made by other files' static initialisers already find a
// valid counter.
std::atomic<std::int64_t> allocations{0};

void* Allocate(std::size_t size) {
    // Relaxed order is enough: the add is atomic across threads, and no other data is published
    // through the counter.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would read as a failure here, so an empty request asks for
    // one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    // With size 20 and alignment 16, rounded is (20 + 15) / 16 * 16 = 32. Size 0 rounds to 0, so
    // one full alignment unit is requested instead.
    if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return memory;
    throw std::bad_alloc();
}

} // namespace

std::int64_t allocationcounter::Count() {
    return allocations.load(std::memory_order_relaxed);
}

void allocationcounter::FrameAllocations::Report(benchmark::State& state, const char* name, double budget) const {
    const std::string key = name;
    // 12 allocations over 8 frames report 1.5; with no counted frame the result is 0 instead of a
    // division by zero.
    state.counters[key] = frames_ == 0 ? 0.0 : static_cast<double>(allocated_) / static_cast<double>(frames_);
    state.counters[key + "_budget"] = budget;
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// Repeats the malloc call because Allocate throws on failure, and an exception leaving a noexcept
// function ends the program. Here failure is a null return.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
// free accepts null and blocks from both malloc and aligned_alloc, so every delete form below can
// ignore its size and alignment.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
