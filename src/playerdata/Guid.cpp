/*
 * Turns sixteen random bytes into GUID text.
 */
#include "playerdata/Guid.h"

#include "foundation/RandomByteSource.h"

#include <array>
#include <cstdint>

std::string Guid::NewText() {
    std::array<std::uint8_t, 16> bytes{};
    OrvAsset::SystemRandomBytes().GetBytes(bytes);
    // Byte 6 takes 4 as its high digit and byte 8 takes binary 10 as its top bits, so two 0xFF
    // bytes become 0x4F and 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0F]);
    }
    return text;
}
