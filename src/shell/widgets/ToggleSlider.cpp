/*
 * Joins a slider and a toggle into one component whose getters and setters tolerate either being
 * missing. Start routes their changes to the two virtual handlers, which raise this component's
 * events; a derived class can override a handler to act on the change as well.
 */
#include "shell/widgets/ToggleSlider.h"

float ToggleSlider::Value() const {
    const platform::Slider* s = slider.Get();
    return s != nullptr ? s->Value() : 0.0f;
}

void ToggleSlider::SetValue(float value) {
    if (platform::Slider* s = slider.Get()) s->SetValue(value);
}

bool ToggleSlider::IsOn() const {
    const ToggleUIComponent* t = toggle.Get();
    return t != nullptr && t->IsOn();
}

void ToggleSlider::SetIsOn(bool value) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(value);
}

void ToggleSlider::Start() {
    const platform::Ref<ToggleSlider> self(this);
    sliderChanged_.Release();
    toggleChanged_.Release();
    if (platform::Slider* s = slider.Get()) {
        sliderChanged_ = s->OnValueChanged().Subscribe([self](float value) {
            // The callback holds a Ref and tests it, so a notice that comes after the component is
            // gone does nothing.
            if (self) self->HandleSliderValueChanged(value);
        });
    }
    if (ToggleUIComponent* t = toggle.Get()) {
        toggleChanged_ = t->OnValueChanged().Subscribe([self](bool isOn) {
            if (self) self->HandleToggleValueChanged(isOn);
        });
    }
}

void ToggleSlider::HandleSliderValueChanged(float value) { onSliderValueChanged_.Invoke(value); }

void ToggleSlider::HandleToggleValueChanged(bool isOn) { onToggleValueChanged_.Invoke(isOn); }
