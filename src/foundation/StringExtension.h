#pragma once

#include <string>
#include <string_view>

namespace OrvAsset {

class StringExtension {
public:
    // Exact, case-sensitive, byte by byte. Every id comparison goes through it.
    static bool EqualOrdinal(std::string_view value, std::string_view other) { return value == other; }
    // Two nulls are equal; a null and a text are not.
    static bool EqualOrdinal(const std::string* value, const std::string* other) {
        if (value == nullptr || other == nullptr) return value == other;
        return *value == *other;
    }
};

} // namespace OrvAsset
