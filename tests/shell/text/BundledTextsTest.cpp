/*
 * Checks the bundled master files themselves and not the code that reads them: text rows have
 * their six languages with matching placeholders, and the keys that the shell and the game's
 * elements need exist. The tests parse the JSON under content/master by relative path, so they
 * have to run from the source folder. A missing key or text is reported with its name and does not
 * stop the loop, so one run lists all of them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace {

// The placeholders of a text, "{0}" or "{name:format}", as a set.
std::multiset<std::string> Placeholders(const std::string& text) {
    // A multiset ignores order but keeps repeats, so a translation may put {1} before {0} but may
    // not drop one of two {0}.
    std::multiset<std::string> found;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        // Stops at the next brace of either kind. In "{{0}" the first brace meets another opening
        // one and is passed over, and the second yields "{0}". A brace that is never closed yields
        // nothing.
        const size_t close = text.find_first_of("{}", open + 1);
        if (close != std::string::npos && text[close] == '}') found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

// Every bundled text and dialogue line has its six languages, with the English text's placeholders.
TEST(BundledTextsTest, EveryKeyHasSixLanguagesWithTheSamePlaceholders) {
    std::ifstream file("content/master/texts.json");
    // Ends the test here when the file is missing, since parsing the failed stream would throw
    // instead of giving this hint.
    ASSERT_TRUE(file) << "run from the source folder";
    const nlohmann::json tables = nlohmann::json::parse(file);
    const char* columns[] = {"Ko", "En", "Es", "Ja", "Ru", "ZhCN"};
    int rows = 0;
    for (const char* table : {"Text", "Dialogue"}) {
        for (const nlohmann::json& row : tables.at(table)) {
            const std::string id = row.at("Id").get<std::string>() + (row.contains("Number") ? "/" + row["Number"].dump() : "");
            if (!row.value("Replaced", "").empty()) continue;  // shows another row's text
            ++rows;
            // A missing column reads as empty text, so it fails the checks below just as an empty
            // one does.
            const std::string english = row.value("En", "");
            for (const char* column : columns) {
                const std::string text = row.value(column, "");
                EXPECT_FALSE(text.empty()) << id << " " << column;
                EXPECT_EQ(Placeholders(text), Placeholders(english)) << id << " " << column << ": " << text;
            }
        }
    }
    // Without a counted row the loops would pass having checked nothing.
    EXPECT_GT(rows, 0);
}

// The start-up's texts, the title's and the popups' keys are bundled.
TEST(BundledTextsTest, TheShellsKeysAreBundled) {
    std::ifstream file("content/master/texts.json");
    const nlohmann::json tables = nlohmann::json::parse(file);
    std::set<std::string> ids;
    bool replaced = false;
    for (const nlohmann::json& row : tables.at("Text")) {
        ids.insert(row.at("Id").get<std::string>());
        replaced = replaced || !row.value("Replaced", "").empty();
    }
    // At least one row has to redirect to another, so the data really holds the kind of row that
    // the test above skips.
    EXPECT_TRUE(replaced);
    for (const char* key : {"notice", "quit_question", "confirm", "cancel", "korean", "english", "spanish", "japanese",
                            "russian", "chinese", "game_tip_1", "game_title", "press_any_key", "loading_p1",
                            "stage_hidden", "stage_landmarkboss", "stage_category_p1", "grade_normal",
                            "name_bs_resource", "desc_bs_resource", "name_cm_speed", "desc_cm_speed",
                            "available_after_chapter_main_p1", "available_after_chapter_clear_p1"}) {
        EXPECT_TRUE(ids.count(key)) << key;
    }
}

// Every element the player can meet is named under "name_" and its id, the key every label asks for.
TEST(BundledTextsTest, EveryElementIsNamedUnderItsNameKey) {
    const auto read = [](const std::string& path) {
        std::ifstream file(path);
        return nlohmann::json::parse(file);
    };
    const nlohmann::json texts = read("content/master/texts.json");
    std::set<std::string> ids;
    for (const nlohmann::json& row : texts.at("Text")) ids.insert(row.at("Id").get<std::string>());
    const nlohmann::json entities = read("content/master/entities.json");
    const nlohmann::json upgrades = read("content/master/upgrades.json");
    const nlohmann::json planets = read("content/master/planets.json");
    const nlohmann::json shop = read("content/master/shop.json");
    // Holds pointers, so the list refers to the parsed documents instead of copying them for each
    // table.
    const std::pair<const nlohmann::json*, const char*> tables[] = {
        {&entities, "Building"},    {&entities, "BuildingStatus"}, {&entities, "Monster"},   {&entities, "Weapon"},
        {&entities, "FieldObject"}, {&upgrades, "Item"},           {&upgrades, "Module"},    {&upgrades, "Skill"},
        {&upgrades, "Tech"},        {&upgrades, "PlayerSkin"},     {&shop, "SpecialProduct"}, {&planets, "StageProperty"}};
    for (const auto& [master, table] : tables) {
        for (const nlohmann::json& row : master->at(table)) {
            const std::string id = row.at("Id").get<std::string>();
            EXPECT_TRUE(ids.count("name_" + id)) << table << " " << id;
            // A text under the bare id fails even when the "name_" key exists as well.
            EXPECT_FALSE(ids.count(id)) << table << " " << id << " is named under its bare id";
        }
    }
    // Planets have a longer prefix: "n01" is looked up as "name_planet_n01".
    for (const nlohmann::json& row : planets.at("Planet")) {
        EXPECT_TRUE(ids.count("name_planet_" + row.at("Id").get<std::string>())) << row.at("Id");
    }
}

}  // namespace
