/*
 * Checks where CircleLayoutPanel puts its children by comparing their anchored positions with
 * points worked out by hand or from sine and cosine. The panel collects its children when it
 * starts, so a test creates them, steps a frame, and then changes a setting. The distance and
 * start-angle setters lay the children out at once, while changes to the public lists wait for the
 * next layout.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "shell/widgets/CircleLayoutPanel.h"
#include "support/EngineTest.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

class CircleLayoutPanelTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* object = GameObject::Create("Ring");
        // Called for its effect: the object has its RectTransform before the panel is added.
        RectTransform::Of(*object);
        panel = object->AddComponent<CircleLayoutPanel>();
    }
    RectTransform& Child(const std::string& name) {
        return RectTransform::Of(*GameObject::Create(name, &panel->GetTransform()));
    }
    // Angles run counterclockwise from the positive x axis with y upwards, so At(90, 50) is (0,
    // 50).
    static Vector2 At(float degrees, float distance) {
        const double r = double(degrees) * 3.14159265358979323846 / 180.0;
        return {float(std::cos(r) * distance), float(std::sin(r) * distance)};
    }
    static void ExpectAt(const RectTransform& rect, Vector2 expected, const std::string& what) {
        // The tolerance is needed because the sine or cosine of a right angle is not exactly zero
        // in floating point.
        EXPECT_NEAR(rect.AnchoredPosition().x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(rect.AnchoredPosition().y, expected.y, 1e-3f) << what;
    }
    CircleLayoutPanel* panel = nullptr;
};

TEST_F(CircleLayoutPanelTest, FourChildrenGoTopLeftBottomRightFromTheStartAngle) {
    std::vector<RectTransform*> children;
    for (const char* name : {"a", "b", "c", "d"}) children.push_back(&Child(name));
    Step();
    panel->SetDistance(100);
    EXPECT_EQ(panel->ElementCount(), 4);
    // The first child stands at 90 degrees, the top, and each next one is 360 / 4 = 90 degrees
    // further counterclockwise.
    const std::vector<Vector2> expected{{0, 100}, {-100, 0}, {0, -100}, {100, 0}};
    for (size_t i = 0; i < 4; ++i) ExpectAt(*children[i], expected[i], "child " + std::to_string(i));

    // Turning the start turns them all; an offset moves only its own child.
    panel->offsetInfos.push_back({children[1], {5, -5}});
    panel->SetStartAngle(0);
    ExpectAt(*children[0], {100, 0}, "first after the turn");
    // From a start of 0 the second child is at 90 degrees, (0, 100), and its offset (5, -5) makes
    // that (5, 95).
    ExpectAt(*children[1], {5, 95}, "offset child");
}

TEST_F(CircleLayoutPanelTest, InactiveChildrenLeaveTheCircleToTheOthersTurnedByTheirCountsOffset) {
    RectTransform& a = Child("a");
    RectTransform& hidden = Child("hidden");
    RectTransform& c = Child("c");
    hidden.GetGameObject().SetActive(false);
    // A position of its own, so a layout that touched the hidden child would be noticed.
    hidden.SetAnchoredPosition({7, 7});
    Step();
    panel->SetDistance(50);
    EXPECT_EQ(panel->ElementCount(), 2);
    ExpectAt(a, At(90, 50), "first");
    ExpectAt(c, At(270, 50), "second, half a turn on");
    EXPECT_EQ(hidden.AnchoredPosition(), Vector2(7, 7));

    // The entry is picked by the number of placed children, so two use the second one: 90 + 45 =
    // 135 and 270 + 45 = 315 degrees.
    panel->angleOffsets = {0, 45};
    panel->Refresh();
    ExpectAt(a, At(135, 50), "first, turned for two");
    ExpectAt(c, At(315, 50), "second, turned for two");
}

TEST_F(CircleLayoutPanelTest, ItKeepsTheChildrenItFoundAtStartAndLaysThemOutAgainWhenChildrenChange) {
    RectTransform& a = Child("a");
    RectTransform& ignored = Child("ignored");
    ignored.GetGameObject().AddComponent<platform::LayoutElement>()->SetIgnoreLayout(true);
    Step();
    EXPECT_EQ(panel->ChildComponents().size(), 1u);

    panel->SetDistance(10);
    RectTransform& late = Child("late");
    late.SetAnchoredPosition({1, 2});
    // Moved out of place, so finding it at (0, 10) again proves that a new layout has run.
    a.SetAnchoredPosition({0, 0});
    Step();  // the new child makes it lay out again, with the children of the start only
    ExpectAt(a, {0, 10}, "laid out again");
    EXPECT_EQ(late.AnchoredPosition(), Vector2(1, 2));
    EXPECT_EQ(panel->ElementCount(), 1);

    // Without children it places nothing.
    GameObject* empty = GameObject::Create("Empty");
    auto* lonely = empty->AddComponent<CircleLayoutPanel>();
    Step();
    // With no children there is no share of the circle to work out, and the call must still return
    // normally.
    lonely->SetDistance(100);
    EXPECT_EQ(lonely->ElementCount(), 0);
}

}  // namespace
