/*
 * Drives two panels that move by themselves: one that is pulled sideways and springs back or asks
 * for another entry, and one whose items flow past in an endless row. The pull tests feed pointer
 * frames and read the panel's offset, first with time stopped and then running, to separate the
 * drag from the spring. The flow tests step single frames and compare the items' x positions,
 * which also shows when an item is copied or sent to the back.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "shell/widgets/FlowElementPanel.h"
#include "shell/widgets/PullTouchPanel.h"
#include "SwipeFixture.h"

namespace {

using platform::Vector2;

class PullAndFlowTest : public swipetest::GestureTest {};

TEST_F(PullAndFlowTest, APullShortOfTheThresholdSpringsBackInGameTimeAndOneThatReachesItAsksForAnotherEntry) {
    struct Case {
        float reach;  // pixels the finger travels
        int previous;
        int next;
        float afterRelease;
    };
    // Half the finger's travel counts as pull. 98 pixels make 49, under the threshold of 50, while
    // 100 make exactly 50 and are enough. Pulling right asks for the previous entry and pulling
    // left for the next; in both cases the panel is back at 0 on release.
    for (const Case c : {Case{98, 0, 0, 49}, Case{100, 1, 0, 0}, Case{-100, 0, 1, 0}}) {
        SCOPED_TRACE(c.reach);
        platform::GameObject* object = MakeElement("Pull", {300, 300});
        PullTouchPanel* panel = object->AddComponent<PullTouchPanel>();
        panel->threshold = 50.0f;
        // The factor is the exponent applied to the pull, so 1 shows it unbent.
        panel->restrictFactor = 1.0f;
        panel->curve = OrvAsset::FromToCurve::DefaultLinear();
        object->SetActive(true);
        // The y offset of 20 has to survive, because a pull moves the panel along x alone.
        platform::RectTransform::Of(*object).SetAnchoredPosition({0, 20});
        int previous = 0;
        int next = 0;
        auto a = panel->OnPullPrevious().Subscribe([&](PullTouchPanel&) { ++previous; });
        auto b = panel->OnPullNext().Subscribe([&](PullTouchPanel&) { ++next; });

        // With game time stopped, the 30 steps below leave the panel where the finger let go.
        platform::Time::SetTimeScale(0.0f);
        Drag({{c.reach < 0 ? -40.0f : 40.0f, 0}, {c.reach, 0}});
        Step(30);
        EXPECT_EQ(previous, c.previous);
        EXPECT_EQ(next, c.next);
        EXPECT_FLOAT_EQ(panel->GetRectTransform()->AnchoredPosition().x, c.afterRelease);  // the spring waits
        EXPECT_FLOAT_EQ(panel->GetRectTransform()->AnchoredPosition().y, 20.0f);
        EXPECT_FLOAT_EQ(panel->dragAmount, 0.0f);
        platform::Time::SetTimeScale(1.0f);
        // 62 steps are a little over one second, enough for the spring to finish.
        Step(62);
        EXPECT_FLOAT_EQ(panel->GetRectTransform()->AnchoredPosition().x, 0.0f);
        platform::Object::DestroyImmediate(object);
    }
}

TEST_F(PullAndFlowTest, TheResistanceBendsThePullAndTheScreenScaleConvertsIt) {
    platform::GameObject* object = MakeElement("Pull", {300, 300});
    PullTouchPanel* panel = object->AddComponent<PullTouchPanel>();
    panel->threshold = 1000.0f;
    panel->restrictFactor = 0.5f;
    platform::CanvasScaler* scaler = canvas->AddComponent<platform::CanvasScaler>();
    // The scale is 400 / 800 = 0.5 while widths are matched. In the pull below, 160 pixels become
    // 160 * 0.5 = 80, and half of that is the pull of 40.
    scaler->SetReferenceResolution({400, 1200});
    object->SetActive(true);
    EXPECT_FLOAT_EQ(panel->deltaScale, 0.5f);  // reference width over screen width

    Frame({400, 300}, true);
    Frame({240, 300}, true);  // 160 px left: a pull of -40, shown as -sqrt(40)
    EXPECT_FLOAT_EQ(panel->dragAmount, -40.0f);
    EXPECT_FLOAT_EQ(panel->GetRectTransform()->AnchoredPosition().x, -std::sqrt(40.0f));

    // Matching heights gives 1200 / 600 = 2. A second panel is made so that the scale is read on
    // its waking.
    scaler->SetMatchWidthOrHeight(1.0f);
    platform::GameObject* other = MakeElement("Other", {10, 10}, false);
    other->AddComponent<PullTouchPanel>();
    other->SetActive(true);
    EXPECT_FLOAT_EQ(other->GetComponent<PullTouchPanel>()->deltaScale, 2.0f);  // heights
}

class FlowTest : public swipetest::GestureTest {
protected:
    // The items are added while the panel is inactive, so it finds them all when it wakes. Their
    // pointers are appended to the fixture's list, which is not emptied here.
    FlowElementPanel* MakeFlow(int count) {
        platform::GameObject* object = MakeElement("Flow", {250, 40}, false);
        FlowElementPanel* made = object->AddComponent<FlowElementPanel>();
        for (int i = 0; i < count; ++i) {
            platform::GameObject* item = MakeElement("E" + std::to_string(i), {100, 40}, false, object);
            item->AddComponent<platform::Text>()->SetText("news " + std::to_string(i));
            item->SetActive(true);
            items.push_back(&platform::RectTransform::Of(*item));
        }
        object->SetActive(true);
        return made;
    }
    static void ExpectXs(const FlowElementPanel& panel, const std::vector<float>& xs) {
        // A failed ASSERT leaves this helper but not the calling test; it keeps the loop from
        // indexing past the shorter list.
        ASSERT_EQ(panel.elements.size(), xs.size());
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(panel.elements[i]->AnchoredPosition().x, xs[i], 1e-3f) << i;
    }
    // Items in the order they were made, for recognising them after the panel has reordered its
    // own list.
    std::vector<platform::RectTransform*> items;
};

TEST_F(FlowTest, ThirtyMovesASecondAtSixtyFramesMoveEverySecondFrameByOneFramesStep) {
    FlowElementPanel* flow = MakeFlow(3);
    flow->moveSpeed = -2400.0f;  // 40 units in one 1/60 s step
    Step();
    ExpectXs(*flow, {0, 0, 0});
    Step();
    // The items are first spread out 100 apart here, and the whole row is shifted by -40 in the
    // same move.
    ExpectXs(*flow, {-40, 60, 160});
    Step();
    ExpectXs(*flow, {-40, 60, 160});
    Step();
    // The row ends at 220, short of the panel's 250: a copy of the first item joins it where that stands.
    ExpectXs(*flow, {-80, 20, 120, -80});
    // Repeated here because the helper's own check would not stop this test before the index 3
    // below.
    ASSERT_EQ(flow->elements.size(), 4u);
    platform::GameObject& copy = flow->elements[3]->GetGameObject();
    EXPECT_EQ(copy.Name(), "E0(Clone)");
    EXPECT_EQ(copy.GetComponent<platform::Text>()->GetText(), "news 0");
    EXPECT_EQ(&copy.GetTransform().Parent()->GetGameObject(), &flow->GetGameObject());
    Step(2);
    // The first item is now wholly off on the left: it goes to the back of the row.
    ExpectXs(*flow, {-20, 80, 180, -120});
    EXPECT_EQ(flow->elements.back().Get(), items[0]);
    EXPECT_EQ(flow->elements.front().Get(), items[1]);
}

TEST_F(FlowTest, FewMovesASecondCountAsOneAndAnEmptyPanelSwitchesItselfOff) {
    // The interval is one second over the moves per second, so 2 gives 0.5. Zero is counted as
    // one, which also avoids a division by zero.
    for (const auto& rate : {std::pair{0, 1.0f}, {1, 1.0f}, {2, 0.5f}}) {
        // The pointers from the previous round belong to a panel that has been destroyed.
        items.clear();
        FlowElementPanel* flow = MakeFlow(1);
        flow->updateFrame = rate.first;
        Step();
        EXPECT_FLOAT_EQ(flow->updateTime, rate.second) << rate.first;
        platform::Object::DestroyImmediate(&flow->GetGameObject());
    }
    FlowElementPanel* empty = MakeFlow(0);
    Step();
    EXPECT_FALSE(empty->Enabled());
}

}  // namespace
