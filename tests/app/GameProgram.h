#pragma once

// The program itself, run as a person runs it: its exit code and both of its streams.
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#ifdef GAME_DESKTOP_BACKEND
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#endif

#include "support/TempFolder.h"

namespace gameprogram {

struct Run {
    int code = -1;
    std::string out;
    std::string err;
};

inline std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// `game --headless --content-dir CONTENT ARGS...`, on the bundled content unless another folder is named.
inline Run RunHeadless(const std::vector<std::string>& args, const std::string& content = GAME_CONTENT_DIR) {
    TempFolder streams;
    std::string command = Quoted(GAME_EXECUTABLE) + " --headless --content-dir " + Quoted(content);
    for (const std::string& arg : args) command += " " + Quoted(arg);
    command += " 2>" + Quoted(streams / "err");
    Run run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, read);
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadRawFile(streams / "err");
    return run;
}

// The program's window as the window tests run it: SDL's software renderer presenting without a GL context
// (the same pixels on every machine), no sound device. Under the sanitizers the display libraries (D-Bus,
// the GL driver SDL probes and unloads) keep allocations to the exit, some in modules already unloaded,
// which no suppression can name; a leak report there would change the window run's exit code, not what it
// shows. Our code's leaks are checked by the headless runs and the in-process suites.
inline void UseSoftwareWindow() {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0").c_str(), 1);
}

// An input-script click: the pointer moved to AT ("x y" in window pixels), the button down two frames later
// and up two frames after that.
inline std::string Click(int frame, const char* at, const char* button = "left") {
    return std::to_string(frame) + " move " + at + "\n" + std::to_string(frame + 2) + " down " + button + "\n" +
           std::to_string(frame + 4) + " up " + button + "\n";
}

// An input-script drag: the button down at (X, Y) two frames after the pointer is there, (DX, DY) pixels of
// movement over twelve frames, the release.
inline std::string Drag(int frame, int x, int y, int dx, int dy = 0) {
    std::string script = std::to_string(frame) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
                         std::to_string(frame + 2) + " down left\n";
    for (int step = 1; step <= 12; ++step) {
        script += std::to_string(frame + 2 + step) + " move " + std::to_string(x + dx * step / 12) + " " +
                  std::to_string(y + dy * step / 12) + "\n";
    }
    return script + std::to_string(frame + 16) + " up left\n";
}

inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

#ifdef GAME_DESKTOP_BACKEND
// A window run and the screenshot it saved.
struct WindowRun {
    Run run;
    // The run said it saved the picture, and the picture was read.
    bool saved = false;
    std::string loadError;
    int width = 0;
    int height = 0;
    // ARGB, the top row first.
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// `[ENVIRONMENT] game --content-dir CONTENT ARGUMENTS --screenshot SHOT`, in the window set-up of
// UseSoftwareWindow, with both streams kept apart; the screenshot is read back when the run says it
// saved it. The caller chooses where the picture goes and whether it stays. CONTENT is the bundled content
// unless another folder is named.
inline WindowRun RunWindow(const std::string& arguments, const std::string& shot, const std::string& environment = "",
                           const std::string& content = GAME_CONTENT_DIR) {
    UseSoftwareWindow();
    TempFolder streams;
    const std::string command = environment + " " + Quoted(GAME_EXECUTABLE) + " --content-dir " + Quoted(content) +
                                " " + arguments + " --screenshot " + Quoted(shot) + " 2>" + Quoted(streams / "err");
    WindowRun window;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return window;
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) window.run.out.append(buffer, read);
    const int status = pclose(pipe);
    window.run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    window.run.err = ReadRawFile(streams / "err");
    if (!Has(window.run.out, "desktop: saved")) return window;
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    if (loaded == nullptr) {
        window.loadError = IMG_GetError();
        return window;
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (picture == nullptr) {
        window.loadError = SDL_GetError();
        return window;
    }
    window.width = picture->w;
    window.height = picture->h;
    window.pixels.resize(size_t(picture->w) * size_t(picture->h));
    for (int y = 0; y < picture->h; ++y) {
        std::memcpy(window.pixels.data() + size_t(y) * size_t(picture->w),
                    static_cast<const uint8_t*>(picture->pixels) + size_t(y) * size_t(picture->pitch),
                    size_t(picture->w) * sizeof(uint32_t));
    }
    SDL_FreeSurface(picture);
    window.saved = true;
    return window;
}
#endif

} // namespace gameprogram
