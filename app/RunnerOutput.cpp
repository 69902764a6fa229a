/*
 * Keeps one output stream for the whole program, stdout until another is set; setting null brings
 * stdout back. The stream is only borrowed: nothing here closes it.
 */
#include "RunnerOutput.h"

#include "platform/scene/Time.h"

namespace {
std::FILE* output = stdout;
} // namespace

void SetRunnerOutput(std::FILE* out) { output = out != nullptr ? out : stdout; }

void Print(const std::string& line) {
    std::fprintf(output, "[%5lld] %s\n", static_cast<long long>(platform::Time::FrameCount()), line.c_str());
}

std::string Fixed(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

void FlushRunnerOutput() { std::fflush(output); }
