#include "shell/widgets/ParticleScaleMatcher.h"

#include <cmath>

#include "foundation/ShellServices.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Screen.h"

void ParticleScaleMatcher::Awake() { originalScale = GetTransform().LocalScale(); }

void ParticleScaleMatcher::OnEnable() {
    screenSizeChanged_ = ShellServices::OnScreenSizeChanged([this] { Refresh(); });
    Refresh();
}

void ParticleScaleMatcher::OnDisable() { screenSizeChanged_.Release(); }

void ParticleScaleMatcher::Refresh() {
    const platform::RectTransform* rect = target.Get();
    if (rect == nullptr) {
        GetTransform().SetLocalScale(originalScale);
        return;
    }
    // Without a reference size there is no ratio, and a screen without area (a minimised window) has
    // shrunk the element to nothing: either way the last scale stands rather than an infinite or a
    // collapsed one.
    const bool hasReference = std::isnormal(sizeReference.x) && std::isnormal(sizeReference.y);
    if (!hasReference || platform::Screen::Width() <= 0 || platform::Screen::Height() <= 0) return;
    const platform::Vector2 size = rect->GetRect().Size();
    GetTransform().SetLocalScale({originalScale.x + size.x / sizeReference.x,
                                  originalScale.y + size.y / sizeReference.y, originalScale.z});
}
