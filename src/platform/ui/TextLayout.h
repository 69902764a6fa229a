#pragma once

#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/RichText.h"

namespace platform {

class TextMeasure;

// Where a text sits in its rectangle: the nine anchors.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// Wrap breaks lines at spaces, and between the characters of Chinese and Japanese, to the rectangle's
// width (a word wider than it stands alone on its line); Overflow keeps each line whole.
enum class HorizontalWrapMode { Wrap, Overflow };
// Truncate keeps the lines that fit in the rectangle's height (the first line always); Overflow keeps
// them all.
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    // Off: the text shows as it stands, its markup included (outside text, never styled by its sender).
    bool richText = true;
};

// One laid line: its runs and its top-left corner relative to the rectangle's top-left corner, in
// pixels, y growing downwards.
struct LaidTextLine {
    TextLine runs;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    bool operator==(const LaidTextLine&) const = default;
};

class TextLayout {
public:
    // The text (with its markup, RichText) laid out in a rectangle of width x height pixels, measured in
    // the font file (empty: the configured font).
    static std::vector<LaidTextLine> Lay(std::string_view text, Color base, float width, float height,
                                         int pixelSize, const TextSettings& settings, const TextMeasure& measure,
                                         std::string_view font = {});
};

}  // namespace platform
