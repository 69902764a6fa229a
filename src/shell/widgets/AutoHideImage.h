#pragma once

#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

// An image that fades in, holds and fades out in game time once turned on, then switches itself off
// until the next TurnOn.
class AutoHideImage : public OrvAsset::UIComponent {
public:
    float turnOnTime = 0.5f;
    float turnOffTime = 0.5f;
    float maintainTime = 1.0f;
    float realMaintainTime = 0.0f;
    float time = 0.0f;

    // The element's own image, taken on first use.
    platform::Image* Image();
    void TurnOn();

protected:
    void OnEnable() override;
    void Update() override;

private:
    platform::Ref<platform::Image> image;
    bool imageTaken_ = false;
};
