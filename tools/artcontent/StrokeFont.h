#pragma once

#include <string>
#include <string_view>

// Letters and digits as strokes on a 4 x 6 grid, so that a picture can carry a short mark without
// relying on fonts (the rasteriser draws no SVG text).
namespace StrokeFont {

// SVG path data for `text` (A-Z, 0-9; other characters leave a gap) with its cell's top left at
// (x, y), each character `height` tall and the next one `height` * 0.9 further right.
std::string PathData(std::string_view text, float x, float y, float height);

// The width PathData takes for `text` at `height`.
float Width(std::string_view text, float height);

// The text as a readable mark centred on (cx, cy): a dark outline under a light stroke.
std::string Mark(std::string_view text, float cx, float cy, float height, std::string_view light = "#FFFFFF",
                 std::string_view dark = "#15181C");

}  // namespace StrokeFont
