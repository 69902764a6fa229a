#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

// A stretch of text in one colour and size.
struct TextRun {
    std::string text;
    Color color;
    // Pixel size of a "<size=n>" stretch; 0 for the label's own size.
    int size = 0;
    bool operator==(const TextRun&) const = default;
    int SizeOr(int labelSize) const { return size > 0 ? size : labelSize; }
};
using TextLine = std::vector<TextRun>;

// The markup that the game writes into its texts: "<color=#RRGGBB>" (also #RGB, #RRGGBBAA or a
// colour name) up to "</color>" and "<size=n>" (pixels, 1 to 500) up to "</size>", each nested;
// "<b>" and "<i>" with their end tags are dropped. Anything else in angle brackets is text.
class RichText {
public:
    // The text split at line breaks into runs of one colour each. A tag's colour replaces the base
    // colour, its alpha multiplied by the base alpha so that a faded label fades whole.
    static std::vector<TextLine> Parse(std::string_view text, Color base);
    // The text without its tags.
    static std::string Plain(std::string_view text);
    // A tag's colour value: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace platform
