/*
 * Tests the row, column and grid layout groups and the content size fitter on a panel under a
 * canvas. Each test sets up a group and its children, calls Step to run a frame in which the
 * layout happens, and compares the children's boxes with sums done by hand. Changing a property
 * alone is not enough: the boxes are read after the next Step. BoxOf turns world corners, where y
 * points up, into offsets from the parent's top-left corner.
 */
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// A child's place in its parent: left and top edges from the parent's top-left corner (y down), size.
struct Box {
    float left, top, width, height;
    bool operator==(const Box&) const = default;
};

// Found by gtest through the argument's type, so a failed comparison prints the four numbers
// instead of raw bytes.
void PrintTo(const Box& b, std::ostream* os) {
    *os << "{" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << "}";
}

class LayoutGroupTest : public testsupport::EngineTest {
protected:
    // The base set-up runs first, before any object is created. The panel is 400 x 100, and tests
    // that need another size change it before their first Step.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1600, 900);
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>();
        panel = &RectTransform::Of(*GameObject::Create("Panel", &canvasObject->GetTransform()));
        panel->SetSizeDelta({400, 100});
    }

    // A child asking for this preferred size.
    RectTransform& Child(const std::string& name, Vector2 preferred, Transform* parent = nullptr) {
        // Without a parent the child goes under the panel, and creation order becomes sibling
        // order, which the groups follow.
        GameObject* object = GameObject::Create(name, parent ? parent : &panel->GetTransform());
        auto* element = object->AddComponent<LayoutElement>();
        element->SetPreferredWidth(preferred.x);
        element->SetPreferredHeight(preferred.y);
        return RectTransform::Of(*object);
    }

    // The parent must have a RectTransform, as its corners are the reference. Corner 0 is bottom
    // left, 1 top left and 2 top right. Top is the outer y less the inner one because world y
    // grows upwards.
    static Box BoxOf(RectTransform& child) {
        auto* parent = child.GetTransform().Parent()->GetGameObject().GetComponent<RectTransform>();
        const auto outer = parent->GetWorldCorners();
        const auto inner = child.GetWorldCorners();
        return {inner[1].x - outer[1].x, outer[1].y - inner[1].y, inner[2].x - inner[1].x,
                inner[1].y - inner[0].y};
    }

    RectTransform* panel = nullptr;
};

TEST_F(LayoutGroupTest, ARowPlacesItsChildrenWithPaddingSpacingAndAlignmentInTheFramesPass) {
    auto* row = panel->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    // Left 10, right 20, top 5, bottom 15, which leaves 370 across and 80 down.
    row->SetPadding({10, 20, 5, 15});
    row->SetSpacing(10);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    RectTransform& a = Child("a", {50, 30});
    RectTransform& b = Child("b", {100, 200});  // taller than the room: gets the room
    RectTransform& c = Child("c", {30, 10});
    Step();
    EXPECT_EQ(BoxOf(a), (Box{10, 5, 50, 30}));
    // Starts at 10 + 50 + 10 = 70, and its wish for 200 in height is cut to the 80 available.
    EXPECT_EQ(BoxOf(b), (Box{70, 5, 100, 80}));
    EXPECT_EQ(BoxOf(c), (Box{180, 5, 30, 10}));
    EXPECT_FLOAT_EQ(row->TotalPreferred(0), 10 + 50 + 10 + 100 + 10 + 30 + 20);

    // Centred: the row's 200 units sit in the middle of the 370 left by the padding, each child in the
    // middle of the row's height.
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    Step();
    // The spare 170 is halved, so the row starts at 10 + 85 = 95; down, 5 + (80 - 30) / 2 = 30.
    EXPECT_EQ(BoxOf(a), (Box{95, 30, 50, 30}));
    EXPECT_EQ(BoxOf(c), (Box{265, 40, 30, 10}));

    // Expanding widths share the room left over evenly.
    row->SetChildForceExpandWidth(true);
    Step();
    // The width less padding 30, two gaps of 10 and preferred widths 50 + 100 + 30 leaves 170, so
    // each child gains about 56.67.
    const float share = (400.0f - 30 - 20 - 180) / 3.0f;
    EXPECT_NEAR(BoxOf(a).width, 50 + share, 1e-3f);
    EXPECT_NEAR(BoxOf(c).left, 10 + 50 + share + 10 + 100 + share + 10, 1e-3f);
}

TEST_F(LayoutGroupTest, InactiveAndIgnoredChildrenAreLeftOutAndUncontrolledSizesKept) {
    auto* row = panel->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandHeight(false);
    RectTransform& a = Child("a", {50, 30});
    // With size control off the group must use this 40 x 20 and not the preferred 50 x 30; it
    // still decides the position.
    a.SetSizeDelta({40, 20});
    RectTransform& hidden = Child("hidden", {50, 30});
    hidden.GetGameObject().SetActive(false);
    RectTransform& ignored = Child("ignored", {50, 30});
    ignored.GetGameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    ignored.SetAnchoredPosition({123, 45});
    RectTransform& b = Child("b", {50, 30});
    b.SetSizeDelta({60, 10});
    Step();
    // The group's own list holds the children it lays out, in sibling order, without the inactive
    // and the ignored one.
    EXPECT_EQ(row->RectChildren(), (std::vector<RectTransform*>{&a, &b}));
    EXPECT_EQ(BoxOf(a), (Box{0, 0, 40, 20}));
    EXPECT_EQ(BoxOf(b), (Box{40, 0, 60, 10}));
    EXPECT_EQ(ignored.AnchoredPosition(), Vector2(123, 45));

    hidden.GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(row->RectChildren().size(), 3u);
    // The shown child was created between a and b, so it pushes b from 40 to 140.
    EXPECT_FLOAT_EQ(BoxOf(b).left, 40 + 100);  // the shown child keeps its own 100 units
}

TEST_F(LayoutGroupTest, AColumnStacksDownwardsAndFillsItsWidth) {
    auto* column = panel->GetGameObject().AddComponent<VerticalLayoutGroup>();
    panel->SetSizeDelta({200, 300});
    // Left 5, right 5, top 10, bottom 0: children get 200 - 10 = 190 across, and the second starts
    // at 10 + 30 + 4 = 44.
    column->SetPadding({5, 5, 10, 0});
    column->SetSpacing(4);
    column->SetChildForceExpandHeight(false);
    RectTransform& a = Child("a", {50, 30});
    RectTransform& b = Child("b", {80, 60});
    Step();
    EXPECT_EQ(BoxOf(a), (Box{5, 10, 190, 30}));
    EXPECT_EQ(BoxOf(b), (Box{5, 44, 190, 60}));
    EXPECT_FLOAT_EQ(column->TotalPreferred(1), 10 + 30 + 4 + 60);
    // Across the stacking axis the widest child counts, 80, not the sum of the widths.
    EXPECT_FLOAT_EQ(column->TotalPreferred(0), 10 + 80);
}

TEST_F(LayoutGroupTest, GridCellsFollowTheStartCornerAxisAndConstraint) {
    struct Case {
        const char* name;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        GridLayoutGroup::Constraint constraint;
        std::vector<std::pair<int, int>> cells;  // column, row of each of five children
    };
    using G = GridLayoutGroup;
    // Three cells take 3 * 50 + 2 * 10 = 170 of the 190, and a fourth would need 230. Starting
    // from the right reverses the order within the block but does not move the block: column 2
    // still begins at 130. With two fixed rows five children need three columns, and from below
    // the first one sits in row 1.
    const std::vector<Case> cases{
        // 200 wide less 10 of padding holds three 50-unit cells with 10 between.
        {"flexible rows",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        {"from the upper right",
         G::Corner::UpperRight,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}}},
        {"two columns",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {"two rows, column by column from below",
         G::Corner::LowerLeft,
         G::Axis::Vertical,
         G::Constraint::FixedRowCount,
         {{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}}},
    };
    auto* grid = panel->GetGameObject().AddComponent<GridLayoutGroup>();
    panel->SetSizeDelta({200, 300});
    grid->SetPadding({10, 0, 20, 0});
    grid->SetCellSize({50, 40});
    grid->SetSpacing({10, 5});
    // Applies to the two fixed constraints; the flexible cases still get three columns.
    grid->SetConstraintCount(2);
    std::vector<RectTransform*> children;
    // The tiny preferred size shows that the cell size decides, not the child's wish.
    for (int i = 0; i < 5; ++i) children.push_back(&Child("c" + std::to_string(i), {1, 1}));
    for (const Case& c : cases) {
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        Step();
        for (size_t i = 0; i < children.size(); ++i) {
            const auto [column, row] = c.cells[i];
            // Steps are cell plus spacing, 50 + 10 across and 40 + 5 down, starting after the
            // padding of 10 and 20.
            EXPECT_EQ(BoxOf(*children[i]),
                      (Box{10.0f + 60.0f * float(column), 20.0f + 45.0f * float(row), 50, 40}))
                << c.name << ", child " << i;
        }
    }
    // The last case's two-row constraint is still set. Two steps of 45 count one gap too many,
    // hence the 5 taken off: 20 + 40 + 5 + 40 = 105.
    EXPECT_FLOAT_EQ(grid->TotalPreferred(1), 20 + 2 * 45 - 5);  // the two fixed rows
}

TEST_F(LayoutGroupTest, AFitterSizesToTheContentAndATextsHeightFollowsTheWidthItWasGiven) {
    auto* column = panel->GetGameObject().AddComponent<VerticalLayoutGroup>();
    column->SetPadding({10, 10, 10, 10});
    column->SetChildForceExpandHeight(false);
    auto* fitter = panel->GetGameObject().AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // Headless, a character is half the size wide and a line the size high: "aaaa bbbb" (90) fits the
    // 100 units left by the padding at size 20, "cccc" goes on a second line.
    panel->SetSizeDelta({120, 10});
    auto* text = GameObject::Create("Label", &panel->GetTransform())->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("aaaa bbbb cccc");
    auto* icon = GameObject::Create("Icon", &panel->GetTransform())->AddComponent<Image>();
    icon->SetSprite(MakeSprite("icon", 64, 32));
    Step();
    // Widths have to be settled before heights: only once the text has its 100 units is it known
    // to need two lines of 20.
    EXPECT_EQ(BoxOf(text->GetRectTransform()), (Box{10, 10, 100, 40}));
    EXPECT_EQ(BoxOf(icon->GetRectTransform()), (Box{10, 50, 100, 32}));
    // The panel began 10 high, so 92 comes from the content.
    EXPECT_FLOAT_EQ(panel->GetRect().height, 10 + 40 + 32 + 10);

    // Fitting the width too: the text's widest line unwrapped.
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Step();
    // Unwrapped, the text's 14 characters at 10 each need 140, more than the icon's 64. The text
    // then fits one line, and the height drops from 92 to 72.
    EXPECT_FLOAT_EQ(panel->GetRect().width, 10 + 140 + 10);
    EXPECT_FLOAT_EQ(panel->GetRect().height, 10 + 20 + 32 + 10);

    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    Step();
    // What remains is the left and right padding, 10 + 10.
    EXPECT_FLOAT_EQ(panel->GetRect().width, 20);  // nothing in it has a minimum
}

}  // namespace
