#pragma once

#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"
#include "platform/ui/CanvasScaler.h"

namespace OrvAsset {

// Keeps a canvas scaler matching width on screens narrower than its reference and height
// otherwise, and widens the reference once by the screen's safe-area insets.
class CanvasScaleMatcher : public CanvasComponent {
public:
    platform::Vector2 referenceResolution;
    bool isResolutionAdjusted = false;
    platform::Vector2 resolutionAdjust;

    void Refresh();
    // Refreshes, then the reference resolution without the safe-area adjustment.
    platform::Vector2 ReferenceResolution();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::CanvasScaler* Scaler();

    platform::Ref<platform::CanvasScaler> scaler_;
    bool scalerFetched_ = false;
    platform::Subscription subscription_;
};

} // namespace OrvAsset
