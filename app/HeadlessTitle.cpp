/*
 * Drives the application from start-up to the lobby without a window, stepping the engine by a
 * fixed time. After each step TitleRoad looks at the open pages and popups, prints each milestone
 * once and tells the loop when the title is ready for a key. The loop answers with a press and
 * release of Space over the next two frames. It ends when the lobby has replaced the title, when
 * start-up fails or when the frames run out.
 */
#include "HeadlessTitle.h"

#include <string>

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "playerdata/UserData.h"
#include "shell/Main.h"
#include "lobby/pages/LobbyPageClasses.h"
#include "lobby/pages/hangar/HangarClasses.h"
#include "shop/pages/ShopPageClasses.h"
#include "shell/ShellClasses.h"
#include "lobby/pages/LobbyPage.h"
#include "shell/pages/TitlePage.h"
#include "shell/pages/VideoPopup.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LoadingScreen.h"
#include "shell/ui/UiLayouts.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// 20 seconds at 60 frames each, so 1200 frames.
constexpr int kDefaultFrames = 20 * 60;

// Watches the road and says each step once.
class TitleRoad {
public:
    explicit TitleRoad(std::FILE* out) : out_(out) {}

    // True once the lobby is open and the title gone.
    bool Watch(int frame, bool& pressKey) {
        // The manager may not exist yet in the first frames, so its absence means not there yet,
        // not an error.
        GlobalUIManager* ui = GlobalUIManager::Existing();
        if (ui == nullptr) return false;
        TitlePage* title = ui->GetOpenedPage<TitlePage>();
        if (title != nullptr && !titleSeen_) {
            titleSeen_ = true;
            Say(frame, "title open");
        }
        // A key sent too early could be lost, so the title, the interface, the loading screen and
        // the start panel must all be ready. pressed_ makes this request happen once.
        if (title != nullptr && !pressed_ && title->IsInteractable() && ui->IsInteractable() && !LoadingScreen::IsShown() &&
            title->startPanel && title->startPanel->IsShown()) {
            pressed_ = true;
            pressKey = true;
            Say(frame, std::string("key pressed; the data folder holds ") +
                           (UserData::IsHaveLocalSave() ? "a save" : "no save: a new record"));
        }
        // Without the test for a positive total, 0 of 0 would count as fully loaded before any
        // page was known.
        if (title != nullptr && title->Total() > 0 && title->Loaded() == title->Total() && !preloaded_) {
            preloaded_ = true;
            Say(frame, "pages preloaded: " + std::to_string(title->Loaded()) + " of " + std::to_string(title->Total()));
        }
        VideoPopup* video = ui->GetOpenedPopup<VideoPopup>();
        if (video != nullptr && !introSeen_) {
            introSeen_ = true;
            Say(frame, "intro " + video->VideoName() + " playing");
        }
        // A missing popup also describes the time before the intro, so introSeen_ has to be set
        // first.
        if (introSeen_ && !introEnded_ && (video == nullptr || video->IsClosed())) {
            introEnded_ = true;
            Say(frame, "intro ended");
        }
        // Both conditions are needed, since the lobby can be open while the title still is.
        if (ui->GetOpenedPage<LobbyPage>() != nullptr && title == nullptr) {
            if (!introSeen_) Say(frame, "no intro: this save has seen it");
            Say(frame, "lobby open, title unloaded");
            return true;
        }
        return false;
    }

private:
    void Say(int frame, const std::string& line) { std::fprintf(out_, "frame %d: %s\n", frame, line.c_str()); }

    std::FILE* out_;
    bool titleSeen_ = false;
    bool pressed_ = false;
    bool preloaded_ = false;
    bool introSeen_ = false;
    bool introEnded_ = false;
};

}  // namespace

int RunHeadlessTitle(int frameCap, std::FILE* out) {
    UiLayouts::Install();
    ShellClasses::Register();
    LobbyPageClasses::Register();
    HangarClasses::Register();
    ShopPageClasses::Register();
    Main::Instance();
    TitleRoad road(out);
    const int frames = frameCap > 0 ? frameCap : kDefaultFrames;
    // The key goes down in the frame after the title took input, and up in the next.
    enum class Key { Waiting, Down, Up, Done } key = Key::Waiting;
    bool reached = false;
    for (int frame = 1; frame <= frames && !reached; ++frame) {
        // Key changes go between BeginFrame and Step so that this frame's step sees them. If Watch
        // asks for the key in frame 100, Space goes down in frame 101 and up in frame 102.
        platform::Input::BeginFrame();
        if (key == Key::Down) {
            platform::Input::SetKey(platform::KeyCode::Space, true);
            key = Key::Up;
        } else if (key == Key::Up) {
            platform::Input::SetKey(platform::KeyCode::Space, false);
            key = Key::Done;
        }
        platform::Engine::Instance().Step(kFrame);
        // Checked before Watch, so a failed start ends the run at once instead of using up the
        // frames.
        if (Main::StartupFailed()) {
            std::fprintf(stderr, "game: the interface cannot start: a required asset cannot be read (see the log)\n");
            return 1;
        }
        bool press = false;
        reached = road.Watch(frame, press);
        if (press && key == Key::Waiting) key = Key::Down;
    }
    if (!reached) std::fprintf(out, "the lobby was not reached within %d frames\n", frames);
    Main::Quit();
    return reached ? 0 : 1;
}
