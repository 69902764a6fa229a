/*
 * Counts a toast's time in Update and removes its object once hidden; Show restarts the count.
 */
#include "shell/widgets/ToastPanel.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

void ToastPanel::Show(const std::string& message) {
    if (text) text->SetText(message);
    time = 0.0f;
    GetGameObject().SetActive(true);
    UITransitionComponent::Show();
}

void ToastPanel::Update() {
    // Once hiding has begun the count stops, so Hide is not called again each frame.
    if (!IsShown() || IsHiding()) return;
    time += platform::Time::UnscaledDeltaTime();
    if (time < duration) return;
    const platform::Ref<ToastPanel> self(this);
    Hide([self] {
        if (ToastPanel* toast = self.Get()) platform::Object::Destroy(&toast->GetGameObject());
    });
}
