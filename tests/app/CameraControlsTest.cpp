/*
 * Feeds simulated mouse, wheel and key input to a battle camera and checks how its view moves and
 * zooms. The fixture builds the camera and its controls afresh, then one test runs the gestures in
 * sequence on that same camera. Each simulated frame goes in the same order: BeginFrame, the input
 * changes, then Step. Position and zoom carry over between gestures, so the scroll checks compare
 * with a position read just before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CameraControls.h"
#include "battle/stage/GameCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputMapping.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// The window's input reaches the battle camera through its operations (no manager: no limits).
class CameraControlsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Screen::SetResolution(1280, 720);
        GameObject* root = GameObject::Create("GameCamera");
        // Kept inactive until ReadParameters has filled the camera in, so it does not start up
        // without its view, size and zoom range.
        root->SetActive(false);
        GameObject::Create("Camera", &root->GetTransform());
        camera = root->AddComponent<GameCamera>();
        std::string error;
        ASSERT_TRUE(camera->ReadParameters({{"camera", "Camera"}, {"size", 9}, {"zoomRange", {{"min", -3}, {"max", 3}}}},
                                           &error))
            << error;
        root->SetActive(true);
        camera->RefreshSize();
        root->AddComponent<CameraControls>();
    }
    Vector3 At() const { return camera->GetTransform().Position(); }
    GameCamera* camera = nullptr;
};

TEST_F(CameraControlsTest, DragMovesTheViewWheelZoomsAndTheScrollKeysScroll) {
    // The orthographic size is half the view's height, so 18 units span 720 pixels: 0.025 a pixel,
    // and the 40-pixel drag moves the view 1 unit.
    const float perPixel = 2.0f * 9.0f / 720.0f;
    Input::BeginFrame();
    Input::SetMousePosition({600, 300});
    Input::SetMouseButton(0, true);
    Step();
    Input::BeginFrame();
    Input::SetMousePosition({560, 300});  // 40 pixels left: the map follows, the view goes right
    Step();
    EXPECT_TRUE(camera->IsMoving);
    EXPECT_NEAR(At().x, 40.0f * perPixel, 1e-4f);
    Input::BeginFrame();
    Input::SetMouseButton(0, false);
    Step();
    EXPECT_FALSE(camera->IsMoving);

    Input::BeginFrame();
    Input::AddScroll({0, 2});
    Step();
    // Zoom is subtracted from the base size: 9 - 2 = 7, with 2 inside the -3 to 3 range.
    EXPECT_FLOAT_EQ(camera->ZoomValue(), 2.0f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.0f);

    ASSERT_TRUE(InputMapping::LoadText(R"({"actions": [{"id": 105, "name": "Up", "keys": ["W"]}]})"));
    camera->gameScrollSpeed = 1.0f;
    const float y = At().y;
    Input::BeginFrame();
    Input::SetKey(KeyCode::W, true);
    Step();
    EXPECT_NEAR(At().y, y + 3.0f / 60.0f, 1e-5f);  // scroll speed 3 a second of real time

    // Two keys at once scroll along the diagonal at the same speed.
    ASSERT_TRUE(InputMapping::LoadText(
        R"({"actions": [{"id": 105, "name": "Up", "keys": ["W"]}, {"id": 108, "name": "Right", "keys": ["D"]}]})"));
    const Vector3 from = At();
    Input::BeginFrame();
    Input::SetKey(KeyCode::W, true);
    Input::SetKey(KeyCode::D, true);
    Step();
    // One frame covers 0.05 units, so each axis gets 0.05 / 1.414, about 0.035.
    const float step = 3.0f / 60.0f / std::sqrt(2.0f);
    EXPECT_NEAR(At().x, from.x + step, 1e-5f);
    EXPECT_NEAR(At().y, from.y + step, 1e-5f);
}

}  // namespace
