/*
 * Drives a slider with the pointer and through its setters, checking the value, the anchors of the
 * fill and the handle, and the events raised. SetUp builds the hierarchy before handing both rects
 * to the slider, and values collects what each event carried. Frame moves the pointer along the
 * slider's middle line and steps once, so a press, a drag and a release are successive calls. With
 * the default limits 0 to 1, pointer x maps to (x - 300) / 200.
 */
#include <cmath>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Slider.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// A 200 x 20 pixel slider centred on an 800 x 600 screen: its track runs from x = 300 to 500, with a
// fill area and a handle area stretched over it and a 20 pixel handle.
class SliderTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Screen::SetResolution(800, 600);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* object = GameObject::Create("Slider", &canvas->GetTransform());
        object->AddComponent<Image>();
        RectTransform::Of(*object).SetSizeDelta({200, 20});
        fill = Stretched("Fill", Stretched("Fill Area", *object)->GetGameObject());
        RectTransform& handleArea = *Stretched("Handle Slide Area", *object);
        GameObject* handleObject = GameObject::Create("Handle", &handleArea.GetTransform());
        handleObject->AddComponent<Image>();
        handle = &RectTransform::Of(*handleObject);
        handle->SetSizeDelta({20, 20});
        slider = object->AddComponent<Slider>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        changed = slider->OnValueChanged().Subscribe([this](float value) { values.push_back(value); });
    }

    // Anchors on the parent's corners and no size delta make the rect exactly as large as its
    // parent.
    static RectTransform* Stretched(const char* name, GameObject& parent) {
        GameObject* object = GameObject::Create(name, &parent.GetTransform());
        RectTransform& rect = RectTransform::Of(*object);
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        return &rect;
    }

    static void Frame(float x, bool held) {
        Input::BeginFrame();
        Input::SetMousePosition({x, 300});
        Input::SetMouseButton(0, held);
        Step();
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
    Subscription changed;
};

TEST_F(SliderTest, APressOnTheTrackJumpsThereAndADragFollowsThePointerWithinTheLimits) {
    // (350 - 300) / 200 = 0.25. The handle still stands around x = 300, so this press lands on the
    // bare track.
    Frame(350, true);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(handle->AnchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(handle->AnchorMax().x, 0.25f);
    Frame(450, true);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    // The pointer has left the slider, but the held drag goes on: 1.75 is clamped to 1.
    Frame(650, true);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f) << "past the end";
    Frame(650, false);
    Frame(700, false);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f) << "released";
    // One entry per change; neither the release nor the move after it adds another.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

TEST_F(SliderTest, APressOnTheHandleKeepsItsOffsetSoTheHandleDoesNotJump) {
    slider->SetValue(0.5f);  // the handle spans x 390 to 410
    values.clear();
    // The press is 5 pixels right of the handle's centre. That offset is kept, so 455 counts as
    // 450 and gives 0.75 instead of 0.775.
    Frame(405, true);
    EXPECT_TRUE(values.empty());
    Frame(455, true);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
}

TEST_F(SliderTest, WholeNumbersAndOtherDirectionsMapThePointer) {
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    Frame(361, true);  // 3.05 of 10
    EXPECT_EQ(slider->Value(), 3.0f);
    // Without this release the next held frame would continue the old drag instead of starting a
    // new press.
    Frame(361, false);
    slider->SetDirection(Slider::Direction::RightToLeft);
    EXPECT_FLOAT_EQ(fill->AnchorMin().x, 0.7f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1.0f);
    // Measured from the right end, 361 is 0.695 of the track, so 6.95 of 10, rounded to 7.
    Frame(361, true);
    EXPECT_EQ(slider->Value(), 7.0f);
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
    slider->SetInteractable(false);
    Frame(350, true);
    Frame(450, true);
    EXPECT_EQ(slider->Value(), 0.0f);
    EXPECT_TRUE(values.empty());
}

TEST_F(SliderTest, SettingTheSameValueOrNotANumberRaisesNothingAndNewLimitsReclampTheValue) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(std::nanf(""));
    slider->SetValue(3.0f);  // clamped to 1
    slider->SetValue(1.0f);
    slider->SetValueWithoutNotify(0.2f);
    // Only the first 0.5 and the clamped 3 raised an event: the repeats, the NaN and the silent
    // setter left no entry.
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.2f) << "shown without the event";
    // The value 0.2 now lies below the range and is pulled up to 0.4, this time with an event.
    slider->SetMinValue(0.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.4f);
    EXPECT_EQ(values.back(), 0.4f);
    slider->SetMaxValue(0.4f);
    // With no range to divide by, the result must be 0 and not the NaN of 0 / 0.
    EXPECT_EQ(slider->NormalizedValue(), 0.0f) << "equal limits";
}

}  // namespace
