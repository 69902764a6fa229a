/*
 * Builds swipe widgets from JSON layouts and checks that the authored values are in place by the
 * time they wake. The fixture registers the shell's classes and a test view, then turns a layout
 * into a template and instantiates it under the canvas. References between elements are given by
 * name in the layout and appear as pointers in the finished panel.
 */
#include "platform/device/Log.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/Templates.h"
#include "shell/ShellClasses.h"
#include "shell/widgets/PullTouchPanel.h"
#include "shell/widgets/SwipePanel.h"
#include "SwipeFixture.h"

namespace {

using Json = platform::ObjectLayout::Json;

class SwipeClassesTest : public swipetest::GestureTest {
protected:
    void SetUp() override {
        GestureTest::SetUp();
        ShellClasses::Register();
        // Lets a layout name the fixture's recording view as a class; it takes no parameters, so
        // the JSON is ignored.
        platform::ObjectLayout::RegisterClass("IndexView", [](platform::GameObject& object, const Json&) {
            object.AddComponent<swipetest::IndexView>();
        });
    }
    void TearDown() override {
        // Removes the template that Make registers, so that its name does not carry over into the
        // next test.
        platform::Templates::Clear();
        GestureTest::TearDown();
    }
    // Made as the interface makes its elements: the whole tree first, then it wakes.
    platform::GameObject* Make(const Json& node) {
        // The layout is captured by value, so the registered template does not depend on the
        // caller's object staying alive.
        platform::Templates::Register("UI/Widget/Test", [node](platform::GameObject& root) {
            platform::ObjectLayout::Fill(node, root);
        });
        return platform::Templates::Instantiate("UI/Widget/Test", &canvas->GetTransform());
    }
};

TEST_F(SwipeClassesTest, ASwipePanelIsAuthoredWithItsViewsListenersAndTuning) {
    const Json node = Json::parse(R"({
        "name": "Pages",
        "components": [{"class": "RectTransform", "sizeDelta": [800, 600]},
                       {"class": "SwipePanel", "spacing": 120, "isLoop": true, "startIndex": 2,
                        "indexRange": {"min": 0, "max": 6}, "components": ["A", "B", "Missing"],
                        "listeners": ["Relay"], "direction": 1, "restrictFactor": 0.8, "sfxSlide": "ui/sfx_page",
                        "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}], "duration": 0.25}}],
        "children": [{"name": "A", "components": [{"class": "RectTransform"}, {"class": "IndexView"}]},
                     {"name": "B", "components": [{"class": "RectTransform"}, {"class": "IndexView"}]},
                     {"name": "Relay", "components": [{"class": "SwipeListener"}]}]})");
    platform::GameObject* built = Make(node);
    ASSERT_NE(built, nullptr);
    SwipePanel* panel = built->GetComponent<SwipePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->Spacing(), 120.0f);
    EXPECT_TRUE(panel->isLoop);
    EXPECT_EQ(panel->indexRange, (OrvAsset::MinMaxInt{0, 6}));
    EXPECT_EQ(panel->direction, SwipePanel::DirectionType::Vertical);
    EXPECT_FLOAT_EQ(panel->restrictFactor, 0.8f);
    EXPECT_EQ(panel->sfxSlide, "ui/sfx_page");
    EXPECT_FLOAT_EQ(panel->curve.duration, 0.25f);
    ASSERT_EQ(panel->components.size(), 3u);
    // No child is called "Missing", so the entry is empty, yet it is not dropped: removing it
    // would shift the places of the views after it.
    EXPECT_FALSE(panel->components[2]);
    ASSERT_EQ(panel->listeners.size(), 1u);
    EXPECT_TRUE(panel->listeners[0]);
    // Woken with its tuning in place: at its start index, the views laid out for it (the missing view
    // keeps its place in the window of three).
    EXPECT_FLOAT_EQ(panel->position, 240.0f);
    EXPECT_FLOAT_EQ(panel->components[0]->GetRectTransform()->AnchoredPosition().y, 120.0f);
    // View 0 of three takes the index 3, as 3 modulo 3 is 0, and stands at 3 * 120 - 240 = 120.
    // The cast holds because the layout gives this child an IndexView.
    EXPECT_EQ(static_cast<swipetest::IndexView*>(panel->components[0].Get())->shown, 3);

    platform::PointerEventData data;
    // The events are handed straight to the listener, which passes them on to the panel. Half the
    // 40 pixels downwards are added to the position, 240 + 20 = 260, without a frame being
    // stepped.
    data.delta = {0, -40};
    panel->listeners[0]->OnBeginDrag(data);
    panel->listeners[0]->OnDrag(data);
    EXPECT_FLOAT_EQ(panel->position, 260.0f);
}

TEST_F(SwipeClassesTest, AParameterOfTheWrongTypeIsLoggedAndTheWidgetKeepsItsDefaults) {
    // Capturing has to start before the widget is built, since the bad value is reported during
    // Make.
    platform::LogCapture log;
    const Json node = Json::parse(R"({"name": "Pull", "components": [{"class": "PullTouchPanel", "threshold": "far"}]})");
    platform::GameObject* built = Make(node);
    ASSERT_NE(built, nullptr);
    PullTouchPanel* panel = built->GetComponent<PullTouchPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->threshold, 0.0f);
    // The message has to name both the class and the parameter, so that the faulty entry can be
    // found in a layout.
    EXPECT_TRUE(log.Contains("PullTouchPanel: "));
    EXPECT_TRUE(log.Contains("threshold"));
}

}  // namespace
