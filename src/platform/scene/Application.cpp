/*
 * Keeps the frame rate target and the browser opener in one shared state. OpenURL checks an
 * address first and only then looks for an opener, so a refused address never reaches the back
 * end.
 */
#include "platform/scene/Application.h"

#include <cctype>

#include "platform/device/Log.h"
#include "platform/scene/Singleton.h"

namespace platform {

namespace {
struct ApplicationState {
    int targetFrameRate = Application::kDefaultFrameRate;
    Application::UrlOpener urlOpener;
};

// Only the text is lowered, so the prefix must be given in lower case. The cast keeps tolower
// defined for bytes above 127.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}
}  // namespace

int Application::TargetFrameRate() {
    const int rate = Singleton<ApplicationState>::Instance().targetFrameRate;
    // The stored value stays as set and is corrected on reading: 0 or -1 reads as 60.
    return rate < 1 ? kDefaultFrameRate : rate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Singleton<ApplicationState>::Instance().targetFrameRate = framesPerSecond;
}

bool Application::IsOpenableUrl(std::string_view url) {
    const std::string_view scheme = StartsWithNoCase(url, "https://") ? "https://"
                                    : StartsWithNoCase(url, "http://") ? "http://"
                                                                        : "";
    if (scheme.empty() || url.size() == scheme.size()) return false;
    for (const char c : url) {
        // Where char is signed, bytes above 127 are negative and fail the first test; elsewhere
        // they fail the second.
        if (c <= ' ' || c >= 0x7F) return false;
    }
    return true;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        // The address itself is not repeated: it may be anything.
        Log::Warning("OpenURL: refused an address that is not a plain http or https address");
        return false;
    }
    const UrlOpener& opener = Singleton<ApplicationState>::Instance().urlOpener;
    // Calling an empty std::function would throw.
    if (!opener) {
        Log::Info("OpenURL: no browser to open an address with");
        return false;
    }
    return opener(std::string(url));
}

void Application::SetUrlOpener(UrlOpener opener) {
    Singleton<ApplicationState>::Instance().urlOpener = std::move(opener);
}

}  // namespace platform
