/*
 * Copies the texture's dimensions into the size delta, which is the element's size while its
 * anchors coincide.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void RawImage::SetNativeSize() {
    if (!texture_) return;
    GetRectTransform().SetSizeDelta({float(texture_->Width()), float(texture_->Height())});
}

} // namespace platform
