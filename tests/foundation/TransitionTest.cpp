/*
 * Runs a panel's show and hide transitions in 0.1 s steps and checks alpha, position, activity,
 * hooks and end callbacks. Panel records the hooks and ratios it is given, while Fade builds the
 * alpha curves that the fixture hands it: 1 s to show and 0.5 s to hide. The tests then start,
 * repeat, interrupt, refuse or destroy a transition and step past its end, so that late effects of
 * a stopped curve can be seen. The last test builds its transition from layout JSON instead.
 */
#include <string>
#include <vector>

#include "FakeShell.h"
#include "foundation/LayoutClasses.h"
#include "foundation/UITransitionComponent.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/Time.h"

using namespace OrvAsset;
using namespace platform;

namespace {

// The begin and end hooks pass on to the base class, while OnShow and OnHide only store the ratio,
// so the size of showRatios tells whether a curve is still being stepped.
class Panel : public UITransitionComponent {
public:
    std::vector<std::string> hooks;
    std::vector<float> showRatios;
    std::vector<float> hideRatios;
    bool activeAtBeginShow = false;

protected:
    void OnBeginShow() override {
        activeAtBeginShow = GetGameObject().ActiveSelf();
        hooks.push_back("beginShow");
        UITransitionComponent::OnBeginShow();
    }
    void OnShow(float r) override { showRatios.push_back(r); }
    void OnEndShow() override {
        hooks.push_back("endShow");
        UITransitionComponent::OnEndShow();
    }
    void OnBeginHide() override {
        hooks.push_back("beginHide");
        UITransitionComponent::OnBeginHide();
    }
    void OnHide(float r) override { hideRatios.push_back(r); }
    void OnEndHide() override {
        hooks.push_back("endHide");
        UITransitionComponent::OnEndHide();
    }
};

UITransitionCurveAssetPtr Fade(float from, float to, float duration) {
    auto asset = std::make_shared<UITransitionCurveAsset>();
    asset->data.duration = duration;
    asset->data.ignoreScale = true;
    asset->data.alphaCurve = {FromTo01Curve::DefaultLinear().curve, from, to};
    return asset;
}

class TransitionTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Step(1, 0.1f);
        auto* object = GameObject::Create("panel");
        rect = &RectTransform::Of(*object);
        group = object->AddComponent<CanvasGroup>();
        panel = object->AddComponent<Panel>();
        panel->SetMainPanel(rect);
        panel->SetMainCanvasGroup(group);
        panel->SetShowCurve(Fade(0, 1, 1.0f));
        panel->SetHideCurve(Fade(1, 0, 0.5f));
    }
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    Panel* panel = nullptr;
};

TEST_F(TransitionTest, ShowRunsItsCurveThenEndsShownAndHideEndsHiddenAndInactive) {
    int ended = 0;
    panel->sfxShow = "pop";
    SafeCoroutine handle = panel->Show([&ended] { ++ended; });
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_EQ(shell->sounds, (std::vector<std::string>{"pop"}));
    // Five steps of 0.1 s are half of the 1 s fade, hence alpha 0.5; ten more go past the end, and
    // the last ratio must still be exactly 1.
    Step(5, 0.1f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-5f);
    Step(10, 0.1f);
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_TRUE(handle.IsFinished());
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(panel->showRatios.front(), 0.0f);
    EXPECT_EQ(panel->showRatios.back(), 1.0f);

    panel->Hide();
    Step(10, 0.1f);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->hooks, (std::vector<std::string>{"beginShow", "endShow", "beginHide", "endHide"}));
}

TEST_F(TransitionTest, InterruptedShowStopsItsCurveSoTheHideIsNotUndone) {
    panel->SetShowCurve(Fade(0, 1, 2.0f));
    int showEnded = 0;
    panel->Show([&showEnded] { ++showEnded; });
    Step(3, 0.1f);
    // No ratio may be added after Hide: an equal count later proves the show's curve was stopped,
    // not merely overruled by the hide.
    const size_t showCalls = panel->showRatios.size();
    panel->Hide();
    Step(30, 0.1f); // well past where the show's curve would have run to
    EXPECT_EQ(panel->showRatios.size(), showCalls);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(showEnded, 0); // an interrupted transition's onEnd never runs

    panel->inactiveAfterHide = false;
    panel->Show();
    Step(2, 0.1f);
    // Cuts a show that has run 0.2 s of its 2 s: alpha goes from about 0.1 to 1 at once, and the 3
    // s of steps that follow leave it there.
    panel->ShowImmediately();
    const float shown = group->Alpha();
    Step(30, 0.1f);
    EXPECT_FLOAT_EQ(shown, 1.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(panel->IsTransitioning());
}

TEST_F(TransitionTest, RepeatedAndRefusedRequests) {
    std::vector<int> ended;
    panel->Show([&ended] { ended.push_back(1); });
    EXPECT_FALSE(panel->Show([&ended] { ended.push_back(2); })); // the running show goes on
    // A repeat of the running direction gets an empty handle, but its callback runs inside the
    // call, so 2 is recorded before the first show ends and records 1.
    EXPECT_EQ(ended, (std::vector<int>{2}));
    Step(15, 0.1f);
    EXPECT_EQ(ended, (std::vector<int>{2, 1}));

    // From here a request made during a transition is dropped with its callback: 3 is never
    // recorded, and ShowImmediately leaves the hide running.
    panel->blockWhileTransitioning = true;
    panel->Hide();
    EXPECT_FALSE(panel->IsInteractable());
    EXPECT_FALSE(panel->Show([&ended] { ended.push_back(3); }));
    panel->ShowImmediately(); // refused too
    EXPECT_TRUE(panel->IsHiding());
    Step(10, 0.1f);
    EXPECT_EQ(ended, (std::vector<int>{2, 1}));
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->IsInteractable());

    panel->blockWhileTransitioning = false;
    panel->ShowImmediately();
    EXPECT_TRUE(panel->IsShown());
    panel->TryShow([&ended] { ended.push_back(4); });
    // The panel is already shown, so nothing starts. TryShow still runs its callback, while
    // TryChange returns false and drops 5.
    EXPECT_FALSE(panel->TryChange(true, [&ended] { ended.push_back(5); }));
    EXPECT_EQ(ended, (std::vector<int>{2, 1, 4}));
    EXPECT_TRUE(panel->TryChange(false));
}

TEST_F(TransitionTest, ShowOnAnInactiveObjectActivatesItFirst) {
    panel->GetGameObject().SetActive(false);
    panel->Show();
    EXPECT_TRUE(panel->activeAtBeginShow);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f); // the start pose
}

TEST_F(TransitionTest, ZeroDurationSmoothStepsAndRelativePosition) {
    panel->SetShowCurve(Fade(0, 1, 0.0f));
    panel->Show();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(panel->showRatios,
              (std::vector<float>{0.0f, 0.0f, 1.0f})); // pre-show, then the curve's first step

    UITransitionCurve slide = UITransitionCurve::Default();
    slide.ignoreScale = true;
    slide.smooth = true;
    // The values are in widths of the rect: at ratio 0, -1 times 300 is -300.
    slide.xPositionWidthCurve = {FromTo01Curve::DefaultLinear().curve, -1.0f, 0.0f};
    rect->SetSizeDelta({300, 100});
    slide.Apply(rect, nullptr, 0.0f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -300.0f);
    std::vector<float> ratios;
    panel->StartRoutine(slide.Routine(rect, nullptr, [&ratios](float r) { ratios.push_back(r); }));
    Step(1, 0.1f);
    // A smooth curve caps the time it takes from one frame, so the 0.1 s step moves the ratio by
    // SMOOTH_MAX_FRAME_TIME only, and x by that share of 300.
    EXPECT_FLOAT_EQ(ratios.back(), UITransitionCurve::SMOOTH_MAX_FRAME_TIME);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -300.0f + 300.0f * UITransitionCurve::SMOOTH_MAX_FRAME_TIME);
}

TEST_F(TransitionTest, DestroyedDuringItsShowStillCallsOnEndOnce) {
    int ended = 0;
    panel->Show([&ended] { ++ended; });
    Step(2, 0.1f);
    // Destruction still runs onEnd, unlike a show cut off by Hide. The panel pointer must not be
    // used once the object is gone, so the test looks only at its own counter.
    Object::Destroy(&panel->GetGameObject());
    Step(20, 0.1f);
    EXPECT_EQ(ended, 1);
}

TEST_F(TransitionTest, WithoutCurvesTheEndFollowsWhenTheSequenceResumes) {
    panel->SetShowCurve(nullptr);
    panel->SetHideCurve(nullptr);
    panel->inactiveAfterHide = false;
    panel->Hide();
    // Without a curve the first and last ratio are reported inside Hide, yet IsHiding stays true
    // until a later step lets the sequence resume and finish.
    EXPECT_EQ(panel->hideRatios, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_TRUE(panel->IsHiding());
    Step(3, 0.1f);
    EXPECT_FALSE(panel->IsHiding());
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->IsInteractable());
}

// An authored transition moves only the channels it names, eased in and out; a curve that does not read
// leaves that transition without one.
TEST_F(TransitionTest, AnAuthoredTransitionMovesTheChannelsItNames) {
    LayoutClasses::Register();
    const auto node = ObjectLayout::Json::parse(R"({"name": "Banner", "components": [
        {"class": "RectTransform"}, {"class": "CanvasGroup"},
        {"class": "UITransition", "ignoreTimeScale": true,
         "showCurve": {"duration": 1, "alpha": {"from": 0, "to": 1}, "yPosition": {"from": 30, "to": 0}},
         "hideCurve": {"duration": 0.5, "alpha": {"keys": "not a list"}}}]})");
    GameObject* banner = ObjectLayout::Build(node, nullptr);
    ASSERT_NE(banner, nullptr);
    auto* transition = banner->GetComponent<UITransitionComponent>();
    auto* bannerGroup = banner->GetComponent<CanvasGroup>();
    auto* bannerRect = banner->GetComponent<RectTransform>();
    ASSERT_NE(transition, nullptr);
    EXPECT_TRUE(transition->ignoreTimeScale);
    bannerRect->SetLocalScale({2, 2, 1});

    transition->Show();
    EXPECT_FLOAT_EQ(bannerGroup->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(bannerRect->AnchoredPosition().y, 30.0f);
    Step(5, 0.1f);
    // Easing in and out crosses the middle at half time, so 0.5 s of 1 s gives alpha 0.5 and y 30
    // * 0.5 = 15, the same as a linear curve.
    EXPECT_NEAR(bannerGroup->Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(bannerRect->AnchoredPosition().y, 15.0f, 1e-3f);
    Step(10, 0.1f);
    EXPECT_FALSE(transition->IsShowing());
    EXPECT_FLOAT_EQ(bannerGroup->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(bannerRect->AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(bannerRect->LocalScale().x, 2.0f); // scale is not named, so left alone

    // The hide has no curve: it ends as soon as the sequence resumes, the banner switched off.
    transition->Hide();
    Step(2, 0.1f);
    EXPECT_FALSE(transition->IsShown());
    EXPECT_FALSE(banner->ActiveSelf());
}

} // namespace
