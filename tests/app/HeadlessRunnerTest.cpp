#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessBattleTest.h"
#include "HeadlessRunner.h"
#include "support/PrintedFile.h"

namespace {

class HeadlessRunnerTest : public testsupport::HeadlessBattleTest {
protected:
    std::string Printed() const { return testsupport::PrintedSoFar(out); }
    // The run's lines, less those of one kind.
    static std::string Without(const std::string& text, const std::string& kind) {
        std::istringstream in(text);
        std::string kept;
        for (std::string line; std::getline(in, line);) {
            if (line.find("] " + kind) == std::string::npos) kept += line + "\n";
        }
        return kept;
    }
};

// Frames asked for and played are what the run was for: it ends with 0. The sounds are printed only
// when traced, and tracing them adds their lines and nothing else.
TEST_F(HeadlessRunnerTest, TheFramesAskedForEndTheRunAndSoundsArePrintedOnlyWhenTraced) {
    HeadlessOptions options;
    options.seed = 5;
    EXPECT_EQ(RunHeadlessBattle(options, false, 900, out), 0);
    const std::string quiet = Printed();
    EXPECT_NE(quiet.find("summary: stopped after the 900 frames asked for"), std::string::npos) << quiet;
    EXPECT_EQ(quiet.find("] sound "), std::string::npos) << quiet;

    std::fclose(out);
    out = std::tmpfile();
    options.traceSound = true;
    EXPECT_EQ(RunHeadlessBattle(options, false, 900, out), 0);
    const std::string traced = Printed();
    EXPECT_NE(traced.find("] sound "), std::string::npos) << traced;
    EXPECT_EQ(Without(traced, "sound "), quiet);
}

// The summary tells a battle that ended from one that was left: a won battle's result leaves it for the
// lobby, and its summary says it is over.
TEST_F(HeadlessRunnerTest, AFinishedBattleIsSummedUpAsOver) {
    HeadlessOptions options;
    options.seed = 11;
    options.stage = 1;
    EXPECT_EQ(RunHeadlessBattle(options, false, 0, out), 0);
    const std::string text = Printed();
    EXPECT_NE(text.find("summary: battle over, left for the lobby"), std::string::npos) << text;
    EXPECT_NE(text.find("summary result: Succeeded"), std::string::npos) << text;
}

// With a reserve the scripted player never spends below it: every build leaves at least that much.
TEST_F(HeadlessRunnerTest, AReserveIsNeverSpent) {
    HeadlessOptions options;
    options.seed = 5;
    options.reserve = 400;
    EXPECT_EQ(RunHeadlessBattle(options, false, 0, out), 0);
    const std::string text = Printed();
    std::istringstream in(text);
    int builds = 0;
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(", resource left ");
        if (line.find("] build ") == std::string::npos || at == std::string::npos) continue;
        ++builds;
        EXPECT_GE(std::atof(line.c_str() + at + 16), 400.0) << line;
    }
    EXPECT_GT(builds, 0) << text;
    EXPECT_NE(text.find("reserve 400"), std::string::npos) << text;
}

// The carried resource is read as a whole number from 0 and goes into the launch record.
TEST_F(HeadlessRunnerTest, ACarriedResourceIsReadIntoTheLaunch) {
    struct Case {
        std::vector<std::string> args;
        HeadlessOptions::Parse result;
        int resource;
    };
    const Case cases[] = {
        {{"--resource", "750"}, HeadlessOptions::Parse::Read, 750},
        {{"--resource", "0"}, HeadlessOptions::Parse::Read, 0},
        {{"--resource", "-1"}, HeadlessOptions::Parse::Bad, 0},
        {{"--resource", "many"}, HeadlessOptions::Parse::Bad, 0},
        {{"--resource"}, HeadlessOptions::Parse::Bad, 0},
    };
    for (Case c : cases) {
        std::vector<char*> argv{const_cast<char*>("game")};
        for (std::string& arg : c.args) argv.push_back(arg.data());
        HeadlessOptions options;
        int i = 1;
        EXPECT_EQ(options.Read(int(argv.size()), argv.data(), i), c.result) << c.args.back();
        if (c.result != HeadlessOptions::Parse::Read) continue;
        std::string error;
        const std::optional<GameSetting> setting = options.BuildSetting(error);
        ASSERT_TRUE(setting.has_value()) << error;
        EXPECT_EQ(setting->resource, c.resource);
    }
}

} // namespace
