#pragma once

namespace platform {

// Asks the processor to fetch the memory at an address ahead of its use. It never faults and reads
// nothing, so the address may be stale.
inline void PrefetchAddress(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

}  // namespace platform
