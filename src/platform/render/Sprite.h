#pragma once

#include <memory>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

namespace platform {

// A picture in memory: the back end uploads it; headless it is just its name and size.
class Texture {
public:
    Texture(std::string name, int width, int height)
        : name_(std::move(name)), width_(width), height_(height) {}
    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    std::string name_;
    int width_;
    int height_;
};

// A rectangle of a texture drawn as one picture. Sprites are shared assets, not scene objects.
class Sprite {
public:
    // The whole texture, or a rect of it (pixels), with the pivot in 0..1 of the rect.
    Sprite(std::string name, std::shared_ptr<const Texture> texture, Vector2 size = {},
           Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    // Width and height in pixels.
    Vector2 Size() const { return size_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // The edges kept unstretched when the sprite is drawn sliced: left, bottom, right, top in pixels.
    Vector4 Border() const { return border_; }
    void SetBorder(Vector4 border) { border_ = border; }

private:
    std::string name_;
    std::shared_ptr<const Texture> texture_;
    Vector2 size_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
};

using SpritePtr = std::shared_ptr<const Sprite>;
using TexturePtr = std::shared_ptr<const Texture>;

// A sprite with its own texture of the given size, for content built in code and tests. Without a size
// it is known by its name alone, and a back end draws it at its picture's own size.
SpritePtr MakeSprite(std::string name, int width = 0, int height = 0);

} // namespace platform
