#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void Image::SetNativeSize() {
    if (!sprite_ || sprite_->PixelsPerUnit() <= 0.0f) return;
    GetRectTransform().SetSizeDelta(sprite_->Size() * (100.0f / sprite_->PixelsPerUnit()));
}

} // namespace platform
