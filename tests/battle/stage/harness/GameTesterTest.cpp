/*
 * Checks that a tester hands out the settings of its current mode, and that JSON scene text either
 * becomes a tester with its cases or is refused. Parse returns a scene holding the tester's
 * object, which the tests move into Attach before they look up components on the returned root. A
 * refusal is a std::runtime_error whose text starts with the path of the offending key. The
 * numeric limits are tested from both sides, with the largest accepted values in one test and
 * values beyond them in another.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "battle/stage/BattleTestScene.h"
#include "battle/stage/GameTestCase.h"
#include "battle/stage/GameTestEntity.h"
#include "battle/stage/GameTester.h"
#include "support/EngineTest.h"

namespace {

using Mode = IGameTester::TestModeType;

class GameTesterTest : public testsupport::EngineTest {};

// The comparison is by address, so CurrentSettings has to return the tester's own member and not a
// copy. A mode outside the three gives null, which callers must expect.
TEST_F(GameTesterTest, OnlyTheThreeModesHaveSettings) {
    GameTester* tester = platform::GameObject::Create("tester")->AddComponent<GameTester>();
    struct Case {
        Mode mode;
        const IGameTester::TestSettingData* expected;
    };
    const std::vector<Case> cases = {
        {Mode::MAIN_STAGE_TEST, &tester->mainStageTestSetting},
        {Mode::CUSTOM_STAGE_TEST, &tester->customStageTestSetting},
        {Mode::BATTLE_TEST, &tester->battleTestSetting},
        {static_cast<Mode>(1), nullptr},
        {static_cast<Mode>(101), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        tester->testMode = c.mode;
        EXPECT_EQ(tester->CurrentSettings(), c.expected);
    }
    // These are the defaults of a newly made tester, as nothing above writes to the settings.
    EXPECT_EQ(tester->mainStageTestSetting.planetId, "n01");
    EXPECT_EQ(tester->mainStageTestSetting.stageNumber, 1);
    EXPECT_EQ(tester->customStageTestSetting.gameMode, MasterGameModeType::Standard);
    EXPECT_EQ(tester->battleTestSetting.difficulty, MasterDifficultyType::Normal);
}

TEST_F(GameTesterTest, ASceneBuildsItsTesterWithTheActiveCases) {
    BattleTestScene scene = BattleTestScene::Parse(R"({"development": true,
        "stage": "Ingame/Stage/Prefab/dev/battle_test_field", "timeLimit": 30, "difficulty": "Hard",
        "testCases": [{"name": "walk", "type": "Move", "position": [-10, 4], "area": [20, 8],
                       "moveSettings": {"startPosition": [-9, 0], "endPosition": [9, 0], "repeat": false},
                       "entitySettings": [{"key": "a", "count": 3, "type": "Unit", "id": "mo_alpaca", "level": 1,
                                           "test": {"isImmortal": true, "enhance": 2}}],
                       "entities": [{"key": "a", "position": [-9, 0]}]},
                      {"name": "gun", "type": "Weapon", "position": [0, 0], "weaponId": "wp_core_cannon"}]})");
    EXPECT_EQ(scene.timeLimit, 30);
    // Attach takes ownership of the tester's object, so scene.tester must not be used afterwards.
    // The null parent makes it a root.
    platform::GameObject* root = platform::GameObject::Attach(std::move(scene.tester), nullptr);
    auto* tester = root->GetComponent<GameTester>();
    ASSERT_NE(tester, nullptr);
    // The JSON has no key for the mode; parsing a scene selects the battle test by itself, and the
    // scene's difficulty goes into that mode's settings.
    EXPECT_EQ(tester->testMode, Mode::BATTLE_TEST);
    EXPECT_EQ(tester->battleTestSetting.difficulty, MasterDifficultyType::Hard);
    ASSERT_EQ(tester->testCases.size(), 2u);
    const GameTestCase& walk = *tester->testCases[0].Get();
    EXPECT_EQ(walk.type, GameTestCase::TestType::Move);
    EXPECT_EQ(walk.area.x, 20);
    EXPECT_FALSE(walk.moveSettings.repeat);
    ASSERT_NE(walk.moveSettings.endPosition.Get(), nullptr);
    // The node keeps the number written in the JSON. The case stands at x = -10, and adding that
    // would give -1 instead of 9.
    EXPECT_EQ(walk.moveSettings.endPosition.Get()->Position().x, 9.0f);
    ASSERT_EQ(walk.entitySettings.size(), 1u);
    // The "test" block becomes an object of its own, with isImmortal inside its testSettings and
    // enhance directly on it.
    ASSERT_NE(walk.entitySettings[0].test.Get(), nullptr);
    EXPECT_TRUE(walk.entitySettings[0].test.Get()->testSettings.isImmortal);
    EXPECT_EQ(walk.entitySettings[0].test.Get()->enhance, 2);
    EXPECT_EQ(walk.GetGameObject().GetComponentsInChildren<GameTestEntity>().size(), 1u);
    // The JSON gives weaponId directly on the case, while the component keeps it inside
    // weaponSettings.
    EXPECT_EQ(tester->testCases[1].Get()->weaponSettings.weaponId, "wp_core_cannon");
}

// The limits are inclusive: 86400 seconds is 24 * 60 * 60, a full day, and 100 entities and a
// coordinate of 10000 either way are still read. The case gives no type and the entry no key, so
// both may be left out.
TEST_F(GameTesterTest, ASceneAtItsLimitsIsRead) {
    BattleTestScene scene = BattleTestScene::Parse(R"({"development": true, "stage": "s", "timeLimit": 86400,
        "testCases": [{"position": [-10000, 10000], "entitySettings": [{"type": "Unit", "count": 100}]}]})");
    EXPECT_EQ(scene.timeLimit, 86400);
    platform::GameObject* root = platform::GameObject::Attach(std::move(scene.tester), nullptr);
    const GameTestCase& only = *root->GetComponent<GameTester>()->testCases.at(0).Get();
    EXPECT_EQ(only.entitySettings.at(0).count, 100);
    EXPECT_EQ(only.GetTransform().Position().x, -10000.0f);
}

TEST_F(GameTesterTest, ASceneNestedTooDeepIsRefusedWithoutOverflowingTheStack) {
    // The brackets are balanced, so depth is the only thing wrong with the JSON itself. They sit
    // under an unknown key, yet the depth error is the one reported, because nesting is refused
    // while the text is still being read.
    const std::string deep = R"({"development": true, "stage": "s", "testCases": [], "x": )" +
                             std::string(200000, '[') + std::string(200000, ']') + "}";
    try {
        BattleTestScene::Parse(deep);
        // Reached only if Parse returns. It records a failure without throwing, so the handler
        // below does not run for it.
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "(text): malformed JSON: nested deeper than 512 levels");
    }
}

TEST_F(GameTesterTest, ABadSceneIsRefusedNamingTheKey) {
    struct Case {
        const char* name;
        const char* text;
        // The path the message must begin with. Array elements appear by index from 0, and text
        // that is not valid JSON is reported as "(text)" because there is no key to name.
        const char* key;
    };
    // Each row breaks one rule and is otherwise acceptable, so the key named can only be the
    // broken one. Values such as 1e10 and 3000000000 exceed the largest 32-bit int, 2147483647,
    // and -1e39 is beyond the range of float. They must be checked before narrowing, since an
    // out-of-range floating-point conversion is undefined in C++.
    const std::vector<Case> cases = {
        {"not JSON", "{", "(text)"},
        {"not development content", R"({"stage": "Ingame/Stage/Prefab/dev/x", "testCases": []})", "scene.development"},
        {"no stage", R"({"development": true, "testCases": []})", "scene.stage"},
        {"an unknown key", R"({"development": true, "stage": "s", "testCases": [], "extra": 1})", "scene.extra"},
        {"an unknown test type",
         R"({"development": true, "stage": "s", "testCases": [{"type": "Fly", "position": [0, 0]}]})",
         "scene.testCases[0].type"},
        {"a point without y", R"({"development": true, "stage": "s", "testCases": [{"position": [0]}]})",
         "scene.testCases[0].position"},
        {"an unknown entity type",
         R"({"development": true, "stage": "s", "testCases": [{"position": [0, 0],
             "entitySettings": [{"type": "Hero"}]}]})",
         "scene.testCases[0].entitySettings[0].type"},
        {"a time limit of 0", R"({"development": true, "stage": "s", "timeLimit": 0, "testCases": []})",
         "scene.timeLimit"},
        {"a time limit over a day", R"({"development": true, "stage": "s", "timeLimit": 86401, "testCases": []})",
         "scene.timeLimit"},
        {"a time limit beyond int", R"({"development": true, "stage": "s", "timeLimit": 1e10, "testCases": []})",
         "scene.timeLimit"},
        {"a count over 100",
         R"({"development": true, "stage": "s", "testCases": [{"position": [0, 0],
             "entitySettings": [{"type": "Unit", "count": 101}]}]})",
         "scene.testCases[0].entitySettings[0].count"},
        {"a negative count",
         R"({"development": true, "stage": "s", "testCases": [{"position": [0, 0],
             "entitySettings": [{"type": "Unit", "count": -1}]}]})",
         "scene.testCases[0].entitySettings[0].count"},
        {"a level beyond int",
         R"({"development": true, "stage": "s", "testCases": [{"position": [0, 0],
             "entitySettings": [{"type": "Unit", "level": 3000000000}]}]})",
         "scene.testCases[0].entitySettings[0].level"},
        {"an enhance that is no whole number",
         R"({"development": true, "stage": "s", "testCases": [{"position": [0, 0],
             "entitySettings": [{"type": "Unit", "test": {"enhance": 1.5}}]}]})",
         "scene.testCases[0].entitySettings[0].test.enhance"},
        {"an area beyond int",
         R"({"development": true, "stage": "s", "testCases": [{"position": [0, 0], "area": [1e10, 2]}]})",
         "scene.testCases[0].area"},
        {"a position far out",
         R"({"development": true, "stage": "s", "testCases": [{"position": [0, 1e6]}]})",
         "scene.testCases[0].position"},
        {"a spot far out",
         R"({"development": true, "stage": "s", "testCases": [{"position": [0, 0],
             "entities": [{"key": "a", "position": [-1e39, 0]}]}]})",
         "scene.testCases[0].entities[0].position"},
        {"a move node far out",
         R"({"development": true, "stage": "s", "testCases": [{"position": [0, 0],
             "moveSettings": {"endPosition": [20000, 0]}}]})",
         "scene.testCases[0].moveSettings.endPosition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            BattleTestScene::Parse(c.text);
            // Parse accepted the text. The failure is recorded and the loop goes on, so one run
            // reports every row that is wrongly accepted.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            // Searching backwards from position 0 can match only at the very start, so the result
            // is 0 when the message begins with the key and npos otherwise. The wording after the
            // key is left free.
            EXPECT_EQ(std::string(error.what()).rfind(c.key, 0), 0u) << error.what();
        }
    }
}

} // namespace
