/*
 * Feeds scripted pointer events and finger positions to the touch panel and compares the calls
 * that reach its page with an expected list. Each case is a script plus the exact sequence of
 * calls, so a missing, extra or reordered call fails the test. The panel keeps its state from one
 * step to the next, which is how the cases cover a drag cut by a second finger, a pinch and a
 * click after a drag.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/interface/GameTouchPanel.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using platform::PointerEventData;
using platform::Vector2;

// The page as the touch panel sees it: every call written down, drags with their x position.
class RecordingTarget final : public IGameTouchTarget {
public:
    // Calls are stored in the order they arrive; the tests compare the whole list, not single
    // entries.
    std::vector<std::string> heard;
    void OnTouchDown(const PointerEventData&) override { heard.push_back("down"); }
    void OnTouchUp(const PointerEventData&) override { heard.push_back("up"); }
    void OnTouchCancel() override { heard.push_back("cancel"); }
    void OnClick(const PointerEventData&) override { heard.push_back("click"); }
    void OnBeginDrag(const PointerEventData&) override { heard.push_back("begin"); }
    // The position is cut to a whole number so that the expected text stays short, such as "drag
    // 7".
    void OnDrag(const PointerEventData& data) override { heard.push_back("drag " + std::to_string(int(data.position.x))); }
    void OnEndDrag(const PointerEventData& data) override {
        heard.push_back("end " + std::to_string(int(data.position.x)));
    }
    void OnBeginZoom() override { heard.push_back("zoom+"); }
    void OnEndZoom() override { heard.push_back("zoom-"); }
    // std::to_string writes six decimals and the first five characters are kept: 1.0 becomes
    // "1.000" and -0.5 becomes "-0.50", since the minus sign takes one of the five places.
    void OnZoom(float amount) override { heard.push_back("zoom " + std::to_string(amount).substr(0, 5)); }
};

// One step of a script: a pointer event or one frame's fingers.
struct ScriptStep {
    std::string event; // down, up, click, begin, drag, end, or fingers
    // Used by pointer events; the y position is fixed at 0 when the event is made.
    float x = 0.0f;
    // All fingers touching in this frame, not a change from the frame before. An empty list means
    // that no finger touches.
    std::vector<Vector2> fingers;
};

// The name becomes part of the test name, so it must be unique and made of letters and digits.
struct Case {
    const char* name;
    std::vector<ScriptStep> script;
    std::vector<std::string> heard;
};

// The x position is unused for a finger step, so it is left at 0.
ScriptStep Fingers(std::vector<Vector2> fingers) { return {"fingers", 0.0f, std::move(fingers)}; }
ScriptStep Pointer(const char* event, float x = 0.0f) { return {event, x, {}}; }

class GameTouchPanelTest : public testsupport::EngineTest, public ::testing::WithParamInterface<Case> {};

// The zoom amount is the change in finger spread divided by 100 pixels. Going from 100 to 200
// pixels apart gives 1, and from 100 to 50 gives -0.5. The first frame with two fingers sets the
// starting spread and produces no amount.
TEST_P(GameTouchPanelTest, PassesTouchesAndTurnsFingersIntoZoom) {
    RecordingTarget target;
    GameTouchPanel* panel = platform::GameObject::Create("touch")->AddComponent<GameTouchPanel>();
    panel->page = &target;
    for (const ScriptStep& step : GetParam().script) {
        // Every step gets fresh event data, so whatever the panel needs from an earlier event it
        // has to remember itself. The "end 7" after a second finger shows this: 7 is the position
        // of the last drag.
        PointerEventData data;
        data.position = {step.x, 0.0f};
        // The event text must match one of these names exactly; other text sends nothing to the
        // panel.
        if (step.event == "fingers") panel->ProcessFingers(step.fingers);
        else if (step.event == "down") panel->OnPointerDown(data);
        else if (step.event == "up") panel->OnPointerUp(data);
        else if (step.event == "click") panel->OnPointerClick(data);
        else if (step.event == "begin") panel->OnBeginDrag(data);
        else if (step.event == "drag") panel->OnDrag(data);
        else if (step.event == "end") panel->OnEndDrag(data);
    }
    EXPECT_EQ(target.heard, GetParam().heard);
}

// The finger that stays still in the zoom cases. A second finger at (200, 100) is 100 pixels away,
// which makes the amounts easy to work out.
const Vector2 kA{100.0f, 100.0f};

// When a third finger lands, the spread is taken anew and no amount is sent. Moving that finger
// from 400 to 500 then gives "zoom 1.000".
INSTANTIATE_TEST_SUITE_P(
    Cases, GameTouchPanelTest,
    ::testing::Values(
        Case{"TapPassesWithItsClick",
             {Fingers({}), Pointer("down"), Pointer("up"), Pointer("click")},
             {"down", "up", "click"}},
        Case{"AClickAfterADragIsDropped",
             {Pointer("down"), Pointer("begin", 1), Pointer("drag", 2), Pointer("end", 3), Pointer("up"),
              Pointer("click")},
             {"down", "begin", "drag 2", "end 3", "up"}},
        // The second finger ends the drag once with its last event, then cancels; the toolkit's drags
        // still pass, while downs, ups and clicks wait until no finger touches.
        Case{"ASecondFingerCutsTheDrag",
             {Fingers({kA}), Pointer("down"), Pointer("begin", 1), Pointer("drag", 7), Fingers({kA, {200, 100}}),
              Pointer("drag", 8), Pointer("begin", 9), Pointer("up"), Pointer("click"), Fingers({kA}), Pointer("down"),
              Fingers({}), Pointer("down")},
             {"down", "begin", "drag 7", "end 7", "cancel", "zoom+", "begin", "zoom-", "down"}},
        Case{"SpreadingByAHundredPixelsZoomsByOne",
             {Fingers({kA, {200, 100}}), Fingers({kA, {300, 100}})},
             {"cancel", "zoom+", "zoom 1.000"}},
        Case{"PinchingByFiftyPixelsZoomsByMinusAHalf",
             {Fingers({kA, {200, 100}}), Fingers({kA, {150, 100}})},
             {"cancel", "zoom+", "zoom -0.50"}},
        Case{"AThirdFingerRebasesWithoutAStep",
             {Fingers({kA, {200, 100}}), Fingers({kA, {200, 100}, {400, 100}}), Fingers({kA, {200, 100}, {500, 100}})},
             {"cancel", "zoom+", "zoom 1.000"}},
        Case{"AnUnchangedSpreadGivesNoStep",
             {Fingers({kA, {200, 100}}), Fingers({kA, {200, 100}}), Fingers({})},
             {"cancel", "zoom+", "zoom-"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
