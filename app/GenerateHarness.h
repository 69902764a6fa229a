#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GenerateOptions.h"
#include "battle/stage/generation/GameStageData.h"

class GameStage;

// The stage generator's development harness behind `game --generate` (development builds only; the
// game never uses it). It runs the generator on the frame loop, logs how long the run took, prints the
// generated field as text and writes the waves as a timeline file. The colours are those of the
// developers' scene view, named in the legend so a picture and a printout can be told side by side.
class GameStageGeneratorTest {
public:
    struct Color {
        float r, g, b, a;
    };
    static constexpr Color COLOR_CHUNK_LINE{0.5f, 0.5f, 0.5f, 0.5f};
    static constexpr Color COLOR_CHUNK_CENTER{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr Color COLOR_PATH{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Color COLOR_PATH_EXTRA{1.0f, 0.0f, 1.0f, 1.0f};
    static constexpr Color COLOR_LANDSCAPE_NONE{0.0f, 0.0f, 0.0f, 0.75f};
    static constexpr Color COLOR_LANDSCAPE_GROUND{1.0f, 1.0f, 1.0f, 0.75f};
    static constexpr Color COLOR_LANDSCAPE_PIT{220 / 255.0f, 220 / 255.0f, 220 / 255.0f, 192 / 255.0f};
    static constexpr Color COLOR_LANDSCAPE_WALL{64 / 255.0f, 64 / 255.0f, 64 / 255.0f, 192 / 255.0f};
    static constexpr Color COLOR_LANDSCAPE_WATER{0.0f, 0.0f, 1.0f, 0.75f};
    static constexpr Color COLOR_OBJECT_MONSTER_PORTAL{1.0f, 0.0f, 0.0f, 0.75f};
    static constexpr Color COLOR_OBJECT_NEUTRAL_WALL{192 / 255.0f, 160 / 255.0f, 96 / 255.0f, 192 / 255.0f};
    static constexpr Color COLOR_OBJECT_GENERAL{0.0f, 1.0f, 0.0f, 0.05f};

    explicit GameStageGeneratorTest(GenerateOptions fields) : fields_(std::move(fields)) {}

    // The command: a new seed first when asked, then GenerateData or, with `stage`, GenerateStage. Prints
    // to out; errors go to standard error. Returns the exit code: 0 done, 1 nothing generated or the
    // timeline not written. Needs the master data loaded and a fresh frame loop to run on.
    int Run(std::FILE* out);

    const GenerateOptions& Fields() const { return fields_; }
    // The last generated data (GenerateData only).
    const GameStageData* Data() const { return data_.get(); }

    // The field's grids as picture rows, the top row first, one character per kind (see Legend).
    static std::vector<std::string> LandscapeRows(const GameStageData& data);
    static std::vector<std::string> ObjectRows(const GameStageData& data);
    static std::string Legend();

private:
    int GenerateData(std::FILE* out);
    int GenerateStage(std::FILE* out);
    // Steps frames of 1/60 s until done() holds; false when it did not within the cap.
    static bool StepUntil(const bool& done);
    bool WriteTimeline(const GameMonsterSequence& sequence, std::FILE* out) const;
    void PrintData(const GameStageData& data, std::FILE* out) const;
    static void PrintStage(const GameStage& stage, std::FILE* out);

    GenerateOptions fields_;
    std::unique_ptr<GameStageData> data_;
};
