// Battles the program refuses before they start, each saying why on stderr.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameProgram.h"
#include "HeadlessBattleTest.h"
#include "foundation/FileUtility.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "playerdata/UserData.h"
#include "support/TempFolder.h"

namespace {

using gameprogram::Has;
using gameprogram::RunHeadless;

// The master data is loaded to write a player record of the test's.
class LaunchRefusalRunTest : public testsupport::HeadlessBattleTest {};

TEST_F(LaunchRefusalRunTest, EachRefusalSaysWhy) {
    // A save whose lives went below zero.
    TempFolder data;
    // The storage path has to point at the temporary folder before the save below. The two resets
    // after it drop state held from an earlier folder.
    platform::Storage::SetPersistentDataPath(data.Path());
    platform::Preferences::ResetShared();
    FileUtility::ResetForTests();
    UserData::SetData(UserData::FromJsonText(R"({"life":-1})"));
    UserData::Save();
    UserData::SetData(nullptr);
    // Undoes the redirection in this process. The record now reaches a run only through the folder
    // on disk, named by --data-dir.
    platform::Storage::ResetForTests();
    platform::Preferences::ResetShared();
    FileUtility::ResetForTests();

    struct Case {
        const char* name;
        std::vector<std::string> args;
        // The text expected right after the common refusal prefix; it may stop early, as in the
        // first case, which leaves the amounts open.
        const char* reason;
    };
    // Only the last case is given the saved record. Its battle costs 0 lives, yet -1 is still less
    // than 0, so even a free battle is refused.
    const Case cases[] = {
        {"three boosters", {"--booster", "Resource,Power,Drone"}, "the battle costs "},
        {"a challenge without challenge modes", {"--mode", "challenge"}, "a challenge needs its challenge modes"},
        {"negative lives", {"--data-dir", data.Path()}, "the battle costs 0 lives and the player has -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const gameprogram::Run run = RunHeadless(c.args);
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(Has(run.err, std::string("game: the battle is refused: ") + c.reason)) << run.err;
        EXPECT_TRUE(Has(run.out, "refused")) << run.out;
    }
}

TEST(LandingOptionRunTest, ALandingOffTheStageIsRefusedWithTheStagesSize) {
    const gameprogram::Run run = RunHeadless({"--planet", "n01", "--stage", "1", "--landing", "500,500"});
    // A bad landing ends with 2, where the refused battles above end with 1.
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(Has(run.err, "game: --landing 500,500 is off the stage, whose play range is ")) << run.err;
    EXPECT_FALSE(Has(run.out, "landing at")) << run.out;
}

} // namespace
