#pragma once

#include <cstdio>
#include <string>

namespace testsupport {

// All that was written to a file opened for reading and writing (a run's tmpfile()) so far.
inline std::string PrintedSoFar(std::FILE* out) {
    std::fflush(out);
    std::rewind(out);
    std::string text;
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, out)) text.append(buffer, read);
    return text;
}

} // namespace testsupport
