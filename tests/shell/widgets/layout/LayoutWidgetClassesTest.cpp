/*
 * Builds one JSON tree holding the layout widgets and checks that the authored parameters arrive
 * in the components made from it. The class names have to be registered first; the tree is then
 * checked, built, and run for one frame so that start-up work takes place before anything is read.
 * Most expectations repeat an authored value. The others show what the components did with it,
 * such as the ring's placed child, the fitted size of the row and the targets found by name.
 */
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "shell/ShellClasses.h"
#include "shell/widgets/CircleLayoutPanel.h"
#include "shell/widgets/RaycastConfigurator.h"
#include "shell/widgets/RectTransformEvent.h"
#include "shell/widgets/SafeAreaPanel.h"
#include "shell/widgets/TransformFixer.h"
#include "shell/widgets/UIPositioningComponent.h"
#include "support/EngineTest.h"

namespace {

using platform::GameObject;

class LayoutWidgetClassesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The layout refers to components by class name, so the shell's classes must be known
        // before the JSON is checked and built.
        ShellClasses::Register();
    }
    // Looks a component up by the path of its object below the root. The path must exist, as the
    // result of Find is dereferenced unchecked; a component that is absent is for the caller to
    // deal with.
    template <class T> T* On(GameObject& root, const char* path) {
        return root.GetTransform().Find(path)->GetGameObject().GetComponent<T>();
    }
};

TEST_F(LayoutWidgetClassesTest, AuthoredLayoutsMakeTheLayoutClassesWithTheirParameters) {
    const auto node = platform::ObjectLayout::Json::parse(R"({
        "name": "Root", "components": [{"class": "Canvas"}],
        "children": [
            {"name": "Ring", "components": [{"class": "RectTransform"}, {"class": "CircleLayoutPanel", "distance": 80,
              "startAngle": 0, "angleOffsets": [0, 45], "offsetInfos": [{"transform": "A", "offset": [1, 2]}]}],
             "children": [{"name": "A", "components": [{"class": "RectTransform"}]},
                          {"name": "B", "components": [{"class": "RectTransform"},
                                                       {"class": "LayoutElement", "ignoreLayout": true}]}]},
            {"name": "Row", "components": [{"class": "HorizontalLayoutGroup", "padding": [1, 2, 3, 4], "spacing": 6,
              "childAlignment": "MiddleRight", "childForceExpandWidth": false, "childControlHeight": false},
              {"class": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "MinSize"}]},
            {"name": "Grid", "components": [{"class": "GridLayoutGroup", "cellSize": [32, 16], "spacing": [2, 3],
              "startCorner": "LowerRight", "startAxis": "Vertical", "constraint": "FixedColumnCount",
              "constraintCount": 3}]},
            {"name": "Frame", "components": [{"class": "Image", "type": "Sliced", "sprite": "ui/frame",
              "spriteSize": [40, 20], "border": [10, 5, 10, 5], "alphaHitTestMinimumThreshold": 0.5},
              {"class": "RaycastConfigurator"}, {"class": "RectTransformEvent"}, {"class": "SafeAreaPanel"}]},
            {"name": "Dial", "components": [{"class": "Image", "type": "Filled", "fillMethod": "Radial180",
              "fillOrigin": 2, "fillClockwise": false, "fillAmount": 0.25}]},
            {"name": "Pins", "components": [{"class": "TransformFixer", "usePositionX": true, "useLateUpdate": true},
              {"class": "TransformFollower", "target": "Leader", "useScaleY": true, "useLocalScale": true},
              {"class": "UIPositioningComponent", "target": "Leader", "weight": [0.5, 2]}],
             "children": [{"name": "Leader", "components": [{"class": "RectTransform"}]}]}
        ]})");
    platform::ObjectLayout::Check(node, "test");
    GameObject* root = platform::ObjectLayout::Build(node, nullptr);
    ASSERT_NE(root, nullptr);
    // One frame lets the components start: the ring collects and places its children, the fitter
    // sizes the row, and the configurator replaces the authored hit-test threshold of 0.5.
    Step();

    auto* ring = On<CircleLayoutPanel>(*root, "Ring");
    // B has a LayoutElement that ignores the layout, so A is the ring's only element.
    EXPECT_EQ(ring->ChildComponents().size(), 1u);
    EXPECT_EQ(ring->ElementCount(), 1);
    // A start angle of 0 at distance 80 gives (80, 0). For one element the first angle offset, 0,
    // applies, and A's own offset (1, 2) makes it (81, 2).
    EXPECT_EQ(On<platform::RectTransform>(*root, "Ring/A")->AnchoredPosition(), platform::Vector2(81, 2));

    auto* row = On<platform::HorizontalLayoutGroup>(*root, "Row");
    EXPECT_EQ(row->Padding(), (platform::RectOffset{1, 2, 3, 4}));
    EXPECT_EQ(row->Spacing(), 6.0f);
    EXPECT_EQ(row->ChildAlignment(), platform::TextAnchor::MiddleRight);
    EXPECT_FALSE(row->ChildForceExpandWidth());
    EXPECT_FALSE(row->ChildControlHeight());
    // Left out of the JSON, so this shows the default surviving beside the flags that were
    // authored as false.
    EXPECT_TRUE(row->ChildControlWidth());
    auto* fitter = On<platform::ContentSizeFitter>(*root, "Row");
    EXPECT_EQ(fitter->HorizontalFit(), platform::ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_EQ(fitter->VerticalFit(), platform::ContentSizeFitter::FitMode::MinSize);
    // The row has no children, so its size is the padding alone: 1 + 2 = 3 across and 3 + 4 = 7
    // down. The spacing of 6 does not count, having no children to separate.
    EXPECT_EQ(On<platform::RectTransform>(*root, "Row")->GetRect().Size(), platform::Vector2(3, 7));

    auto* grid = On<platform::GridLayoutGroup>(*root, "Grid");
    EXPECT_EQ(grid->CellSize(), platform::Vector2(32, 16));
    EXPECT_EQ(grid->Spacing(), platform::Vector2(2, 3));
    // Corner, axis and constraint are written as names in the JSON and must be turned into the
    // matching enum values.
    EXPECT_EQ(grid->StartCorner(), platform::GridLayoutGroup::Corner::LowerRight);
    EXPECT_EQ(grid->StartAxis(), platform::GridLayoutGroup::Axis::Vertical);
    EXPECT_EQ(grid->GetConstraint(), platform::GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->ConstraintCount(), 3);

    auto* frame = On<platform::Image>(*root, "Frame");
    EXPECT_EQ(frame->GetType(), platform::Image::Type::Sliced);
    // The size and the border come from the layout's own spriteSize and border entries, which the
    // Image passes on to its sprite.
    EXPECT_EQ(frame->GetSprite()->Size(), platform::Vector2(40, 20));
    EXPECT_EQ(frame->GetSprite()->Border(), (platform::Vector4{10, 5, 10, 5}));
    EXPECT_FLOAT_EQ(frame->AlphaHitTestMinimumThreshold(), 0.3f);  // the configurator's, at start
    EXPECT_NE(On<RectTransformEvent>(*root, "Frame"), nullptr);
    // Set by the panel's own start-up work and not by the layout, so it shows that the panel has
    // started.
    EXPECT_TRUE(On<SafeAreaPanel>(*root, "Frame")->isInitialized);

    auto* dial = On<platform::Image>(*root, "Dial");
    EXPECT_EQ(dial->GetFillMethod(), platform::Image::FillMethod::Radial180);
    EXPECT_EQ(dial->FillOrigin(), 2);
    EXPECT_FALSE(dial->FillClockwise());
    EXPECT_FLOAT_EQ(dial->FillAmount(), 0.25f);

    auto* fixer = On<TransformFixer>(*root, "Pins");
    EXPECT_TRUE(fixer->usePositionX && fixer->useLateUpdate);
    // Not mentioned in the JSON, so it must stay off although its neighbour usePositionX is on.
    EXPECT_FALSE(fixer->usePositionY);
    auto* follower = On<TransformFollower>(*root, "Pins");
    // "Leader" is a child of the object that holds the follower, so the name can be resolved only
    // once the children have been built. The target must be that child's own transform.
    EXPECT_EQ(follower->target.Get(),
              &root->GetTransform().Find("Pins/Leader")->GetGameObject().GetTransform());
    EXPECT_TRUE(follower->useScaleY && follower->useLocalScale);
    auto* positioning = On<UIPositioningComponent>(*root, "Pins");
    EXPECT_EQ(positioning->weight, platform::Vector2(0.5f, 2));
    // Still enabled after its first frame, with a target that was given by name as well.
    EXPECT_TRUE(positioning->Enabled());
}

}  // namespace
