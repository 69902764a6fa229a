/*
 * Passes mode and clipboard requests to the installed back end, or to an in-memory one when none
 * is installed. A single shared state holds both back ends' places together with the last accepted
 * resolution and full-screen kind. Those remembered values come from SetResolution and are not
 * read back from the back end, so installing another one leaves them unchanged.
 */
#include "platform/ui/Display.h"

#include <algorithm>
#include <tuple>

namespace platform {
namespace {

// Accepts any mode without acting on it; SetResolution does the remembering.
class NullDisplay : public Display::Backend {
public:
    std::vector<DisplayMode> Modes() const override { return {DisplayMode{1920, 1080, 60}}; }
    bool SetMode(const DisplayMode&, int) override { return true; }
    bool SetClipboardText(const std::string& text) override {
        clipboard = text;
        return true;
    }
    std::string ClipboardText() const override { return clipboard; }

    std::string clipboard;
};

struct State {
    NullDisplay null;
    Display::Backend* backend = nullptr;
    DisplayMode current;
    int fullScreenMode = Display::kExclusiveFullScreen;

    // Chosen anew at each call, so Install takes effect with the next request.
    Display::Backend& Active() { return backend != nullptr ? *backend : null; }
};

State& Shared() {
    // Built on first use, so other static initialisers may call Display safely in any order.
    static State state;
    return state;
}

}  // namespace

std::vector<DisplayMode> Display::Modes() {
    std::vector<DisplayMode> modes = Shared().Active().Modes();
    // A back end that reports no modes gets the null one's single mode, which keeps the list from
    // being empty.
    if (modes.empty()) modes = Shared().null.Modes();
    std::sort(modes.begin(), modes.end(), [](const DisplayMode& a, const DisplayMode& b) {
        return std::tie(a.width, a.height, a.refreshRate) < std::tie(b.width, b.height, b.refreshRate);
    });
    // std::unique drops adjacent duplicates alone, so the sort has to come first.
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    return modes;
}

DisplayMode Display::Largest() {
    DisplayMode largest;
    for (const DisplayMode& mode : Modes()) {
        // The result need not be a mode on offer: 1920 x 1080 and 1280 x 1440 give 1920 x 1440.
        largest.width = std::max(largest.width, mode.width);
        largest.height = std::max(largest.height, mode.height);
        largest.refreshRate = std::max(largest.refreshRate, mode.refreshRate);
    }
    return largest;
}

bool Display::SetResolution(int width, int height, int fullScreenMode, int refreshRate) {
    if (width < 1 || height < 1) return false;
    const DisplayMode mode{width, height, refreshRate};
    // The back end decides before anything is stored, so a refused change leaves Current() at the
    // previous mode.
    if (!Shared().Active().SetMode(mode, fullScreenMode)) return false;
    Shared().current = mode;
    Shared().fullScreenMode = fullScreenMode;
    return true;
}

DisplayMode Display::Current() { return Shared().current; }
int Display::CurrentFullScreenMode() { return Shared().fullScreenMode; }

bool Display::SetClipboardText(const std::string& text) { return Shared().Active().SetClipboardText(text); }
std::string Display::ClipboardText() { return Shared().Active().ClipboardText(); }

void Display::Install(Backend* backend) { Shared().backend = backend; }

void Display::ResetForTests() {
    State& state = Shared();
    // The installed back end is merely forgotten, not deleted: it belongs to whoever installed it.
    state.backend = nullptr;
    state.null.clipboard.clear();
    state.current = {};
    state.fullScreenMode = kExclusiveFullScreen;
}

}  // namespace platform
