#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shell/widgets/SwipeComponent.h"
#include "shell/widgets/SwipePanel.h"

// One view of the gallery's swipe panel: it reads the page it shows, counted from 1. A view beside the
// first or the last page of a panel that does not loop shows no page, so it stays blank.
class GallerySwipeView : public SwipeComponent {
public:
    platform::Ref<platform::Text> label;
    void Refresh(int index) override {
        if (!label) return;
        const SwipePanel* panel = GetGameObject().GetComponentInParent<SwipePanel>();
        const bool shown = panel == nullptr || (index >= panel->indexRange.min && index <= panel->indexRange.max);
        label->SetText(shown ? "Page " + std::to_string(index + 1) : std::string());
    }
};
