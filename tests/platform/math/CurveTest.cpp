/*
 * Checks Curve and Gradient evaluation against values worked out by hand. Curves are sampled
 * inside and outside their key range, where the wrap modes decide which time is really read.
 * Gradients keep separate colour and alpha keys, so the two channels are tested with keys at
 * different times.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Curve.h"
#include "platform/math/Gradient.h"

using namespace platform;

namespace {

struct CurveCase {
    const char* name;
    Curve curve;
    float time;
    float expected;
};

TEST(CurveTest, EvaluatesPresetsKeysAndWrapModes) {
    // The line runs from 0 to 2 over one second. Looping takes 1.25 to 0.25, giving 0.5, and takes
    // -0.25 to 0.75, giving 1.5.
    Curve loop = Curve::Linear(0, 0, 1, 2);
    loop.SetPostWrapMode(WrapMode::Loop);
    loop.SetPreWrapMode(WrapMode::Loop);
    Curve pingPong = Curve::Linear(0, 0, 1, 1);
    pingPong.SetPostWrapMode(WrapMode::PingPong);
    // An infinite outgoing tangent holds the left key's value until the next key's time: 1 at
    // 0.99, then 5 at 1.
    Curve step({Keyframe(0, 1, 0, INFINITY), Keyframe(1, 5)});
    Curve threeKeys({Keyframe(2, 4), Keyframe(0, 0, 0, 2), Keyframe(1, 2, 2, 2)}); // sorted on build

    // The ease follows 3t² - 2t³, so a quarter of the way gives 0.1875 - 0.03125 = 0.15625.
    const CurveCase cases[] = {
        {"empty", Curve(), 0.5f, 0.0f},
        {"one key", Curve({Keyframe(3, 7)}), -10.0f, 7.0f},
        {"linear middle", Curve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        {"linear other range", Curve::Linear(2, 10, 4, 20), 3.0f, 15.0f},
        {"ease start", Curve::EaseInOut(0, 0, 1, 1), 0.0f, 0.0f},
        {"ease quarter", Curve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease middle", Curve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease end", Curve::EaseInOut(0, 0, 1, 1), 1.0f, 1.0f},
        {"clamp before", Curve::Linear(0, 0, 1, 1), -3.0f, 0.0f},
        {"clamp after", Curve::Linear(0, 0, 1, 1), 4.0f, 1.0f},
        {"loop after", loop, 1.25f, 0.5f},
        {"loop before", loop, -0.25f, 1.5f},
        {"ping-pong back", pingPong, 1.25f, 0.75f},
        {"ping-pong second cycle", pingPong, 2.25f, 0.25f},
        {"step holds", step, 0.99f, 1.0f},
        {"step lands", step, 1.0f, 5.0f},
        {"unsorted keys", threeKeys, 1.0f, 2.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
    }
}

TEST(CurveTest, AddKeyKeepsTimeOrderAndRefusesDuplicates) {
    Curve curve;
    EXPECT_EQ(curve.AddKey(Keyframe(1, 1)), 0);
    // AddKey returns the index where the key landed. Time 0 sorts before the existing key and
    // takes index 0, while a second key at time 1 gives -1 and leaves the old value.
    EXPECT_EQ(curve.AddKey(Keyframe(0, 0)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(1, 9)), -1);
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve.Keys()[1].value, 1.0f);
}

TEST(GradientTest, BlendsAndFixesColourAndAlphaSeparately) {
    Gradient g;
    // Alpha falls from 1 to 0 by time 0.5, while colour blends until time 1. At 0.25 alpha is
    // therefore 0.5, and at 0.5 it is already 0.
    g.SetKeys({{Color(1, 0, 0), 0.0f}, {Color(0, 0, 1), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    const Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.0f);
    EXPECT_FLOAT_EQ(g.Evaluate(0.25f).a, 0.5f);
    EXPECT_EQ(g.Evaluate(-1.0f), Color(1, 0, 0, 1));
    g.SetMode(GradientMode::Fixed);
    // Fixed mode takes the next key instead of blending: from 0.25 that is blue at time 1 and
    // alpha 0 at time 0.5.
    EXPECT_EQ(g.Evaluate(0.25f), Color(0, 0, 1, 0));
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

} // namespace
