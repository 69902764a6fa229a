/*
 * Checks what the camera shows and where it may go: its size, zoom, limits, home position, ready
 * state and the reading of its authored values. The size comes first, because the half size
 * derived from it decides how far the centre may move inside the manager's limit rectangles. Tests
 * set the screen, the stage and the limits before they build or refresh the camera, then compare
 * the transform with figures worked out by hand. Tests of dragging, scrolling and adjusting share
 * a derived fixture with fixed limits; the others set up what they need themselves.
 */
#include "battle/stage/GameCameraFixture.h"

#include <cfloat>

#include "battle/manager/GameScene.h"
#include "battle/stage/StageContent.h"
#include "platform/device/Log.h"
#include "platform/render/CameraFilters.h"

namespace {

using cameratest::GameCameraTest;
using platform::Vector2;

// Screens narrower than 16:9 get a larger size so that the same width stays visible: 9 x (16/9) /
// (4/3) = 12. Zoom is subtracted, so 2 gives 7 and -1000 gives 1009. With the small stage, 16:9 is
// capped by the width at 6 x 0.5625 x 0.5 = 1.6875, while on 4:3 the width would allow 2.25 and
// the height caps it at 2.
TEST_F(GameCameraTest, TheSizeFollowsTheScreenTheZoomAndTheStage) {
    struct Case {
        const char* name;
        int width, height;
        float zoom;
        bool withStage;
        float size;
    };
    // The small stage is 8 x 6 units: min((8 - 2) x h / w x 0.5, (6 - 2) x 0.5).
    const Case cases[] = {
        {"16:9 keeps the authored size", 1920, 1080, 0.0f, false, 9.0f},
        {"wider than 16:9 keeps it too", 2560, 1080, 0.0f, false, 9.0f},
        {"4:3 shows the width of 16:9", 1024, 768, 0.0f, false, 12.0f},
        {"zooming in shrinks the view", 1920, 1080, 2.0f, false, 7.0f},
        {"no stage yet: nothing caps the size", 1920, 1080, -1000.0f, false, 1009.0f},
        {"a stage smaller than the view caps it", 1920, 1080, 0.0f, true, 6.0f * 1080.0f / 1920.0f * 0.5f},
        {"also when the zoom would give more", 1920, 1080, -50.0f, true, 6.0f * 1080.0f / 1920.0f * 0.5f},
        {"on 4:3 the height caps it", 1024, 768, 0.0f, true, 2.0f},
    };
    GameStage* stage = stagetest::BuildStage(stagetest::SMALL_LAYOUT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen and the stage are in place before the camera is built, so its size is worked
        // out from them.
        platform::Screen::SetResolution(c.width, c.height);
        manager->Stage = c.withStage ? stage : nullptr;
        GameCamera* camera = MakeCamera();
        camera->SetZoom(c.zoom);
        if (!c.withStage) {
            // Without a stage the maximum is the largest float, which is why the size of 1009
            // passes uncapped.
            EXPECT_EQ(camera->orthographicSizeMax, FLT_MAX);
        }
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.size);
        // Every camera of the rig follows, and the half size is the view's.
        EXPECT_FLOAT_EQ(camera->UiCamera()->OrthographicSize(), c.size);
        // The half width is the size times the aspect ratio: at size 9 on 1920 x 1080 it is 16.
        EXPECT_FLOAT_EQ(camera->Extends.x, c.size * float(c.width) / float(c.height));
        EXPECT_FLOAT_EQ(camera->Extends.y, c.size);
    }
}

TEST_F(GameCameraTest, ZoomIsClampedAndWaitsForTheSizeReturnButSetZoomIsNot) {
    GameCamera* camera = MakeCamera({{"zoomRange", {{"min", -3}, {"max", 3}}}});
    // Zoom stops at the range's end of 3, which leaves a size of 9 - 3 = 6. SetZoom goes past the
    // range, so code that calls it has to choose a sensible value itself.
    camera->Zoom(10.0f);
    EXPECT_FLOAT_EQ(camera->ZoomValue(), 3.0f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6.0f);
    camera->SetZoom(-100.0f);
    EXPECT_FLOAT_EQ(camera->ZoomValue(), -100.0f);
    // Back to no zoom, so that the sizes below start from 9 again.
    camera->SetZoom(0.0f);

    // A close-up to size 4 and back: while the size returns, Zoom changes nothing.
    camera->SetEnabled(true);
    platform::GameObject* target = platform::GameObject::Create("target");
    camera->StartSkillAnimation(&target->GetTransform(), 0.5f, 4.0f);
    // 40 frames outlast the half-second blend, so the size has arrived at 4 before the close-up
    // ends.
    Step(40);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4.0f);
    camera->EndSkillAnimation();
    // The offset is the gap between the normal size and the live one, 9 - 4 = 5. It keeps the view
    // from jumping when the close-up ends, and zooming is possible again once it has run down to
    // 0.
    EXPECT_FLOAT_EQ(camera->orthographicSizeOffset, 5.0f);
    camera->Zoom(1.0f);
    EXPECT_FLOAT_EQ(camera->ZoomValue(), 0.0f);
    Step(120);
    EXPECT_EQ(camera->orthographicSizeOffset, 0.0f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9.0f);
    camera->Zoom(1.0f);
    EXPECT_FLOAT_EQ(camera->ZoomValue(), 1.0f);
}

// A camera on a plain 16:9 screen between two limit rectangles: the inner one where the view may
// rest and the outer one it cannot be dragged past.
class GameCameraLimitsTest : public GameCameraTest {
protected:
    void SetUp() override {
        GameCameraTest::SetUp();
        // On 16:9 with size 9 the half size is (16, 9): the centre rests in x 16..24, y 9..21 and stops at
        // x 11..29, y 4..26.
        manager->CameraInnerLimitRange = {0, 0, 40, 30};
        // The values are x, y, width and height. The outer rectangle runs from -5 to 45 across,
        // and taking the half width of 16 off both ends gives the 11 to 29 named above.
        manager->CameraOuterLimitRange = {-5, -5, 50, 40};
        camera = MakeCamera({{"screenAdjust", {{"x", 3}, {"y", 3}}}});
        // The limits depend on the half size, and no ready routine runs in these tests, so the
        // size is refreshed by hand.
        camera->RefreshSize();
    }
    GameCamera* camera = nullptr;
};

TEST_F(GameCameraLimitsTest, ADragPastTheInnerEdgeIsDampedOnBothAxesAndStopsAtTheOuterOne) {
    struct Case {
        const char* name;
        Vector2 from, delta, to;
    };
    // Being past the edge on one axis slows the other axis too, and a movement back inwards is
    // slowed as well. Past both edges the factors give 0.25 x 0.25 = 0.0625, so 14 becomes
    // 13.9375. The outer stop comes after the damping: -100 is cut to -25, which would still lead
    // to -11, and the view halts at 11.
    const Case cases[] = {
        {"inside: the full distance", {20, 15}, {1, -1}, {21, 14}},
        {"2 units past on x: a quarter on both axes", {14, 15}, {-1, 1}, {13.75f, 15.25f}},
        {"2 units past on y: the same", {20, 23}, {1, 1}, {20.25f, 23.25f}},
        {"past on both: the factors multiply", {14, 7}, {-1, -1}, {13.9375f, 6.9375f}},
        {"never beyond the outer rectangle", {14, 15}, {-100, 0}, {11, 15}},
        {"nor above it", {20, 15}, {0, 100}, {20, 26}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->GetTransform().SetPosition({c.from.x, c.from.y, 0});
        // A leftover drift is planted so that each move can be seen to clear it.
        camera->upperPivot->SetLocalPosition({0.3f, 0.2f, 0});
        camera->Move(c.delta);
        EXPECT_FLOAT_EQ(At(*camera).x, c.to.x);
        EXPECT_FLOAT_EQ(At(*camera).y, c.to.y);
        EXPECT_EQ(camera->upperPivot->LocalPosition(), platform::Vector3());
    }
}

TEST_F(GameCameraLimitsTest, TheViewEasesBackOnlyWhileReleased) {
    camera->SetEnabled(true);
    camera->GetTransform().SetPosition({14, 23, 0});
    // While the player holds the view it stays where it was dragged, even outside the resting
    // range.
    camera->IsMoving = true;
    Step(10, 0.1f);
    EXPECT_EQ(At(*camera), platform::Vector3(14, 23, 0));
    camera->IsMoving = false;
    Step(1, 0.1f);
    // A frame of 0.1 s covers a tenth of the remaining distance: x goes from 14 to 14.2 and y from
    // 23 to 22.8. The steps shrink as the edge comes closer, so the final position is checked with
    // a tolerance.
    EXPECT_FLOAT_EQ(At(*camera).x, 14.0f + 0.1f * (16.0f - 14.0f));
    EXPECT_FLOAT_EQ(At(*camera).y, 23.0f + 0.1f * (21.0f - 23.0f));
    Step(300, 0.1f);
    EXPECT_NEAR(At(*camera).x, 16.0f, 1e-3f);
    EXPECT_NEAR(At(*camera).y, 21.0f, 1e-3f);

    // The clear animation lifts the limits: no easing back, no damping, no stop.
    camera->GetTransform().SetPosition({14, 15, 0});
    camera->isClearAnimation = true;
    Step(10, 0.1f);
    camera->Move({-100, 0});
    // The whole distance is travelled, 14 - 100 = -86, far outside the outer rectangle.
    EXPECT_FLOAT_EQ(At(*camera).x, -86.0f);
}

TEST_F(GameCameraLimitsTest, ScrollAndAdjustMoveThroughTheRubberBand) {
    camera->gameScrollSpeed = 2.0f;
    camera->GetTransform().SetPosition({20, 15, 0});
    camera->Scroll({0.5f, 0});
    EXPECT_FLOAT_EQ(At(*camera).x, 23.0f);  // 0.5 x 2 x 3

    // The target 1 unit beyond the margin of 3 on the right: the view follows by 1 along its curve.
    camera->GetTransform().SetPosition({20, 15, 0});
    // The right edge of the view is at 20 + 16 = 36 and the margin begins at 33. A target at 34 is
    // 1 too far, so the centre moves to 21, which is still inside the resting range and therefore
    // undamped.
    camera->Adjust(platform::Vector3(20.0f + 16.0f - 3.0f + 1.0f, 15.0f, 0.0f));
    ASSERT_TRUE(camera->adjustRoutine);
    Step(90);
    EXPECT_NEAR(At(*camera).x, 21.0f, 1e-4f);
    EXPECT_FLOAT_EQ(At(*camera).y, 15.0f);
    // Inside the margin nothing starts; a move of the player's own stops a running adjust.
    camera->adjustRoutine = {};
    camera->Adjust(Vector2{21, 15});
    EXPECT_FALSE(camera->adjustRoutine);
    // From a centre of 21 the left margin begins at 21 - 16 + 3 = 8, so a target at 0 starts an
    // adjustment.
    camera->Adjust(Vector2{0, 15});
    ASSERT_TRUE(camera->adjustRoutine);
    // A move of zero distance is enough to cancel; the view then has to stay put for the next 90
    // frames.
    camera->Move({0, 0});
    EXPECT_FALSE(camera->adjustRoutine);
    const platform::Vector3 stopped = At(*camera);
    Step(90);
    EXPECT_EQ(At(*camera), stopped);

    // A second adjust stops the first: only the later target pulls the view.
    camera->GetTransform().SetPosition({20, 15, 0});
    camera->Adjust(Vector2{20, 15.0f + 9.0f - 3.0f + 3.0f});  // up by 3
    // The handle is copied because the second adjust replaces the member, and the test still has
    // to ask whether the first routine ended.
    const OrvAsset::SafeCoroutine first = camera->adjustRoutine;
    Step(10);
    const platform::Vector3 from = At(*camera);
    ASSERT_GT(from.y, 15.0f);
    // The target is measured from the position reached so far and is level with the centre, so a
    // correct second adjust moves only sideways. Any further rise would come from the first one
    // still running.
    camera->Adjust(Vector2{from.x + 16.0f - 3.0f + 1.0f, from.y});  // right by 1
    EXPECT_TRUE(first.IsFinished());
    Step(90);
    EXPECT_NEAR(At(*camera).x, from.x + 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(At(*camera).y, from.y);
}

TEST_F(GameCameraTest, TopAdjustStartsAtLeastTwoUnitsAboveTheView) {
    GameCamera* camera = MakeCamera();
    camera->RefreshSize();
    camera->GetTransform().SetPosition({5, 10, 0});
    struct Case {
        Vector2 position;
        float offset;
        Vector2 start;
    };
    // With the centre at y 10 and a half height of 9 the line is at 21. A position of 0 + 1 or 19
    // + 0 lies below and is lifted to it, while 30 + 1 = 31 is kept. The x value passes through
    // unchanged, even left of the view.
    const Case cases[] = {
        {{3, 0}, 1, {3, 21}},   // the line 2 above the top edge (10 + 9 + 2)
        {{-7, 30}, 1, {-7, 31}}, // already higher: raised by the offset only
        {{3, 19}, 0, {3, 21}},
    };
    for (const Case& c : cases) {
        const Vector2 start = camera->TopAdjust(c.position, c.offset);
        EXPECT_FLOAT_EQ(start.x, c.start.x);
        EXPECT_FLOAT_EQ(start.y, c.start.y);
    }
    // During a close-up the live size shrinks but the half size stays: the line is still 21, also for
    // callers that only hold the manager's side of the camera.
    platform::GameObject* target = platform::GameObject::Create("target");
    target->GetTransform().SetPosition({5, 10, 0});
    camera->SetEnabled(true);
    camera->StartSkillAnimation(&target->GetTransform(), 0.0f, 4.0f);
    Step();
    ASSERT_FLOAT_EQ(camera->OrthographicSize(), 4.0f);
    // Worked out from the live size, the line would drop to 10 + 4 + 2 = 16, and things meant to
    // start out of sight would appear inside the normal view.
    EXPECT_FLOAT_EQ(camera->TopAdjust(Vector2{3, 0}, 1).y, 21.0f);
    EXPECT_FLOAT_EQ(IGameCamera::TopAdjust(static_cast<const IGameCamera*>(camera), {3, 0}, 1).y, 21.0f);
}

TEST_F(GameCameraTest, ReadyPlacesTheViewAtTheStagesHome) {
    GameStage* stage = stagetest::BuildStage(stagetest::SMALL_LAYOUT);
    manager->Stage = stage;
    struct Case {
        const char* name;
        std::vector<OrvAsset::Point> ground;
        bool custom;
        platform::Vector3 home;
    };
    // The box always includes the origin: points up to (8, 5) have their centre at (4, 2.5),
    // lowered to (4, 2). With points from (-4, -2) to (6, 4) the centre is (1, 1), lowered to (1,
    // 0.5). A custom position is used as it stands, without the lowering.
    const Case cases[] = {
        {"every point positive: the box from the origin, lowered by 0.5", {{2, 3}, {8, 5}, {4, 1}}, false, {4, 2, 7}},
        {"negative points widen it", {{-4, -2}, {6, 4}}, false, {1, 0.5f, 7}},
        {"no ground: the origin", {}, false, {0, -0.5f, 7}},
        {"a custom position wins", {{2, 3}}, true, {-3, 12, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->GroundPointSet.clear();
        for (const OrvAsset::Point& point : c.ground) stage->GroundPointSet.insert(point);
        stage->cameraSetting = {c.custom, {-3, 12}};
        GameCamera* camera = MakeCamera();
        // Starting far away shows that Ready really moves the camera. The depth of 7 is expected
        // in every home position, so it is taken from the camera and not from the stage.
        camera->GetTransform().SetPosition({100, 100, 7});
        Ready(*camera);
        EXPECT_EQ(camera->defaultPosition, c.home);
        EXPECT_EQ(At(*camera), c.home);
    }
}

TEST_F(GameCameraTest, ReadySetsTheStagesLookAndThePlayersOptions) {
    // The options are saved before any Ready, which takes the scroll speed and the water setting
    // from them. They go to the fixture's scratch folder.
    UserConfig::Data config = UserConfig::Load();
    config.gameScrollSpeed = 1.5f;
    config.isEnhancedWaterOn = true;
    UserConfig::Save(config);
    // The source is shared by all cameras and is removed in TearDown. In this table a planet
    // answered with zeros gets no glow.
    GameCamera::SetWaterGlowSource([](const std::string& planet) {
        return planet == "n01" ? std::pair{0.4f, 1.2f} : std::pair{0.0f, 0.0f};
    });
    struct Case {
        const char* name;
        MasterStageType stage;
        MasterPlayContentsType contents;
        std::string planet;
        bool phone;
        bool drift, highlight, overlays, glow;
        platform::Color hexagon;
    };
    const platform::Color normal{0, 0, 1, 1};
    const platform::Color special{1, 0, 0, 1};
    // On a phone both overlays and the glow stay off although the planet has one, and the hexagon
    // colour is left white instead of taking an authored colour.
    const Case cases[] = {
        {"a main stage on the desktop", MasterStageType::Protection, MasterPlayContentsType::Main, "n01", false, false, false, true, true, normal},
        {"an expedition", MasterStageType::Protection, MasterPlayContentsType::Expedition, "n01", false, false, false, true, true, special},
        {"an operation", MasterStageType::Protection, MasterPlayContentsType::Operation, "n01", false, false, false, true, true, special},
        {"a landmark stage", MasterStageType::Landmark, MasterPlayContentsType::Main, "n01", false, false, true, true, true, normal},
        {"a Spaceship stage drifts", MasterStageType::Spaceship, MasterPlayContentsType::Main, "n01", false, true, false, true, true, normal},
        {"a planet without water glow", MasterStageType::Protection, MasterPlayContentsType::Main, "n02", false, false, false, true, false, normal},
        {"a phone: no overlays, no glow", MasterStageType::Protection, MasterPlayContentsType::Main, "n01", true, false, false, false, false, platform::Color::White()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalPlatformManager::Instance().mobileDevice = c.phone;
        manager->StageType = c.stage;
        manager->PlayContents = c.contents;
        manager->PlanetId = c.planet;
        GameCamera* camera = MakeCamera({{"filterSuperHexagonNormalColor", {0, 0, 1, 1}},
                                         {"filterSuperHexagonSpecialColor", {1, 0, 0, 1}},
                                         {"defaultZoomMobile", 1.0}});
        Ready(*camera);
        // The authored default zoom applies to the desktop cases as well as to the phone, whatever
        // its key suggests.
        EXPECT_FLOAT_EQ(camera->ZoomValue(), 1.0f);
        EXPECT_FLOAT_EQ(camera->gameScrollSpeed, 1.5f);
        EXPECT_EQ(camera->isLargeShaking, c.drift);
        EXPECT_EQ(camera->highlightCamera->GetGameObject().ActiveSelf(), c.highlight);
        EXPECT_EQ(camera->filterSuperHexagon->Enabled(), c.overlays);
        EXPECT_EQ(camera->filterChromatical->Enabled(), c.overlays);
        EXPECT_EQ(camera->filterSuperHexagon->color, c.hexagon);
        EXPECT_EQ(camera->filterGroundGlow->Enabled(), c.glow);
        // The per-frame step waits for the game's start.
        EXPECT_FALSE(camera->Enabled());
        camera->OnGameStart();
        EXPECT_TRUE(camera->Enabled());
    }
}

TEST_F(GameCameraTest, TheBundledSceneBuildsTheRigAndABadValueIsNamed) {
    // The component types have to be registered before the scene can build one by its name.
    StageContent::RegisterComponents();
    platform::GameObject* root = platform::GameObject::Create("GameCamera");
    platform::GameObject::Create("Camera", &root->GetTransform());
    platform::LogCapture log;
    // A value that cannot be read is logged with its key but does not stop the camera from being
    // added: the size of 7 from the same record is in use below.
    ASSERT_TRUE(GameScene::AddComponent(*root, "GameCamera", {{"camera", "Camera"}, {"size", 7}, {"restoreSpeed", "fast"}}));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[GameCamera] GameCamera: restoreSpeed: expected a number")) << log.Lines().size();
    auto* camera = root->GetComponent<GameCamera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->BattleCamera()->OrthographicSize(), 7.0f);
    // The scene gave the object no filter; the camera adds its own to the battle camera's object.
    EXPECT_NE(camera->BattleCamera()->GetGameObject().GetComponent<platform::ColorAdjustFilter>(), nullptr);
    GameScene::ResetComponentsForTests();

    std::string error;
    const struct {
        nlohmann::ordered_json params;
        const char* reason;
    } bad[] = {
        {{{"zoom", 1}}, "zoom: unknown key"},
        {{{"pivot", "Nowhere"}}, "pivot: no object \"Nowhere\" below the camera"},
        {{{"zoomRange", {{"min", 1}, {"most", 2}}}}, "zoomRange.most: unknown key"},
        {{{"shakeFrame", 1.5}}, "shakeFrame: expected an integer"},
        {{{"filterSuperHexagonNormalColor", {1, 1, 1}}}, "filterSuperHexagonNormalColor: expected [r, g, b, a]"},
        {{{"clearCurve", {{"from", 0}, {"speed", 1}}}}, "clearCurve.speed: unknown key"},
        {{{"restrictFactor", 0}}, "restrictFactor: expected a factor above 0"},
        {{{"restrictFactor", -0.5}}, "restrictFactor: expected a factor above 0"},
        {{{"largeShakingAccel", -1}}, "largeShakingAccel: expected 0 or more"},
    };
    // All records go to the same camera one after another, and each must report its own reason, so
    // no earlier error may linger in the text.
    for (const auto& b : bad) {
        EXPECT_FALSE(camera->ReadParameters(b.params, &error));
        EXPECT_EQ(error, b.reason);
    }
    // A refused value is not applied.
    EXPECT_FLOAT_EQ(camera->restrictFactor, 0.5f);
    EXPECT_FLOAT_EQ(camera->largeShakingAccel, 1.0f);
    // Zero is a valid acceleration, whereas the restrict factor has to be strictly above 0.
    EXPECT_TRUE(camera->ReadParameters({{"largeShakingAccel", 0}}, &error)) << error;
}

TEST_F(GameCameraTest, ACameraAddedToAnActiveObjectStartsWithEveryFilterOff) {
    platform::GameObject* root = platform::GameObject::Create("LiveCamera");
    platform::GameObject::Create("Camera", &root->GetTransform());
    // MakeCamera activates its root only after the parameters are read. Here the object is already
    // live when the component is added, before the camera's path is known, and the filters must
    // still start switched off.
    GameCamera* camera = root->AddComponent<GameCamera>();
    std::string error;
    ASSERT_TRUE(camera->ReadParameters({{"camera", "Camera"}}, &error)) << error;
    EXPECT_FALSE(camera->filterChromatical->Enabled());
    EXPECT_FALSE(camera->filterSuperHexagon->Enabled());
    EXPECT_FALSE(camera->filterGrayscale->Enabled());
    EXPECT_FALSE(camera->filterGroundGlow->Enabled());
    EXPECT_FALSE(camera->filterColor->Enabled());
}

TEST_F(GameCameraTest, AStageWithoutGroundKeepsThePreviousMaximum) {
    manager->Stage = stagetest::BuildStage(stagetest::SMALL_LAYOUT);
    GameCamera* camera = MakeCamera();
    camera->RefreshSize();
    const float capped = camera->orthographicSizeMax;
    ASSERT_LT(capped, 9.0f);
    // A stage without ground offers nothing to measure, so the earlier cap stays in force. This
    // differs from having no stage at all, where a new camera is uncapped.
    manager->Stage = platform::GameObject::Create("bare")->AddComponent<GameStage>();
    camera->RefreshSize();
    EXPECT_FLOAT_EQ(camera->orthographicSizeMax, capped);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), capped);
}

} // namespace
