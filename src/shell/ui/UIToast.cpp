/*
 * Shows a text for a set time: Show refills the countdown and activates the object, and Update,
 * running on unscaled time, deactivates it at zero.
 */
#include "shell/ui/UIToast.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

void UIToast::Show(const std::string& text) {
    if (label) label->SetText(text);
    remaining_ = duration;
    GetGameObject().SetActive(true);
}

bool UIToast::IsShown() const {
    return GetGameObject().ActiveSelf();
}

void UIToast::Update() {
    remaining_ -= platform::Time::UnscaledDeltaTime();
    if (remaining_ <= 0.0f) GetGameObject().SetActive(false);
}
