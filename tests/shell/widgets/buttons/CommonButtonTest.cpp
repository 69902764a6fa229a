/*
 * Checks how a CommonButton scales, sounds, counts hovers and answers long presses, by feeding it
 * pointer frames and key presses and reading the results. Press, release and click animations come
 * from curves in the global asset unless the button carries its own data. The tests run at 60
 * frames a second, so a number of frames stands for a time. Several loops reuse one button name
 * and one screen position, which is why they destroy the old button before making the next. The
 * hover count is static and shared by the buttons, so a round has to bring it back to zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonFixture.h"
#include "platform/device/Log.h"
#include "platform/scene/Object.h"

namespace buttontest {
namespace {

using platform::KeyCode;

// Reads x alone as a measure of the animation; 1 is the scale at rest.
float ScaleX(const CommonButton& button) { return button.GetTransform().LocalScale().x; }

TEST_F(ButtonTest, APressReleaseAndClickAnimateFromTheGlobalCurvesAndPlayTheClickSound) {
    CommonButton* button = MakeButton("Button", 200, 200);
    Frame(200, 200, true);
    Frame(200, 200, true);
    EXPECT_LT(ScaleX(*button), 1.0f);  // pressed in
    // The sound belongs to the click, so a press that is still held must leave the list empty.
    EXPECT_TRUE(shell->sounds.empty());
    Frame(200, 200, false);
    EXPECT_EQ(clicks["Button"], 1);
    EXPECT_EQ(shell->sounds, std::vector<std::string>{"ui/sfx_button"});
    Step(3);
    EXPECT_GT(ScaleX(*button), 1.0f);  // the click's bounce
    // Half a second is enough for the bounce to settle at 1. The sound count is then checked
    // again, so a sound played late would show.
    Step(30);
    EXPECT_FLOAT_EQ(ScaleX(*button), 1.0f);
    EXPECT_EQ(shell->sounds.size(), 1u);
}

TEST_F(ButtonTest, TheClickSoundIsTheButtonsOwnKeyTheDefaultOrNone) {
    struct Case {
        const char* soundKey;
        bool disableSound;
        std::vector<std::string> played;
    };
    // An empty key falls back to the default sound, the button's own key replaces it, and
    // disableSound wins even when a key is set.
    const Case cases[] = {{"", false, {"ui/sfx_button"}}, {"ui/sfx_error", false, {"ui/sfx_error"}}, {"ui/sfx_error", true, {}}};
    for (const Case& c : cases) {
        shell->sounds.clear();
        MakeButton("Button", 200, 200, [&](CommonButton& b) {
            b.soundKey = c.soundKey;
            b.disableSound = c.disableSound;
        });
        Click(200, 200);
        EXPECT_EQ(shell->sounds, c.played) << c.soundKey << " " << c.disableSound;
        // Takes the button to be the canvas's first child. Left in place, it would lie at the same
        // point as the next case's button.
        platform::Object::DestroyImmediate(&canvas->GetTransform().GetChild(0)->GetGameObject());
    }
}

// Separates the two ways in: a pointer click is refused whatever the flag says, while Invoke and
// the shortcut key follow canInvokeSelectableNotInteractable.
TEST_F(ButtonTest, ANotInteractableButtonChangesAndPlaysNothingAndItsShortcutAnswersByItsFlag) {
    struct Case {
        bool canInvokeSelectableNotInteractable;
        bool invoked;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        shell->sounds.clear();
        CommonButton* button = MakeButton("Button", 200, 200, [&](CommonButton& b) {
            b.shortcutActionId = 1;
            b.canInvokeSelectableNotInteractable = c.canInvokeSelectableNotInteractable;
            b.onOverSound = true;
            b.GetGameObject().GetComponent<platform::Button>()->SetInteractable(false);
        });
        Click(200, 200);
        Step(5);
        EXPECT_FLOAT_EQ(ScaleX(*button), 1.0f);
        EXPECT_FALSE(button->IsValidInteraction());
        // Comparing the whole list also shows that the refused click added no sound of its own.
        EXPECT_EQ(shell->sounds, std::vector<std::string>{"ui/sfx_mouseover"});  // hovering still counts
        EXPECT_EQ(clicks["Button"], 0);

        EXPECT_EQ(button->Invoke(), c.invoked);
        EXPECT_EQ(clicks["Button"], c.invoked ? 1 : 0);
        Press(KeyCode::Alpha1);  // through the manager's shortcut pass
        // With the flag set, the direct Invoke made the count 1 and the key makes it 2; without it
        // both are refused and it stays 0.
        EXPECT_EQ(clicks["Button"], c.invoked ? 2 : 0) << c.canInvokeSelectableNotInteractable;
        platform::Object::DestroyImmediate(&button->GetGameObject());
    }
}

TEST_F(ButtonTest, AHeldPressFiresTheLongClickOnceAndAnEarlierReleaseCancelsIt) {
    struct Case {
        int heldFrames;  // at 60 frames a second
        int longClicks;
    };
    // 0.33 s is the 20th frame; the release's click follows a long click all the same.
    for (const Case c : {Case{24, 1}, Case{60, 1}, Case{18, 0}, Case{1, 0}}) {
        CommonButton* button = MakeButton("Button", 200, 200, [](CommonButton& b) { b.useLongClickEvent = true; });
        int longClicks = 0;
        // The lambda refers to a local of this round, so the button has to be destroyed before the
        // round ends, as it is below.
        auto counted = button->LongClickEvent().Subscribe([&] { ++longClicks; });
        for (int i = 0; i < c.heldFrames; ++i) Frame(200, 200, true);
        Frame(200, 200, false);
        // Gives an uncancelled timer time to show itself: even the one-frame press is followed by
        // 30 more frames, about 0.5 s, which is past the 0.33 s limit.
        Step(30);
        EXPECT_EQ(longClicks, c.longClicks) << c.heldFrames;
        // Expecting 1 in each round relies on the count starting from zero for every new button of
        // this name.
        EXPECT_EQ(clicks["Button"], 1) << c.heldFrames;
        platform::Object::DestroyImmediate(&button->GetGameObject());
    }
}

TEST_F(ButtonTest, EveryWayOutOfTheHoverBringsTheCountBackDownOnce) {
    struct Case {
        const char* name;
        // Receives the fixture as a ButtonTest reference, so Frame and Step must be public there:
        // a derived test class cannot reach protected members through a base reference.
        std::function<void(ButtonTest&, CommonButton&)> leave;
    };
    const Case cases[] = {
        {"exit", [](ButtonTest& t, CommonButton&) { t.Frame(700, 500, false); }},
        {"deactivation, then exit and destruction",
         [](ButtonTest& t, CommonButton& b) {
             // Three endings follow one another for a single hover: deactivation, the pointer
             // moving away and destruction. Together they may lower the count by one only.
             b.GetGameObject().SetActive(false);
             t.Frame(700, 500, false);
             platform::Object::Destroy(&b.GetGameObject());
             t.Step();
         }},
        {"destruction", [](ButtonTest& t, CommonButton& b) {
             platform::Object::Destroy(&b.GetGameObject());
             // The frame after Destroy is what carries the destruction out; the pointer has not
             // been moved off the button first.
             t.Step();
         }},
    };
    for (const Case& c : cases) {
        CommonButton* button = MakeButton("Button", 200, 200, [](CommonButton& b) { b.onOverSound = true; });
        MakeButton("Other", 500, 200);
        Frame(200, 200, false);
        Frame(200, 200, false);  // staying over it counts once
        EXPECT_EQ(CommonButton::MouseOverCount(), 1) << c.name;
        EXPECT_TRUE(CommonButton::IsMouseOver());
        c.leave(*this, *button);
        EXPECT_EQ(CommonButton::MouseOverCount(), 0) << c.name;
        // The other button must still count from zero to one, which would fail if the first one
        // had left the shared count too high or too low.
        Frame(500, 200, false);
        EXPECT_EQ(CommonButton::MouseOverCount(), 1) << c.name;
        Frame(700, 500, false);
        EXPECT_EQ(CommonButton::MouseOverCount(), 0) << c.name;
        // How many buttons remain depends on the case, since two of the three destroy theirs, so
        // this clears until none is left.
        while (canvas->GetTransform().ChildCount() > 0) {
            platform::Object::DestroyImmediate(&canvas->GetTransform().GetChild(0)->GetGameObject());
        }
    }
}

TEST_F(ButtonTest, AnAnimationLeavesADestroyedButtonAndItsPivotAlone) {
    // The pivot is a child of the canvas and not of the button, so it outlives the button and can
    // be examined afterwards.
    platform::GameObject* pivot = platform::GameObject::Create("Pivot", &canvas->GetTransform());
    platform::RectTransform* pivotRect = &platform::RectTransform::Of(*pivot);
    CommonButton* button = MakeButton("Button", 200, 200, [&](CommonButton& b) { b.scalePivot = pivotRect; });
    Frame(200, 200, true);
    Frame(200, 200, true);
    const float pressed = pivot->GetTransform().LocalScale().x;
    EXPECT_LT(pressed, 1.0f);
    EXPECT_FLOAT_EQ(ScaleX(*button), 1.0f);  // the pivot animates, not the button
    platform::Object::DestroyImmediate(&button->GetGameObject());
    // Sets a scale by hand in the middle of the press animation. An animation still running for
    // the destroyed button would write over it during the next 20 frames.
    pivot->GetTransform().SetLocalScale({2, 2, 2});
    Step(20);
    EXPECT_FLOAT_EQ(pivot->GetTransform().LocalScale().x, 2.0f);
}

TEST_F(ButtonTest, ADeactivatedButtonsAnimationRunsOnTheMainObjectToItsEnd) {
    CommonButton* button = MakeButton("Button", 200, 200);
    Frame(200, 200, true);
    Frame(200, 200, false);  // the click's bounce starts
    button->GetGameObject().SetActive(false);
    // The button's object is inactive for these frames, so the bounce can reach 1 only if
    // something else keeps it running.
    Step(30);
    EXPECT_FLOAT_EQ(ScaleX(*button), 1.0f);
    // No expectation follows: the call just has to return normally on an inactive button whose
    // animation has ended.
    button->StopAnimation();
}

TEST_F(ButtonTest, AButtonWithItsOwnCurvesUsesThemAndOneWithoutTheGlobalAssetDoesNotAnimate) {
    CommonButton* own = MakeButton("Own", 200, 200, [](CommonButton& b) {
        CommonButtonData curves;
        curves.curveTouchDown = OrvAsset::FromToCurve::DefaultLinear();
        // Equal ends make the scale 3 from the first frame, so a single frame is enough and the
        // curve's duration does not matter.
        curves.curveTouchDown.from = 3.0f;
        curves.curveTouchDown.to = 3.0f;
        b.data = curves;
    });
    Frame(200, 200, true);
    EXPECT_FLOAT_EQ(ScaleX(*own), 3.0f);
    Frame(200, 200, false);

    // A content folder without the global asset.
    TempFolder empty;
    platform::Storage::SetApplicationDataPath(empty.Path());
    // Reset after the path has changed, so the next load of the asset looks in the empty folder.
    // The log capture is opened before the second button is made, in time to hear that load fail.
    GlobalResource::ResetForTests();
    platform::LogCapture log;
    CommonButton* bare = MakeButton("Bare", 500, 200);
    Frame(500, 200, true);
    Frame(500, 200, true);
    EXPECT_FLOAT_EQ(ScaleX(*bare), 1.0f);
    Frame(500, 200, false);
    // Lacking curves costs the button its animation and nothing else; the click is still
    // delivered.
    EXPECT_EQ(clicks["Bare"], 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ui/GlobalResource"));
    // Restores the paths while the temporary folder object is still alive. The persistent path is
    // set after the reset, so the reset cannot undo it.
    platform::Storage::ResetForTests();
    platform::Storage::SetPersistentDataPath(Data().Path());
}

}  // namespace
}  // namespace buttontest
