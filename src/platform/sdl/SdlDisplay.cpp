/*
 * Carries out the display requests of the platform on one SDL window, which it uses but does not
 * own. SetMode changes the window first and then runs the callback. Failures are logged with SDL's
 * error and returned as false.
 */
#include "platform/sdl/SdlDisplay.h"

#include <SDL2/SDL.h>

#include <utility>

#include "platform/device/Log.h"

namespace platform::sdl {

SdlDisplay::SdlDisplay(SDL_Window* window, std::function<void()> resized)
    : window_(window), resized_(std::move(resized)) {}

std::vector<DisplayMode> SdlDisplay::Modes() const {
    std::vector<DisplayMode> modes;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // A window without a known display has no modes, so the list comes back empty.
    const int count = display >= 0 ? SDL_GetNumDisplayModes(display) : 0;
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) == 0) modes.push_back({mode.w, mode.h, mode.refresh_rate});
    }
    return modes;
}

bool SdlDisplay::SetMode(const DisplayMode& mode, int fullScreenMode) {
    bool ok = true;
    if (fullScreenMode == Display::kExclusiveFullScreen) {
        SDL_DisplayMode wanted{};
        wanted.w = mode.width;
        wanted.h = mode.height;
        wanted.refresh_rate = mode.refreshRate;
        SDL_DisplayMode closest{};
        const int display = SDL_GetWindowDisplayIndex(window_);
        // The mode must be set before full screen is entered, as that is when SDL applies it. With
        // no close match the window keeps its earlier full-screen mode.
        if (display >= 0 && SDL_GetClosestDisplayMode(display, &wanted, &closest) != nullptr)
            ok = SDL_SetWindowDisplayMode(window_, &closest) == 0;
        ok = ok && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0;
    } else if (fullScreenMode == Display::kFullScreenWindow) {
        ok = SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    } else {
        // Full screen is left first, so the size applies to an ordinary window.
        ok = SDL_SetWindowFullscreen(window_, 0) == 0;
        if (ok) SDL_SetWindowSize(window_, mode.width, mode.height);
    }
    if (!ok) Log::Warning(std::string("the screen mode does not change: ") + SDL_GetError());
    // Runs after a failure too, since part of the change may have happened.
    if (resized_) resized_();
    return ok;
}

bool SdlDisplay::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Log::Warning(std::string("the clipboard does not take the text: ") + SDL_GetError());
    return false;
}

std::string SdlDisplay::ClipboardText() const {
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    // SDL allocated the text, so it is copied before being released with SDL's own function.
    SDL_free(text);
    return copy;
}

}  // namespace platform::sdl
