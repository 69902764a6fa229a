#pragma once

#include <functional>

#include "platform/ui/Display.h"

struct SDL_Window;

namespace platform::sdl {

// The window's screen modes, mode changes and SDL's clipboard. After a change, `resized` runs so the
// screen size follows the drawable at once.
class SdlDisplay : public Display::Backend {
public:
    SdlDisplay(SDL_Window* window, std::function<void()> resized);

    std::vector<DisplayMode> Modes() const override;
    bool SetMode(const DisplayMode& mode, int fullScreenMode) override;
    bool SetClipboardText(const std::string& text) override;
    std::string ClipboardText() const override;

private:
    SDL_Window* window_;
    std::function<void()> resized_;
};

}  // namespace platform::sdl
