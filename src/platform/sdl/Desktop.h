#pragma once

#include <memory>
#include <string>

#include "platform/draw/DrawList.h"

namespace platform::sdl {

class SdlAudio;
class SdlRenderer;

struct WindowSettings {
    std::string title = "Base Defense";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Present in step with the display, where the renderer offers it.
    bool vsync = true;
    // SDL's software renderer instead of the first one that works (tests and benchmarks, for
    // pictures that are the same on every machine).
    bool software = false;
    // Also open the audio device (the null back end serves when none opens).
    bool audio = true;
};

// The desktop back end as a whole: one resizable window with its renderer, the input and the audio.
// It keeps the platform's screen size equal to the drawable size, raising the screen's change event
// on a resize. Every SDL failure is logged with SDL's text.
class Desktop {
public:
    // Null, with the reason, when there is no display, the X display does not answer, SDL's video
    // does not start or starts only without a display (its off-screen driver, unless SDL_VIDEODRIVER
    // asks for it), or no window or renderer can be made; the caller then runs headless.
    static std::unique_ptr<Desktop> Open(const WindowSettings& settings, std::string& reason);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // The frame's events into the input state (call after Input::BeginFrame); true when the window was
    // asked to close.
    bool PollEvents();
    void Draw(const DrawList& list);
    // The picture drawn since the last Present, as a PNG; false with SDL's reason.
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr);
    void Present();

    bool HasVSync() const;
    int Width() const;
    int Height() const;
    const std::string& RendererName() const;
    SdlRenderer& Renderer();
    // Null without an audio device.
    SdlAudio* Audio();

    // A monotonic clock in seconds, and a sleep until a point on it.
    static double Now();
    static void SleepUntil(double seconds);

private:
    struct State;
    explicit Desktop(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace platform::sdl
