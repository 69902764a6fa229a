/*
 * Checks how long a help bubble lives and what ends it, on a stopped battle clock. The fixture
 * builds the bubble with its parts and a separate target, and each test sets the bubble on that
 * target, lets real time pass in steps and looks at whether the bubble object still exists.
 */
#include <gtest/gtest.h>

#include "battle/stage/GameIndicators.h"
#include "foundation/FakeShell.h"
#include "foundation/UITransitionComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace {

// A help bubble with a show/hide bubble and an extra pointer, set on a target, with battle time stopped
// as a paused battle stops it.
class GameHelpBubbleTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        target = platform::GameObject::Create("target");
        platform::GameObject* object = platform::GameObject::Create("ingame_bubble(Clone)");
        bubble = object->AddComponent<GameHelpBubble>();
        platform::GameObject* shown = platform::GameObject::Create("Bubble", &object->GetTransform());
        bubble->bubble = shown->AddComponent<OrvAsset::UITransitionComponent>();
        bubble->indicator = platform::GameObject::Create("Pointer", &object->GetTransform());
        bubble->indicator->SetActive(false);
        bubble->bubble->ShowImmediately();
        // With the scale at 0 scaled time stands still, so a bubble that counted battle time would
        // never reach its end here.
        platform::Time::SetTimeScale(0.0f);
    }
    void TearDown() override {
        // The scale is global to the process, so it goes back to 1 before the next test.
        platform::Time::SetTimeScale(1.0f);
        ShellTest::TearDown();
    }
    // Real seconds in steps of 0.1 s.
    static void Wait(float seconds) { Step(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

    platform::GameObject* target = nullptr;
    // Tests false once the bubble is destroyed, which is how the tests see its end.
    platform::Ref<GameHelpBubble> bubble;
};

TEST_F(GameHelpBubbleTest, ABubbleStaysItsFiveSecondsOfRealTimeWhileTheBattleIsPaused) {
    bubble->Set(target->GetTransform(), DirectionType::Up, true, "help_game_mission");
    EXPECT_EQ(bubble->GetTransform().Parent(), &target->GetTransform());
    EXPECT_TRUE(bubble->indicator->ActiveSelf());
    EXPECT_TRUE(bubble->IsActivated());
    Wait(4.8f);
    ASSERT_TRUE(bubble);
    EXPECT_NEAR(bubble->Time(), 4.8f, 1e-3f);
    EXPECT_TRUE(bubble->bubble->IsShown());
    // 4.8 s plus 0.4 s makes 5.2 s, just past the limit of 5 s.
    Wait(0.4f);
    EXPECT_FALSE(bubble) << "its bubble hid after 5 s and the whole bubble went";
}

TEST_F(GameHelpBubbleTest, HidingItsTargetEndsTheBubbleAtOnce) {
    bubble->Set(target->GetTransform(), DirectionType::Up, false, "help_game_road");
    EXPECT_FALSE(bubble->indicator->ActiveSelf());
    Wait(1.0f);
    target->SetActive(false);
    // Hiding the target ends the activation, but the object itself survives until the next step.
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->IsActivated());
    Step();
    EXPECT_FALSE(bubble);
}

TEST_F(GameHelpBubbleTest, ABubbleWithoutItsShownPartGoesAtItsTime) {
    bubble->bubble->HideImmediately();
    bubble->Set(target->GetTransform(), DirectionType::Up, false, [] { return std::string("blocked"); });
    EXPECT_EQ(bubble->Text(), "blocked");
    // The two waits put 5 s between them: alive at 4.9 s, gone at 5.1 s.
    Wait(4.9f);
    ASSERT_TRUE(bubble);
    Wait(0.2f);
    EXPECT_FALSE(bubble);
}

} // namespace
