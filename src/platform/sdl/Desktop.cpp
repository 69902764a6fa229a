#include "platform/sdl/Desktop.h"

#include "platform/scene/Application.h"
#include "platform/sdl/ContentFolders.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>

#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "platform/sdl/DisplayProbe.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Display.h"
#include "platform/ui/Screen.h"

namespace platform::sdl {

namespace {

// An X server answers at once; one that does not would hold SDL's start-up while it stays silent.
constexpr int kDisplayAnswerMs = 3000;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool HasDisplay() { return !Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty(); }

// The video drivers that start without any display; they open windows nobody sees.
bool IsHeadlessDriver(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

std::string Failure(const std::string& what) {
    std::string message = what + ": " + SDL_GetError();
    Log::Error(message);
    return message;
}

}  // namespace

struct Desktop::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;
    std::string rendererName;
    SdlInput input;
    std::unique_ptr<SdlRenderer> drawer;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<SilentClips> silentClips;
    std::unique_ptr<SdlDisplay> display;

    ~State() {
        display.reset();
        audio.reset();
        silentClips.reset();
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
    }

    // The screen and the input follow the drawable's size.
    void SyncSize() {
        int drawableW = 0, drawableH = 0, windowW = 0, windowH = 0;
        SDL_GetRendererOutputSize(renderer, &drawableW, &drawableH);
        SDL_GetWindowSize(window, &windowW, &windowH);
        input.SetOutput(windowW, windowH, drawableW, drawableH);
        Screen::SetResolution(drawableW, drawableH);
    }
};

std::unique_ptr<Desktop> Desktop::Open(const WindowSettings& settings, std::string& reason) {
    if (!HasDisplay()) {
        reason = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    // SDL tries X first where DISPLAY is set; without Wayland beside it, X is the display.
    const std::string asked = Environment("SDL_VIDEODRIVER");
    const std::string x11 = Environment("DISPLAY");
    if (!x11.empty() && (asked == "x11" || (asked.empty() && Environment("WAYLAND_DISPLAY").empty())) &&
        !X11DisplayAnswers(x11, kDisplayAnswerMs, reason)) {
        Log::Error(reason);
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        reason = Failure("SDL video does not start");
        SDL_Quit();
        return nullptr;
    }
    // Where no display works SDL falls back to a driver without one, unless that one was asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (IsHeadlessDriver(driver) && asked != driver) {
        reason = "no display answers (SDL started only its " + driver + " video driver, which shows no window)";
        Log::Error(reason);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_Quit();
        return nullptr;
    }
    // The software renderer presents through the window system's own framebuffer, not through a
    // hidden OpenGL context of SDL's: the same pixels on every machine, and no GL driver loaded.
    if (settings.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto state = std::make_unique<State>();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    state->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     settings.width, settings.height, flags);
    if (!state->window) {
        reason = Failure("the window cannot be made");
        return nullptr;
    }
    const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!settings.software) {
        state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (!state->renderer) Log::Warning(std::string("no accelerated renderer: ") + SDL_GetError());
    }
    // The software fallback is made without vsync, whatever its flags say it could do.
    const bool vsyncAsked = state->renderer != nullptr && vsync != 0;
    if (!state->renderer) state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_SOFTWARE);
    if (!state->renderer) {
        reason = Failure("no renderer can be made");
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(state->renderer, &info);
    state->rendererName = info.name ? info.name : "";
    state->vsync = vsyncAsked && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(state->renderer, SDL_BLENDMODE_BLEND);

    const std::string content = Storage::ApplicationDataPath();
    state->drawer =
        std::make_unique<SdlRenderer>(state->renderer, Palette::Load(), ContentFolders(content, "sprites"),
                                      FontSet::ConfiguredPaths());
    if (settings.audio) {
        std::string audioReason;
        state->audio = SdlAudio::Open(content, audioReason);
        if (!state->audio) {
            Log::Warning(audioReason + "; sound is recorded, not played");
            // The content's sounds still load, so the recorder keeps their plays and none is told missing.
            state->silentClips = std::make_unique<SilentClips>(content);
        }
    }
    state->SyncSize();
    return std::unique_ptr<Desktop>(new Desktop(std::move(state)));
}

// Addresses reach SDL's opener already checked (Application::OpenURL); SDL starts the system's
// opener with the address as one argument, through no shell.
Desktop::Desktop(std::unique_ptr<State> state) : state_(std::move(state)) {
    State* opened = state_.get();
    opened->display = std::make_unique<SdlDisplay>(opened->window, [opened] { opened->SyncSize(); });
    Display::Install(opened->display.get());
    Application::SetUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Log::Warning(std::string("the browser does not open: ") + SDL_GetError());
        return false;
    });
}
Desktop::~Desktop() {
    Application::SetUrlOpener({});
    Display::Install(nullptr);
}

bool Desktop::PollEvents() {
    bool close = false;
    SDL_Event event;
    SdlInput::SyncTextInput();
    while (SDL_PollEvent(&event)) {
        if (state_->input.Handle(event)) continue;
        if (event.type == SDL_QUIT) {
            close = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) state_->SyncSize();
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) close = true;
        }
    }
    return close;
}

void Desktop::Draw(const DrawList& list) { state_->drawer->Draw(list); }

bool Desktop::SaveScreenshot(const std::string& path, std::string* error) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(state_->renderer, &width, &height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    bool saved =
        surface != nullptr && SDL_RenderReadPixels(state_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                   surface->pixels, surface->pitch) == 0;
    if (saved) {
        // The window's own alpha means nothing: the picture is opaque.
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < width; ++x) row[x] |= 0xFF000000u;
        }
        saved = IMG_SavePNG(surface, path.c_str()) == 0;
    }
    if (!saved) {
        const std::string message = Failure("the screenshot " + path + " cannot be saved");
        if (error) *error = message;
    }
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

void Desktop::Present() { SDL_RenderPresent(state_->renderer); }

bool Desktop::HasVSync() const { return state_->vsync; }
int Desktop::Width() const { return Screen::Width(); }
int Desktop::Height() const { return Screen::Height(); }
const std::string& Desktop::RendererName() const { return state_->rendererName; }
SdlRenderer& Desktop::Renderer() { return *state_->drawer; }
SdlAudio* Desktop::Audio() { return state_->audio.get(); }

double Desktop::Now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

void Desktop::SleepUntil(double seconds) {
    // Sleep for most of the wait, then spin the last millisecond: SDL_Delay is coarse.
    for (double left = seconds - Now(); left > 0.0; left = seconds - Now()) {
        if (left > 0.002) {
            SDL_Delay(Uint32((left - 0.001) * 1000.0));
        }
    }
}

}  // namespace platform::sdl
