/*
 * Checks the geometry of the UI: canvas scaling, anchored rectangles, conversion between screen,
 * world and local points, and scrolling. The fixture sets a 1600 x 900 screen and a root canvas
 * with a rectangle, and the cases hang children under it. Results are read straight after the
 * setters, with no frame stepped in between, so they must not depend on a later update. Without a
 * scaler one canvas unit is one pixel, which keeps the expected numbers easy to follow.
 */
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class UiTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1600, 900);
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        // The scaler case reads this component through a pointer it does not check, so the canvas
        // must have it from the start.
        RectTransform::Of(*canvasObject);
    }
    RectTransform& Child(const char* name, Transform& parent) {
        return RectTransform::Of(*GameObject::Create(name, &parent));
    }
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

// The width ratio is 1600/800 = 2 and the height ratio 900/600 = 1.5. Halfway on a log scale is
// their geometric mean, the root of 2 * 1.5, about 1.732; a plain average would give 1.75.
TEST_F(UiTest, ScalerMatchesWidthHeightOrABlendOnALogScale) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({800, 600});
    scaler->SetMatchWidthOrHeight(0.0f);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    scaler->SetMatchWidthOrHeight(1.0f);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
    scaler->SetMatchWidthOrHeight(0.5f);
    EXPECT_NEAR(canvas->ScaleFactor(), std::sqrt(3.0f), 1e-5f);
    EXPECT_EQ(canvasObject->GetComponent<RectTransform>()->GetRect().Size(),
              Vector2(1600 / std::sqrt(3.0f), 900 / std::sqrt(3.0f)));
}

// The panel covers 50 to 1550 by 50 to 850 on screen. The button hangs from its bottom right
// corner (1550, 50), so its pivot lands at (1540, 70) and it reaches 200 left and 80 up.
TEST_F(UiTest, AnchorsPivotAndSizeDeltaPlaceTheRectAndScreenPointsMapIntoIt) {
    RectTransform& panel = Child("panel", canvasObject->GetTransform());
    panel.SetAnchorMin({0, 0});
    panel.SetAnchorMax({1, 1});
    panel.SetSizeDelta({-100, -100}); // 50 inset on every side
    RectTransform& button = Child("button", panel.GetTransform());
    button.SetAnchorMin({1, 0});
    button.SetAnchorMax({1, 0});
    button.SetPivot({1, 0});
    button.SetSizeDelta({200, 80});
    button.SetAnchoredPosition({-10, 20});

    // The rectangle is relative to the panel's own pivot, its centre, hence the negative origin.
    EXPECT_EQ(panel.GetRect(), Rect(-750, -400, 1500, 800));
    const auto corners = button.GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(1340, 70, 0));  // bottom left
    EXPECT_EQ(corners[2], Vector3(1540, 150, 0)); // top right
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(button, {1340, 70}, nullptr));
    // The left and bottom edges belong to the rectangle, the right edge does not.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, {1540, 100}, nullptr));
    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(button, {1440, 110}, nullptr, local));
    // Measured from the pivot: 1440 - 1540 and 110 - 70.
    EXPECT_EQ(local, Vector2(-100, 40));
}

TEST_F(UiTest, ScreenChangesRaiseTheEventOnceAndCameraMapsWorldToPixels) {
    int raised = 0;
    auto sub = Screen::Changed().Subscribe([&raised] { ++raised; });
    // Setting the values already in force raises nothing.
    Screen::SetResolution(1600, 900);
    Screen::SetSafeArea({0, 0, 1600, 900});
    EXPECT_EQ(raised, 0);
    Screen::SetSafeArea({40, 0, 1520, 900});
    Screen::SetResolution(800, 400);
    EXPECT_EQ(raised, 2);
    // A new resolution resets the safe area to the full screen, still within a single event.
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 800, 400));

    auto* camera = GameObject::Create("cam")->AddComponent<Camera>();
    camera->GetGameObject().SetTag("MainCamera");
    camera->GetTransform().SetPosition({10, 0, -10});
    EXPECT_EQ(Camera::Main(), camera);
    // The view shows 5 units above and below its centre, so 400 pixels of height make 40 pixels a
    // unit.
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(camera, {10, 5, 0}), Vector2(400, 400));
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(camera, {0, 0, 0}), Vector2(0, 200));
    EXPECT_EQ(camera->ScreenToWorldPoint({800, 0, 0}).XY(), Vector2(20, -5));
}

TEST_F(UiTest, ScrollRectNormalisedPositionsMoveTheContent) {
    RectTransform& view = Child("view", canvasObject->GetTransform());
    view.SetSizeDelta({100, 200});
    auto* scroll = view.GetGameObject().AddComponent<ScrollRect>();
    RectTransform& content = Child("content", view.GetTransform());
    // Anchors and pivot sit on the top edge, so an anchored y of 0 aligns the two tops.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 600});
    scroll->SetContent(&content);

    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f); // top of the content in view
    scroll->SetVerticalNormalizedPosition(0.0f);
    // The content is 600 high in a view of 200, which leaves 400 to scroll; position 0 moves it up
    // by all of that.
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 400.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
    scroll->SetVelocity({0, 5});
    scroll->StopMovement();
    EXPECT_EQ(scroll->Velocity(), Vector2());
}

} // namespace
