/*
 * Drives the demo scene and the map viewer through stepped frames with synthetic input, then
 * checks what is drawn, when the demo ends and where the camera stands. Input and Screen are
 * shared static state, so the base fixture resets them before a scene or viewer is made. The
 * viewer tests add a camera on top of that and turn pixels into world units from the 1280 by 720
 * screen set there.
 */
#include <algorithm>
#include <string>

#include "DemoActors.h"
#include "DemoScene.h"
#include "Viewer.h"
#include "platform/GameObject.h"
#include "platform/draw/DrawCollector.h"
#include "platform/input/Input.h"
#include "platform/input/InputMapping.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class DemoSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Screen::SetResolution(1280, 720);
    }
};

TEST_F(DemoSceneTest, TheDemoDrawsTheExampleStageWithItsActorsAndLabel) {
    DemoScene demo;
    demo.Start();
    Step(120);
    const DrawList list = DrawCollector::Collect();
    EXPECT_TRUE(list.camera.found);
    EXPECT_EQ(list.tilemaps.size(), 4u);  // the example stage's four layers
    // Each comparison adds 0 or 1, so sprites of other objects pass through uncounted.
    int monsters = 0, lines = 0;
    for (const WorldDraw& d : list.world) {
        if (const auto* s = std::get_if<SpriteDraw>(&d)) monsters += s->object.starts_with("mo_");
        lines += std::holds_alternative<LineDraw>(d);
    }
    EXPECT_EQ(monsters, DemoActors::kMonsters);
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(std::any_of(list.canvas.begin(), list.canvas.end(),
                            [](const GraphicDraw& g) { return g.kind == GraphicDraw::Kind::Text; }));
    EXPECT_FALSE(demo.Finished());
    EXPECT_NE(demo.Summary().find("hits"), std::string::npos);
}

TEST_F(DemoSceneTest, TheBackKeyOrAClosedWindowEndsIt) {
    DemoScene demo;
    demo.Start();
    Step();
    Input::BeginFrame();
    Input::SetKey(KeyCode::Escape, true);
    Step();
    EXPECT_TRUE(demo.Finished());

    // Never started or stepped: the close request alone has to finish it.
    DemoScene closed;
    closed.RequestClose();
    EXPECT_TRUE(closed.Finished());
}

class ViewerTest : public DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        GameObject* eye = GameObject::Create("eye");
        camera = eye->AddComponent<Camera>();
        viewer = eye->AddComponent<Viewer>();
        // Fitted after the base SetUp, because the size depends on the screen's aspect.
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

    // The orthographic size is half the view's height: 12.375 units over 720 pixels is about
    // 0.0172 a pixel, so 40 pixels move the camera 0.6875.
    const float perPixel = 2.0f * camera->OrthographicSize() / 720.0f;
    Input::BeginFrame();
    Input::SetMousePosition({600, 300});
    Input::SetMouseButton(0, true);
    // This step with the button down gives the drag its starting point; the next one measures from
    // it.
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
    // Two notches scale the size by 0.9 twice, from 6.1875 to about 5.01.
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
    Input::SetMousePosition({0, 300});
    Step();
    // The drag of 1000 pixels is worth about 17.2 units and would put the camera near 27.2; its
    // centre is held at 20.
    EXPECT_FLOAT_EQ(At().x, 20.0f);  // the right edge of the area, however far the drag
}

}  // namespace
