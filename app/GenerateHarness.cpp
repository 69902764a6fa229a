/*
 * Runs the stage generator to completion on the engine's frame loop, then prints what it made and
 * writes its waves to a timeline file. Run settles the seed and picks the data path or the stage
 * path. Both hand the generator a callback that sets a local flag, and StepUntil advances frames
 * until that flag is true. The data path keeps its result in data_ and prints the tile grids as
 * characters with a legend, while the stage path builds under a temporary object destroyed
 * afterwards. Both end in WriteTimeline, whose success decides the exit code.
 */
#include "GenerateHarness.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <utility>

#include "GeneratedTimeline.h"
#include "battle/manager/HeadlessShell.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/generation/GameStageGenerator.h"
#include "foundation/ClockSeededRandom.h"
#include "foundation/GlobalLogger.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/device/Storage.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Ten minutes of frames: a run pauses a handful of times, plus once per ten chunk path rebuilds.
constexpr int kFrameCap = 36000;

// One kind of cell: the character printed for it, its description and its colour. A null colorName
// means the legend lists no colour for it.
struct Symbol {
    char character;
    const char* kind;
    const char* colorName;
    GameStageGeneratorTest::Color color;
};

using T = GameStageGeneratorTest;
// Row 0 stands for a cell without a tile; the rows after it must follow the numeric order of the
// tile types, because LandscapeCharacter indexes by type + 1. Each row here needs a colour name,
// since Legend formats it without a null check.
constexpr Symbol kLandscapeSymbols[] = {
    {'.', "empty", "COLOR_LANDSCAPE_NONE", T::COLOR_LANDSCAPE_NONE},
    {'n', "None", "COLOR_LANDSCAPE_NONE", T::COLOR_LANDSCAPE_NONE},
    {'#', "Ground", "COLOR_LANDSCAPE_GROUND", T::COLOR_LANDSCAPE_GROUND},
    {'v', "GroundDown", "COLOR_LANDSCAPE_NONE", T::COLOR_LANDSCAPE_NONE},
    {'p', "Pit", "COLOR_LANDSCAPE_PIT", T::COLOR_LANDSCAPE_PIT},
    {'w', "Wall", "COLOR_LANDSCAPE_WALL", T::COLOR_LANDSCAPE_WALL},
    {'~', "Water", "COLOR_LANDSCAPE_WATER", T::COLOR_LANDSCAPE_WATER},
};
// Ordered like the landscape table: no object first, then the object types by number. Rows may
// leave colorName null, which Legend tests for.
constexpr Symbol kObjectSymbols[] = {
    {'.', "no object", nullptr, {}},
    {'?', "None", nullptr, {}},
    {'P', "MonsterPortal (drawn over the 3 x 3 cells around it)", "COLOR_OBJECT_MONSTER_PORTAL",
     T::COLOR_OBJECT_MONSTER_PORTAL},
    {'L', "Landing (not drawn)", nullptr, {}},
    {'W', "NeutralWall", "COLOR_OBJECT_NEUTRAL_WALL", T::COLOR_OBJECT_NEUTRAL_WALL},
    {'O', "Object (a field object; drawn only in the general colour)", "COLOR_OBJECT_GENERAL",
     T::COLOR_OBJECT_GENERAL},
};

char LandscapeCharacter(const std::optional<GameLandscapeTileData>& tile) {
    if (!tile) return kLandscapeSymbols[0].character;
    // The shift by one skips the row for no tile: type 0 gives 'n' and type 5 gives '~' from the
    // last row. A new tile type needs both a row and a higher bound here, or it prints as '?'.
    const auto type = static_cast<size_t>(tile->type);
    return type < 6 ? kLandscapeSymbols[type + 1].character : '?';
}

char ObjectCharacter(const std::optional<GameObjectTileData>& tile) {
    if (!tile) return kObjectSymbols[0].character;
    // Types 0 to 4 map to rows 1 to 5, so type 1 prints 'P'; the bound must grow together with the
    // table.
    const auto type = static_cast<size_t>(tile->type);
    return type < 5 ? kObjectSymbols[type + 1].character : '?';
}

// Walks y downwards so that the first string is the top of the field: a grid of height 3 gives y =
// 2, 1, 0. A grid of height zero gives no rows.
template <class Grid, class Character> std::vector<std::string> Rows(const Grid& grid, Character character) {
    std::vector<std::string> rows;
    for (int y = grid.Height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < grid.Width(); ++x) row += character(grid[{x, y}]);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string ColorText(const char* name, GameStageGeneratorTest::Color color) {
    // The longest name passed here, with four colour values, takes under 60 characters; snprintf
    // would cut a longer text short rather than overrun. The pit colour's 220 / 255 prints as
    // 0.863.
    char text[96];
    std::snprintf(text, sizeof text, "%s (%.3f, %.3f, %.3f, %.3f)", name, static_cast<double>(color.r),
                  static_cast<double>(color.g), static_cast<double>(color.b), static_cast<double>(color.a));
    return text;
}

// Each point brings its own leading space, as does " none" for an empty list, so callers put %s
// straight after the colon.
std::string PointList(const std::vector<OrvAsset::Point>& points) {
    std::string text;
    for (const OrvAsset::Point& point : points)
        text += " (" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
    return text.empty() ? " none" : text;
}

const char* LocationName(GameStage::LocationType type) {
    switch (type) {
    case GameStage::LocationType::MonsterOut: return "MonsterOut";
    case GameStage::LocationType::MonsterBoss: return "MonsterBoss";
    case GameStage::LocationType::Landing: return "Landing";
    case GameStage::LocationType::LandingMission: return "LandingMission";
    default: return "other";
    }
}

long long MillisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

std::vector<std::string> GameStageGeneratorTest::LandscapeRows(const GameStageData& data) {
    return Rows(data.landscapeTiles, LandscapeCharacter);
}

std::vector<std::string> GameStageGeneratorTest::ObjectRows(const GameStageData& data) {
    return Rows(data.objectTiles, ObjectCharacter);
}

std::string GameStageGeneratorTest::Legend() {
    std::string text = "legend:\n";
    for (const Symbol& symbol : kLandscapeSymbols)
        text += std::string("  '") + symbol.character + "' " + symbol.kind + ": " +
                ColorText(symbol.colorName, symbol.color) + "\n";
    for (const Symbol& symbol : kObjectSymbols) {
        text += std::string("  '") + symbol.character + "' " + symbol.kind;
        text += symbol.colorName != nullptr ? ": " + ColorText(symbol.colorName, symbol.color) + "\n" : "\n";
    }
    text += "  chunk path: " + ColorText("COLOR_PATH", COLOR_PATH) + "\n";
    text += "  extra chunk path: " + ColorText("COLOR_PATH_EXTRA", COLOR_PATH_EXTRA) + "\n";
    text += "  chunk centres: " + ColorText("COLOR_CHUNK_CENTER", COLOR_CHUNK_CENTER) +
            "; chunk lines: " + ColorText("COLOR_CHUNK_LINE", COLOR_CHUNK_LINE) + "\n";
    return text;
}

int GameStageGeneratorTest::Run(std::FILE* out) {
    // The drawn seed replaces the field itself, so Param and every later message use the same
    // number and the run can be repeated with --seed.
    if (fields_.newSeed) fields_.seed = OrvAsset::ClockSeededRandom().Next(-2147483647, 2147483647);
    // Lives until this function returns, so it spans the generation, the printing and the stage
    // path's clean-up frame.
    HeadlessShell shell;
    const int code = fields_.stage ? GenerateStage(out) : GenerateData(out);
    std::fflush(out);
    return code;
}

// The flag is taken by reference because the generator's callback changes it while frames are
// stepped; a copy would never turn true. If the callback has already run, no frame is stepped.
bool GameStageGeneratorTest::StepUntil(const bool& done) {
    for (int frame = 0; !done && frame < kFrameCap; ++frame) platform::Engine::Instance().Step(kFrame);
    return done;
}

int GameStageGeneratorTest::GenerateData(std::FILE* out) {
    data_.reset();
    bool done = false;
    const auto start = std::chrono::steady_clock::now();
    long long millis = 0;
    GameStageGenerator::GenerateData(fields_.Param(), [&](std::unique_ptr<GameStageData> data) {
        // Timed inside the callback, so the figure leaves out the rest of the frame and the
        // printing that follows.
        millis = MillisSince(start);
        data_ = std::move(data);
        done = true;
    });
    // The callback may also deliver null, which ends the wait but still counts as nothing
    // generated.
    if (!StepUntil(done) || !data_) {
        std::fprintf(stderr, "game: no data was generated for planet %s, seed %d\n", fields_.planet.c_str(),
                     fields_.seed);
        return 1;
    }
    GlobalLogger::LogAlways(LogCategory::Game, "[GameStageGenerator] Generate Data: " +
                                                   std::to_string(millis) + " Millis");
    // Printing comes before the sequence check, so the field is shown even when there are no waves
    // to write and the exit code is 1.
    PrintData(*data_, out);
    return data_->monsterSequence && WriteTimeline(*data_->monsterSequence, out) ? 0 : 1;
}

int GameStageGeneratorTest::GenerateStage(std::FILE* out) {
    // Drops the data of an earlier run; this path never fills it, so Data() returns null
    // afterwards.
    data_.reset();
    // Its transform is handed to the generator as the place for the stage, so one Destroy at the
    // end covers the whole run.
    platform::GameObject* node = platform::GameObject::Create("GameStageGeneratorTest");
    bool done = false;
    GameStage* stage = nullptr;
    const auto start = std::chrono::steady_clock::now();
    long long millis = 0;
    GameStageGenerator::Generate(fields_.Param(), node->GetTransform(), [&](GameStage* made) {
        millis = MillisSince(start);
        stage = made;
        done = true;
    });
    int code = 1;
    if (!StepUntil(done) || stage == nullptr) {
        std::fprintf(stderr, "game: no stage was generated for planet %s, seed %d\n", fields_.planet.c_str(),
                     fields_.seed);
    } else {
        GlobalLogger::LogAlways(LogCategory::Game, "[GameStageGenerator] Generate Stage: " +
                                                       std::to_string(millis) + " Millis");
        std::fprintf(out, "planet %s, seed %d\n", fields_.planet.c_str(), fields_.seed);
        PrintStage(*stage, out);
        // The timeline holds the waves of the Hard difficulty only. This and PrintStage read the
        // stage, so both must come before the node is destroyed.
        code = WriteTimeline(*stage->GetMonsterSequence(MasterDifficultyType::Hard), out) ? 0 : 1;
    }
    platform::Object::Destroy(node);
    // Runs one more frame after Destroy, while the shell in Run still exists. The failure branch
    // reaches this clean-up too.
    platform::Engine::Instance().Step(kFrame);
    return code;
}

void GameStageGeneratorTest::PrintData(const GameStageData& data, std::FILE* out) const {
    const GameStageGenerationParam param = fields_.Param();
    std::fprintf(
        out, "planet %s, seed %d, stage time %d s, difficulty %d, start factor %.2f, time factor %.2f\n",
        param.planetId.c_str(), param.seed, param.stageTime, param.difficulty,
        static_cast<double>(param.difficultyStartFactor), static_cast<double>(param.difficultyTimeFactor));
    const GameStageData::DebugData& debug = data.debugData;
    std::fprintf(out, "field %d x %d cells, chunks of %d cells\n", data.Width(), data.Height(),
                 debug.chunkSize);
    std::fprintf(out, "chunk path:%s\n", PointList(debug.chunkPath).c_str());
    std::fprintf(out, "extra chunk path:%s\n", PointList(debug.chunkPathExtra).c_str());
    // Flattens the grid column by column: a 2 x 2 grid lists (0, 0), (0, 1), (1, 0), (1, 1) by
    // cell index, the order named in the printed label.
    std::vector<OrvAsset::Point> centres;
    for (int x = 0; x < debug.chunkCenters.Width(); ++x)
        for (int y = 0; y < debug.chunkCenters.Height(); ++y) centres.push_back(debug.chunkCenters[{x, y}]);
    std::fprintf(out, "chunk centres (x outer, y inner):%s\n", PointList(centres).c_str());
    std::fputs("landscape, top row first:\n", out);
    for (const std::string& row : LandscapeRows(data)) std::fprintf(out, "  %s\n", row.c_str());
    std::fputs("objects, top row first:\n", out);
    for (const std::string& row : ObjectRows(data)) std::fprintf(out, "  %s\n", row.c_str());
    std::fputs(Legend().c_str(), out);
}

void GameStageGeneratorTest::PrintStage(const GameStage& stage, std::FILE* out) {
    const platform::BoundsInt cells = stage.CellBounds();
    std::fprintf(out, "stage %s: %d x %d cells from (%d, %d), time limit %d s\n",
                 stage.GetGameObject().Name().c_str(), cells.size.x, cells.size.y, cells.xMin(), cells.yMin(),
                 stage.timeLimit);
    for (const auto& location : stage.locationInfos) {
        // The temporary string with the tag lasts until the fprintf call ends, so its c_str() is
        // valid there; it must not be stored in a pointer first.
        std::fprintf(out, "  %s (%d, %d)%s\n", LocationName(location->type), location->point.x,
                     location->point.y, location->tag.empty() ? "" : (" tag " + location->tag).c_str());
    }
}

// Lists the waves before trying the file, so they remain in the output when writing fails. The
// timeline is named after the planet, such as generated_n01.
bool GameStageGeneratorTest::WriteTimeline(const GameMonsterSequence& sequence, std::FILE* out) const {
    std::fprintf(out, "waves: %zu clips over %.0f s\n", sequence.Clips().size(),
                 static_cast<double>(sequence.Duration()));
    for (const GameMonsterGenerationClip& clip : sequence.Clips())
        std::fprintf(out, "  %s\n", clip.ToString().c_str());
    const std::string text = GeneratedTimeline::ToJsonText(
        GeneratedTimeline::ForSequence(sequence, "generated_" + fields_.planet));
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    if (!platform::Storage::WriteFileAtomic(fields_.timeline, std::span<const uint8_t>(bytes, text.size()))) {
        std::fprintf(stderr, "game: the timeline %s cannot be written\n", fields_.timeline.c_str());
        return false;
    }
    std::fprintf(out, "timeline written to %s\n", fields_.timeline.c_str());
    return true;
}
