#pragma once

#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shell/widgets/SwipeComponent.h"

// One view of the gallery's swipe panel: it reads the page it shows.
class GallerySwipeView : public SwipeComponent {
public:
    platform::Ref<platform::Text> label;
    void Refresh(int index) override {
        if (label) label->SetText("Page " + std::to_string(index + 1));
    }
};
