#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Draws a sprite over its element's rectangle. A sliced image keeps its sprite's border unstretched
// (nine parts, the corners at their own size); a filled image draws only its fill amount's share of
// the sprite, cut horizontally, vertically or by an angle about a corner, an edge's middle or the
// centre (ImageMesh).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // The fill origin's meaning by method (the number is FillOrigin()).
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    // Sizes the element to the sprite's pixels (at 100 pixels per unit); nothing without a sprite.
    void SetNativeSize();
    // The sprite's size in canvas units (at 100 pixels per unit); zero without a sprite.
    Vector2 NativeSize() const;

    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    // 0..1; a value outside is clamped, one that is not a number reads as 0.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // 0..3 (0..1 for the straight methods); a number outside is read modulo the method's count.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

    // Pointer hits count only where the sprite's alpha is at least this (0: everywhere in the rectangle).
    float AlphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { alphaHitTestMinimumThreshold_ = threshold; }
    // Whether a point of the element (its own space) is one the pointer may hit.
    bool IsRaycastLocationValid(Vector2 localPoint);

private:
    SpritePtr sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float alphaHitTestMinimumThreshold_ = 0.0f;
};

} // namespace platform
