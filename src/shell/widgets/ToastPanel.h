#pragma once

#include <string>

#include "foundation/UITransitionComponent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// A short message: each one is its own copy of the toast layout, shown, kept for its duration of
// real time (a paused game does not hold it), then hidden and destroyed.
class ToastPanel : public OrvAsset::UITransitionComponent {
public:
    platform::Ref<platform::Text> text;
    float duration = 2.0f;
    float time = 0.0f;

    void Show(const std::string& message);

protected:
    void Update() override;
};
