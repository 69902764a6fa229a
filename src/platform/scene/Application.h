#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Settings of the running program that the frame loop of a back end reads.
class Application {
public:
    static constexpr int kDefaultFrameRate = 60;
    // Hands a checked address to the system's browser; true when it was handed over.
    using UrlOpener = std::function<bool(const std::string& url)>;

    // The frames per second a windowed loop aims at (the start-up sets 30, 60 or 120 from the frame
    // setting). Values below 1 read as the default.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Opens a web address in the system's browser. Only http and https addresses of printable ASCII
    // without spaces are handed on (the opener runs no shell); anything else is refused with a
    // warning. False when refused or when the back end has no opener (headless).
    static bool OpenURL(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);
    // The back end's opener; none (the default) opens nothing.
    static void SetUrlOpener(UrlOpener opener);
};

}  // namespace platform
