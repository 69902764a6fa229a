/*
 * Drives the camera's effects over time: shake, drift, filters, ground tint, close-ups and the
 * clear and closing animations. A test builds a rig with MakeCamera, starts an effect, lets frames
 * pass with Step and then reads the camera's fields, its pivots or the stage's tint. Shake, drift
 * and close-ups are moved by the per-frame step, which OnGameStart switches on, while the filter
 * changes here progress without it. A plain Step is one frame of 1/60 s, so the frame counts below
 * can be read as durations.
 */
#include "battle/stage/GameCameraFixture.h"

#include <cmath>
#include <set>

#include "battle/magics/GameFieldMagic.h"
#include "platform/device/Log.h"
#include "platform/math/Random.h"
#include "platform/draw/DrawCollector.h"
#include "platform/render/CameraFilters.h"
#include "platform/tilemap/Tilemap.h"

namespace {

using cameratest::GameCameraTest;
using platform::Vector3;

TEST_F(GameCameraTest, ShakePowersAreScaledByTheShakeFactor) {
    struct Case {
        const char* name;
        std::function<void(GameCamera&)> act;
        float shake, held;
    };
    // Powers are multiplied by 0.33 on the way in, so 2 becomes 0.66 and a later 1 cannot lower
    // it. The held power is kept apart from the short one. Ending it applies the factor again:
    // 0.33 x 0.33 = 0.1089.
    const Case cases[] = {
        {"a short shake", [](GameCamera& c) { c.Shake(1.0f); }, 0.33f, 0.0f},
        {"the larger one stays", [](GameCamera& c) { c.Shake(2.0f), c.Shake(1.0f); }, 0.66f, 0.0f},
        {"a held shake", [](GameCamera& c) { c.StartShake(1.0f); }, 0.0f, 0.33f},
        {"its end hands 0.33 of it to the short shake", [](GameCamera& c) { c.StartShake(1.0f), c.FinishShake(); }, 0.1089f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameCamera* camera = MakeCamera();
        c.act(*camera);
        EXPECT_FLOAT_EQ(camera->shakePower, c.shake);
        EXPECT_FLOAT_EQ(camera->maintainedShakePower, c.held);
    }
}

TEST_F(GameCameraTest, TheShakeTakesAtMostSixtyOffsetsASecondAndComesToRest) {
    // The attenuation of 0 is replaced further down, once the held shake has been measured.
    GameCamera* camera = MakeCamera({{"shakeAttenuation", 0}});
    Ready(*camera);
    camera->OnGameStart();
    camera->StartShake(1.0f);
    const platform::RandomState battle = platform::Random::GetState();
    std::set<std::pair<float, float>> offsets;
    Vector3 last = camera->pivot->LocalPosition();
    int changes = 0;
    // These 240 frames make one second, so a new offset in every frame would give 240 changes. The
    // upper bound of 60 shows that the offsets do not follow the frame rate, and the lower bound
    // of 40 that the shake does not stall.
    for (int frame = 0; frame < 240; ++frame) {
        Step(1, 1.0f / 240.0f);
        const Vector3 now = camera->pivot->LocalPosition();
        if (now != last) ++changes;
        last = now;
        // Before the first change the pivot rests at its origin. From then on each offset has the
        // full length of 0.33, so only its direction varies.
        EXPECT_NEAR(std::sqrt(now.x * now.x + now.y * now.y), changes > 0 ? 0.33f : 0.0f, 1e-5f);
    }
    EXPECT_LE(changes, 60);
    EXPECT_GE(changes, 40);
    // The view's draws never touch the battle's generator.
    EXPECT_EQ(platform::Random::GetState(), battle);

    camera->FinishShake();
    camera->shakeAttenuation = 2.0f;
    // Ten seconds are given for the 0.1089 left by FinishShake to fade. The checks that follow are
    // exact: the power ends at 0 itself and the pivot returns to its origin, not merely close to
    // it.
    Step(600, 1.0f / 60.0f);
    EXPECT_EQ(camera->shakePower, 0.0f);
    EXPECT_EQ(camera->pivot->LocalPosition(), Vector3());
}

TEST_F(GameCameraTest, TheSpaceshipDriftStaysNearItsDiscAndAMoveResetsIt) {
    // The stage type has to be set before Ready, because the ready routine decides from it whether
    // the camera drifts.
    manager->StageType = MasterStageType::Spaceship;
    GameCamera* camera = MakeCamera({{"largeShakingSize", 1}, {"largeShakingAccel", 1}});
    Ready(*camera);
    camera->OnGameStart();
    bool moved = false;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        const Vector3 drift = camera->upperPivot->LocalPosition();
        moved = moved || drift != Vector3();
        EXPECT_LE(std::fabs(camera->largeShakingVelocity.x), 1.0f);
        // The drift may overshoot its configured size of 1, so the bound is a looser 3; the
        // sideways speed is held to 1.
        EXPECT_LT(std::sqrt(drift.x * drift.x + drift.y * drift.y), 3.0f);
    }
    EXPECT_TRUE(moved);
    // Even a move by nothing clears the drift.
    camera->Move({0, 0});
    EXPECT_EQ(camera->upperPivot->LocalPosition(), Vector3());
}

TEST_F(GameCameraTest, GrayscaleFadesInAndOutOnRealTime) {
    // The value is a rate per second: 15 frames are 0.25 s, and 0.25 x 2 = 0.5. The 30 frames
    // after that would reach 1.5, so the fade is also seen to stop at 1.
    GameCamera* camera = MakeCamera({{"grayscaleApply", 2}});
    camera->OnGameStart();
    platform::GrayscaleFilter* gray = camera->filterGrayscale.Get();
    ASSERT_NE(gray, nullptr);
    EXPECT_FALSE(gray->Enabled());
    camera->SetGrayscale(true);
    Step(15);
    EXPECT_TRUE(gray->Enabled());
    EXPECT_NEAR(gray->fade, 0.5f, 1e-5f);
    Step(30);
    EXPECT_FLOAT_EQ(gray->fade, 1.0f);
    // Landing starts the fade back without a SetGrayscale(false). From 1 at 2 a second it takes 30
    // frames, so the filter is still on after 29 and off after 31, with its fade at exactly 0.
    camera->OnStartLand({});
    Step(29);
    EXPECT_TRUE(gray->Enabled());
    Step(2);
    EXPECT_FALSE(gray->Enabled());
    EXPECT_EQ(gray->fade, 0.0f);
}

TEST_F(GameCameraTest, AColourRecordSetsOnlyTheFiltersFiniteParameters) {
    GameCamera* camera = MakeCamera();
    platform::ColorAdjustFilter* filter = camera->filterColor.Get();
    ASSERT_NE(filter, nullptr);
    camera->BattleCamera()->GetGameObject().SetTag("MainCamera");
    platform::LogCapture log;

    GameCamera::FilterData data;
    data.type = GameCamera::FilterType::Color;
    // One record mixes the ways a parameter can go wrong. 1e39 is beyond the range of a float and
    // "dark" is no number: both are refused with a warning and keep the value 1. The unknown name
    // glow is passed over silently, and the two good values still apply.
    data.data = R"({"red": 0.5, "green": 1e39, "blue": "dark", "glow": 3, "brightness": 0.8})";
    data.curve.duration = 0.5f;
    camera->SetFilter(data, true);
    EXPECT_TRUE(filter->Enabled());
    EXPECT_FLOAT_EQ(filter->Parameter("red"), 0.5f);
    EXPECT_FLOAT_EQ(filter->Parameter("brightness"), 0.8f);
    EXPECT_FLOAT_EQ(filter->Parameter("green"), 1.0f);
    EXPECT_FLOAT_EQ(filter->Parameter("blue"), 1.0f);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "\"green\" refused: not a finite number"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "\"blue\" refused: not a finite number"));
    EXPECT_FALSE(log.Contains("glow"));
    // The null back end lists the filter with its parameters.
    const platform::DrawList list = platform::DrawCollector::Collect();
    const auto found = std::find_if(list.filters.begin(), list.filters.end(),
                                    [](const platform::FilterDraw& f) { return f.name == "ColorAdjust"; });
    ASSERT_NE(found, list.filters.end());
    EXPECT_EQ(found->kind, platform::FilterDraw::Kind::Color);
    // The listed colour already includes the brightness: 0.5 x 0.8 = 0.4.
    EXPECT_FLOAT_EQ(found->color.r, 0.4f);

    // Switching off plays the curve back, then the filter goes.
    camera->SetFilter(data, false);
    // The curve lasts 0.5 s, or 30 frames, so the filter is still on after 20 frames of fading
    // back and gone after 40.
    Step(20);
    EXPECT_TRUE(filter->Enabled());
    Step(20);
    EXPECT_FALSE(filter->Enabled());
}

TEST_F(GameCameraTest, RecordsThatDoNothingAndTextThatDoesNotDecode) {
    struct Case {
        const char* name;
        GameCamera::FilterType type;
        const char* data;
        bool phone;
        bool on;  // the filter afterwards, switched on before
    };
    // Ignoring a record and failing to decode it have different results. The phone case carries
    // the same kind of broken text as the later ones, but leaves the filter on because colour
    // records are not applied there at all.
    const Case cases[] = {
        {"Vignetting has no effect", GameCamera::FilterType::Vignetting, R"({"red": 0})", false, true},
        {"nor does None", GameCamera::FilterType::None, "nonsense", false, true},
        {"a phone ignores colour records", GameCamera::FilterType::Color, "nonsense", true, true},
        {"text that does not decode switches the filter off", GameCamera::FilterType::Color, "{\"red\": ", false, false},
        {"so does JSON that is not an object", GameCamera::FilterType::Color, "[1, 2]", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag lives in a global instance, so it is written for every case; TearDown sets it
        // back to false.
        GlobalPlatformManager::Instance().mobileDevice = c.phone;
        GameCamera* camera = MakeCamera();
        platform::ColorAdjustFilter* filter = camera->filterColor.Get();
        // Switched on by hand so that a record without effect, which leaves it on, can be told
        // from one that switches it off.
        filter->SetEnabled(true);
        camera->SetFilter(GameCamera::FilterData{c.type, c.data, OrvAsset::FromToCurve::Default()}, true);
        Step(90);
        EXPECT_EQ(filter->Enabled(), c.on);
        EXPECT_FLOAT_EQ(filter->Parameter("red"), 1.0f);
    }
}

TEST_F(GameCameraTest, AFieldMagicTintsTheGroundAndAppliesItsRecords) {
    GameStage* stage = stagetest::BuildStage(stagetest::SMALL_LAYOUT);
    manager->Stage = stage;
    GameCamera* camera = MakeCamera();
    platform::GameObject* object = platform::GameObject::Create("field");
    // The field only supplies its records here, so its object stays inactive.
    object->SetActive(false);
    GameFieldMagic* field = object->AddComponent<GameFieldMagic>();
    field->groundColor = {true, {0.5f, 0.0f, 1.0f, 1.0f}, OrvAsset::FromToCurve::DefaultLinear()};
    field->filterDatas.push_back({GameCamera::FilterType::Color, R"({"blue": 0.25})", OrvAsset::FromToCurve::DefaultLinear()});
    camera->SetFilter(field, true);
    Step(30);
    const platform::Color half = stage->GroundTilemap()->TintColor();
    // Half of the one-second linear curve has passed. From white towards (0.5, 0, 1), red is at
    // 0.75 and green at 0.5, while blue has no distance to cover. The tolerance of 0.02 leaves
    // room for one frame, which moves green by about 0.017.
    EXPECT_NEAR(half.r, 0.75f, 0.02f);
    EXPECT_NEAR(half.g, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(half.b, 1.0f);
    Step(40);
    EXPECT_EQ(stage->GroundTilemap()->TintColor(), platform::Color(0.5f, 0.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(camera->filterColor->Parameter("blue"), 0.25f);
    // Passing false undoes both parts: the ground returns to white and the field's colour filter
    // ends up off.
    camera->SetFilter(field, false);
    Step(70);
    EXPECT_EQ(stage->GroundTilemap()->TintColor(), platform::Color::White());
    EXPECT_FALSE(camera->filterColor->Enabled());
}

TEST_F(GameCameraTest, TheCloseUpApproachesItsTargetAndAGoneTargetMovesNothing) {
    GameCamera* camera = MakeCamera();
    camera->OnGameStart();
    platform::GameObject* target = platform::GameObject::Create("target");
    target->GetTransform().SetPosition({10, 4, 0});
    target->GetTransform().SetLocalScale({2, 2, 1});
    // The blend takes one second, so the first check falls in the middle of it and the next ones,
    // after 90 frames, at its end.
    camera->StartSkillAnimation(&target->GetTransform(), 1.0f, 6.0f);
    Step(30);
    EXPECT_GT(At(*camera).x, 0.0f);
    Step(60);
    EXPECT_NEAR(At(*camera).x, 10.0f, 1e-3f);
    EXPECT_NEAR(At(*camera).y, 4.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3.0f);  // the size over the target's scale
    platform::Object::DestroyImmediate(target);
    // Moving the camera by hand after the target is destroyed gives the test a position to watch:
    // it must stay at (1, 1) and the size at 3. The close-up itself goes on, as its time counter
    // still rises.
    camera->GetTransform().SetPosition({1, 1, 0});
    const float counter = camera->skillCameraLerpTimeCounter;
    Step(10);
    EXPECT_EQ(At(*camera), Vector3(1, 1, 0));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3.0f);
    EXPECT_GT(camera->skillCameraLerpTimeCounter, counter);

    // A blend time of 0 reaches the target in its first frame instead of dividing by zero.
    platform::GameObject* near = platform::GameObject::Create("near");
    near->GetTransform().SetPosition({-2, 3, 0});
    camera->StartSkillAnimation(&near->GetTransform(), 0.0f, 5.0f);
    Step();
    EXPECT_EQ(At(*camera), Vector3(-2, 3, 0));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.0f);
}

TEST_F(GameCameraTest, TheClearAndClosingAnimationsRunOnRealTime) {
    manager->CameraInnerLimitRange = {0, 0, 40, 30};
    manager->CameraOuterLimitRange = {-5, -5, 50, 40};
    GameCamera* camera = MakeCamera({{"closeOutSpeed", 2}, {"clearCurve", {{"from", 0}, {"to", 4}, {"duration", 1}}}});
    Ready(*camera);
    camera->OnGameStart();
    // With scaled time standing still, any progress seen below must come from real time.
    platform::Time::SetTimeScale(0.0f);
    camera->GetTransform().SetPosition({20, 15, 0});
    camera->ClearAnimation();
    // Five frames more than the curve's one second, so the size has its full 4 on top of 9. The
    // clear flag stays set after the curve has ended.
    Step(65);
    EXPECT_TRUE(camera->isClearAnimation);
    EXPECT_NEAR(camera->OrthographicSize(), 13.0f, 1e-4f);
    // Without limits the exit climbs 2 units a second for 5 seconds.
    camera->CloseAnimation();
    // 400 frames are more than the 5 seconds of the climb, which ends at 15 + 2 x 5 = 25; a climb
    // that did not stop would be past 28.
    Step(400);
    EXPECT_NEAR(At(*camera).y, 25.0f, 0.05f);
    // The scale is global state, so it is put back by hand.
    platform::Time::SetTimeScale(1.0f);
}


TEST_F(GameCameraTest, ARestartMidClearStartsFromTheStagesView) {
    // Both rectangles are far larger than the view, so the limits play no part in the result.
    manager->CameraInnerLimitRange = {-100, -100, 200, 200};
    manager->CameraOuterLimitRange = {-200, -200, 400, 400};
    GameCamera* camera = MakeCamera({{"clearCurve", {{"from", 0}, {"to", 4}, {"duration", 2}}}});
    Ready(*camera);
    camera->OnGameStart();
    camera->ClearAnimation();
    Step(60);
    ASSERT_GT(camera->OrthographicSize(), 10.0f);
    // Plants what an interrupted battle could leave behind: a size still returning, an open
    // close-up and both pivots off their origins. The second Ready has to clear all of it.
    camera->orthographicSizeOffset = 2.0f;
    camera->isSkillAnimation = true;
    camera->pivot->SetLocalPosition({0.1f, 0.2f, 0});
    camera->upperPivot->SetLocalPosition({0.3f, 0.4f, 0});
    Ready(*camera);
    EXPECT_FALSE(camera->isClearAnimation);
    EXPECT_FALSE(camera->isSkillAnimation);
    EXPECT_EQ(camera->orthographicSizeOffset, 0.0f);
    EXPECT_EQ(camera->pivot->LocalPosition(), Vector3());
    EXPECT_EQ(camera->upperPivot->LocalPosition(), Vector3());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9.0f);
    // Two more seconds would let the old clear curve finish. The size staying at 9 shows that its
    // routine was stopped, not just its flag reset.
    Step(120);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9.0f);

    // A Spaceship restart mid-fly stays at home, and drifts as the first battle did from its start.
    manager->StageType = MasterStageType::Spaceship;
    manager->Stage = stagetest::BuildStage(stagetest::SMALL_LAYOUT);
    GameCamera* ship = MakeCamera({{"clearCenterCurveSpaceship", {{"from", 0}, {"to", 1}, {"duration", 1}}},
                                   {"clearFlyCurveSpaceship", {{"from", 0}, {"to", 30}, {"duration", 3}}}});
    Ready(*ship);
    ship->OnGameStart();
    const Vector3 home = At(*ship);
    Step(90);
    // Taken 90 frames after the start and compared exactly with the drift 90 frames after the
    // restart, so both counts must stay the same.
    const Vector3 drift = ship->upperPivot->LocalPosition();
    ship->ClearAnimation();
    Step(90);
    // Makes sure the flight has really left home; otherwise the return checked below would prove
    // nothing.
    ASSERT_GT(At(*ship).x, home.x + 1.0f);
    Ready(*ship);
    EXPECT_EQ(At(*ship), home);
    Step(90);
    EXPECT_EQ(At(*ship), home);
    EXPECT_EQ(ship->upperPivot->LocalPosition(), drift);
}

TEST_F(GameCameraTest, ACloseUpEndWithoutACloseUpAndAFlatTargetKeepTheSize) {
    GameCamera* camera = MakeCamera();
    camera->OnGameStart();
    // Ending a close-up that never began must not leave a size offset, since an offset would then
    // be eased away as a visible zoom.
    camera->EndSkillAnimation();
    EXPECT_EQ(camera->orthographicSizeOffset, 0.0f);
    Step(120);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9.0f);

    platform::GameObject* flat = platform::GameObject::Create("flat");
    flat->GetTransform().SetPosition({3, 2, 0});
    // The size is divided by the target's scale, so a scale of 0 has no usable result. The camera
    // still takes the target's position and keeps its size of 9.
    flat->GetTransform().SetLocalScale({0, 0, 1});
    camera->StartSkillAnimation(&flat->GetTransform(), 0.0f, 4.0f);
    Step();
    EXPECT_EQ(At(*camera), Vector3(3, 2, 0));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9.0f);
}

TEST_F(GameCameraTest, FilterRoutinesOfABattleThatEndedLeaveTheNextOneAlone) {
    GameStage* first = stagetest::BuildStage(stagetest::SMALL_LAYOUT, "first");
    GameStage* next = stagetest::BuildStage(stagetest::SMALL_LAYOUT, "next");
    manager->Stage = first;
    GameCamera* camera = MakeCamera();
    platform::GameObject* object = platform::GameObject::Create("field");
    object->SetActive(false);
    GameFieldMagic* field = object->AddComponent<GameFieldMagic>();
    field->groundColor = {true, {0.5f, 0.0f, 1.0f, 1.0f}, OrvAsset::FromToCurve::DefaultLinear()};
    const GameCamera::FilterData old{GameCamera::FilterType::Color, R"({"blue": 0.25})", OrvAsset::FromToCurve::DefaultLinear()};
    camera->SetFilter(old, true);
    // Longer than the one-second curve, so the first filter is fully applied before the clean-up
    // begins.
    Step(70);
    // The first battle's clean-up starts a tint and a colour fade; the next battle begins half-way.
    camera->SetFilter(field, true);
    camera->SetFilter(old, false);
    Step(30);
    // The tint is caught about half-way. It has to stay at this colour on the first stage and must
    // not carry on to the next one after the manager's stage is swapped.
    const platform::Color left = first->GroundTilemap()->TintColor();
    manager->Stage = next;
    // The fade-out of the old record is still running here. If it were not replaced, its end would
    // switch off the filter that the new battle has just asked for.
    camera->SetFilter({GameCamera::FilterType::Color, R"({"blue": 0.75})", OrvAsset::FromToCurve::DefaultLinear()}, true);
    Step(70);
    EXPECT_EQ(next->GroundTilemap()->TintColor(), platform::Color::White());
    EXPECT_EQ(first->GroundTilemap()->TintColor(), left);
    EXPECT_TRUE(camera->filterColor->Enabled());
    EXPECT_FLOAT_EQ(camera->filterColor->Parameter("blue"), 0.75f);
}

} // namespace
