/*
 * Checks small scene and UI components by setting their public fields, stepping time and reading
 * the result from the object they act on. Several of them read their settings when enabled or
 * started, so the order of adding, configuring and stepping matters. Frame lengths such as 1/4,
 * 1/16 and 1/64 second are exact in binary, so sums of them land on a limit without rounding
 * error. The canvas matcher is driven by the shell's screen-size event instead of by time.
 */
#include <cmath>

#include "FakeShell.h"
#include "foundation/CanvasScaleMatcher.h"
#include "foundation/DestroySelf.h"
#include "foundation/FPSCounterComponent.h"
#include "foundation/ScrollMaterialTexture.h"
#include "foundation/ShakingUIComponent.h"
#include "foundation/ShowAndHideUIComponent.h"
#include "foundation/SwitchButton.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Screen.h"

using namespace OrvAsset;
using namespace platform;

namespace {

class SmallComponentsTest : public testsupport::ShellTest {
protected:
    GameObject* Element(const char* name) {
        auto* object = GameObject::Create(name);
        RectTransform::Of(*object);
        return object;
    }
};

TEST_F(SmallComponentsTest, ShakeRateFollowsFrameWithAFloorOfOnePerSecond) {
    auto* object = Element("shaker");
    auto* shaker = object->AddComponent<ShakingUIComponent>();
    shaker->range = MinMaxFloat(5, 5);
    shaker->frame = 0;
    // The component was enabled with its defaults when it was added. Switching it off and on makes
    // it work out its period again from the new frame value of 0.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(shaker->period, 1.0f);
    // 15 frames of 0.0625 make 0.9375 seconds, just short of the period; the 16th reaches exactly
    // 1.
    Step(15, 0.0625f);
    EXPECT_EQ(object->GetComponent<RectTransform>()->AnchoredPosition(), Vector2());
    Step(1, 0.0625f);
    // The direction is left open, but a range from 5 to 5 fixes the length of the offset.
    EXPECT_NEAR(object->GetComponent<RectTransform>()->AnchoredPosition().Magnitude(), 5.0f, 1e-4f);
}

TEST_F(SmallComponentsTest, SelfDestructAndTextureScroll) {
    Ref<GameObject> doomed = GameObject::Create("doomed");
    doomed->AddComponent<DestroySelf>();
    Step(1);
    EXPECT_FALSE(doomed);

    auto* renderer = GameObject::Create("water")->AddComponent<SpriteRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Material>("water"));
    auto* scroll = renderer->GetGameObject().AddComponent<ScrollMaterialTexture>();
    scroll->renderer = renderer;
    scroll->scrollSpeed = {0.5f, 0};
    Step(12, 0.25f);
    // Three seconds at 0.5 per second give 1.5, and only the fraction 0.5 is kept as the offset.
    EXPECT_NEAR(renderer->SharedMaterial()->GetTextureOffset("_MainTex").x, 0.5f, 1e-5f);

    auto* bare = GameObject::Create("bare")->AddComponent<ScrollMaterialTexture>();
    Step(1);
    // Without a renderer the component switches itself off.
    EXPECT_FALSE(bare->Enabled());
}

TEST_F(SmallComponentsTest, SwitchSlidesItsHandleAndMasks) {
    auto* object = Element("switch");
    object->GetComponent<RectTransform>()->SetSizeDelta({100, 40});
    auto* button = object->AddComponent<SwitchButton>();
    button->transitionCurve = FromToCurve::DefaultLinear();
    button->transitionCurve.to = 60;
    button->transitionCurve.duration = 0.2f;
    button->handle = &RectTransform::Of(*GameObject::Create("handle", &object->GetTransform()));
    button->onMask = &RectTransform::Of(*GameObject::Create("on", &object->GetTransform()));
    button->offMask = &RectTransform::Of(*GameObject::Create("off", &object->GetTransform()));
    button->SetIsOn(true);
    // Two steps are 0.1 of the 0.2 seconds. At half way the handle stands at 30 of 60, and the
    // masks share the switch's width of 100 equally.
    Step(2, 0.05f);
    EXPECT_NEAR(button->handle->AnchoredPosition().x, 30.0f, 1e-4f);
    EXPECT_NEAR(button->onMask->SizeDelta().x, 50.0f, 1e-4f);
    EXPECT_NEAR(button->offMask->SizeDelta().x, 50.0f, 1e-4f);
    // This passes the end of the slide, at 0.25 seconds, and the handle must stop at 60 and not
    // overshoot.
    Step(3, 0.05f);
    EXPECT_FLOAT_EQ(button->handle->AnchoredPosition().x, 60.0f);
    EXPECT_FLOAT_EQ(button->onMask->SizeDelta().x, 100.0f);
    // Takes effect within the call, with no step needed.
    button->SetImmdiately(false);
    EXPECT_FLOAT_EQ(button->offMask->SizeDelta().x, 100.0f);
}

TEST_F(SmallComponentsTest, ShowAndHideReachesItsEndValueAndHidesAfterItsTime) {
    auto* object = Element("toast");
    auto* group = object->AddComponent<CanvasGroup>();
    auto* toast = object->AddComponent<ShowAndHideUIComponent>();
    toast->showCurve = FromToCurve::DefaultLinear();
    toast->hideCurve = FromToCurve::DefaultLinearReverse();
    // Set after AddComponent but before the first Step, which is early enough for the start to see
    // it.
    toast->showOnStart = true;
    toast->autoHideAfterShow = true;
    Step(4, 0.25f); // the show's last step
    EXPECT_FALSE(toast->showing);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    Step(3, 0.25f);
    EXPECT_TRUE(toast->IsShown);
    Step(1, 0.25f); // a second after the show finished
    EXPECT_FALSE(toast->IsShown);
    EXPECT_TRUE(toast->hiding);
    Step(3, 0.25f);
    EXPECT_FALSE(toast->hiding);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(SmallComponentsTest, ScaleMatcherPicksHeightOnAWideScreenAndFollowsScreenChanges) {
    Screen::SetResolution(2000, 1000);
    auto* object = Element("Canvas");
    object->AddComponent<Canvas>();
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1600, 900});
    auto* matcher = object->AddComponent<CanvasScaleMatcher>();
    // 2000 / 1000 is wider than 1600 / 900, about 1.78, so height is matched. This is set as soon
    // as the component is added, so the scaler needs its reference size beforehand.
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 1.0f);
    EXPECT_EQ(matcher->ReferenceResolution(), Vector2(1600, 900));

    Screen::SetResolution(1000, 1000);
    shell->screenSizeChanged.Invoke();
    // A ratio of 1 is narrower than 1.78, so width is matched.
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 0.0f);
    object->SetActive(false);
    Screen::SetResolution(2000, 1000);
    shell->screenSizeChanged.Invoke();
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 0.0f); // unsubscribed while disabled
}

TEST_F(SmallComponentsTest, ScaleMatcherWaitsThroughAnEmptyScreenForARealOne) {
    // A minimised window reports no size; the one-time safe-area adjustment must wait for a real one.
    Screen::SetResolution(0, 0);
    auto* object = Element("Canvas");
    object->AddComponent<Canvas>();
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1600, 900});
    auto* matcher = object->AddComponent<CanvasScaleMatcher>();
    // With no screen size there is no ratio to work from, and the reference must stay untouched.
    EXPECT_EQ(scaler->ReferenceResolution(), Vector2(1600, 900));

    Screen::SetResolution(2000, 1000);
    Screen::SetSafeArea({0, 50, 2000, 950});
    shell->screenSizeChanged.Invoke();
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 1.0f);
    EXPECT_TRUE(matcher->isResolutionAdjusted);
    // The adjustment may change the scaler's reference, so only finite values are required of it.
    // A division by the earlier zero size would show up here as infinity or NaN. The matcher goes
    // on reporting the size that was set.
    EXPECT_TRUE(std::isfinite(scaler->ReferenceResolution().x));
    EXPECT_TRUE(std::isfinite(scaler->ReferenceResolution().y));
    EXPECT_EQ(matcher->ReferenceResolution(), Vector2(1600, 900));
}

TEST_F(SmallComponentsTest, FrameRateReadout) {
    auto* object = Element("fps");
    auto* counter = object->AddComponent<FPSCounterComponent>();
    counter->text = object->AddComponent<Text>();
    // 33 frames counted over the time of 32, half a second, give 66. Later periods count 32 frames
    // and show the true 64.
    Step(40, 1.0f / 64.0f);
    EXPECT_EQ(counter->text->GetText(), "66"); // the first period also counts the frame it started in
    Step(30, 1.0f / 64.0f);
    EXPECT_EQ(counter->text->GetText(), "64");
}

} // namespace
