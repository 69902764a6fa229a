/*
 * Checks the data objects behind an entity's look: the creation flight curve, the walk curve and
 * the common asset. Each is tested on its own, without a battle manager. The flight is evaluated
 * straight onto a transform, the walk factor is read from hand-made keys, and the common data is
 * compared as defaults, as bundled and after a refused load.
 */
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include "battle/entities/GameEntityCommonData.h"
#include "battle/entities/GameEntityCreationCurve.h"
#include "battle/entities/GameEntityCurveData.h"
#include "platform/scene/GameObject.h"

namespace {

class GameEntityLookDataTest : public testsupport::EngineTest {};

} // namespace

TEST_F(GameEntityLookDataTest, AFlightOfNoLengthLandsAtOnceUnturnedWithItsScaleKept) {
    GameEntityCreationCurve curve;
    curve.rotationCurve = OrvAsset::FromTo01Curve::DefaultLinear();
    platform::Transform& transform = platform::GameObject::Create("unit")->GetTransform();
    transform.SetLocalScale({0.5f, 0.5f, 0.5f});
    transform.SetRotationZ(30.0f);
    // The duration keeps its default here, and even at elapsed time 0 the transform ends at the
    // target. The rotation is set to 0 and not left at 30, while the scale of 0.5 is untouched.
    curve.Evaluate(transform, {0.0f, 0.0f}, {2.0f, 1.0f}, 0.0f);
    EXPECT_EQ(transform.Position().x, 2.0f);
    EXPECT_EQ(transform.Position().y, 1.0f);
    EXPECT_EQ(transform.RotationZ(), 0.0f);
    EXPECT_EQ(transform.LocalScale().x, 0.5f);
}

TEST_F(GameEntityLookDataTest, AFlightArcsTowardsTheCameraAndTipsForward) {
    GameEntityCreationCurve curve;
    curve.duration = 2.0f;
    curve.yCurve = {std::make_shared<platform::Curve>(platform::Curve::Linear(0, 1, 1, 1)), 0.0f, 1.0f};
    curve.rotationCurve = {std::make_shared<platform::Curve>(platform::Curve::Linear(0, 1, 1, 1)), 0.0f, 10.0f};
    platform::Transform& transform = platform::GameObject::Create("unit")->GetTransform();
    // One second of a two-second flight is a ratio of 0.5, so x is halfway from 0 to 2. The height
    // curve is constantly 1 and appears twice, as +1 in y and -1 in z.
    curve.Evaluate(transform, {0.0f, 0.0f}, {2.0f, 0.0f}, 1.0f);
    EXPECT_FLOAT_EQ(transform.Position().x, 1.0f);
    EXPECT_FLOAT_EQ(transform.Position().y, 1.0f);
    EXPECT_FLOAT_EQ(transform.Position().z, -1.0f);
    EXPECT_FLOAT_EQ(transform.RotationZ(), -10.0f) << "moving right tips by minus the turn";
    // Elapsed time 5 exceeds the duration of 2, so the ratio is held at 1 and x lands on 0. The
    // flight now goes left, which turns the tip from -10 to +10.
    curve.Evaluate(transform, {2.0f, 0.0f}, {0.0f, 0.0f}, 5.0f);
    EXPECT_FLOAT_EQ(transform.Position().x, 0.0f) << "the ratio stops at 1";
    EXPECT_FLOAT_EQ(transform.RotationZ(), 10.0f);
}

TEST_F(GameEntityLookDataTest, TheWalkFactorKeepsTheAverageSpeedAndIsKeptOnceComputed) {
    GameEntityCurveData data;
    EXPECT_FLOAT_EQ(data.Calculus(), 0.0f) << "one key spans no time";
    // A curve with nothing to integrate gives the neutral factor 1 instead of a division by zero.
    EXPECT_FLOAT_EQ(data.MoveFactor(), 1.0f);

    GameEntityCurveData walk;
    walk.multiplyFactor = 1.5f;
    walk.moveCurve = platform::Curve({platform::Keyframe(0.0f, 1.0f), platform::Keyframe(2.0f, 1.0f)});
    EXPECT_FLOAT_EQ(walk.Calculus(), 2.0f);
    // The constant value 1 over 2 s integrates to 2, and the multiplier 1.5 divided by that gives
    // 0.75.
    EXPECT_FLOAT_EQ(walk.MoveFactor(), 0.75f);
    // The new curve integrates to 4 and would give 0.375. MoveFactor still returns its first
    // result, so the curve has to be final before the first read.
    walk.moveCurve = platform::Curve({platform::Keyframe(0.0f, 4.0f), platform::Keyframe(1.0f, 4.0f)});
    EXPECT_FLOAT_EQ(walk.MoveFactor(), 0.75f) << "the factor is computed once";
}

TEST_F(GameEntityLookDataTest, TheBundledAssetOverridesTheDefaultsAndABadOneIsRefused) {
    const GameEntityCommonData fresh;
    EXPECT_FLOAT_EQ(fresh.HitLight(), 0.7f);
    EXPECT_FLOAT_EQ(fresh.AttackDelayChance(), 0.3f);
    EXPECT_EQ(fresh.BluePrintMaterial(), nullptr);

    const GameEntityCommonData bundled = GameEntityCommonData::LoadBundled();
    ASSERT_NE(bundled.BluePrintMaterial(), nullptr);
    EXPECT_EQ(bundled.BluePrintMaterial()->Name(), "mt_entity_blueprint");
    EXPECT_GT(bundled.HitCurve().duration, 0.0f);
    EXPECT_FLOAT_EQ(bundled.HitCurve().Evaluate(0.0f), 1.0f) << "a flash starts at rest scale";

    GameEntityCommonData data;
    std::string error;
    // A text where a number belongs makes the load fail; the message names the key.
    EXPECT_FALSE(GameEntityCommonData::FromJsonText(R"({"hitLight": "bright"})", data, &error));
    EXPECT_NE(error.find("hitLight"), std::string::npos) << error;
    EXPECT_FLOAT_EQ(data.HitLight(), 0.7f) << "a refused asset changes nothing";
}
