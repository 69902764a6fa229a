/*
 * Turns the generator's command line into option fields, and those fields into the generator's
 * input. Read handles one option per call and tells the caller whether it was not one of these,
 * was read, or was bad.
 */
#include "GenerateOptions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "OptionValues.h"

bool GenerateOptions::Requested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--generate") return true;
    }
    return false;
}

GenerateOptions::Parse GenerateOptions::Read(int argc, char** argv, int& i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string& out) { return OptionValues::Text(argc, argv, i, out); };
    // Both bounds are passed on to OptionValues, with the result going straight into the given
    // field.
    auto number = [&](long min, long max, int& out) {
        return OptionValues::WholeNumber(argc, argv, i, min, max, out);
    };
    auto factor = [&](float& out) {
        std::string text;
        if (!value(text)) return false;
        char* end = nullptr;
        const float read = std::strtof(text.c_str(), &end);
        // The whole text must be a number: "1.05x" stops at the x and is refused, as are an empty
        // text, "nan" and "inf". A refused value leaves the field unchanged.
        if (end != text.c_str() && *end == '\0' && std::isfinite(read) && read >= 0.0f && read <= 10.0f) {
            out = read;
            return true;
        }
        // Reading the value has moved i on to it, so the option's name is one place back.
        std::fprintf(stderr, "game: %s wants a number from 0 to 10, not '%s'\n", argv[i - 1], text.c_str());
        return false;
    };
    bool ok = true;
    if (arg == "--generate") {
        // The command itself: Requested found it.
    } else if (arg == "--planet") {
        ok = value(planet);
    } else if (arg == "--seed") {
        // The lowest int is written as a subtraction because 2147483648 does not fit a 32-bit
        // long.
        ok = number(-2147483647L - 1, 2147483647L, seed);
    } else if (arg == "--new-seed") {
        newSeed = true;
    } else if (arg == "--stage") {
        stage = true;
    } else if (arg == "--stage-time") {
        ok = number(0, 86400, stageTime);
    } else if (arg == "--difficulty") {
        ok = number(0, 1000000, difficulty);
    } else if (arg == "--start-factor") {
        ok = factor(startFactor);
    } else if (arg == "--time-factor") {
        ok = factor(timeFactor);
    } else if (arg == "--timeline") {
        ok = value(timeline);
        if (ok && timeline.empty()) {
            std::fprintf(stderr, "game: --timeline wants a file name\n");
            ok = false;
        }
    } else {
        return Parse::NotMine;
    }
    return ok ? Parse::Read : Parse::Bad;
}

// newSeed is not passed on, so a caller must settle the seed before calling this.
GameStageGenerationParam GenerateOptions::Param() const {
    GameStageGenerationParam param;
    param.seed = seed;
    param.planetId = planet;
    param.stageTime = stageTime;
    param.difficulty = difficulty;
    param.difficultyStartFactor = startFactor;
    param.difficultyTimeFactor = timeFactor;
    return param;
}
