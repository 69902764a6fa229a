#pragma once

// The program itself, run as a person runs it: its exit code and both of its streams.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace gameprogram
