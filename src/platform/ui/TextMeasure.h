#pragma once

#include <string_view>

namespace platform {

// How wide a run of plain text is, and how far apart its lines are, at a pixel size in a font file (empty:
// the back end's configured font). The back end installs the measure of its fonts; until then (headless)
// every character is half the size wide and a line is the size high, so layouts are the same on every
// machine.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float Width(std::string_view text, int pixelSize, std::string_view font) const;
    virtual float LineHeight(int pixelSize, std::string_view font) const;
    float Width(std::string_view text, int pixelSize) const { return Width(text, pixelSize, {}); }
    float LineHeight(int pixelSize) const { return LineHeight(pixelSize, {}); }

    static const TextMeasure& Current();
    // Null puts the headless measure back; the measure must outlive its installation.
    static void Install(const TextMeasure* measure);
};

}  // namespace platform
