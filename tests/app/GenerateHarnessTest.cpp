/*
 * Checks the stage generation command at three levels: its option reader on argument lists, whole
 * harness runs into a temporary stream, and the step that puts monster waves on a timeline. For a
 * run, Fields points the timeline at the fixture's folder, Run gathers exit code, printed text and
 * log, and WrittenClips loads the written file again. Waves turns clips into text in time order,
 * so the file can be compared with the sequence in memory. The folder is made and removed around
 * each fixture test, which is why a test may also check that no file was written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "GenerateHarness.h"
#include "GeneratedTimeline.h"
#include "battle/stage/GameMonsterSequence.h"
#include "masterdata/MasterData.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "support/EngineTest.h"

#include <unistd.h>

namespace {

// Read takes the index by reference and has to move it past an option's value: with "--planet",
// "n02" the loop would otherwise offer "n02" as an option of its own. The loop ends at the first
// result other than Read, so a final Read means that each argument was accepted. The list is taken
// by value because argv needs writable characters.
GenerateOptions::Parse ReadAll(std::vector<std::string> args, GenerateOptions& options) {
    // Stands for the program's name, so reading starts at index 1.
    std::vector<char*> argv{const_cast<char*>("game")};
    for (std::string& a : args) argv.push_back(a.data());
    // An empty list leaves this result.
    GenerateOptions::Parse last = GenerateOptions::Parse::NotMine;
    for (int i = 1; i < int(argv.size()); ++i) {
        last = options.Read(int(argv.size()), argv.data(), i);
        if (last != GenerateOptions::Parse::Read) break;
    }
    return last;
}

// What a command run printed, the file it wrote and what it logged.
struct RunResult {
    int code = 0;
    std::string text;
    std::vector<std::string> log;
    // A line "<prefix><digits> Millis" (std::regex trips GCC's uninitialised-use warning under the sanitizers).
    bool LoggedMillis(const std::string& prefix) const {
        // Only the first occurrence of the prefix in a line is tried, and the digits must follow
        // it directly.
        for (const std::string& line : log) {
            const size_t at = line.find(prefix);
            if (at == std::string::npos) continue;
            size_t end = at + prefix.size();
            const size_t digits = end;
            while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
            // At least one digit is required. The 7 is the length of " Millis"; when the digits
            // end the line, compare starts at the string's end, which is allowed, and simply finds
            // no match.
            if (end > digits && line.compare(end, 7, " Millis") == 0) return true;
        }
        return false;
    }
};

class GenerateHarnessTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("generate-harness-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        EngineTest::TearDown();
    }

    // The stage time of 300 given here is what the stage run later prints as "time limit 300 s".
    GenerateOptions Fields(const std::string& planet, int seed, bool stage) const {
        GenerateOptions fields;
        fields.planet = planet;
        fields.seed = seed;
        fields.stage = stage;
        fields.stageTime = 300;
        fields.timeline = (folder / "waves.json").string();
        return fields;
    }

    static RunResult Run(GameStageGeneratorTest& harness) {
        RunResult result;
        // The capture has to exist before the harness runs, since the elapsed time goes to the log
        // and not to the printed text.
        platform::LogCapture capture;
        std::FILE* out = std::tmpfile();
        result.code = harness.Run(out);
        // The stream was just written to, so it must be wound back before it can be read from the
        // start.
        std::rewind(out);
        char buffer[4096];
        for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
            result.text.append(buffer, read);
        std::fclose(out);
        for (const platform::LogLine& line : capture.Lines()) result.log.push_back(line.message);
        return result;
    }

    // The clips of the written timeline, loaded as authored waves are.
    std::vector<GameMonsterGenerationClip> WrittenClips() const {
        const auto bytes = platform::Storage::ReadFile((folder / "waves.json").string());
        EXPECT_TRUE(bytes);
        // A gtest ASSERT cannot be used in a function that returns a value, so the failure is
        // recorded above and the function left by hand.
        if (!bytes) return {};
        std::string error;
        const auto timeline = platform::TimelineAsset::Parse(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &error);
        EXPECT_TRUE(timeline) << error;
        GameMonsterSequence sequence;
        sequence.Load(timeline.get(), MasterDifficultyType::Normal);
        return sequence.Clips();
    }

    // Time, id, count, shield flag and duration: what a timeline keeps of a wave, in time order.
    static std::vector<std::string> Waves(std::vector<GameMonsterGenerationClip> clips) {
        // Waves of the same time keep the order they came in, so two lists are equal only if that
        // order agrees too. The clips are a copy, and the caller's sequence stays as it was.
        std::stable_sort(clips.begin(), clips.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        std::vector<std::string> waves;
        for (const auto& clip : clips)
            waves.push_back(std::to_string(clip.time) + " " + clip.id + " x" + std::to_string(clip.count) +
                            (clip.isShield ? " shield " : " ") + std::to_string(clip.duration));
        return waves;
    }

    std::filesystem::path folder;
};

}  // namespace

TEST(GenerateOptionsTest, TheCommandsOptionsAreReadAndBadValuesRefused) {
    struct Row {
        std::vector<std::string> args;
        GenerateOptions::Parse result;
    };
    // The seed rows sit at the edges of a 32-bit int: -2147483648 is read, while 2147483648, one
    // past the largest value, is refused. "12x" has a tail after its number, and "--difficulty"
    // stands last with no value to take. An option of another command is NotMine, not Bad, so the
    // two cases stay distinct for the caller.
    const Row rows[] = {
        {{"--generate", "--planet", "n02", "--seed", "-2147483648", "--stage"}, GenerateOptions::Parse::Read},
        {{"--stage-time", "0", "--difficulty", "40", "--start-factor", "1.5", "--time-factor", "0"},
         GenerateOptions::Parse::Read},
        {{"--new-seed", "--timeline", "out.json"}, GenerateOptions::Parse::Read},
        {{"--seed", "2147483648"}, GenerateOptions::Parse::Bad},
        {{"--seed", "12x"}, GenerateOptions::Parse::Bad},
        {{"--stage-time", "-1"}, GenerateOptions::Parse::Bad},
        {{"--difficulty"}, GenerateOptions::Parse::Bad},
        {{"--start-factor", "nan"}, GenerateOptions::Parse::Bad},
        {{"--time-factor", "11"}, GenerateOptions::Parse::Bad},
        {{"--timeline", ""}, GenerateOptions::Parse::Bad},
        {{"--headless"}, GenerateOptions::Parse::NotMine},
    };
    for (const Row& row : rows) {
        GenerateOptions options;
        EXPECT_EQ(ReadAll(row.args, options), row.result) << row.args.front();
    }

    // Starts from fresh options, so the defaults checked further down owe nothing to the rows
    // above.
    GenerateOptions options;
    ASSERT_EQ(ReadAll({"--planet", "n02", "--seed", "-7", "--stage", "--stage-time", "60", "--difficulty",
                       "20", "--start-factor", "1.5", "--time-factor", "1.2"},
                      options),
              GenerateOptions::Parse::Read);
    EXPECT_TRUE(options.stage);
    const GameStageGenerationParam param = options.Param();
    EXPECT_EQ(param.planetId, "n02");
    EXPECT_EQ(param.seed, -7);
    EXPECT_EQ(param.stageTime, 60);
    EXPECT_EQ(param.difficulty, 20);
    EXPECT_FLOAT_EQ(param.difficultyStartFactor, 1.5f);
    EXPECT_FLOAT_EQ(param.difficultyTimeFactor, 1.2f);
    // Everything else as a new record has it.
    EXPECT_EQ(param.gameMode, MasterGameModeType::None);
    EXPECT_EQ(param.phase, 0);
    EXPECT_FALSE(param.randomPortal);
    EXPECT_FALSE(param.makePortalNearSpace);
    EXPECT_FALSE(param.extraWall);
    EXPECT_FALSE(param.additionalData);

    std::vector<std::string> args{"game", "--seed", "3", "--generate"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    EXPECT_TRUE(GenerateOptions::Requested(int(argv.size()), argv.data()));
    // A count of 3 ends the list after "game --seed 3", so "--generate" at index 3 must not be
    // found.
    EXPECT_FALSE(GenerateOptions::Requested(3, argv.data()));
}

TEST_F(GenerateHarnessTest, GenerateDataLogsItsTimePrintsTheFieldAndWritesTheWaves) {
    GameStageGeneratorTest harness(Fields("n01", 5, false));
    const RunResult result = Run(harness);
    ASSERT_EQ(result.code, 0) << result.text;
    EXPECT_TRUE(result.LoggedMillis("[GameStageGenerator] Generate Data: "));

    const GameStageData* data = harness.Data();
    ASSERT_NE(data, nullptr);
    const std::vector<std::string> rows = GameStageGeneratorTest::LandscapeRows(*data);
    // This and the width check are ASSERTs because the loops index the rows by the data's height
    // and width.
    ASSERT_EQ(static_cast<int>(rows.size()), data->Height());
    // The top row comes first; every cell is one character of the legend.
    for (int y = 0; y < data->Height(); ++y) {
        ASSERT_EQ(static_cast<int>(rows[y].size()), data->Width());
        for (int x = 0; x < data->Width(); ++x) {
            // Tile y grows upwards while rows run downwards: at a height of 10, row 0 shows the
            // tiles of y 9 and row 9 those of y 0.
            const auto& tile = data->landscapeTiles[{x, data->Height() - 1 - y}];
            // Empty, ground and pit cells are held to their characters; a cell of another type is
            // accepted with the character it shows.
            const char expected = !tile                                         ? '.'
                                  : tile->type == GameLandscapeTileType::Ground ? '#'
                                  : tile->type == GameLandscapeTileType::Pit    ? 'p'
                                                                                : rows[y][x];
            EXPECT_EQ(rows[y][x], expected) << x << ", " << y;
        }
        EXPECT_NE(result.text.find("  " + rows[y] + "\n"), std::string::npos);
    }
    // The object rows are joined because the characters sought may stand in any row; as single
    // characters they cannot arise from the joining.
    const std::string objects = [&] {
        std::string all;
        for (const std::string& row : GameStageGeneratorTest::ObjectRows(*data)) all += row;
        return all;
    }();
    EXPECT_NE(objects.find('P'), std::string::npos);
    EXPECT_NE(objects.find('L'), std::string::npos);
    for (const char* text :
         {"planet n01, seed 5", "chunk path: (", "extra chunk path: (",
          "'#' Ground: COLOR_LANDSCAPE_GROUND (1.000, 1.000, 1.000, 0.750)",
          "'W' NeutralWall: COLOR_OBJECT_NEUTRAL_WALL (0.753, 0.627, 0.376, 0.753)", "timeline written to"})
        EXPECT_NE(result.text.find(text), std::string::npos) << text;

    // Both ASSERTs come before the comparison, which two empty lists would pass.
    ASSERT_TRUE(data->monsterSequence);
    ASSERT_FALSE(data->monsterSequence->Clips().empty());
    // The left side went through the file and back, the right side never left memory, so this
    // covers writing and loading together.
    EXPECT_EQ(Waves(WrittenClips()), Waves(data->monsterSequence->Clips()));

    // The same seed prints the same field and waves (only the time differs).
    GameStageGeneratorTest again(Fields("n01", 5, false));
    // Both harnesses write to the same file in the fixture's folder, so the line about the
    // timeline agrees as well.
    EXPECT_EQ(Run(again).text, result.text);
}

TEST_F(GenerateHarnessTest, GenerateStageLogsItsTimeAndWritesTheStagesHardWaves) {
    GameStageGeneratorTest harness(Fields("n02", 11, true));
    const RunResult result = Run(harness);
    ASSERT_EQ(result.code, 0) << result.text;
    EXPECT_TRUE(result.LoggedMillis("[GameStageGenerator] Generate Stage: "));
    // A stage run hands out no data, so its waves can be checked only through the file it wrote.
    EXPECT_EQ(harness.Data(), nullptr);
    for (const char* text :
         {"planet n02, seed 11", "time limit 300 s", "  MonsterOut (", "  Landing (", "waves: "})
        EXPECT_NE(result.text.find(text), std::string::npos) << text;
    EXPECT_FALSE(WrittenClips().empty());
}

TEST_F(GenerateHarnessTest, ANewSeedIsDrawnAndPrinted) {
    GenerateOptions fields = Fields("n01", 0, false);
    // Tells the run to draw a seed in place of the 0 given above. The drawn value is read back
    // from the harness after the run.
    fields.newSeed = true;
    GameStageGeneratorTest harness(fields);
    const RunResult result = Run(harness);
    ASSERT_EQ(result.code, 0);
    // The comma closes the number, so that seed 12 is not found inside a printed 123.
    EXPECT_NE(result.text.find("planet n01, seed " + std::to_string(harness.Fields().seed) + ","),
              std::string::npos);
}

TEST_F(GenerateHarnessTest, APlanetWithoutAGenerationAssetGeneratesNothingAndWritesNoTimeline) {
    // Both ways of generating must refuse alike: exit code 1, nothing printed and no file. The
    // folder starts empty for this test, so an existing file could only come from these runs.
    for (bool stage : {false, true}) {
        GameStageGeneratorTest harness(Fields("n09", 1, stage));
        const RunResult result = Run(harness);
        EXPECT_EQ(result.code, 1) << stage;
        EXPECT_EQ(result.text, "") << stage;
        EXPECT_FALSE(std::filesystem::exists(folder / "waves.json")) << stage;
    }
}

TEST(GeneratedTimelineTest, SetTimelineNamesOneTrackPerMonsterAndClearsTheRest) {
    GameMonsterSequence sequence(120.0f);
    const auto clip = [](int time, const char* id, int count, bool shield) {
        GameMonsterGenerationClip made;
        made.time = time;
        made.id = id;
        made.count = count;
        // The duration is capped while the count is not: the wave of 7 gets a duration of 5, and
        // both numbers are checked at the end.
        made.duration = std::min(count, 5);
        made.isShield = shield;
        return made;
    };
    // Three waves but two monsters, with mo_b both first and last, so one track has to gather two
    // clips that are not neighbours.
    sequence.Clips() = {clip(30, "mo_b", 3, false), clip(35, "mo_a", 7, true), clip(40, "mo_b", 1, false)};

    std::string error;
    // Parsing flattens the tree with a parent before its children: the group is track 0, "old"
    // track 1 and "signals" track 2. The later checks rely on these indices.
    auto timeline = platform::TimelineAsset::Parse(R"({"tracks": [
        {"name": "Waves", "kind": "GroupTrack", "children": [
            {"name": "old", "kind": "MonsterGenTrack", "clips": [{"name": "x", "start": 1, "duration": 2,
                                                                  "kind": "MonsterGenClip"}]},
            {"name": "signals", "kind": "MagicSignalTrack", "clips": [{"name": "s", "start": 3, "duration": 1,
                                                                      "kind": "MagicSignalClip"}]}]}]})",
                                                   &error);
    ASSERT_TRUE(timeline) << error;
    // Two monsters need two monster tracks and the timeline has one, so the call is refused before
    // anything is changed.
    EXPECT_FALSE(GeneratedTimeline::SetTimeline(*timeline, sequence, error));
    EXPECT_NE(error.find("1 monster generation tracks for 2 monsters"), std::string::npos) << error;
    EXPECT_EQ(timeline->tracks[1].clips.size(), 1u) << "a refused timeline is left as it was";

    platform::TimelineTrack extra;
    extra.kind = "MonsterGenTrack";
    // Index 0 is the group, which makes the new track a sibling of "old"; appended last, it
    // becomes track 3.
    extra.parent = 0;
    timeline->tracks.push_back(extra);
    ASSERT_TRUE(GeneratedTimeline::SetTimeline(*timeline, sequence, error)) << error;
    // Names follow the order in which monsters first occur in the clips, not the alphabet: mo_b at
    // 30 takes track 1 and mo_a at 35 takes track 3.
    EXPECT_EQ(timeline->tracks[1].name, "mo_b");
    EXPECT_EQ(timeline->tracks[3].name, "mo_a");
    // Track 2 is a signal track that receives no waves, yet its old clip goes too.
    EXPECT_TRUE(timeline->tracks[2].clips.empty()) << "every output track is cleared";
    ASSERT_EQ(timeline->tracks[1].clips.size(), 2u);
    // The second clip is mo_b's later wave, so the start is the wave's time of 40.
    EXPECT_DOUBLE_EQ(timeline->tracks[1].clips[1].start, 40.0);
    ASSERT_EQ(timeline->tracks[3].clips.size(), 1u);
    const platform::TimelineClip& shielded = timeline->tracks[3].clips[0];
    EXPECT_DOUBLE_EQ(shielded.start, 35.0);
    EXPECT_DOUBLE_EQ(shielded.duration, 5.0);
    EXPECT_EQ(shielded.fields["count"], 7);
    EXPECT_EQ(shielded.fields["isShield"], true);

    // What is written reads back as the same tracks and clips.
    auto read = platform::TimelineAsset::Parse(GeneratedTimeline::ToJsonText(*timeline), &error);
    ASSERT_TRUE(read) << error;
    // Equal sizes have to be certain before the loop uses one index for both lists. The loop then
    // compares names, parents and the number of clips per track.
    ASSERT_EQ(read->tracks.size(), timeline->tracks.size());
    for (size_t i = 0; i < read->tracks.size(); ++i) {
        EXPECT_EQ(read->tracks[i].name, timeline->tracks[i].name);
        EXPECT_EQ(read->tracks[i].parent, timeline->tracks[i].parent);
        EXPECT_EQ(read->tracks[i].clips.size(), timeline->tracks[i].clips.size());
    }
}
