#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Draws a sprite over its element's rectangle.
class Image : public Graphic {
public:
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    // Sizes the element to the sprite's pixels (at 100 pixels per unit); nothing without a sprite.
    void SetNativeSize();

private:
    SpritePtr sprite_;
};

} // namespace platform
