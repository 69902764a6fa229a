/*
 * Sends each message to stderr with a level prefix, or to the innermost live capture. The captures
 * form a stack through one file-wide pointer: constructing one saves the pointer and takes its
 * place, destroying it puts the saved one back. They must therefore end in the reverse order of
 * their creation.
 */
#include "platform/device/Log.h"

#include <cstdio>

namespace platform {

namespace {
LogCapture* activeCapture = nullptr;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Info: break;
    }
    return "";
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    if (activeCapture != nullptr) {
        activeCapture->lines_.push_back({level, std::string(message)});
        return;
    }
    // A string_view need not end in a NUL, so its length goes along as the precision, which printf
    // takes as an int.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

LogCapture::LogCapture() : previous_(activeCapture) { activeCapture = this; }

LogCapture::~LogCapture() { activeCapture = previous_; }

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines_) {
        if (line.message.find(text) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& line : lines_) {
        if (line.level == level && line.message.find(text) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines_) {
        if (line.level == level) ++n;
    }
    return n;
}

}  // namespace platform
