/*
 * Resizes bars in proportion to a value clamped to 0 to 1, always scaling from a stored full size.
 */
#include "shell/widgets/BarGauges.h"

#include <algorithm>

#include "foundation/RectTransformExtension.h"
#include "platform/ui/RectTransform.h"

using OrvAsset::RectTransformExtension;

void SimpleGauge::Awake() {
    // Measured before the bar is scaled, because SetValue shrinks this same rect: a full width of
    // 200 at 0.25 gives 50, and at 1 gives 200 again.
    if (platform::RectTransform* rect = GetRectTransform()) width = rect->GetRect().width;
}

void SimpleGauge::SetValue(float v) {
    value = std::clamp(v, 0.0f, 1.0f);
    platform::RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    RectTransformExtension::SetSize(*rect, {width * value, rect->GetRect().height});
}

void SizeGauge::SetValue(float v) {
    value = std::clamp(v, 0.0f, 1.0f);
    platform::RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    const platform::Vector2 now = rect->GetRect().Size();
    // An axis whose flag is off is given its current size back and so stays unchanged.
    RectTransformExtension::SetSize(*rect, {setWidth ? width * value : now.x, setHeight ? height * value : now.y});
}
