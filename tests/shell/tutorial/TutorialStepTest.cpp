/*
 * Tests how single steps behave inside a running tutorial: pausing, skipping, storing progress,
 * waiting, lifting targets, keeping a second target shown and placing indicators. A test usually
 * builds the step in question followed by one that waits for a key, so the name of the current
 * step tells whether the first has let go. The matching event finishes a step, and the move to the
 * next one is read after a further frame. What a step changed in the scene or in the time scale
 * has to be undone once it goes.
 */
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/Canvas.h"
#include "lobby/pages/CommandPage.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/hangar/HangarBuildingPanel.h"
#include "platform/ui/events/Button.h"
#include "shell/tutorial/TutorialObject.h"
#include "shell/tutorial/TutorialStep.h"

namespace {

using tutorialtest::TutorialTest;
using Type = Tutorial::TutorialType;

class StepTest : public TutorialTest {
protected:
    // A first step that is not skipped is already current when this returns, so tests can read its
    // effects without running a frame.
    void Run(const std::string& steps, int endProgress = 100) {
        AddTutorial(Type::Verud_Main_1_Start, Sequence("tu_verud_main_1_start", endProgress, steps));
        Start(Type::Verud_Main_1_Start);
    }
    // Null when no tutorial runs; CurrentName then gives an empty string, so a comparison fails
    // instead of crashing.
    static TutorialStep* Current() {
        Tutorial* running = Tutorial::ActiveTutorial();
        return running != nullptr ? running->currentStep.Get() : nullptr;
    }
    static std::string CurrentName() {
        TutorialStep* step = Current();
        return step != nullptr ? step->GetGameObject().Name() : std::string();
    }
};

TEST_F(StepTest, APauseInTheLobbyStopsTimeUntilTheStepGoes) {
    Run(StepNode("Pause", R"("pause": true, "eventKey": "go")") + "," +
        StepNode("After", R"("eventKey": "end")"));
    EXPECT_EQ(CurrentName(), "Pause");
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    // The next frame still moves the tutorial on with the time scale at 0, so leaving a step must
    // not depend on scaled time.
    Tutorial::ActiveTutorial()->Event("go");
    Step();
    EXPECT_EQ(CurrentName(), "After");
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
}

// A skipped step paused nothing, so it resumes nothing: a time scale set by someone else stays.
TEST_F(StepTest, ASkippedStepWithPauseLeavesTheTimeScaleAlone) {
    // 50 has reached the step's skipProgress of 40, so the step is passed over. The scale of 0.5
    // is neither 0 nor 1, so an unwanted pause or resume would both show.
    Record().SetTutorialProgress(static_cast<std::int32_t>(Type::Verud_Main_1_Start), 50, 0.0f);
    platform::Time::SetTimeScale(0.5f);
    Run(StepNode("Shown", R"("skipProgress": 40, "pause": true)") + "," +
        StepNode("Wait", R"("eventKey": "x")"));
    Step();
    EXPECT_EQ(CurrentName(), "Wait");
    EXPECT_EQ(platform::Time::TimeScale(), 0.5f);
}

TEST_F(StepTest, SkipProgressAndConditionsDecideWhatIsSkipped) {
    struct Case {
        const char* fields;
        int stored;
        bool skipped;
    };
    // A step is skipped when the stored progress has reached its skipProgress: 40 and 55 reach 40,
    // 39 does not. A skipProgress of 0 turns the rule off, so even 99 skips nothing. A platform
    // condition skips the step where the running platform is not listed.
    const Case cases[] = {
        {R"("skipProgress": 40)", 40, true},
        {R"("skipProgress": 40)", 55, true},
        {R"("skipProgress": 40)", 39, false},
        {R"("skipProgress": 0)", 99, false},
        {R"("condition": {"platforms": ["Console"]})", 0, true},
        {R"("condition": {"platforms": ["Desktop"]})", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // The cases share one tutorial type, so state and record start afresh for each; the
        // Terminate and the frames at the end let the old tutorial go before the next one begins.
        Tutorial::ResetForTests();
        UseRecord("{}");
        if (c.stored > 0)
            Record().SetTutorialProgress(static_cast<std::int32_t>(Type::Verud_Main_1_Start), c.stored, 0);
        Run(StepNode("Tested", std::string(c.fields) + R"(, "eventKey": "x")") + "," +
            StepNode("Next", R"("eventKey": "y")"));
        Step();
        EXPECT_EQ(CurrentName(), c.skipped ? "Next" : "Tested");
        Tutorial::ActiveTutorial()->Terminate();
        Step(3);
    }
}

TEST_F(StepTest, WriteProgressOnlyRaises) {
    Record().SetTutorialProgress(static_cast<std::int32_t>(Type::Verud_Main_1_Start), 60, 0.0f);
    // Progress is written as a step begins, not as it ends: 80 is stored while High still waits
    // for "b". Low's 30 is below the stored 60 and changes nothing.
    Run(StepNode("Low", R"("writeProgress": 30, "eventKey": "a")") + "," +
        StepNode("High", R"("writeProgress": 80, "eventKey": "b")"));
    EXPECT_EQ(Progress(Type::Verud_Main_1_Start), 60);
    Tutorial::ActiveTutorial()->Event("a");
    Step();
    EXPECT_EQ(Progress(Type::Verud_Main_1_Start), 80);
}

TEST_F(StepTest, TheDelayAndTheInterfaceStateHoldAStepBack) {
    // Without an eventKey these steps go on by themselves. 10 frames fall short of the half second
    // and 40 in all are past it; the second step then holds until the command page is open.
    Run(StepNode("Delayed", R"("delay": 0.5)") + "," +
        StepNode("Art", R"("waitUIState": "CommandPage_Open")") + "," +
        StepNode("End", R"("eventKey": "z")"));
    Step(10);
    EXPECT_EQ(CurrentName(), "Delayed");
    Step(30);
    EXPECT_EQ(CurrentName(), "Art");
    ui->OpenPage<CommandPage>();
    Step(40);
    EXPECT_EQ(CurrentName(), "End");
}

// A lifted object with a canvas of its own gets its sorting back; one without loses the added canvas.
TEST_F(StepTest, LiftsRestoreWhatTheyChanged) {
    platform::GameObject* own = platform::GameObject::Create("Own");
    platform::Canvas* ownCanvas = own->AddComponent<platform::Canvas>();
    ownCanvas->SetSortingOrder(7);
    own->AddComponent<TutorialObject>()->Register("own");
    platform::GameObject* bare = platform::GameObject::Create("Bare");
    bare->AddComponent<TutorialObject>()->Register("bare");

    // Nothing is registered as "missing". That is logged as an error, and the other two targets
    // are still lifted.
    Run(StepNode("Lift", R"("eventKey": "go", "indicateInfos": [{"objectKey": "own"}, {"objectKey": "bare"},
                                                           {"objectKey": "missing"}])") +
        "," + StepNode("End", R"("eventKey": "z")"));
    Step(2);
    EXPECT_TRUE(ownCanvas->OverrideSorting());
    ASSERT_NE(bare->GetComponent<platform::Canvas>(), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Null target(missing)!"));

    Tutorial::ActiveTutorial()->Event("go");
    Step();
    EXPECT_EQ(CurrentName(), "End");
    EXPECT_FALSE(ownCanvas->OverrideSorting());
    EXPECT_EQ(ownCanvas->SortingOrder(), 7);
    EXPECT_EQ(bare->GetComponent<platform::Canvas>(), nullptr);
}

// Any key ends the routines that keep another target shown, and hides those targets; only the step's
// own key lets it finish.
TEST_F(StepTest, AnotherKeyEndsTheKeepingRoutines) {
    platform::GameObject* button = platform::GameObject::Create("Button");
    platform::GameObject* other = platform::GameObject::Create("Other");
    other->SetActive(false);
    TutorialObject* marked = button->AddComponent<TutorialObject>();
    marked->otherTarget = other;
    marked->Register("button");

    Run(StepNode("Point", R"("eventKey": "go", "indicateInfos": [{"objectKey": "button"}])") + "," +
        StepNode("End", R"("eventKey": "z")"));
    Step(2);
    EXPECT_TRUE(other->ActiveSelf());
    // Hidden from outside while the step runs: the routine has to show it again within two frames.
    other->SetActive(false);
    Step(2);
    EXPECT_TRUE(other->ActiveSelf());  // kept shown

    Tutorial::ActiveTutorial()->Event("something else");
    Step(2);
    EXPECT_FALSE(other->ActiveSelf());
    EXPECT_EQ(CurrentName(), "Point");
}

// The hangar marks its list's building through the tutorial's marker: the object is found under the key,
// and a press of its button (hooked once, however often the list refreshes) lets the waiting step go.
TEST_F(StepTest, TheHangarsMarkedBuildingIsFoundAndItsPressEndsTheWaitingStep) {
    platform::GameObject* icon = platform::GameObject::Create("Icon");
    auto* button = icon->AddComponent<platform::Button>();
    const std::string key = HangarBuildingPanel::kTutorialBuilding;
    HangarBuildingPanel::MarkForTutorial(*icon, key);
    HangarBuildingPanel::MarkForTutorial(*icon, key);
    EXPECT_EQ(Tutorial::GetObject(key), icon);
    EXPECT_EQ(icon->GetComponents<TutorialObject>().size(), 1u);

    // The literal must equal the key the building was marked with, as the press raises that key;
    // otherwise the step would go on waiting.
    Run(StepNode("Wait", R"("eventKey": "bd_pinpoint_striker")") + "," + StepNode("End", R"("eventKey": "z")"));
    Step();
    ASSERT_EQ(CurrentName(), "Wait");
    button->OnClick().Invoke();
    Step();
    EXPECT_EQ(CurrentName(), "End");
}

// An indicator moves onto its target keeping the size it had in the step, and goes with the step. A
// target of no width (mid-transition) gives no scale to divide by: the indicator keeps its own.
struct IndicatorCase {
    // Becomes the ending of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    platform::Vector3 targetScale;
    bool keepsOwnScale;
};

class IndicatorTest : public StepTest, public ::testing::WithParamInterface<IndicatorCase> {};

TEST_P(IndicatorTest, AnIndicatorMovesOntoItsTargetAndGoesWithTheStep) {
    const IndicatorCase& c = GetParam();
    platform::GameObject* screen = platform::GameObject::Create("Screen");
    screen->AddComponent<platform::Canvas>();
    platform::GameObject* target = platform::GameObject::Create("Target", &screen->GetTransform());
    target->GetTransform().SetLocalScale(c.targetScale);
    target->AddComponent<TutorialObject>()->Register("target");
    Run(R"({"name": "Point", "components": [{"class": "TutorialStep", "eventKey": "go",
            "indicateInfos": [{"objectKey": "target", "indicator": "Hand"}]}],
            "children": [{"name": "Hand"}]})"
        "," +
        StepNode("End", R"("eventKey": "z")"));
    platform::Transform* hand = target->GetTransform().Find("Hand");
    ASSERT_NE(hand, nullptr);
    // The indicator keeps its world size, so its local scale is the tutorial's world scale over
    // the target's: 1 over 2 would give 0.5. With a target scale of 0 on x there is no division
    // and the scale stays 1.
    const float expected = c.keepsOwnScale ? 1.0f
                                           : Tutorial::ActiveTutorial()->GetTransform().LossyScale().x /
                                                 target->GetTransform().LossyScale().x;
    EXPECT_FLOAT_EQ(hand->LocalScale().x, expected);
    Tutorial::ActiveTutorial()->Event("go");
    // The event hides the indicator at once; it is off the target only after the next frame.
    EXPECT_FALSE(hand->GetGameObject().ActiveSelf());
    Step();
    EXPECT_EQ(target->GetTransform().Find("Hand"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Targets, IndicatorTest,
                         ::testing::Values(IndicatorCase{"Scaled", {2.0f, 2.0f, 2.0f}, false},
                                           IndicatorCase{"NoWidth", {0.0f, 1.0f, 1.0f}, true}),
                         [](const ::testing::TestParamInfo<IndicatorCase>& info) { return info.param.name; });

}  // namespace
