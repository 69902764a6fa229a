/*
 * Follows fades, pooled effects and colour cycles through counted frames and checks when each one
 * ends or frees itself. A pooled item is busy from the call that starts it until its own end, a
 * stop or being hidden, and the pool relies on that state when it hands items out. Game time and
 * real time are told apart by setting the time scale to 0 while frames go on running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/FakeShell.h"
#include "foundation/Pool.h"
#include "foundation/PoolableAlphaSprite.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/math/Curve.h"
#include "platform/math/Gradient.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "shell/widgets/AlphaCurveSprite.h"
#include "shell/widgets/AutoHideImage.h"
#include "shell/widgets/PoolableAnimator.h"
#include "shell/widgets/SpriteGradient.h"

namespace {

constexpr float kFrame = 0.1f;

class FadeAndPoolHelpersTest : public testsupport::ShellTest {
protected:
    // Two tests stop the clock with a scale of 0; the value is static and would freeze the tests
    // that follow.
    void TearDown() override {
        platform::Time::SetTimeScale(1.0f);
        ShellTest::TearDown();
    }
    static void Frames(int count) { Step(count, kFrame); }
};

TEST_F(FadeAndPoolHelpersTest, AnAutoHideImageFadesInHoldsAndFadesOutThenSwitchesOff) {
    struct Case {
        float turnOffTime;
        std::vector<float> alphas;  // after each 0.1 s frame from TurnOn
    };
    // Frames of 1/8 s keep the sums exact.
    const std::vector<Case> cases = {
        // Defaults: 2 a second up to 1 within 0.5 s, held until 1.5 s, 2 a second down.
        {0.5f, {0.25f, 0.5f, 0.75f, 1, 1, 1, 1, 1, 1, 1, 1, 0.75f, 0.5f, 0.25f, 0}},
        // No fade-out time: gone on the first frame after the hold.
        {0.0f, {0.25f, 0.5f, 0.75f, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("turnOffTime " + std::to_string(c.turnOffTime));
        auto* object = platform::GameObject::Create("Hint");
        object->SetActive(false);
        auto* image = object->AddComponent<platform::Image>();
        image->SetColor({1, 1, 1, 0});
        auto* hide = object->AddComponent<AutoHideImage>();
        hide->turnOffTime = c.turnOffTime;
        object->SetActive(true);
        hide->TurnOn();
        EXPECT_EQ(hide->Image(), image);
        // A step adds 2 x 0.125 = 0.25. The twelfth frame ends at 1.5 s, where the hold is over,
        // and already shows 0.75, or 0 when turnOffTime is 0.
        for (size_t i = 0; i < c.alphas.size(); ++i) {
            // Checked before the step: the component must stay on until the frame that brings
            // alpha to 0, and be off after it.
            EXPECT_TRUE(hide->Enabled()) << "frame " << i;
            Step(1, 0.125f);
            EXPECT_EQ(image->GetColor().a, c.alphas[i]) << "frame " << i;
        }
        EXPECT_FALSE(image->Enabled());
        EXPECT_FALSE(hide->Enabled());
        Step(3, 0.125f);
        EXPECT_EQ(image->GetColor().a, 0.0f);

        // Restarting has to bring back both parts that were switched off and begin from 0, not
        // from the finished fade.
        hide->TurnOn();
        EXPECT_TRUE(image->Enabled());
        EXPECT_TRUE(hide->Enabled());
        Step(1, 0.125f);
        EXPECT_EQ(image->GetColor().a, 0.25f) << "turned on again";
        platform::Object::DestroyImmediate(object);
    }
}

TEST_F(FadeAndPoolHelpersTest, APooledFlashFadesInGameTimeAndFreesItselfOrWhenItsOwnerHidesIt) {
    OrvAsset::Pool<PoolableAlphaSprite> pool(
        OrvAsset::ObjectTemplate<PoolableAlphaSprite>([](platform::Transform* parent) {
            auto* object = platform::GameObject::Create("Flash", parent);
            auto* flash = object->AddComponent<PoolableAlphaSprite>();
            flash->sprite = object->AddComponent<platform::SpriteRenderer>();
            flash->mainCurve = OrvAsset::FromToCurve::DefaultLinearReverse();  // 1 to 0 over 1 s
            // Items leave the factory hidden; Show is what turns one on.
            object->SetActive(false);
            return flash;
        }),
        nullptr, 1);
    // GetNext does not mark the item as taken: it counts as busy only from Show on.
    PoolableAlphaSprite* flash = pool.GetNext();
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->IsUsing());
    flash->Show();
    EXPECT_TRUE(flash->IsUsing());
    EXPECT_TRUE(flash->GetGameObject().ActiveSelf());
    EXPECT_NEAR(flash->sprite->GetColor().a, 1.0f, 1e-4f);
    EXPECT_NE(pool.GetNext(), flash) << "a busy flash is not handed out again";

    Frames(5);
    platform::Time::SetTimeScale(0.0f);
    // One frame at scale 0 comes before the reading, so the value kept for comparison belongs to
    // the stopped clock: 1 - 0.5 s / 1 s = 0.5.
    Frames(1);
    const float faded = flash->sprite->GetColor().a;
    EXPECT_NEAR(faded, 0.5f, 1e-4f);
    Frames(5);
    EXPECT_EQ(flash->sprite->GetColor().a, faded) << "paused with the game";
    EXPECT_TRUE(flash->IsUsing());
    platform::Time::SetTimeScale(1.0f);
    // 0.7 s of game time is more than the 0.5 s left, so the fade runs out by itself, hides the
    // object and frees the item.
    Frames(7);
    EXPECT_EQ(flash->sprite->GetColor().a, 0.0f);
    EXPECT_FALSE(flash->IsUsing());
    EXPECT_FALSE(flash->GetGameObject().ActiveSelf());

    flash->Show();
    Frames(2);
    // The fade is only 0.2 s in, so its own end cannot be what frees the item.
    flash->GetGameObject().SetActive(false);
    EXPECT_FALSE(flash->IsUsing()) << "hidden by its owner mid-fade";
}

TEST_F(FadeAndPoolHelpersTest, APooledAnimatorRunsItsCallbackOnceWhicheverEndComesFirst) {
    auto* object = platform::GameObject::Create("Fx");
    object->SetActive(false);
    auto* machine = object->AddComponent<platform::Animator>();
    machine->SetController(platform::AnimatorControllerLibrary::Parse(
        R"({"clips": {"idle": {"length": 1}, "boom": {"length": 0.5, "events": [{"time": 0.5, "function": "OnFinish"}]}},
            "layers": [{"name": "Base", "states": [{"name": "idle", "clip": "idle"}, {"name": "boom", "clip": "boom"}]}]})"));
    auto* pooled = object->AddComponent<PoolableAnimator>();
    pooled->animator = machine;
    int calls = 0;

    pooled->Play("boom", [&calls] { ++calls; });
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(machine->Enabled());
    EXPECT_TRUE(pooled->IsUsing());
    EXPECT_EQ(machine->CurrentStateName(), "boom");
    // 0.6 s takes the clip past its event at 0.5 s, which calls OnFinish by name.
    Frames(6);  // the clip's end event
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(pooled->IsUsing());
    EXPECT_TRUE(object->ActiveSelf()) << "the clip's end leaves it shown";
    pooled->Stop();
    EXPECT_EQ(calls, 1) << "the callback was used up";
    EXPECT_FALSE(machine->Enabled());

    // Stop is an end too and runs the waiting callback, 1 + 10 = 11; the OnFinish after it finds
    // none left.
    pooled->Play(platform::Animator::StringToHash("idle"), [&calls] { calls += 10; });
    EXPECT_EQ(machine->CurrentStateName(), "idle");
    pooled->Stop();
    pooled->OnFinish();
    EXPECT_EQ(calls, 11);

    // A callback that hands the item out again keeps it busy.
    pooled->Play([&] { pooled->Play([&calls] { calls += 100; }); });
    pooled->OnFinish();
    EXPECT_TRUE(pooled->IsUsing());
    pooled->OnFinish();
    EXPECT_EQ(calls, 111);
}

TEST_F(FadeAndPoolHelpersTest, CurveAndGradientSpritesFollowTheirClock) {
    auto* object = platform::GameObject::Create("Glow");
    auto* renderer = object->AddComponent<platform::SpriteRenderer>();
    auto* gradient = object->AddComponent<SpriteGradient>();
    gradient->gradient.SetKeys({{platform::Color{0, 0, 0, 1}, 0.0f}, {platform::Color{1, 1, 1, 1}, 1.0f}},
                               {{1.0f, 0.0f}, {1.0f, 1.0f}});
    // Speed is in cycles per second: 1.5 s x 0.5 = 0.75, while 2.5 s x 0.5 = 1.25 wraps to 0.25.
    gradient->speed = 0.5f;
    // One cycle every 2 seconds: a quarter at 0.5 s, the same colour again at 2.5 s.
    Frames(5);
    EXPECT_NEAR(renderer->GetColor().r, 0.25f, 1e-3f);
    Frames(10);
    EXPECT_NEAR(renderer->GetColor().r, 0.75f, 1e-3f);
    Frames(10);
    EXPECT_NEAR(renderer->GetColor().r, 0.25f, 1e-3f);

    // Out of step by place: the global clock plus (x + y) x timeOffsetByPosition.
    gradient->useGlobalTime = true;
    gradient->timeOffsetByPosition = 0.5f;
    object->GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    EXPECT_FLOAT_EQ(gradient->CalculateTimeOffset(), 1.0f);
    // The cycle stands at 3.6 x 0.5 = 1.8, which wraps to 0.8.
    Frames(1);  // 2.6 s + 1
    EXPECT_NEAR(renderer->GetColor().r, 0.8f, 1e-3f);

    auto* fade = object->AddComponent<AlphaCurveSprite>();
    fade->sprite = renderer;
    fade->curve = OrvAsset::FromToCurve::DefaultLinear();
    fade->curve.duration = 2.0f;
    fade->useUnscaledTime = true;
    // Real time runs on at scale 0: 0.5 s of a 2 s curve from 0 to 1 gives 0.25, where game time
    // would give no progress.
    platform::Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_NEAR(renderer->GetColor().a, 0.25f, 1e-3f) << "its own clock on real time";
}

}  // namespace
