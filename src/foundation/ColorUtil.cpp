/*
 * Parses hexadecimal colour text. TryHex does the strict reading and Hex adds the fallback on top.
 * A failure travels up as -1 from Digit and then as an empty optional from Pair, so one bad digit
 * rejects the whole text.
 */
#include "foundation/ColorUtil.h"

#include <optional>
#include <string>

#include "platform/device/Log.h"

namespace OrvAsset {

namespace {

int Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<uint8_t> Pair(const std::string& text, size_t at) {
    // Checked before the two reads below, which would otherwise run past a short text.
    if (at + 2 > text.size()) return std::nullopt;
    const int high = Digit(text[at]);
    const int low = Digit(text[at + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    return static_cast<uint8_t>(high * 16 + low);
}

void EraseAll(std::string& text, std::string_view what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

} // namespace

platform::Color32 ColorUtil::Hex(std::string_view hex) {
    // Tested ahead of TryHex so that an empty text gives black without logging an error.
    if (hex.empty()) return {0, 0, 0, 255};
    if (const auto colour = TryHex(hex)) return *colour;
    // Colours come from authored data; a bad one must not take the screen down with it.
    platform::Log::Error("ColorUtil.Hex: not a colour: \"" + std::string(hex) + "\"");
    return {0, 0, 0, 255};
}

std::optional<platform::Color32> ColorUtil::TryHex(std::string_view hex) {
    if (hex.empty()) return std::nullopt;
    std::string text(hex);
    EraseAll(text, "0x");
    EraseAll(text, "#");
    const auto r = Pair(text, 0);
    const auto g = Pair(text, 2);
    const auto b = Pair(text, 4);
    // FF800080 gives alpha 128, while FF8000 gets 255. With seven digits, or nine and more, the
    // surplus is ignored.
    const auto a = text.size() == 8 ? Pair(text, 6) : std::optional<uint8_t>(255);
    if (!r || !g || !b || !a) return std::nullopt;
    return platform::Color32{*r, *g, *b, *a};
}

} // namespace OrvAsset
