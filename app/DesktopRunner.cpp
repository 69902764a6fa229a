/*
 * Opens the window and plays a content in it until the content is over, the wanted frames are
 * played or the time allowed after a close request runs out. Each frame starts the input, pushes
 * scripted events, polls the window, steps the content, then updates the sound, draws and
 * presents. ScriptedEvents goes through SDL's own queue, so scripted and real input take the same
 * path. After the loop the run is reported and the exit code chosen from the screenshot, the
 * content and the script.
 */
#include "DesktopRunner.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/draw/DrawCollector.h"
#include "platform/input/Input.h"
#include "platform/input/InputMapping.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"

namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
// In seconds, the most that one frame may advance the game: after a stall of 2 s the content still
// steps by 0.1 s.
constexpr double kMaxFrameTime = 0.1;
// A content that does not finish within this many frames of a close request is left anyway.
constexpr int kCloseGraceFrames = 600;

// Feeds an input script to the window as SDL events, pushed before a frame's events are read, so the
// window's own translation of SDL's input is what the game hears. A key goes up on the frame after it
// went down.
class ScriptedEvents {
public:
    // Keeps a reference, so the inputs have to outlive this object. They have to be in frame
    // order, as Push only ever walks forward.
    explicit ScriptedEvents(const std::vector<ScriptedInput>& inputs) : inputs_(inputs) {}

    void Push(int frame) {
        // Releases come first, so a key scripted on frames 40 and 41 goes up before it goes down
        // again on 41.
        for (const SDL_Keycode key : releases_) PushKey(key, false);
        releases_.clear();
        for (; next_ < inputs_.size() && inputs_[next_].frame <= frame; ++next_) Push(inputs_[next_]);
    }
    // The script line of the first input not played yet; 0 when all were.
    int FirstUnplayedLine() const { return next_ < inputs_.size() ? inputs_[next_].line : 0; }
    // A line could not be played: the run is no longer what the script said.
    bool Failed() const { return failed_; }

private:
    void Push(const ScriptedInput& input) {
        SDL_Event event{};
        switch (input.kind) {
        case ScriptedInput::Kind::Move:
            event.type = SDL_MOUSEMOTION;
            event.motion.x = int(std::lround(input.x));
            event.motion.y = int(std::lround(input.y));
            // The motion is relative to the last scripted place, which starts at (0, 0): moves to
            // 200, 150 and then 210, 150 report 200, 150 and 10, 0.
            event.motion.xrel = event.motion.x - x_;
            event.motion.yrel = event.motion.y - y_;
            x_ = event.motion.x;
            y_ = event.motion.y;
            SDL_PushEvent(&event);
            return;
        case ScriptedInput::Kind::Down:
        case ScriptedInput::Kind::Up: {
            // SDL numbers the middle button before the right one, so the script's button index
            // needs this table.
            constexpr Uint8 kButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
            const bool down = input.kind == ScriptedInput::Kind::Down;
            event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button.button = kButtons[input.button];
            event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            // A button event has no place of its own in the script; it happens where the last move
            // left the pointer.
            event.button.x = x_;
            event.button.y = y_;
            SDL_PushEvent(&event);
            return;
        }
        case ScriptedInput::Kind::Key: {
            const SDL_Keycode key = SdlKeyOf(input.key);
            if (key == SDLK_UNKNOWN) {
                std::fprintf(stderr, "game: the input script's line %d: the window has no key for it\n", input.line);
                // The run goes on without this key; the failure shows in the exit code at the end.
                failed_ = true;
                return;
            }
            PushKey(key, true);
            releases_.push_back(key);
            return;
        }
        case ScriptedInput::Kind::Text: {
            // SDL's text event holds a few bytes: longer text comes in pieces, never inside a character.
            size_t at = 0;
            const std::string& text = input.text;
            while (at < text.size()) {
                // One byte is left for the closing zero, which the cleared event provides. If a
                // two-byte character starts at the last byte that would fit, the cut moves back by
                // one and the character goes into the next piece.
                size_t end = std::min(text.size(), at + sizeof(event.text.text) - 1);
                while (end > at && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
                event = {};
                event.type = SDL_TEXTINPUT;
                std::memcpy(event.text.text, text.data() + at, end - at);
                SDL_PushEvent(&event);
                at = end;
            }
            return;
        }
        case ScriptedInput::Kind::Wheel:
            event.type = SDL_MOUSEWHEEL;
            // The whole steps are rounded, so a script value of 0.4 gives 0 here and survives only
            // in the precise fields.
            event.wheel.x = int(std::lround(input.x));
            event.wheel.y = int(std::lround(input.y));
            event.wheel.preciseX = input.x;
            event.wheel.preciseY = input.y;
            event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            SDL_PushEvent(&event);
            return;
        }
    }

    static void PushKey(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&event);
    }

    // The SDL key that the window's input translation reads as this key.
    static SDL_Keycode SdlKeyOf(platform::KeyCode key) {
        // The translation only runs from SDL to the game, so it is searched backwards: the first
        // scancode whose key translates to the wanted one is taken.
        for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
            const SDL_Keycode sdl = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(code));
            if (sdl != SDLK_UNKNOWN && platform::sdl::SdlInput::KeyOf(sdl) == key) return sdl;
        }
        return SDLK_UNKNOWN;
    }

    const std::vector<ScriptedInput>& inputs_;
    size_t next_ = 0;
    std::vector<SDL_Keycode> releases_;
    bool failed_ = false;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace

// Gives nothing, with the reason filled in, when the window cannot be opened; the content is not
// started then. Otherwise it gives the exit code.
std::optional<int> RunDesktop(const DesktopOptions& options, int frames, DesktopContent& content,
                              std::string& reason) {
    platform::sdl::WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    settings.vsync = !options.fixedStep;
    auto desktop = platform::sdl::Desktop::Open(settings, reason);
    if (!desktop) return std::nullopt;

    platform::InputMapping::Load("desktop/input_mapping");
    content.Start();
    // A screenshot without a frame count is taken after frame 1. Without a screenshot, a count of
    // 0 or less never equals frame, which starts at 1, so the run has no frame limit.
    const int lastFrame = !options.screenshot.empty() && frames <= 0 ? 1 : frames;
    int closeDeadline = -1;
    double last = platform::sdl::Desktop::Now();
    double next = last;
    int frame = 0;
    int exitCode = 0;
    ScriptedEvents script(options.scriptedInput);
    while (true) {
        ++frame;
        platform::Input::BeginFrame();
        // Has to come before PollEvents, or the inputs would be heard a frame late.
        script.Push(frame);
        // Only the first close request is passed on. Made at frame 50, it sets the deadline to
        // frame 650; until then the content may leave by its own path.
        if (desktop->PollEvents() && closeDeadline < 0) {
            content.RequestClose();
            closeDeadline = frame + kCloseGraceFrames;
        }
        const double now = platform::sdl::Desktop::Now();
        const double real = now - last;
        last = now;
        content.Step(options.fixedStep ? kFixedStep : float(std::min(real, kMaxFrameTime)));
        // The sound gets the time that really passed, neither capped nor fixed.
        if (platform::sdl::SdlAudio* audio = desktop->Audio()) audio->Update(float(real));
        platform::DrawList list = platform::DrawCollector::Collect();
        content.Decorate(list);
        desktop->Draw(list);
        const bool done = content.Finished() || frame == lastFrame || frame == closeDeadline;
        // Saved between Draw and Present, since SDL does not promise to keep the drawn picture
        // after presenting it.
        if (done && !options.screenshot.empty()) {
            std::string error;
            if (!desktop->SaveScreenshot(options.screenshot, &error)) exitCode = 1;
        }
        desktop->Present();
        if (done) {
            // Skipped when the content is over by itself or the close deadline ended the loop on
            // another frame.
            if (!content.Finished() && frame == lastFrame) content.StopAfterFrames(frame);
            break;
        }
        if (!options.fixedStep) {
            const double period = 1.0 / platform::Application::TargetFrameRate();
            // Adding the period to the planned time, not to the current one, keeps small delays
            // from adding up.
            next += period;
            // Far behind (a stall, a dragged window): pace from now rather than rush to catch up.
            if (next < platform::sdl::Desktop::Now() - period) next = platform::sdl::Desktop::Now();
            platform::sdl::Desktop::SleepUntil(next);
        }
    }
    // Only a message: a script cut short does not change the exit code.
    if (const int line = script.FirstUnplayedLine(); line > 0) {
        std::fprintf(stderr, "game: the run ended at frame %d, before the input script's line %d\n", frame, line);
    }
    std::printf("desktop: %d frames, %.3f s of game time, %s renderer at %dx%d%s\n", frame,
                platform::Time::ScaledTime(), desktop->RendererName().c_str(), desktop->Width(),
                desktop->Height(), desktop->HasVSync() ? " with vsync" : "");
    if (!options.screenshot.empty() && exitCode == 0) {
        std::printf("desktop: saved %s\n", options.screenshot.c_str());
        // What the picture shows, so a test can tell art from the flat shapes that stand in for it.
        const platform::sdl::SdlRenderer::SpriteCounts& sprites = desktop->Renderer().LastSprites();
        std::string ids;
        // The first id follows a colon and the others commas, as in "2 flat shapes: a, b"; with no
        // ids nothing is added.
        for (const std::string& id : sprites.shapeIds) ids += (ids.empty() ? ": " : ", ") + id;
        std::printf("desktop: the last frame drew %d pictures and %d flat shapes%s\n", sprites.pictures,
                    sprites.shapes, ids.c_str());
    }
    // Called whatever happened before, while the window is still open.
    const int contentCode = content.Finish();
    // A failed screenshot counts first, then the content's own code; a script key that could not
    // be played gives 1 only when both of those are 0.
    if (exitCode == 0 && contentCode == 0 && script.Failed()) return 1;
    return exitCode != 0 ? exitCode : contentCode;
}
