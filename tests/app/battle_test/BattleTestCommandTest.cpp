/*
 * Writes one scene file inside a temporary content folder and one outside it, then loads scenes by
 * bare name through the command. Only the regular file inside may load; a link that leads out of
 * the folder and a name with no file must both be refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BattleTestCommand.h"
#include "platform/device/Storage.h"
#include "support/TempFolder.h"

namespace {

constexpr const char* SCENE = R"({"development": true, "stage": "Ingame/Stage/Prefab/dev/battle_test_field",
                                  "timeLimit": 12, "testCases": []})";

class BattleTestCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(content / "dev/battle_test");
        std::filesystem::create_directories(outside.Path());
        platform::Storage::SetApplicationDataPath(content.Path());
    }
    void TearDown() override { platform::Storage::ResetForTests(); }

    TempFolder content;
    TempFolder outside;
};

TEST_F(BattleTestCommandTest, ASceneIsReadOnlyFromInsideTheContentFolder) {
    WriteRawFile(content / "dev/battle_test/plain.json", SCENE);
    WriteRawFile(outside / "elsewhere.json", SCENE);
    // The link sits in the right folder under a valid name, so only where it resolves to can tell
    // it from the plain scene.
    std::filesystem::create_symlink(outside / "elsewhere.json", content / "dev/battle_test/linked.json");
    struct Case {
        const char* name;
        bool loaded;
    };
    const std::vector<Case> cases = {{"plain", true}, {"linked", false}, {"missing", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleTestCommand command;
        HeadlessOptions options;
        std::string error;
        EXPECT_EQ(command.Load(c.name, options, error), c.loaded) << error;
        if (c.loaded) {
            // Matches the limit in SCENE, which shows that the load filled the caller's options.
            EXPECT_EQ(options.timeLimit, 12);
        }
    }
}

} // namespace
