#pragma once

#include "platform/math/Vector2.h"

namespace platform {

class Sprite;

// How opaque a sprite is at a point of it (uv 0..1 from its bottom-left corner), for pointer hits
// that follow a picture's shape. The back end installs the reading of its pictures; until then
// (headless) every point is opaque.
class SpriteAlpha {
public:
    virtual ~SpriteAlpha() = default;
    virtual float Alpha(const Sprite& sprite, Vector2 uv) const;

    static const SpriteAlpha& Current();
    // Null puts the headless answer back; the source must outlive its installation.
    static void Install(const SpriteAlpha* source);
};

}  // namespace platform
