#pragma once

#include <string>

#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Slider.h"

// A slider with a label that shows its value through a composite format ("{0:0}%").
class TextSlider : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Slider> slider;
    platform::Ref<platform::Text> text;
    std::string format = "{0}";

    // The slider's value; 0 without one.
    float Value() const;
    void SetValue(float value);
    // The label shows the format with the slider's value as argument 0.
    void RefreshText();
    platform::Event<float>& OnSliderValueChanged() { return onSliderValueChanged_; }

protected:
    void Start() override;
    // The label is rewritten before the event is raised, so a listener reads the new text.
    virtual void HandleSliderValueChanged(float value);

private:
    platform::Event<float> onSliderValueChanged_;
    platform::Subscription sliderChanged_;
};
