#pragma once

#include <memory>
#include <string>

#include "platform/sdl/Desktop.h"

namespace testsupport {

// The window the shot tests draw in: 1280 x 720 (the size the shots are looked at), drawn in software,
// without vsync or sound. None, with the reason, when it cannot open.
inline std::unique_ptr<platform::sdl::Desktop> OpenTestWindow(std::string& reason) {
    platform::sdl::WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.software = true;
    settings.vsync = false;
    settings.audio = false;
    return platform::sdl::Desktop::Open(settings, reason);
}

} // namespace testsupport
