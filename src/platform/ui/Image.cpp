/*
 * Works out an image's natural size, its clamped fill and whether a point on it can be hit,
 * reading the sprite's alpha through the same uv mapping that ImageMesh uses for slices.
 */
#include "platform/ui/Image.h"

#include "platform/ui/ImageMesh.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteAlpha.h"

namespace platform {

Vector2 Image::NativeSize() const {
    if (!sprite_ || sprite_->PixelsPerUnit() <= 0.0f) return {};
    // A sprite 64 pixels wide at 50 pixels per unit comes out 128 wide.
    return sprite_->Size() * (100.0f / sprite_->PixelsPerUnit());
}

void Image::SetNativeSize() {
    // Checked here as well, since NativeSize's zero would otherwise collapse the element.
    if (!sprite_ || sprite_->PixelsPerUnit() <= 0.0f) return;
    GetRectTransform().SetSizeDelta(NativeSize());
}

void Image::SetFillAmount(float amount) {
    // The comparisons are false for NaN, which lands on 0.
    fillAmount_ = amount >= 0.0f ? (amount <= 1.0f ? amount : 1.0f) : 0.0f;
}

bool Image::IsRaycastLocationValid(Vector2 localPoint) {
    // Not a number, like 0, lets every point through.
    if (!(alphaHitTestMinimumThreshold_ > 0.0f)) return true;
    // No alpha exceeds 1, so this rejects every point, even without a sprite.
    if (alphaHitTestMinimumThreshold_ > 1.0f) return false;
    if (!sprite_) return true;
    const Vector2 uv = ImageMesh::UvAt(*this, GetRectTransform().GetRect(), localPoint);
    return SpriteAlpha::Current().Alpha(*sprite_, uv) >= alphaHitTestMinimumThreshold_;
}

} // namespace platform
