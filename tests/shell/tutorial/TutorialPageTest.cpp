/*
 * Tests the tutorial page, the objects that register with the tutorial under a key, and the
 * description panel with its button. The page tests open the page through the UI manager, call it
 * directly and read back child objects, the indicator map or click counts. Registered objects link
 * the two sides: the page finds its indicator targets by key, and an object's event reaches a
 * running tutorial under that same key.
 */
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "platform/ui/events/Button.h"
#include "shell/tutorial/TutorialDescriptionPanel.h"
#include "shell/tutorial/TutorialObject.h"
#include "shell/tutorial/TutorialStep.h"

namespace {

using tutorialtest::TutorialTest;
using Screen = TutorialPage::ScreenType;

class PageTest : public TutorialTest {
protected:
    // The frames give the page time to open. The result is null if it has not, so callers assert
    // it before use.
    TutorialPage* OpenPage() {
        ui->OpenPage<TutorialPage>();
        Step(30);
        return ui->GetOpenedPage<TutorialPage>();
    }
    // A child that does not exist counts as not shown, so a false expectation also passes for a
    // wrong name; the true case for each name in the test below guards against that.
    static bool Shown(TutorialPage& page, const char* name) {
        platform::Transform* found = page.GetTransform().Find(name);
        return found != nullptr && found->GetGameObject().ActiveSelf();
    }
};

TEST_F(PageTest, EachScreenShowsOnlyItsOwnObjects) {
    TutorialPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TutorialPage::Opened(), page);
    struct Case {
        Screen screen;
        bool white, black;
    };
    for (const Case c : {Case{Screen::BlackBlock, false, true}, Case{Screen::WhiteBlock, true, false},
                         Case{Screen::None, false, false}}) {
        page->SetScreen(c.screen, true);
        EXPECT_EQ(TutorialPage::CurrentScreen(), c.screen);
        EXPECT_EQ(Shown(*page, "WhiteScreen"), c.white);
        EXPECT_EQ(Shown(*page, "BlackScreen"), c.black);
    }
}

TEST_F(PageTest, TheBackKeyIsTakenUnderABlockingScreenOnly) {
    TutorialPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->SetScreen(Screen::WhiteBlock, true);
    EXPECT_TRUE(page->BackKey());
    page->SetScreen(Screen::BlackBlock, true);
    EXPECT_TRUE(page->BackKey());
    page->SetScreen(Screen::None, true);
    EXPECT_FALSE(page->BackKey());
}

TEST_F(PageTest, IndicatorsGoOnRegisteredObjectsWithAKnownTemplate) {
    TutorialPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    platform::GameObject* target = platform::GameObject::Create("Target");
    target->AddComponent<TutorialObject>()->Register("target");
    // Three requests, one indicator: "unknown" has no template and nothing is registered as
    // "nobody", so only the hand on the target is made. The map is keyed by the object's key, not
    // by the template's name.
    page->CreateIndicator({{"hand", "target"}, {"unknown", "target"}, {"hand", "nobody"}});
    ASSERT_EQ(page->indicators.size(), 1u);
    const platform::Ref<platform::GameObject> first = page->indicators["target"];
    ASSERT_NE(first.Get(), nullptr);
    page->CreateIndicator({{"hand", "target"}});
    EXPECT_EQ(page->indicators.size(), 1u);
    EXPECT_EQ(first.Get(), nullptr);  // the first one was replaced, not left behind
    EXPECT_NE(page->indicators["target"].Get(), nullptr);
    page->RemoveIndicator({{"hand", "target"}});
    EXPECT_TRUE(page->indicators.empty());
}

TEST_F(PageTest, ObjectsRegisterUnderTheirKeyAndSpeakOnlyToARunningTutorial) {
    platform::GameObject* first = platform::GameObject::Create("First");
    TutorialObject* unnamed = first->AddComponent<TutorialObject>();
    unnamed->Register("");
    EXPECT_EQ(Tutorial::GetObject(""), nullptr);
    first->AddComponent<TutorialObject>()->Register("key");
    platform::GameObject* second = platform::GameObject::Create("Second");
    TutorialObject* replacing = second->AddComponent<TutorialObject>();
    replacing->Register("key");
    EXPECT_EQ(Tutorial::GetObject("key"), second);
    replacing->OnEvent();  // no tutorial: nothing to tell, nothing breaks

    AddTutorial(
        Tutorial::TutorialType::Verud_Main_1_Start,
        Sequence("tu", 100,
                 StepNode("Wait", R"("eventKey": "key")") + "," + StepNode("End", R"("eventKey": "z")")));
    Start(Tutorial::TutorialType::Verud_Main_1_Start);
    // The object passes on its own key, which the Wait step listens for. The move shows a frame
    // later, and End waits for "z", so there is still a current step to read.
    replacing->OnEvent();
    Step();
    EXPECT_EQ(Tutorial::ActiveTutorial()->currentStep->GetGameObject().Name(), "End");
}

TEST_F(PageTest, TheDescriptionButtonWaitsASecondButTheBackKeyPressesItAtOnce) {
    TutorialPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    platform::Transform* description = page->GetTransform().Find("Description");
    ASSERT_NE(description, nullptr);
    auto* panel = description->GetGameObject().GetComponent<TutorialDescriptionPanel>();
    ASSERT_NE(panel, nullptr);
    int clicks = 0;
    platform::Subscription counted = panel->button->OnClick().Subscribe([&] { ++clicks; });
    description->GetGameObject().SetActive(true);
    Step(30);
    // 30 frames after activation the wait is still on; the 35 below bring it to 65 and past it.
    // The back key clicks in between, so it does not depend on the button being interactable.
    EXPECT_FALSE(panel->button->Interactable());
    ui->OnBackKey().Invoke();
    EXPECT_EQ(clicks, 1);
    Step(35);
    EXPECT_TRUE(panel->button->Interactable());
    description->GetGameObject().SetActive(false);
    ui->OnBackKey().Invoke();
    EXPECT_EQ(clicks, 1);  // no longer listening
}

}  // namespace
