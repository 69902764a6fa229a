#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Bytes read back as UTF-8 text.
class Utf8 {
public:
    // Valid sequences are kept; each maximal invalid subsequence becomes one U+FFFD.
    static std::string DecodeLossy(std::span<const uint8_t> bytes);
    static std::string DecodeLossy(std::string_view bytes);
};
