#pragma once

// The program itself, run as a person runs it: its exit code and both of its streams.
#include <sys/wait.h>

#include <cstdio>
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

inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace gameprogram
