#pragma once

#include <string>
#include <vector>

namespace platform {

// One mode the screen offers.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const DisplayMode&) const = default;
};

// The screen's modes, a run-time mode change and the system clipboard, through the back end that is
// installed. Without one (headless, tests) the null back end serves: one 1920 x 1080 mode at 60 Hz
// and a clipboard held in memory; a mode change there is only remembered.
class Display {
public:
    // Full-screen kinds as the preferences store them.
    static constexpr int kExclusiveFullScreen = 0;
    static constexpr int kFullScreenWindow = 1;
    static constexpr int kWindowed = 3;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual std::vector<DisplayMode> Modes() const = 0;
        virtual bool SetMode(const DisplayMode& mode, int fullScreenMode) = 0;
        virtual bool SetClipboardText(const std::string& text) = 0;
        virtual std::string ClipboardText() const = 0;
    };

    // Smallest first; never empty.
    static std::vector<DisplayMode> Modes();
    // The largest width and the largest height among the modes (each on its own).
    static DisplayMode Largest();
    // A width or height below 1 is refused (false, nothing changes).
    static bool SetResolution(int width, int height, int fullScreenMode, int refreshRate);
    // The last mode set through SetResolution (zero before any).
    static DisplayMode Current();
    static int CurrentFullScreenMode();

    static bool SetClipboardText(const std::string& text);
    static std::string ClipboardText();

    // Null puts the null back end back. The back end must outlive its installation.
    static void Install(Backend* backend);
    static void ResetForTests();
};

}  // namespace platform
