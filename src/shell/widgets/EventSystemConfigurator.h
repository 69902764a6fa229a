#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/EventSystem.h"

// Scales the event system's drag threshold with the screen, so a drag needs the same share of the screen
// at any resolution.
class EventSystemConfigurator : public platform::Component {
public:
    enum class MatchModeType { WIDTH = 0, HEIGHT = 1 };

    platform::Vector2 referenceResolution{720.0f, 1280.0f};
    MatchModeType matchMode = MatchModeType::WIDTH;
    float scaleRate = 1.0f;
    platform::Ref<platform::EventSystem> eventSystem;
    // The threshold at the reference resolution, in pixels.
    int pixelDragThreshold = 0;

    // Applies the threshold again.
    void Refresh();

protected:
    void Start() override;
};
