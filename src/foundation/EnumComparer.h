#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace OrvAsset {

// Equality and hash of enumeration keys by their integer value, usable as both the hasher and the key
// comparer of an unordered map or set.
template <class T>
requires std::is_enum_v<T>
struct EnumComparer {
    using Underlying = std::underlying_type_t<T>;

    bool Equals(T x, T y) const { return GetHashCode(x) == GetHashCode(y); }
    int32_t GetHashCode(T value) const { return static_cast<int32_t>(static_cast<Underlying>(value)); }

    size_t operator()(T value) const {
        return static_cast<size_t>(static_cast<uint32_t>(GetHashCode(value)));
    }
    bool operator()(T x, T y) const { return Equals(x, y); }
};

} // namespace OrvAsset
