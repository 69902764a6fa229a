/*
 * Works out the factor that turns a pointer movement in pixels into canvas units.
 */
#include "shell/widgets/GestureScale.h"

#include "foundation/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

float GestureDeltaScale(const platform::Component& element) {
    const auto* scaler = element.GetGameObject().GetComponentInParent<platform::CanvasScaler>(true);
    if (scaler == nullptr) return 1.0f;
    const platform::Vector2 reference = scaler->ReferenceResolution();
    // Only a match value of about 0 uses the widths; a mixed value such as 0.5 uses the heights.
    const bool matchWidth = OrvAsset::MathUtil::Approximately(scaler->MatchWidthOrHeight(), 0.0f);
    const int screen = matchWidth ? platform::Screen::Width() : platform::Screen::Height();
    // A screen without pixels (not yet sized) gives no scale rather than an infinite one.
    if (screen <= 0) return 1.0f;
    // Reference width 720 on a 1440 pixel screen gives 0.5, so a 100 pixel drag moves 50 units.
    return (matchWidth ? reference.x : reference.y) / static_cast<float>(screen);
}
