/*
 * Scans the bytes from left to right, copying well-formed UTF-8 sequences unchanged and writing a
 * replacement character where one is malformed. Each pass of the outer loop consumes at least one
 * byte, so the scan ends on all input.
 */
#include "foundation/Utf8.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

} // namespace

std::string Utf8::DecodeLossy(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size());
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
        const uint8_t lead = bytes[i];
        if (lead < 0x80) {
            text += static_cast<char>(lead);
            ++i;
            continue;
        }
        int needed = 0;
        // The lead byte narrows the range of the second byte alone; E0 needs A0 or more there,
        // which rejects overlong forms such as E0 80 80.
        uint8_t low = 0x80;
        uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            needed = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            needed = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F; // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            needed = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F; // nothing above U+10FFFF
        } else {
            // Stray continuation bytes, C0, C1 and F5 upward cannot start a sequence, so each is
            // replaced alone.
            text += kReplacement;
            ++i;
            continue;
        }
        size_t j = i + 1;
        int got = 0;
        while (got < needed && j < n && bytes[j] >= low && bytes[j] <= high) {
            ++j;
            ++got;
            low = 0x80;
            high = 0xBF;
        }
        if (got == needed) {
            text.append(reinterpret_cast<const char*>(bytes.data() + i), j - i);
        } else {
            // The byte that broke the sequence is not consumed: E2 82 41 gives one replacement,
            // and the next pass reads 41 as "A".
            text += kReplacement;
        }
        i = j;
    }
    return text;
}

std::string Utf8::DecodeLossy(std::string_view bytes) {
    return DecodeLossy(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}
