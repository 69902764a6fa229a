#pragma once

#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/Slider.h"
#include "shell/widgets/ToggleUIComponent.h"

// A slider with a toggle beside it (a volume and its mute): passes on the changes of both.
class ToggleSlider : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Slider> slider;
    platform::Ref<ToggleUIComponent> toggle;

    // The slider's value and the toggle's state; 0 and off without them.
    float Value() const;
    void SetValue(float value);
    bool IsOn() const;
    void SetIsOn(bool value);

    platform::Event<float>& OnSliderValueChanged() { return onSliderValueChanged_; }
    platform::Event<bool>& OnToggleValueChanged() { return onToggleValueChanged_; }

protected:
    // Listens to the slider and the toggle, replacing any earlier hold, so a second start does not
    // listen twice.
    void Start() override;
    virtual void HandleSliderValueChanged(float value);
    virtual void HandleToggleValueChanged(bool isOn);

private:
    platform::Event<float> onSliderValueChanged_;
    platform::Event<bool> onToggleValueChanged_;
    platform::Subscription sliderChanged_;
    platform::Subscription toggleChanged_;
};
