// The development widget gallery from the bundled content, driven by synthetic input as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "GalleryPageTest.h"
#include "gallery/WidgetGalleryPage.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/InputField.h"
#include "platform/ui/events/Slider.h"
#include "shell/widgets/BarGauges.h"
#include "shell/widgets/HelpBubble.h"
#include "shell/widgets/ProgressComponent.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/ToastPanel.h"
#include "shell/widgets/WavySprite.h"

namespace {

class WidgetGalleryTest : public GalleryPageTest<WidgetGalleryPage, GalleryContent::Page::Widgets> {
protected:
    void Hover(platform::Vector2 at) {
        Frame([&] { platform::Input::SetMousePosition(at); });
    }
    void Key(platform::KeyCode key, const std::string& typed = {}) {
        Frame([&] {
            platform::Input::SetKey(key, true);
            if (!typed.empty()) platform::Input::AddText(typed);
        });
        Frame([&] { platform::Input::SetKey(key, false); });
    }
    std::string Label(const char* path) const {
        auto* text = Widget<platform::Text>(path);
        EXPECT_NE(text, nullptr) << path;
        return text != nullptr ? text->GetText() : std::string();
    }
    // The swipe panel's views from left to right, by what they read.
    std::vector<std::string> SwipeLabels() const {
        std::vector<std::pair<float, std::string>> views;
        for (const char* name : {"A", "B", "C"}) {
            const std::string path = std::string("Widgets/Swipe/") + name;
            views.emplace_back(Widget<platform::RectTransform>(path.c_str())->AnchoredPosition().x,
                               Label((path + "/Label").c_str()));
        }
        std::sort(views.begin(), views.end());
        std::vector<std::string> labels;
        for (const auto& view : views) labels.push_back(view.second);
        return labels;
    }
    std::string Last() const { return page()->Heard().empty() ? std::string() : page()->Heard().back(); }
};

TEST_F(WidgetGalleryTest, TheGalleryShowsEachDisplayWidgetSet) {
    EXPECT_FLOAT_EQ(Widget<SimpleGauge>("Widgets/SimpleGauge/Bar")->Value(), 0.6f);
    EXPECT_FLOAT_EQ(Widget<platform::RectTransform>("Widgets/SimpleGauge/Bar")->GetRect().width, 180.0f);
    EXPECT_FLOAT_EQ(Widget<SizeGauge>("Widgets/SizeGauge/Bar")->GetRectTransform()->GetRect().width, 120.0f);
    EXPECT_EQ(Widget<ProgressComponent>("Widgets/Progress")->text->GetText(), "7/10");
    EXPECT_NE(Widget<platform::RectTransform>("Widgets/BubbleTarget")->GetGameObject().GetComponentInChildren<HelpBubble>(),
              nullptr);
}

TEST_F(WidgetGalleryTest, ClicksReachTheButtonsAndTheToggle) {
    Click("Widgets/Button");
    EXPECT_EQ(Last(), "button clicked");
    Click("Widgets/Toggle");
    EXPECT_EQ(Last(), "toggle on");
    Click("Widgets/Toggle");
    EXPECT_EQ(Last(), "toggle off");
    Click("Widgets/ToastButton");
    EXPECT_EQ(Last(), "toast shown");
    EXPECT_EQ(GlobalUIManager::Existing()->GetGameObject().GetComponentsInChildren<ToastPanel>().size(), 1u);
}

// A flick to the left brings the next page in; the panel says where it came to rest.
TEST_F(WidgetGalleryTest, ASwipeDragBringsTheNextPage) {
    const platform::Vector2 at = Centre("Widgets/Swipe");
    Frame([&] {
        platform::Input::SetMousePosition(at);
        platform::Input::SetMouseButton(0, true);
    });
    for (int step = 1; step <= 10; ++step) {
        Frame([&] {
            platform::Input::SetMousePosition({at.x - 24.0f * step, at.y});
            platform::Input::SetMouseButton(0, true);
        });
    }
    // Let go while still moving: a flick.
    Frame([&] {
        platform::Input::SetMousePosition({at.x - 264.0f, at.y});
        platform::Input::SetMouseButton(0, false);
    });
    for (int frame = 0; frame < 90; ++frame) Frame();
    auto* panel = Widget<SwipePanel>("Widgets/Swipe");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Index(), 1);
    EXPECT_EQ(Last(), "page 2");
    EXPECT_EQ(SwipeLabels(), (std::vector<std::string>{"Page 1", "Page 2", "Page 3"}));
}

// Before anything is pressed the status line says what to do, and the swipe panel shows its first page
// in the middle with no page before it.
TEST_F(WidgetGalleryTest, TheStartShowsAStatusAndTheFirstPages) {
    EXPECT_TRUE(page()->Heard().empty());
    EXPECT_FALSE(page()->status->GetText().empty());
    EXPECT_EQ(SwipeLabels(), (std::vector<std::string>{"", "Page 1", "Page 2"}));
}

// Readable at 1280x720: every widget and caption lies inside the screen and none covers another.
TEST_F(WidgetGalleryTest, TheWidgetsFitTheScreenWithoutOverlapping) {
    platform::Transform& widgets = page()->GetTransform().Find("Widgets")->GetGameObject().GetTransform();
    struct Box {
        std::string name;
        float left, bottom, right, top;
    };
    std::vector<Box> boxes;
    for (int i = 0; i < widgets.ChildCount(); ++i) {
        platform::GameObject& child = widgets.GetChild(i)->GetGameObject();
        auto* rect = child.GetComponent<platform::RectTransform>();
        ASSERT_NE(rect, nullptr) << child.Name();
        const auto corners = rect->GetWorldCorners();
        boxes.push_back({child.Name(), corners[0].x, corners[0].y, corners[2].x, corners[2].y});
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        EXPECT_TRUE(a.left >= 0 && a.bottom >= 0 && a.right <= 1280 && a.top <= 720) << a.name;
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& b = boxes[j];
            const bool apart = a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    }
}

// The key hint shows while the pointer is over the shortcut button, with the key of its action.
TEST_F(WidgetGalleryTest, HoverShowsTheKeyHintAndLeavingHidesIt) {
    platform::GameObject& tag = page()->GetTransform().Find("Widgets/ShortcutButton/Tag")->GetGameObject();
    EXPECT_FALSE(tag.ActiveSelf());
    Hover(Centre("Widgets/ShortcutButton"));
    EXPECT_TRUE(tag.ActiveSelf());
    EXPECT_EQ(Label("Widgets/ShortcutButton/Tag/Key"), "1");
    Hover({4.0f, 4.0f});
    EXPECT_FALSE(tag.ActiveSelf());
    // Hovering is no press.
    EXPECT_TRUE(page()->Heard().empty());
}

// A press held for 0.33 s is a long press, and the click its release reports belongs to it; a shorter
// press is a click.
TEST_F(WidgetGalleryTest, ALongPressSaysSoAndAShortPressIsAClick) {
    struct Case {
        int heldFrames;
        const char* said;
    };
    for (const Case& c : {Case{30, "long press"}, Case{6, "short press"}, Case{30, "long press"}}) {
        const platform::Vector2 at = Centre("Widgets/LongPressButton");
        const size_t before = page()->Heard().size();
        Frame([&] {
            platform::Input::SetMousePosition(at);
            platform::Input::SetMouseButton(0, true);
        });
        for (int frame = 0; frame < c.heldFrames; ++frame) Frame();
        Frame([] { platform::Input::SetMouseButton(0, false); });
        // One answer for the press: the long press alone, or the click alone.
        EXPECT_EQ(Last(), c.said) << c.heldFrames;
        EXPECT_EQ(page()->Heard().size(), before + 1) << c.heldFrames;
    }
}

// Key 1 presses the shortcut button, but not while the input field takes the typing; once the field
// lets go (Return), the key works again.
TEST_F(WidgetGalleryTest, TheShortcutKeyPressesItsButtonUnlessAFieldIsTyping) {
    Key(platform::KeyCode::Alpha1);
    EXPECT_EQ(Last(), "shortcut button clicked");
    Click("Widgets/Input");
    ASSERT_TRUE(Widget<platform::InputField>("Widgets/Input")->IsFocused());
    Key(platform::KeyCode::Alpha1, "1");
    EXPECT_EQ(Last(), "typed 1");
    EXPECT_EQ(std::count(page()->Heard().begin(), page()->Heard().end(), "shortcut button clicked"), 1);
    Key(platform::KeyCode::Return);
    EXPECT_FALSE(Widget<platform::InputField>("Widgets/Input")->IsFocused());
    Key(platform::KeyCode::Alpha1);
    EXPECT_EQ(Last(), "shortcut button clicked");
}

// Typed text shows in the field; Backspace takes the last character back.
TEST_F(WidgetGalleryTest, TypingShowsInTheInputField) {
    auto* field = Widget<platform::InputField>("Widgets/Input");
    EXPECT_EQ(Label("Widgets/Input/Text"), "Type here");
    Frame([] { platform::Input::AddText("ignored"); });
    EXPECT_EQ(field->GetText(), "");
    Click("Widgets/Input");
    Frame([] { platform::Input::AddText("abc"); });
    EXPECT_EQ(field->GetText(), "abc");
    EXPECT_EQ(Last(), "typed abc");
    Key(platform::KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "ab");
    EXPECT_EQ(Label("Widgets/Input/Text").rfind("ab", 0), 0u);
}

// Dragging the handle moves the slider in whole steps from 0 to 10; its label follows, and the handle
// stays under the pointer.
TEST_F(WidgetGalleryTest, DraggingTheSliderMovesItsValueAndLabel) {
    auto* slider = Widget<platform::Slider>("Widgets/SliderGroup/Slider");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->Value(), 3.0f);
    EXPECT_EQ(Label("Widgets/SliderGroup/Value"), "3");
    const auto track = Widget<platform::RectTransform>("Widgets/SliderGroup/Slider/Handle Slide Area")->GetWorldCorners();
    const float width = track[2].x - track[0].x;
    struct Case {
        float to;  // along the track, 0 to 1, or past it
        float value;
    };
    for (const Case& c : {Case{0.8f, 8.0f}, Case{1.5f, 10.0f}, Case{-0.5f, 0.0f}, Case{0.5f, 5.0f}}) {
        const platform::Vector2 from = Centre("Widgets/SliderGroup/Slider/Handle Slide Area/Handle");
        const platform::Vector2 to{track[0].x + width * c.to, from.y};
        Frame([&] {
            platform::Input::SetMousePosition(from);
            platform::Input::SetMouseButton(0, true);
        });
        for (int step = 1; step <= 5; ++step) {
            Frame([&] { platform::Input::SetMousePosition({from.x + (to.x - from.x) * step / 5.0f, from.y}); });
        }
        Frame([] { platform::Input::SetMouseButton(0, false); });
        EXPECT_EQ(slider->Value(), c.value) << c.to;
        EXPECT_EQ(Label("Widgets/SliderGroup/Value"), std::to_string(int(c.value))) << c.to;
        EXPECT_EQ(Last(), "slider " + std::to_string(int(c.value))) << c.to;
        const float handle = Centre("Widgets/SliderGroup/Slider/Handle Slide Area/Handle").x;
        EXPECT_NEAR(handle, track[0].x + width * c.value / 10.0f, 0.5f) << c.to;
    }
}

// Each wheel step over the wheel box counts, up adding and down taking away; the wheel elsewhere does not.
TEST_F(WidgetGalleryTest, TheWheelOverItsBoxCountsSteps) {
    Hover(Centre("Widgets/Wheel"));
    Frame([] { platform::Input::AddScroll({0.0f, 1.0f}); });
    EXPECT_EQ(page()->WheelSteps(), 1);
    EXPECT_EQ(Last(), "wheel up");
    Frame([] { platform::Input::AddScroll({0.0f, -1.0f}); });
    Frame([] { platform::Input::AddScroll({0.0f, -1.0f}); });
    EXPECT_EQ(page()->WheelSteps(), -1);
    EXPECT_EQ(Last(), "wheel down");
    EXPECT_EQ(Label("Widgets/Wheel/Label"), "Wheel: -1");
    Hover(Centre("Widgets/Button"));
    Frame([] { platform::Input::AddScroll({0.0f, 1.0f}); });
    EXPECT_EQ(page()->WheelSteps(), -1);
}

// The layout row is as wide and high as its items with their spacing and padding; the wavy sprite stands
// in the world on the bottom edge of its frame, a 5 x 5 grid of quads as wide as the frame.
TEST_F(WidgetGalleryTest, TheLayoutRowFitsItsItemsAndTheWavySpriteFillsItsFrame) {
    const platform::Rect row = Widget<platform::RectTransform>("Widgets/LayoutRow")->GetRect();
    EXPECT_FLOAT_EQ(row.width, 6 + 50 + 8 + 60 + 8 + 70 + 6);
    EXPECT_FLOAT_EQ(row.height, 6 + 36 + 6);
    const auto three = Widget<platform::RectTransform>("Widgets/LayoutRow/Three")->GetWorldCorners();
    const auto whole = Widget<platform::RectTransform>("Widgets/LayoutRow")->GetWorldCorners();
    EXPECT_FLOAT_EQ(whole[2].x - three[2].x, 6.0f);

    platform::GameObject* object = page()->WavyObject();
    ASSERT_NE(object, nullptr);
    auto* wavy = object->GetComponent<WavySprite>();
    ASSERT_NE(wavy, nullptr);
    ASSERT_TRUE(wavy->Mesh());
    EXPECT_EQ(wavy->Mesh()->Vertices().size(), 36u);
    EXPECT_EQ(wavy->trianglesCount, 50);
    const platform::Rect frame = Widget<platform::RectTransform>("Widgets/WavyFrame")->GetRect();
    const platform::Vector2 at = Widget<platform::RectTransform>("Widgets/WavyFrame")->AnchoredPosition();
    EXPECT_FLOAT_EQ(object->GetTransform().Position().x, at.x);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().y, at.y - frame.height / 2);
    EXPECT_FLOAT_EQ(object->GetTransform().LossyScale().x, frame.width);
}

}  // namespace
