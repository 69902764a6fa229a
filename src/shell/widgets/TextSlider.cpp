/*
 * Keeps a label in step with a slider. Start subscribes to the slider and writes the text once, so
 * the label is right before the first change.
 */
#include "shell/widgets/TextSlider.h"

#include "platform/records/TextFormat.h"

float TextSlider::Value() const {
    const platform::Slider* s = slider.Get();
    return s != nullptr ? s->Value() : 0.0f;
}

void TextSlider::SetValue(float value) {
    if (platform::Slider* s = slider.Get()) s->SetValue(value);
}

void TextSlider::RefreshText() {
    platform::Text* label = text.Get();
    if (label == nullptr) return;
    label->SetText(platform::Format(format, Value()));
}

void TextSlider::Start() {
    const platform::Ref<TextSlider> self(this);
    // Dropped even when no slider is set now, so an earlier one cannot keep calling.
    sliderChanged_.Release();
    if (platform::Slider* s = slider.Get()) {
        sliderChanged_ = s->OnValueChanged().Subscribe([self](float value) {
            if (self) self->HandleSliderValueChanged(value);
        });
    }
    RefreshText();
}

void TextSlider::HandleSliderValueChanged(float value) {
    RefreshText();
    onSliderValueChanged_.Invoke(value);
}
