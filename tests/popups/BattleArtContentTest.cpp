/*
 * Checks that the bundled content files agree with what the battle screens ask for. The planet
 * test builds each background from the registered templates and looks for its pictures on disk,
 * while the others read the files directly, without the engine. The paths are relative, so the
 * tests have to run from the directory that holds content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "battle/manager/GameTemplates.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"
#include <nlohmann/json.hpp>

namespace {

// The name is a path without its extension: Sprite/Ingame/speed_x1 becomes
// content/sprites/Sprite/Ingame/speed_x1.svg.
bool PictureExists(const std::string& name) {
    return std::filesystem::exists("content/sprites/" + name + ".svg");
}

class BattleArtContentTest : public testsupport::EngineTest {
protected:
    // The master data is only read by these tests, so it is loaded once for the suite. The
    // templates are registered inside a test and therefore cleared after each one, before the
    // engine goes down.
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }
    void TearDown() override {
        GameTemplates::Clear();
        EngineTest::TearDown();
    }
};

// Every bundled planet has its battle screen background, a battle system template whose bands show
// pictures of the bundle.
TEST_F(BattleArtContentTest, EveryPlanetHasABackgroundWhosePicturesExist) {
    std::string error;
    ASSERT_TRUE(GameTemplates::RegisterBundled(&error)) << error;
    const auto& planets = MasterData::PlanetList();
    ASSERT_TRUE(planets && !planets->empty());
    for (const MasterPlanet& planet : *planets) {
        // A planet without an id leaves just the prefix, for which the lookup below is expected to
        // find nothing.
        const std::string id = "ingame_ui_background_" + planet.Id().value_or("");
        SCOPED_TRACE(id);
        const auto background = GameTemplates::Find(GameTemplates::Kind::GameSystem, id);
        ASSERT_TRUE(background);
        platform::GameObject* made = background.Instantiate(nullptr);
        ASSERT_NE(made, nullptr);
        int pictures = 0;
        // Passing true includes images on inactive objects. The sprite is asserted first because
        // its name is read right after.
        for (const platform::Image* image : made->GetComponentsInChildren<platform::Image>(true)) {
            ASSERT_TRUE(image->GetSprite());
            EXPECT_TRUE(PictureExists(image->GetSprite()->Name())) << image->GetSprite()->Name();
            ++pictures;
        }
        // Without the count a background with no images at all would pass, as the loop would have
        // nothing to check.
        EXPECT_EQ(pictures, 2);
        // Removes the built background before the next planet's one is made.
        platform::Object::DestroyImmediate(made);
    }
}

// The game-speed button's faces, in the order of the battle's speeds (x1, x1.5, x2, x0.5).
TEST(BattleSpeedSpritesTest, EachGameSpeedHasAFace) {
    for (const char* name : {"Sprite/Ingame/speed_x1", "Sprite/Ingame/speed_x1_5", "Sprite/Ingame/speed_x2",
                             "Sprite/Ingame/speed_x0_5"}) {
        EXPECT_TRUE(PictureExists(name)) << name;
    }
}

// The texts the battle page and its popups show are bundled (every bundled text has its six languages).
TEST(BattleTextKeysTest, TheBattleScreensKeysAreBundled) {
    std::ifstream file("content/master/texts.json");
    const nlohmann::json tables = nlohmann::json::parse(file);
    std::set<std::string> ids;
    // The at calls throw on a missing table or column, so a changed file layout fails the test
    // instead of yielding an empty set.
    for (const nlohmann::json& row : tables.at("Text")) ids.insert(row.at("Id").get<std::string>());
    for (const char* key :
         {"help_game_speed", "help_game_sketch", "help_game_mission", "tutorial_skip_question", "notice",
          "want_exit_game", "game_clear", "game_failed", "game_option_title", "game_option_challenge_mode",
          "game_option_resume", "game_option_regame", "game_option_exit", "game_result_exp",
          "game_result_high_score", "game_result_recycled_resource", "game_result_wild",
          "game_result_close"}) {
        EXPECT_TRUE(ids.count(key)) << key;
    }
}

// Every text key the battle page's and its popups' layouts name is bundled, so no label stands empty.
TEST(BattleTextKeysTest, EveryKeyTheLayoutsNameIsBundled) {
    std::ifstream file("content/master/texts.json");
    const nlohmann::json tables = nlohmann::json::parse(file);
    std::set<std::string> ids;
    for (const nlohmann::json& row : tables.at("Text")) ids.insert(row.at("Id").get<std::string>());
    // A std::function is needed because the lambda calls itself by name, which an auto variable
    // could not do in its own initializer. The layout path is passed along just for the failure
    // message.
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                           const std::string& layout) {
        if (node.is_object()) {
            // Most nodes need not have a class, and value supplies an empty one for them. Labels
            // without a key are passed over, as their text does not come from the table.
            if (node.value("class", "") == "LocalizationText" && node.contains("key")) {
                EXPECT_TRUE(ids.count(node.at("key").get<std::string>())) << layout << ": " << node.at("key");
            }
            // Goes into every member, whatever its name, so labels are found at any depth. Texts
            // and numbers are neither object nor array and end the descent.
            for (const auto& [name, child] : node.items()) walk(child, layout);
        } else if (node.is_array()) {
            for (const nlohmann::json& child : node) walk(child, layout);
        }
    };
    for (const char* layout : {"content/ui/Page/GamePage.json", "content/ui/Popup/GameOptionPopup.json",
                               "content/ui/Popup/GameResultPopup.json"}) {
        std::ifstream in(layout);
        // Stops here with the path when a layout is absent, before the parser would fail on an
        // empty stream.
        ASSERT_TRUE(in) << layout;
        walk(nlohmann::json::parse(in), layout);
    }
}

}  // namespace
