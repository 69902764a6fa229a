#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/CurveRecord.h"
#include "foundation/FromTo01Curve.h"
#include "foundation/FromToCurve.h"
#include "foundation/WeightCurve.h"
#include "platform/device/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

using namespace OrvAsset;
using namespace platform;

namespace {

class Host : public Component {};

class CurvesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};

std::shared_ptr<Curve> Quadratic() { // (0,0) to (1,1), slow start: not symmetric about its middle
    return std::make_shared<Curve>(std::vector<Keyframe>{Keyframe(0, 0, 0, 0), Keyframe(1, 1, 2, 2)});
}

TEST_F(CurvesTest, EvaluateInEveryDirection) {
    const FromToCurve timed{FromTo01Curve::DefaultLinear().curve, 10.0f, 20.0f, 2.0f};
    FromToCurve zero = timed;
    zero.duration = 0.0f;
    const FromTo01Curve skewed{Quadratic(), 0.0f, 1.0f};
    const FromTo01Curve bare{nullptr, 3.0f, 7.0f};
    struct Case {
        const char* name;
        std::function<float()> value;
        float expected;
    };
    const Case cases[] = {
        {"forward", [&] { return timed.Evaluate(0.5f); }, 12.5f},
        {"reverse", [&] { return timed.Evaluate(CurveDirection::REVERSE, 0.5f); }, 17.5f},
        {"mirror", [&] { return timed.Evaluate(CurveDirection::MIRROR, 0.5f); }, 17.5f},
        {"unclamped", [&] { return timed.Evaluate(3.0f); }, 20.0f},
        {"zero duration forward", [&] { return zero.Evaluate(0.0f); }, 20.0f},
        {"zero duration reverse", [&] { return zero.Evaluate(CurveDirection::REVERSE, 0.0f); }, 10.0f},
        {"zero duration mirror", [&] { return zero.Evaluate(CurveDirection::MIRROR, 0.0f); }, 10.0f},
        {"skewed mirror reads r", [&] { return skewed.Evaluate(CurveDirection::MIRROR, 0.25f); },
         1.0f - skewed.curve->Evaluate(0.25f)},
        {"skewed reverse reads 1-r", [&] { return skewed.Evaluate(CurveDirection::REVERSE, 0.25f); },
         skewed.curve->Evaluate(0.75f)},
        {"no curve: the start", [&] { return bare.Evaluate(0.9f); }, 3.0f},
        {"no curve mirrored: the end", [&] { return bare.Evaluate(CurveDirection::MIRROR, 0.9f); }, 7.0f},
        {"none", [&] { return FromTo01Curve::None().Evaluate(0.3f); }, 0.0f},
        {"weight",
         [&] {
             return WeightCurve{FromTo01Curve::DefaultLinear().curve, 2.0f, 3.0f, 1.0f}.Evaluate(0.25f);
         },
         2.5f},
        {"weight without curve",
         [&] {
             return WeightCurve{nullptr, 2.0f, 3.0f, 1.0f}.Evaluate(0.25f);
         },
         1.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.value(), c.expected, 1e-5f) << c.name;
    EXPECT_NE(skewed.Evaluate(CurveDirection::MIRROR, 0.25f),
              skewed.Evaluate(CurveDirection::REVERSE, 0.25f));
    EXPECT_EQ(FromTo01Curve2::None().Evaluate(0.5f), Vector2());
    EXPECT_EQ(FromToCurve2::DefaultLinearReverse().Evaluate(0.25f), Vector2(0.75f, 0.75f));
}

TEST_F(CurvesTest, AnAuthoredCurveParameterIsReadOrLeftAsItWas) {
    struct Case {
        const char* name;
        const char* params;
        // The curve's value halfway, from a start of 5 to 5.
        float half;
        const char* logged;
    };
    const Case cases[] = {
        {"absent", R"({})", 5.0f, nullptr},
        {"a record", R"({"fade": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}], "from": 2, "to": 4}})",
         3.0f, nullptr},
        {"not a record", R"({"fade": 3})", 5.0f, "Owner.fade: "},
        {"a bad key", R"({"fade": {"keys": [{"time": "soon"}]}})", 5.0f, "Owner.fade: "},
    };
    for (const Case& c : cases) {
        FromToCurve curve{nullptr, 5.0f, 5.0f, 1.0f};
        platform::LogCapture log;
        ReadCurveParameter("Owner", nlohmann::ordered_json::parse(c.params), "fade", curve);
        EXPECT_NEAR(curve.Evaluate(0.5f), c.half, 1e-5f) << c.name;
        if (c.logged == nullptr) {
            EXPECT_EQ(log.Count(platform::LogLevel::Error), 0) << c.name;
        } else {
            EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.logged)) << c.name;
        }
    }
}

TEST_F(CurvesTest, CopyGetsItsOwnKeyframeCurve) {
    FromToCurve a = FromToCurve::Default();
    FromToCurve shared = a;
    FromToCurve copy = a.Copy();
    a.curve->AddKey(Keyframe(0.5f, 9.0f));
    EXPECT_EQ(shared.curve->Length(), 3);
    EXPECT_EQ(copy.curve->Length(), 2);
}

TEST_F(CurvesTest, RoutineCallsOncePerFrameThenTheExactEndAndOnEnd) {
    Step(1, 0.25f);
    std::vector<float> values;
    int ended = 0;
    host->StartRoutine(
        FromToCurve::DefaultLinear().Routine([&](float v) { values.push_back(v); }, [&] { ++ended; }));
    Step(3, 0.25f);
    EXPECT_EQ(ended, 0);
    Step(1, 0.25f);
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(ended, 1);

    std::vector<std::pair<float, float>> pairs;
    host->StartRoutine(FromTo01Curve::DefaultLinear().Routine(
        CurveDirection::REVERSE, 0.6f, [&](float r, float v) { pairs.emplace_back(r, v); }));
    Step(3, 0.25f); // 0, 0.25, 0.5; the time is then clamped to 0.6 and the next frame ends it
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[3], std::make_pair(1.0f, 0.0f));
    EXPECT_NEAR(pairs[1].second, 1.0f - 0.25f / 0.6f, 1e-6f);
}

TEST_F(CurvesTest, ZeroDurationAndNullActionFinishInTheFirstStep) {
    std::vector<float> values;
    int ended = 0;
    FromToCurve zero = FromToCurve::DefaultLinear();
    zero.duration = 0.0f;
    RoutineHandle h = host->StartRoutine(zero.Routine(
        CurveDirection::REVERSE, [&](float v) { values.push_back(v); }, [&] { ++ended; }));
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(values, (std::vector<float>{0.0f}));
    EXPECT_EQ(ended, 1);

    std::function<void(float)> none;
    h = host->StartRoutine(FromToCurve::Default().Routine(none, [&] { ++ended; }));
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(ended, 1);
}

TEST_F(CurvesTest, WeightCurveLastsOneOverSpeedAndUnscaledRunsWhilePaused) {
    Step(1, 0.25f);
    std::vector<float> values;
    const WeightCurve fast{FromTo01Curve::DefaultLinear().curve, 2.0f, 3.0f, 1.0f};
    host->StartRoutine(fast.Routine([&](float v) { values.push_back(v); }));
    Step(2, 0.25f);
    EXPECT_EQ(values, (std::vector<float>{1.0f, 2.5f, 4.0f}));

    values.clear();
    const WeightCurve still{FromTo01Curve::DefaultLinear().curve, 0.0f, 3.0f, 1.0f};
    host->StartRoutine(still.Routine([&](float v) { values.push_back(v); }));
    Step(4, 0.25f);
    EXPECT_EQ(values, (std::vector<float>(5, 1.0f)));

    Time::SetTimeScale(0.0f);
    int scaledCalls = 0;
    bool unscaledEnded = false;
    host->StartRoutine(FromToCurve::Default().Routine([&](float) { ++scaledCalls; }));
    host->StartRoutine(FromToCurve::Default().UnscaledRoutine([](float) {}, [&] { unscaledEnded = true; }));
    Step(4, 0.25f);
    EXPECT_TRUE(unscaledEnded);
    EXPECT_EQ(scaledCalls, 5); // still calling with the start value, not advancing
}

} // namespace
