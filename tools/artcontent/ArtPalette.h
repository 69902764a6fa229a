#pragma once

#include <string>

// Colours of the generated art, as "#RRGGBB" texts.
namespace ArtPalette {

struct Colors {
    std::string body;   // the main fill
    std::string shade;  // outlines and the dark parts
    std::string light;  // highlights and eyes
};

// Hue in degrees (any value), saturation and value in 0..1.
std::string Hsv(float hue, float saturation, float value);

// The colours of the index-th of a set of things told apart by colour: hues a golden angle apart, so
// neighbours in a list never share one.
Colors Spread(int index, float saturation = 0.6f, float value = 0.88f);

// A colour ("#RRGGBB") as the body, with a darker shade and a lighter highlight of it.
Colors Shades(const std::string& body);

// A stable index for a name (FNV-1a), for things with no list order.
unsigned Hash(const std::string& name);

}  // namespace ArtPalette
