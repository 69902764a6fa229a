/*
 * Drives an image's alpha through fade-in, hold and fade-out. TurnOn restarts the clock and
 * enables both image and component; Update disables both once alpha reaches zero.
 */
#include "shell/widgets/AutoHideImage.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

platform::Image* AutoHideImage::Image() {
    // The flag also remembers a lookup that found nothing, so it is not repeated every frame.
    if (!imageTaken_) {
        image = GetGameObject().GetComponent<platform::Image>();
        imageTaken_ = true;
    }
    return image.Get();
}

void AutoHideImage::OnEnable() { realMaintainTime = turnOnTime + maintainTime; }

void AutoHideImage::TurnOn() {
    time = 0.0f;
    if (platform::Image* shown = Image()) shown->SetEnabled(true);
    SetEnabled(true);
}

void AutoHideImage::Update() {
    const float dt = platform::Time::DeltaTime();
    time += dt;
    platform::Image* shown = Image();
    if (shown == nullptr) return;
    platform::Color color = shown->GetColor();
    const float a = color.a;
    if (time < realMaintainTime) {
        // The step starts from the current alpha, so turning on during a fade-out continues
        // without a jump. With turnOnTime 0.5 and a frame of 0.1 seconds, 0.4 becomes 0.6; a zero
        // time goes straight to 1.
        const float target = std::min(turnOnTime > 0.0f ? a + dt / turnOnTime : 1.0f, 1.0f);
        if (target != a) {
            color.a = target;
            shown->SetColor(color);
        }
        return;
    }
    color.a = turnOffTime > 0.0f ? a - dt / turnOffTime : 0.0f;
    shown->SetColor(color);
    if (color.a <= 0.0f) {
        shown->SetEnabled(false);
        SetEnabled(false);
    }
}
