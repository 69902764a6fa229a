#include "foundation/ColorUtil.h"

#include <stdexcept>
#include <string>

namespace OrvAsset {

namespace {

int Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

uint8_t Pair(const std::string& text, size_t at) {
    if (at + 2 > text.size()) throw std::invalid_argument("colour text too short: " + text);
    const int high = Digit(text[at]);
    const int low = Digit(text[at + 1]);
    if (high < 0 || low < 0) throw std::invalid_argument("not a hexadecimal colour: " + text);
    return static_cast<uint8_t>(high * 16 + low);
}

void EraseAll(std::string& text, std::string_view what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

} // namespace

platform::Color32 ColorUtil::Hex(std::string_view hex) {
    if (hex.empty()) return {0, 0, 0, 255};
    std::string text(hex);
    EraseAll(text, "0x");
    EraseAll(text, "#");
    const uint8_t r = Pair(text, 0);
    const uint8_t g = Pair(text, 2);
    const uint8_t b = Pair(text, 4);
    const uint8_t a = text.size() == 8 ? Pair(text, 6) : 255;
    return {r, g, b, a};
}

} // namespace OrvAsset
