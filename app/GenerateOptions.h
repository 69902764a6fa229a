#pragma once

#include <string>

#include "battle/stage/generation/GameStageGenerationParam.h"

// The options of the stage generator's development command, `game --generate`: which planet and seed to
// lay out, the wave inputs, and whether to assemble the stage as well.
struct GenerateOptions {
    enum class Parse { NotMine, Read, Bad };

    static constexpr const char* kUsage =
        "stage generator (development builds: game --generate [options]):\n"
        "  --planet ID         the planet whose generation asset lays out the field (default n01)\n"
        "  --seed N            the generation seed (default 0)\n"
        "  --new-seed          a new random seed instead, printed with the result\n"
        "  --stage             also assemble the stage (framed, painted, with its waves)\n"
        "  --stage-time S      seconds of the stage and its waves (default 420)\n"
        "  --difficulty N      the waves' difficulty (default 13)\n"
        "  --start-factor F    the waves' difficulty start factor (default 0.9)\n"
        "  --time-factor F     the waves' difficulty time factor (default 1.05)\n"
        "  --timeline FILE     where the waves are written as a timeline (default generated_timeline.json)\n";

    std::string planet = "n01";
    int seed = 0;
    bool newSeed = false;
    bool stage = false;
    int stageTime = 420;
    int difficulty = 13;
    float startFactor = 0.9f;
    float timeFactor = 1.05f;
    std::string timeline = "generated_timeline.json";

    // Whether the command line asks for the generator (then these options are read first, so that
    // `--stage` is the switch above rather than a battle's stage number).
    static bool Requested(int argc, char** argv);
    // Reads the option at argv[i] (and its value, moving i on) when it is one of these.
    Parse Read(int argc, char** argv, int& i);
    // The run's input: these fields, everything else zero, false or none.
    GameStageGenerationParam Param() const;
};
