#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// A set of the active path finder's graphs, one bit per graph index.
struct GraphMask {
    uint32_t bits = 0xFFFFFFFFu;

    static constexpr GraphMask Everything() { return {0xFFFFFFFFu}; }
    static constexpr GraphMask Nothing() { return {0u}; }
    static constexpr GraphMask FromGraphIndex(int index) {
        return {index >= 0 && index < 32 ? 1u << index : 0u};
    }
    // The graph of that name in the active path finder; Nothing when there is none.
    static GraphMask FromGraphName(std::string_view name);

    constexpr bool Contains(int index) const {
        return index >= 0 && index < 32 && ((bits >> index) & 1u) != 0;
    }
    constexpr GraphMask operator|(GraphMask other) const { return {bits | other.bits}; }
    constexpr bool operator==(const GraphMask&) const = default;
};

}  // namespace platform
