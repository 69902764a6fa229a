/*
 * Insets an element by the screen's unsafe bands. The first refresh records the authored offsets
 * and rectangle, and later ones work from that record. The screen subscription is held from
 * OnEnable to OnDisable, and OnEnable also refreshes at once to catch changes missed in between.
 */
#include "shell/widgets/SafeAreaPanel.h"

#include <algorithm>

#include "foundation/ShellServices.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

const SafeAreaAsset::Offset& SafeAreaAsset::RealIgnoreSize() {
    if (isRealIgnoreSizeSet) return realIgnoreSize;
    const float screen = float(platform::Screen::Height());
    // The negated comparisons also turn away NaN.
    if (!(screen > 0.0f) || !(referenceResolution.y > 0.0f)) return realIgnoreSize;
    // A screen 2560 high against a reference of 1280 gives 2, so an ignored 20 becomes 40 pixels.
    const float k = screen / referenceResolution.y;
    realIgnoreSize = {ignoredSize.left * k, ignoredSize.right * k, ignoredSize.top * k,
                      ignoredSize.bottom * k};
    isRealIgnoreSizeSet = true;
    return realIgnoreSize;
}

void SafeAreaPanel::OnEnable() {
    screenChanged_ = ShellServices::OnScreenSizeChanged([this] { Refresh(); });
    Refresh();
}

void SafeAreaPanel::OnDisable() { screenChanged_.Release(); }

void SafeAreaPanel::Refresh() {
    platform::RectTransform* element = GetRectTransform();
    if (element == nullptr) return;
    // Recorded once, before this method moves anything; reading the offsets again later would add
    // one inset on top of another.
    if (!isInitialized) {
        isInitialized = true;
        offsetMin = element->OffsetMin();
        offsetMax = element->OffsetMax();
        rect = element->GetRect();
    }
    const float width = float(platform::Screen::Width());
    const float height = float(platform::Screen::Height());
    if (!(width > 0.0f) || !(height > 0.0f)) return;
    const platform::Rect safe = platform::Screen::SafeArea();
    const SafeAreaAsset::Offset allowance = asset ? asset->IgnoredSize() : SafeAreaAsset::Offset{};
    // Converts screen pixels to the element's units. A 720-wide element on a 1440-wide screen
    // gives 0.5: a 100-pixel band is 50 units, and with an allowance of 20 the edge moves in by
    // 30.
    const float kx = rect.width / width;
    const float ky = rect.height / height;
    element->SetOffsetMin({offsetMin.x + std::max(kx * safe.XMin() - allowance.left, 0.0f),
                           offsetMin.y + std::max(ky * safe.YMin() - allowance.bottom, 0.0f)});
    element->SetOffsetMax({offsetMax.x - std::max(kx * (width - safe.XMax()) - allowance.right, 0.0f),
                           offsetMax.y - std::max(ky * (height - safe.YMax()) - allowance.top, 0.0f)});
}
