/*
 * Drives the components that hold, copy or react to an object's position, rotation, scale or size.
 * The usual pattern is two frames: one Step lets a component record where things stand, the test
 * then moves the parent or target, and the next Step shows the correction. Until a test moves it
 * the parent sits at the origin, so the child's local (1, 2, 3) is its world position as well.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/widgets/RaycastConfigurator.h"
#include "shell/widgets/RectTransformEvent.h"
#include "shell/widgets/TransformFixer.h"
#include "shell/widgets/UIPositioningComponent.h"
#include "support/EngineTest.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

class TransformFixerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = GameObject::Create("Parent");
        child = GameObject::Create("Child", &parent->GetTransform());
        child->GetTransform().SetLocalPosition({1, 2, 3});
    }
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
};

TEST_F(TransformFixerTest, AFixerHoldsTheChosenWorldAxesWhileItsParentMoves) {
    auto* fixer = child->AddComponent<TransformFixer>();
    fixer->usePositionY = true;
    fixer->useRotationZ = true;
    Step();
    // Left alone, the child would be carried to y = 10 + 1 x sin 30 + 2 x cos 30, about 12.23; its
    // free x does go along, to about 9.87.
    parent->GetTransform().SetPosition({10, 10, 0});
    parent->GetTransform().SetRotationZ(30);
    Step();
    const Vector3 at = child->GetTransform().Position();
    EXPECT_NEAR(at.y, 2.0f, 1e-4f);  // held
    EXPECT_NE(at.x, 1.0f);           // free to go with the parent
    EXPECT_NEAR(child->GetTransform().RotationZ(), 0.0f, 1e-4f);
}

TEST_F(TransformFixerTest, AFixerHoldsTheWorldScaleSteadilyAndItsLocalScaleWhenAskedTo) {
    auto* fixer = child->AddComponent<TransformFixer>();
    fixer->useScaleX = true;
    Step();
    // The child's local x has to become 1 / 2 = 0.5 for its world x to stay 1; y is not chosen and
    // keeps its local 1.
    parent->GetTransform().SetLocalScale({2, 2, 1});
    // Held frame after frame, not undone every other frame.
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_FLOAT_EQ(child->GetTransform().LossyScale().x, 1.0f) << "frame " << frame;
        EXPECT_FLOAT_EQ(child->GetTransform().LocalScale().y, 1.0f) << "frame " << frame;
    }
    // A parent flattened to nothing on an axis cannot be made up for: no infinity, the scale stays.
    parent->GetTransform().SetLocalScale({0, 2, 1});
    Step();
    // Left from the frames before, when the parent's x scale was 2.
    EXPECT_FLOAT_EQ(child->GetTransform().LocalScale().x, 0.5f);

    // With useLocalScale the chosen axes of the stored local scale come back, the others stay free.
    auto* local = GameObject::Create("Local", &parent->GetTransform())->AddComponent<TransformFixer>();
    local->useScaleY = true;
    local->useLocalScale = true;
    Step();
    // Y returns to the 1 recorded in the Step before, although the parent's own y scale is 2: the
    // world scale plays no part here.
    local->GetTransform().SetLocalScale({3, 3, 3});
    Step();
    EXPECT_EQ(local->GetTransform().LocalScale(), Vector3(3, 1, 3));
}

TEST_F(TransformFixerTest, AFollowerCopiesTheChosenAxesOfItsTargetAndOnlyTheYScale) {
    GameObject* target = GameObject::Create("Target");
    target->GetTransform().SetPosition({5, 6, 7});
    target->GetTransform().SetRotationZ(45);
    target->GetTransform().SetLocalScale({2, 3, 4});
    auto* follower = child->AddComponent<TransformFollower>();
    follower->usePositionX = true;
    follower->useRotationZ = true;
    follower->useScaleY = true;
    follower->useLocalScale = true;
    follower->useLateUpdate = true;
    Step();  // no target yet: nothing moves
    EXPECT_EQ(child->GetTransform().Position(), Vector3(1, 2, 3));

    // Of the target's position (5, 6, 7) the x is taken while the child's y stays 2, and of its
    // scale (2, 3, 4) just the 3 arrives.
    follower->target = &target->GetTransform();
    Step();
    EXPECT_FLOAT_EQ(child->GetTransform().Position().x, 5.0f);
    EXPECT_FLOAT_EQ(child->GetTransform().Position().y, 2.0f);
    EXPECT_NEAR(child->GetTransform().RotationZ(), 45.0f, 1e-4f);
    EXPECT_EQ(child->GetTransform().LocalScale(), Vector3(1, 3, 1));

    // Without useLocalScale no scale follows.
    follower->useLocalScale = false;
    target->GetTransform().SetLocalScale({5, 5, 5});
    Step();
    EXPECT_EQ(child->GetTransform().LocalScale(), Vector3(1, 3, 1));
}

TEST_F(TransformFixerTest, AnInterfaceElementIsPinnedThroughItsRectangle) {
    RectTransform& rect = RectTransform::Of(*child);
    rect.SetAnchoredPosition({40, 0});
    auto* fixer = child->AddComponent<TransformFixer>();
    fixer->usePositionX = true;
    Step();
    // The parent would carry the element from 40 to 140; holding it at 40 takes an anchored x of
    // 40 - 100 = -60.
    parent->GetTransform().SetPosition({100, 0, 0});
    Step();
    // The sync places the transform from the rectangle, so a correction made to the transform
    // alone would be lost here.
    rect.SyncTransforms();  // the rectangle, the layout's truth, was moved too
    EXPECT_NEAR(child->GetTransform().Position().x, 40.0f, 1e-4f);
    EXPECT_NEAR(rect.AnchoredPosition().x, -60.0f, 1e-4f);
}

TEST_F(TransformFixerTest, APositioningFollowerMovesByTheTargetsWeightedMovement) {
    RectTransform& target = RectTransform::Of(*GameObject::Create("Target"));
    target.SetAnchoredPosition({10, 10});
    RectTransform& element = RectTransform::Of(*child);
    element.SetAnchoredPosition({1, 1});
    auto* positioning = child->AddComponent<UIPositioningComponent>();
    positioning->target = &target;
    positioning->weight = {0.5f, -1.0f};
    Step();
    // The Step before fixed (10, 10) as the starting point, so the target's movement is (20, 10).
    // Weighted it is (10, -10), which is added to the element's own (1, 1).
    target.SetAnchoredPosition({30, 20});
    Step();
    EXPECT_EQ(element.AnchoredPosition(), Vector2(11, -9));

    // With no target set, the component switches itself off at its first frame.
    auto* lonely = GameObject::Create("Lonely")->AddComponent<UIPositioningComponent>();
    Step();
    EXPECT_FALSE(lonely->Enabled());
}

TEST_F(TransformFixerTest, TheRaycastConfiguratorAsksForOpaqueHits) {
    auto* image = child->AddComponent<platform::Image>();
    child->AddComponent<RaycastConfigurator>();
    // An object without an image has nothing to configure; the Step only has to get past it.
    GameObject::Create("No image")->AddComponent<RaycastConfigurator>();
    Step();
    EXPECT_FLOAT_EQ(image->AlphaHitTestMinimumThreshold(), 0.3f);
}

TEST_F(TransformFixerTest, TheSizeEventTellsOfEachSettledChangeOnce) {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<platform::Canvas>();
    RectTransform& outer = RectTransform::Of(*GameObject::Create("Outer", &canvasObject->GetTransform()));
    RectTransform& inner = RectTransform::Of(*GameObject::Create("Inner", &outer.GetTransform()));
    inner.SetAnchorMin({0, 0});
    inner.SetAnchorMax({1, 1});
    auto* watcher = inner.GetGameObject().AddComponent<RectTransformEvent>();
    int changes = 0;
    // Subscribed before the first frame, so the two Steps below also show that the initial layout
    // is not reported as a change.
    const auto subscription = watcher->onRectTransformDimensionsChange.Subscribe([&changes] { ++changes; });
    Step(2);
    EXPECT_EQ(changes, 0);
    outer.SetSizeDelta({300, 100});  // the parent's size reaches the stretched child
    Step();
    EXPECT_EQ(changes, 1);
    outer.SetAnchoredPosition({50, 0});  // moved, not resized
    outer.SetSizeDelta({310, 100});
    // The sizes are compared from frame to frame, 300 against 300, so the passing 310 goes
    // unreported.
    outer.SetSizeDelta({300, 100});  // back within the frame
    Step();
    EXPECT_EQ(changes, 1);
}

}  // namespace
