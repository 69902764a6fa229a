// Runs of the program on content that is damaged or endless: each is refused with a clear error instead
// of playing a battle without monsters or reading without bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "GameProgram.h"
#include "support/TempFolder.h"

namespace {

using gameprogram::Has;
using gameprogram::RunHeadless;

constexpr const char* kTimeline = "stage/timeline/n01_stage_01.json";
constexpr const char* kLayout = "stage/prefab/n01/n01_stage_01.json";

// A copy of the bundled content, for one file of it to be damaged.
class ContentCopy {
public:
    ContentCopy() {
        std::filesystem::copy(GAME_CONTENT_DIR, folder_ / "content", std::filesystem::copy_options::recursive);
    }
    std::string Path() const { return folder_ / "content"; }
    std::string File(const std::string& key) const { return Path() + "/" + key; }

private:
    TempFolder folder_;
};

// The stage's layout names its timeline, and the timeline cannot be read as waves: the battle is refused,
// saying which stage and which timeline, and nothing is scored.
TEST(ContentRunTest, AStageWhoseTimelineCannotBeReadIsRefused) {
    const ContentCopy content;
    const std::string bundled = ReadRawFile(content.File(kTimeline));
    struct Case {
        const char* name;
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {"truncated", bundled.substr(0, bundled.size() / 2), "cannot be read"},
        {"not JSON", "garbage", "cannot be read"},
        {"no waves", "{}", "holds no wave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRawFile(content.File(kTimeline), c.text);
        const gameprogram::Run run = RunHeadless({"--planet", "n01", "--stage", "1", "--time-limit", "5"}, content.Path());
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(Has(run.err, "The battle could not start: the stage Ingame/Stage/Prefab/n01/n01_stage_01 cannot be "
                                 "played: its timeline 'stage/timeline/n01_stage_01' " +
                                     std::string(c.problem)))
            << run.err;
        EXPECT_FALSE(Has(run.out, "summary result:")) << run.out;
    }
}

// A stage whose layout names no timeline plays as before (its waves may come from elsewhere).
TEST(ContentRunTest, AStageWithoutATimelineOfItsOwnStillPlays) {
    const ContentCopy content;
    nlohmann::ordered_json layout = nlohmann::ordered_json::parse(ReadRawFile(content.File(kLayout)));
    ASSERT_EQ(layout.erase("timeline"), 1u);
    WriteRawFile(content.File(kLayout), layout.dump());
    const gameprogram::Run run = RunHeadless({"--planet", "n01", "--stage", "1", "--time-limit", "3"}, content.Path());
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(Has(run.out, "battle started: ")) << run.out;
    EXPECT_TRUE(Has(run.out, "summary: time limit reached")) << run.out;
}

// An endless file as the master data stops at the size bound.
TEST(ContentRunTest, AnEndlessMasterDataFileIsRefusedAtItsSizeBound) {
    const gameprogram::Run run = RunHeadless({"--master-data", "/dev/zero"});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(Has(run.err, "game: the master data /dev/zero cannot be loaded: master data: /dev/zero is larger than "
                             "64 MiB"))
        << run.err;
}

} // namespace
