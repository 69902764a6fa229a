#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Draws a sprite over its element's rectangle; a filled image draws only the left part of it, its
// fill amount's share of the width (gauges).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    // Sizes the element to the sprite's pixels (at 100 pixels per unit); nothing without a sprite.
    void SetNativeSize();

    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    // 0..1; a value outside is clamped, one that is not a number reads as 0.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

private:
    SpritePtr sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
};

} // namespace platform
