/*
 * Sets the event system's drag threshold to the base threshold times the screen's ratio to the
 * reference resolution and the scale rate.
 */
#include "shell/widgets/EventSystemConfigurator.h"

#include "platform/math/Rounding.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Screen.h"

void EventSystemConfigurator::Start() {
    // An event system assigned beforehand keeps the authored pixelDragThreshold; only one found
    // here supplies its own as the base.
    if (!eventSystem) {
        eventSystem = GetGameObject().GetComponent<platform::EventSystem>();
        if (eventSystem) pixelDragThreshold = eventSystem->PixelDragThreshold();
    }
    Refresh();
}

void EventSystemConfigurator::Refresh() {
    platform::EventSystem* system = eventSystem.Get();
    if (system == nullptr) return;
    float factor = 1.0f;
    if (matchMode == MatchModeType::HEIGHT && referenceResolution.y > 0.0f) {
        factor = static_cast<float>(platform::Screen::Height()) / referenceResolution.y;
    } else if (matchMode == MatchModeType::WIDTH && referenceResolution.x > 0.0f) {
        factor = static_cast<float>(platform::Screen::Width()) / referenceResolution.x;
    }
    // Starts from the stored base, so repeated calls do not compound. Width 1080 against 720 gives
    // 1.5, and a base of 5 becomes 7.5, cut to 7.
    system->SetPixelDragThreshold(platform::TruncateToInt(factor * scaleRate * static_cast<float>(pixelDragThreshold)));
}
