#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void Image::SetNativeSize() {
    if (!sprite_ || sprite_->PixelsPerUnit() <= 0.0f) return;
    GetRectTransform().SetSizeDelta(sprite_->Size() * (100.0f / sprite_->PixelsPerUnit()));
}

void Image::SetFillAmount(float amount) {
    // The comparisons are false for NaN, which lands on 0.
    fillAmount_ = amount >= 0.0f ? (amount <= 1.0f ? amount : 1.0f) : 0.0f;
}

} // namespace platform
