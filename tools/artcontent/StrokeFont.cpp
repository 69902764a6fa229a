/*
 * Turns short texts into SVG path data by drawing letters and digits as polylines. PathData looks
 * up each character's strokes and scales them from the grid, Width gives the span of that layout,
 * and Mark uses both to centre a text and paint it twice. Width and PathData share the 0.9
 * advance, so a change to one needs the same in the other, or marks go off centre.
 */
#include "StrokeFont.h"

#include <cctype>
#include <cstdio>

namespace {

// Each character: polylines separated by ';', points "x,y" separated by spaces, on a 4 x 6 grid.
const char* Strokes(char c) {
    switch (c) {
        case 'A': return "0,6 0,2 2,0 4,2 4,6;0,3.6 4,3.6";
        case 'B': return "0,0 0,6 3,6 4,5 4,4 3,3 0,3;0,0 3,0 4,1 4,2 3,3";
        case 'C': return "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5";
        case 'D': return "0,0 0,6 2,6 4,4 4,2 2,0 0,0";
        case 'E': return "4,0 0,0 0,6 4,6;0,3 3,3";
        case 'F': return "4,0 0,0 0,6;0,3 3,3";
        case 'G': return "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3 2,3";
        case 'H': return "0,0 0,6;4,0 4,6;0,3 4,3";
        case 'I': return "1,0 3,0;2,0 2,6;1,6 3,6";
        case 'J': return "4,0 4,5 3,6 1,6 0,5";
        case 'K': return "0,0 0,6;4,0 0,4;1.5,2.8 4,6";
        case 'L': return "0,0 0,6 4,6";
        case 'M': return "0,6 0,0 2,3 4,0 4,6";
        case 'N': return "0,6 0,0 4,6 4,0";
        case 'O': return "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0";
        case 'P': return "0,6 0,0 3,0 4,1 4,2 3,3 0,3";
        case 'Q': return "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0;2.5,4.5 4,6";
        case 'R': return "0,6 0,0 3,0 4,1 4,2 3,3 0,3;2,3 4,6";
        case 'S': return "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5";
        case 'T': return "0,0 4,0;2,0 2,6";
        case 'U': return "0,0 0,5 1,6 3,6 4,5 4,0";
        case 'V': return "0,0 2,6 4,0";
        case 'W': return "0,0 1,6 2,3 3,6 4,0";
        case 'X': return "0,0 4,6;4,0 0,6";
        case 'Y': return "0,0 2,3 4,0;2,3 2,6";
        case 'Z': return "0,0 4,0 0,6 4,6";
        case '0': return "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0;3.5,0.8 0.5,5.2";
        case '1': return "1,1 2,0 2,6;1,6 3,6";
        case '2': return "0,1 1,0 3,0 4,1 4,2 0,6 4,6";
        case '3': return "0,0 4,0 2,2.5 3,2.5 4,3.5 4,5 3,6 1,6 0,5";
        case '4': return "3,6 3,0 0,4 4,4";
        case '5': return "4,0 0,0 0,3 3,3 4,4 4,5 3,6 0,6";
        case '6': return "3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3";
        case '7': return "0,0 4,0 1.5,6";
        case '8': return "1,3 0,2 0,1 1,0 3,0 4,1 4,2 3,3 1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3";
        case '9': return "4,3 1,3 0,2 0,1 1,0 3,0 4,1 4,5 3,6 1,6";
        default: return "";
    }
}

std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

}  // namespace

namespace StrokeFont {

std::string PathData(std::string_view text, float x, float y, float height) {
    // The grid is 6 units tall: at height 12 a unit is 2, a character is up to 8 wide and the next
    // one starts 10.8 further on.
    const float unit = height / 6.0f;
    std::string d;
    float left = x;
    for (const char raw : text) {
        const char c = char(std::toupper(static_cast<unsigned char>(raw)));
        bool start = true;
        float px = 0.0f, py = 0.0f;
        int read = 0;
        for (const char* s = Strokes(c); *s;) {
            if (*s == ';') {
                start = true;
                ++s;
                continue;
            }
            if (*s == ' ') {
                ++s;
                continue;
            }
            // %n stores how many characters were read without counting as a result, so a full
            // point returns 2 and s moves on by read.
            if (std::sscanf(s, "%f,%f%n", &px, &py, &read) != 2) break;
            s += read;
            // An 'L' at (10, 0) with height 12 gives "M10.0 0.0 L10.0 12.0 L18.0 12.0".
            d += (start ? "M" : "L") + Number(left + px * unit) + " " + Number(y + py * unit) + " ";
            start = false;
        }
        left += height * 0.9f;
    }
    // pop_back on an empty string is undefined, and a text of spaces alone leaves d empty.
    if (!d.empty()) d.pop_back();
    return d;
}

float Width(std::string_view text, float height) {
    // size() is unsigned, so size() - 1 would wrap round to a huge number for an empty text.
    if (text.empty()) return 0.0f;
    // The last character adds its own width, not a full advance: two characters at height 12 take
    // 10.8 + 8 = 18.8.
    return height * 0.9f * float(text.size() - 1) + height * 4.0f / 6.0f;
}

std::string Mark(std::string_view text, float cx, float cy, float height, std::string_view light,
                 std::string_view dark) {
    if (text.empty()) return "";
    const std::string d = PathData(text, cx - Width(text, height) * 0.5f, cy - height * 0.5f, height);
    const std::string width = Number(height * 0.2f);
    // At height 10 the outline is 3.6 wide and the stroke 2.0, so 0.8 of dark shows on each side.
    // The dark path goes first because SVG paints later elements on top.
    const std::string outline = Number(height * 0.2f + height * 0.16f);
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + std::string(dark) + "\" stroke-width=\"" + outline +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"
           "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + std::string(light) + "\" stroke-width=\"" + width +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

}  // namespace StrokeFont
