#include "DesktopOptions.h"

#include <charconv>
#include <cstdio>

const char* const DesktopOptions::kUsage =
    "  --window WxH        window size (default 1280x720)\n"
    "  --fullscreen        fill the screen\n"
    "  --fixed-step        steps of 1/60 s as fast as they come, like the headless run\n"
    "  --screenshot FILE   save the window as a PNG after --frames N frames (default 1), then exit\n";

std::optional<std::pair<int, int>> DesktopOptions::ParseSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        if (value < 64 || value > 16384) return std::nullopt;
        return value;
    };
    const auto width = number(text.substr(0, x));
    const auto height = number(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::make_pair(*width, *height);
}

DesktopOptions::Parse DesktopOptions::Read(int argc, char** argv, int& i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> const char* {
        if (i + 1 >= argc) {
            std::fprintf(stderr, "game: %s needs a value\n", argv[i]);
            return nullptr;
        }
        return argv[++i];
    };
    if (arg == "--fullscreen") {
        fullscreen = true;
    } else if (arg == "--fixed-step") {
        fixedStep = true;
    } else if (arg == "--window") {
        const char* text = value();
        if (!text) return Parse::Bad;
        const auto size = ParseSize(text);
        if (!size) {
            std::fprintf(stderr, "game: --window wants WIDTHxHEIGHT, each from 64 to 16384, not '%s'\n",
                         text);
            return Parse::Bad;
        }
        width = size->first;
        height = size->second;
    } else if (arg == "--screenshot") {
        const char* text = value();
        if (!text) return Parse::Bad;
        if (*text == '\0') {
            std::fprintf(stderr, "game: --screenshot needs a file name\n");
            return Parse::Bad;
        }
        screenshot = text;
    } else {
        return Parse::NotMine;
    }
    return Parse::Taken;
}
