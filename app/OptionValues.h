#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

// The value of the option at argv[i], moving i on to it, with the program's message when it is missing
// or bad.
namespace OptionValues {

inline bool Text(int argc, char** argv, int& i, std::string& out) {
    if (i + 1 >= argc) {
        std::fprintf(stderr, "game: %s needs a value\n", argv[i]);
        return false;
    }
    out = argv[++i];
    return true;
}

inline bool WholeNumber(int argc, char** argv, int& i, long min, long max, int& out) {
    std::string text;
    if (!Text(argc, argv, i, text)) return false;
    char* end = nullptr;
    errno = 0;
    const long read = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() && *end == '\0' && errno == 0 && read >= min && read <= max) {
        out = static_cast<int>(read);
        return true;
    }
    std::fprintf(stderr, "game: %s wants a whole number from %ld to %ld, not '%s'\n", argv[i - 1], min, max,
                 text.c_str());
    return false;
}

}  // namespace OptionValues
