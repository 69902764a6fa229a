/*
 * Drives a camera viewer through simulated mouse, wheel and key input and checks where the camera
 * ends up. Each test sets the input for a frame, steps the engine once so the viewer reads it,
 * then compares the camera's position or size.
 */
#include <gtest/gtest.h>

#include "Viewer.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputMapping.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class ViewerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Input state is static and both tests end with a key or button held, so it is cleared
        // before each one.
        Input::Reset();
        Screen::SetResolution(1280, 720);
        GameObject* eye = GameObject::Create("eye");
        camera = eye->AddComponent<Camera>();
        viewer = eye->AddComponent<Viewer>();
        viewer->Fit({0, 0, 20, 6});
    }
    Vector3 At() const { return camera->GetTransform().Position(); }
    Camera* camera = nullptr;
    Viewer* viewer = nullptr;
};
TEST_F(ViewerTest, FitsTheAreaThenPansZoomsAndScrolls) {
    // 20 units wide on a 16:9 screen: half the width over the aspect, plus the margin.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10.0f * 720.0f / 1280.0f * 1.1f);
    EXPECT_EQ(At(), Vector3(10, 3, 0));

    // Orthographic size is half the view's height: 2 * 6.1875 / 720 = 0.0171875 units a pixel, so
    // 40 pixels move 0.6875.
    const float perPixel = 2.0f * camera->OrthographicSize() / 720.0f;
    Input::BeginFrame();
    Input::SetMousePosition({600, 300});
    Input::SetMouseButton(0, true);
    Step();
    Input::BeginFrame();
    Input::SetMousePosition({560, 300});  // 40 pixels left: the map follows, the camera goes right
    Step();
    EXPECT_NEAR(At().x, 10.0f + 40.0f * perPixel, 1e-4f);
    Input::BeginFrame();
    Input::SetMouseButton(0, false);

    const float size = camera->OrthographicSize();
    Input::AddScroll({0, 2});
    Step();
    // Two wheel steps shrink the view by 0.9 each, 0.9 * 0.9 = 0.81.
    EXPECT_NEAR(camera->OrthographicSize(), size * 0.81f, 1e-4f);

    ASSERT_TRUE(InputMapping::LoadText(R"({"actions": [{"id": 105, "name": "Up", "keys": ["W"]}]})"));
    const float y = At().y;
    Input::BeginFrame();
    Input::SetKey(KeyCode::W, true);
    Step();
    EXPECT_GT(At().y, y);
}

TEST_F(ViewerTest, TheViewStaysOverTheArea) {
    Input::BeginFrame();
    Input::SetMousePosition({1000, 300});
    Input::SetMouseButton(0, true);
    Step();
    Input::BeginFrame();
    // Unclamped, 1000 pixels would carry x from 10 to about 27.2.
    Input::SetMousePosition({0, 300});
    Step();
    EXPECT_FLOAT_EQ(At().x, 20.0f);  // the right edge of the area, however far the drag
}

}  // namespace
