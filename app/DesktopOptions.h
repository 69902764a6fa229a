#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The window's command-line options.
struct DesktopOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Steps of 1/60 s, unpaced, as the headless runner steps.
    bool fixedStep = false;
    // Saved as a PNG after the last frame.
    std::string screenshot;

    enum class Parse { NotMine, Taken, Bad };
    // Reads the option at argv[i] with its value, moving i past them. Bad prints why.
    Parse Read(int argc, char** argv, int& i);

    // "1280x720": both from 64 to 16384.
    static std::optional<std::pair<int, int>> ParseSize(std::string_view text);
    static const char* const kUsage;
};
