#pragma once

#include <cstdint>

namespace platform::sdl {

// The font of last resort, for when no font file can be read: printable ASCII in 6 x 10 cells, one
// byte per row with the leftmost pixel in bit 5. Other characters draw as '?'.
class BitmapFont {
public:
    static constexpr int kWidth = 6;
    static constexpr int kHeight = 10;
    static const uint8_t* Glyph(char32_t c);
};

}  // namespace platform::sdl
