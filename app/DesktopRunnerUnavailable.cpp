#include "DesktopRunner.h"

// The build without SDL: every run is headless.
std::optional<int> RunDesktop(const DesktopOptions&, int, DesktopContent&, std::string& reason) {
    reason = "this build has no desktop back end (SDL2 was not found when it was configured)";
    return std::nullopt;
}
