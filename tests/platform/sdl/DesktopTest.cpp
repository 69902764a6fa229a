/*
 * Opens real SDL windows on the shared virtual display and checks what reaches the platform layer:
 * the screen size and its change event, a quit request, a failed screenshot, and sounds loaded
 * without an audio device. The fixture sets up the engine first, then an 800 x 600 software window
 * without audio, and closes the window before the engine is torn down. The last test does its own
 * setup and cleanup, because it needs a different audio setting and its own content.
 */
#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "ContentFolder.h"
#include "platform/audio/AudioClip.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "platform/sdl/Desktop.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

using namespace platform;

namespace {

class DesktopTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& display = testsupport::VirtualDisplay::Shared();
        // A failed assertion here leaves desktop null; GoogleTest then skips the test body but
        // still runs TearDown, where resetting a null pointer does nothing.
        ASSERT_TRUE(display.Ready()) << display.Error();
        sdl::WindowSettings settings;
        settings.width = 800;
        settings.height = 600;
        settings.software = true;
        settings.vsync = false;
        settings.audio = false;
        std::string reason;
        desktop = sdl::Desktop::Open(settings, reason);
        ASSERT_TRUE(desktop) << reason;
    }
    void TearDown() override {
        desktop.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<sdl::Desktop> desktop;
};

TEST_F(DesktopTest, TheScreenIsTheDrawableAndAResizeRaisesItsChangeEvent) {
    EXPECT_EQ(Screen::Width(), 800);
    EXPECT_EQ(Screen::Height(), 600);
    int changes = 0;
    auto subscription = Screen::Changed().Subscribe([&] { ++changes; });
    // The first window of the process; the desktop keeps its own out of reach.
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 640, 480);
    // The new size arrives through the event queue some time later, so the loop keeps polling; the
    // deadline turns a resize that never comes into a failed check instead of a hang.
    const Uint32 deadline = SDL_GetTicks() + 5000;
    while (Screen::Width() != 640 && SDL_GetTicks() < deadline) {
        desktop->PollEvents();
        SDL_Delay(10);
    }
    EXPECT_EQ(Screen::Width(), 640);
    EXPECT_EQ(Screen::Height(), 480);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 640, 480));
    // One resize may raise the event more than once, so the count has only a lower bound.
    EXPECT_GE(changes, 1);
}

TEST_F(DesktopTest, AClosedWindowAsksToClose) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(desktop->PollEvents());
    EXPECT_FALSE(desktop->PollEvents());
}

TEST_F(DesktopTest, AScreenshotThatCannotBeWrittenSaysWhy) {
    desktop->Draw({});
    // Capturing from here leaves out whatever the draw logged, so the count covers the save alone.
    LogCapture log;
    std::string error;
    EXPECT_FALSE(desktop->SaveScreenshot("/nonexistent-folder/shot.png", &error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

} // namespace

// Where no audio device opens, the window still loads the content's sounds, so the recorder keeps their
// plays and no sound the content has is logged as missing.
TEST(DesktopWithoutAudioTest, TheContentsSoundsStillLoad) {
    platform::Engine::Reset();
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    sdltest::ContentFolder content;
    content.WriteWav("sounds/ui/sfx_beep.wav", 0.5f);
    const std::string before = Storage::ApplicationDataPath();
    Storage::SetApplicationDataPath(content.Path());
    // SDL reads this variable when its audio starts, so it has to be set before Open.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    sdl::WindowSettings settings;
    settings.software = true;
    settings.vsync = false;
    std::string reason;
    {
        // The inner scope closes the window and drops the clip before the environment and the
        // engine are reset.
        const std::unique_ptr<sdl::Desktop> desktop = sdl::Desktop::Open(settings, reason);
        ASSERT_TRUE(desktop) << reason;
        EXPECT_EQ(desktop->Audio(), nullptr);
        const AudioClipPtr beep = AudioClips::Load("ui/sfx_beep");
        ASSERT_TRUE(beep);
        EXPECT_NEAR(beep->Length(), 0.5f, 0.01f);
    }
    unsetenv("SDL_AUDIODRIVER");
    Storage::SetApplicationDataPath(before);
    platform::Engine::Reset();
    platform::SingletonRegistry::ResetAll();
}
