/*
 * Tests the loading overlay and the back key, each against a live interface manager stepped frame
 * by frame. The overlay tests register a template with a LoadingScreen in it, then open and close
 * requests by handle and check the blocker, spinner and pictures. The back key tests load a small
 * key mapping, press keys for one frame and look at who was asked: listeners, popup, page and then
 * shortcuts. The last two tests cover the debug keys and the manager's screen and clock events.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputMapping.h"
#include "platform/ui/Screen.h"
#include "platform/device/Log.h"
#include "shell/text/Localization.h"
#include "shell/ui/LoadingScreen.h"
#include "UiStackFixture.h"

namespace uitest {
namespace {

// A manager with its overlay and the overlay's spinner, as its template authors them.
class LoadingScreenTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        platform::Templates::Clear();
        LoadingScreen::ResetForTests();
        // Registered before Instance is called, so that the manager made there has the overlay
        // this template builds.
        platform::Templates::Register("GlobalUIManager", [](platform::GameObject& root) {
            auto* overlayObject = platform::GameObject::Create("LoadingScreen", &root.GetTransform());
            auto* overlay = overlayObject->AddComponent<LoadingScreen>();
            overlay->blocker = overlayObject->AddComponent<platform::Image>();
            auto* spinner = platform::GameObject::Create("Indicator", &overlayObject->GetTransform());
            overlay->indicator = spinner->AddComponent<OrvAsset::UITransitionComponent>();
            overlay->spriteAnimation = overlayObject->AddComponent<OrvAsset::UISpriteAnimation>();
            overlay->loadingSpriteCount = 3;
            // The overlay starts inactive, as a raised one would make the first Open a nested
            // request.
            overlayObject->SetActive(false);
        });
        ui = GlobalUIManager::Instance();
        overlay = ui->GetLoadingScreen();
        ASSERT_NE(overlay, nullptr);
    }
    void TearDown() override {
        LoadingScreen::ResetForTests();
        platform::Templates::Clear();
        ShellTest::TearDown();
    }
    bool Spinning() const { return overlay->indicator->IsShown(); }

    GlobalUIManager* ui = nullptr;
    LoadingScreen* overlay = nullptr;
};

// Each Open returns a handle, and the overlay stays up until every open handle is closed. A
// repeated or unknown handle must not lower the count, or one caller could hide the overlay while
// another still needs it.
TEST_F(LoadingScreenTest, RequestsNestAndOnlyTheirOwnClosesLowerTheOverlay) {
    // Raised and lowered in one frame: hidden at once, no hide transition.
    LoadingScreen::Close(LoadingScreen::Open(false, false));
    EXPECT_FALSE(LoadingScreen::IsShown());
    EXPECT_FALSE(overlay->IsHiding());

    const auto first = LoadingScreen::Open(false, false);
    const auto second = LoadingScreen::Open(false, false);
    Step(3);
    LoadingScreen::Close(first);
    LoadingScreen::Close(first);  // a repeat
    LoadingScreen::Close(12345);  // a close without an open of its own
    Step(3);
    EXPECT_TRUE(LoadingScreen::IsShown());
    // Of the three closes above only one counted, taking the count from 2 to 1.
    EXPECT_EQ(LoadingScreen::OpenCount(), 1);
    LoadingScreen::Close(second);
    EXPECT_TRUE(overlay->IsHiding());  // a later frame: with its transition
    Step(3);
    EXPECT_FALSE(LoadingScreen::IsShown());
}

// At 0.1 s a step, the spinner is still hidden after 5 steps (0.5 s) and shown after 11 (1.1 s),
// so the wait ends somewhere between.
TEST_F(LoadingScreenTest, TheSpinnerWaitsForTheIndicatorTimeUnlessAskedAtOnce) {
    const auto waiting = LoadingScreen::Open(false, false);
    Step(5, 0.1f);
    EXPECT_FALSE(Spinning());
    Step(6, 0.1f);
    EXPECT_TRUE(Spinning());
    LoadingScreen::Close(waiting);
    Step(3);

    const auto atOnce = LoadingScreen::Open(true, false);
    // Even when asked for at once, the spinner is not up yet when Open returns; the frames that
    // follow show it.
    EXPECT_FALSE(Spinning());
    Step(2);
    EXPECT_TRUE(Spinning());
    LoadingScreen::Close(atOnce);
}

// The third request asks for no blocker while the second one still wants it, so turning it off
// there would let input through.
TEST_F(LoadingScreenTest, ANestedOpenOnlyEverTurnsTheBlockerOn) {
    const auto outer = LoadingScreen::Open(false, false);
    EXPECT_FALSE(overlay->blocker->Enabled());
    const auto blocking = LoadingScreen::Open(false, true);
    EXPECT_TRUE(overlay->blocker->Enabled());
    const auto plain = LoadingScreen::Open(false, false);
    EXPECT_TRUE(overlay->blocker->Enabled());
    for (const auto handle : {outer, blocking, plain}) LoadingScreen::Close(handle);
}

TEST_F(LoadingScreenTest, EachRiseShowsTheNextPictureSet) {
    std::vector<int> sets;
    for (int rise = 0; rise < 4; ++rise) {
        const auto handle = LoadingScreen::Open(false, false);
        sets.push_back(overlay->SpriteNumber());
        Step(2);
        LoadingScreen::Close(handle);
        Step(3);
    }
    ASSERT_GE(sets[0], 1);
    ASSERT_LE(sets[0], 3);
    // The first set may be any of the three, so only the steps between them are fixed: after 1
    // comes 1 % 3 + 1 = 2, and after 3 comes 3 % 3 + 1 = 1.
    for (size_t i = 1; i < sets.size(); ++i) EXPECT_EQ(sets[i], sets[i - 1] % 3 + 1);
    // Index 1 is the second picture, hence _02. The set stays loaded after the overlay closes, so
    // it can be read here.
    EXPECT_EQ(overlay->spriteAnimation->Sprites().at(1)->Name(),
              "Loading/loading_" + std::to_string(sets.back()) + "_02");

    overlay->loadingSpriteCount = 0;  // a divisor: counts as one set
    LoadingScreen::Close(LoadingScreen::Open(false, false));
    EXPECT_EQ(overlay->SpriteNumber(), 1);
}

// Counts how often it is asked and leaves the key unconsumed unless a test sets an answer.
class Listener : public IBackKeyListener {
public:
    std::function<bool()> answer;
    int asked = 0;
    bool OnBackKey() override {
        ++asked;
        return answer ? answer() : false;
    }
};

// Stands for action 1, which the fixture's mapping ties to Alpha1. The flag decides whether Invoke
// reports that it acted, and the count rises either way.
class Shortcut : public IShortcutComponent {
public:
    explicit Shortcut(bool acts) : acts_(acts) {}
    int ShortcutActionId() const override { return 1; }
    bool Invoke() override {
        ++invoked;
        return acts_;
    }
    int invoked = 0;

private:
    bool acts_;
};

class BackKeyTest : public UiStackTest {
protected:
    void SetUp() override {
        UiStackTest::SetUp();
        // Escape is mapped as the back key and Alpha1 as action 1; without this mapping the
        // presses below would reach nobody.
        ASSERT_TRUE(platform::InputMapping::LoadText(
            R"({"back": ["Escape"], "actions": [{"id": 1, "name": "Shortcut1", "keys": ["Alpha1"]}]})"));
    }
    void TearDown() override {
        platform::Input::Reset();
        platform::InputMapping::Clear();
        UiStackTest::TearDown();
    }
    // Holds all the keys down together for one step, then releases them in a new input frame
    // without stepping. The release lets the next Press of the same key count as a new press.
    void Press(std::initializer_list<platform::KeyCode> keys) {
        platform::Input::BeginFrame();
        for (const auto key : keys) platform::Input::SetKey(key, true);
        Step();
        platform::Input::BeginFrame();
        for (const auto key : keys) platform::Input::SetKey(key, false);
    }
};

// The order is the back key event, the listeners, the popup, the page and last the shortcuts.
// Whoever consumes the key ends the walk.
TEST_F(BackKeyTest, TheFirstThatConsumesTheBackKeyKeepsItFromTheRestAndFromTheShortcuts) {
    APage* page = Open<APage>();
    APopup* popup = OpenPopup<APopup>();
    Listener first, second;
    Shortcut older(true), newer(true);
    ui->RegisterBackKeyListener(&first);
    ui->RegisterBackKeyListener(&second);
    ui->RegisterShortcut(&older);
    ui->RegisterShortcut(&newer);
    int raised = 0;
    auto subscription = ui->OnBackKey().Subscribe([&] { ++raised; });

    // A listener that removes the next one while it answers: the walk goes on without it.
    first.answer = [&] {
        // This also runs on the second press, so removing a listener that is already gone has to
        // be harmless.
        ui->UnregisterBackKeyListener(&second);
        return false;
    };
    popup->consumeBackKey = true;
    page->consumeBackKey = true;
    Press({platform::KeyCode::Escape, platform::KeyCode::Alpha1});
    // The event is raised although the popup goes on to consume the key.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(second.asked, 0);
    EXPECT_EQ(popup->backKeys, 1);
    EXPECT_EQ(page->backKeys, 0);  // only the upper one
    EXPECT_EQ(newer.invoked + older.invoked, 0);

    // Unconsumed: the shortcuts run in the same frame, the last registered first.
    popup->consumeBackKey = false;
    page->consumeBackKey = false;
    Press({platform::KeyCode::Escape, platform::KeyCode::Alpha1});
    EXPECT_EQ(page->backKeys, 1);
    EXPECT_EQ(newer.invoked, 1);
    // The newer shortcut acted, which keeps the older one on the same action from running.
    EXPECT_EQ(older.invoked, 0);
    // These objects live on the test's stack, so they are taken off the manager before they go;
    // the second listener was already removed by the first one's answer.
    ui->UnregisterBackKeyListener(&first);
    ui->UnregisterShortcut(&older);
    ui->UnregisterShortcut(&newer);
}

// Busy means two things here: interaction switched off, and a page transition under way. The page
// would consume the key in both cases, so a count of 0 shows it was never asked.
TEST_F(BackKeyTest, NothingTakesTheBackKeyWhileTheInterfaceIsBusy) {
    APage* page = Open<APage>();
    page->consumeBackKey = true;
    ui->SetInteractable(false);
    Press({platform::KeyCode::Escape});
    ui->SetInteractable(true);
    ui->OpenPage<BPage>();
    Step(2);
    // Two frames must land inside the transition, or the next press would prove nothing.
    ASSERT_TRUE(ui->IsTransitioning());
    Press({platform::KeyCode::Escape});
    EXPECT_EQ(page->backKeys, 0);
    Step(4);
    Press({platform::KeyCode::Escape});
    // Once the transition is over the key gets through to the first page, though BPage was opened
    // after it.
    EXPECT_EQ(page->backKeys, 1);
}

TEST_F(BackKeyTest, F8ListsTheStateAndTheF12ChordSwitchesTextsToKeysButNotBoth) {
    Open<APage>();
    platform::LogCapture log;
    using platform::KeyCode;
    // F8 and the full chord go down in the same frame: the state is listed and the debug mode
    // stays off.
    Press({KeyCode::F8, KeyCode::F12, KeyCode::LeftControl, KeyCode::LeftAlt, KeyCode::LeftShift});
    EXPECT_TRUE(log.Contains("[UI] [DEBUG] Main Camera: none"));
    EXPECT_TRUE(log.Contains("[UI] [DEBUG] APage(Clone)"));
    EXPECT_FALSE(Localization::IsDebugMode());
    // Either side's Control and Shift will do, here the right ones.
    Press({KeyCode::F12, KeyCode::RightControl, KeyCode::LeftAlt, KeyCode::RightShift});
    EXPECT_TRUE(Localization::IsDebugMode());
    Press({KeyCode::F12, KeyCode::LeftControl, KeyCode::LeftShift});  // no Alt: nothing
    EXPECT_TRUE(Localization::IsDebugMode());
    // The mode is static and would carry over into later tests.
    Localization::SetDebugMode(false);
}

TEST_F(BackKeyTest, ScreenAndClockEventsFollowTheirChanges) {
    int sized = 0, ticks = 0;
    auto a = ui->OnScreenSizeChanged().Subscribe([&] { ++sized; });
    auto b = ui->OnTimeSeconds().Subscribe([&] { ++ticks; });
    platform::Screen::SetResolution(1280, 720);
    platform::Screen::SetSafeArea({0, 0, 1280, 720});
    Step();
    EXPECT_EQ(sized, 2);  // size and safe area in one frame: twice
    Step();
    EXPECT_EQ(sized, 2);
    Step(5, 0.15f);  // 0.75 s
    const int before = ticks;
    Step(2, 0.15f);  // past 1 s
    // The two steps add 0.30 s to the 0.75 s, 1.05 s together, which crosses one whole second and
    // so gives one tick.
    EXPECT_EQ(ticks, before + 1);
}

}  // namespace
}  // namespace uitest
