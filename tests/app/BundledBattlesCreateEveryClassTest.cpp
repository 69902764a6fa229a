#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/casters/CasterContent.h"
#include "battle/magics/MagicContent.h"
#include "battle/skills/SkillContent.h"

// Which skill, magic and caster classes the bundled battles create, read from the bundled content alone:
// everything a bundled battle can start from (the authored stages with their timelines, the generated
// stages' settings and monsters, the player's side of the master data), then every id those name, the
// templates and master rows of those ids, and what they name in turn. A class counts as created when a
// template of it is reached.

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path kContent = GAME_CONTENT_DIR;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsIdChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

// Every word of a text with an id's kind prefix ("mg_", "sk_", "mo_" ...), wherever it stands (skill
// texts inside master strings too).
void AddIds(std::string_view text, std::set<std::string>& ids) {
    static constexpr std::string_view kinds[] = {"mg_", "sk_", "mo_", "bx_", "bd_", "bt_", "ef_", "wp_"};
    for (size_t i = 0; i + 3 < text.size(); ++i) {
        if (i > 0 && (IsIdChar(text[i - 1]) || (text[i - 1] >= 'A' && text[i - 1] <= 'Z'))) continue;
        bool kind = false;
        for (std::string_view k : kinds) kind = kind || text.substr(i, 3) == k;
        if (!kind) continue;
        size_t end = i + 3;
        while (end < text.size() && IsIdChar(text[end])) ++end;
        ids.insert(std::string(text.substr(i, end - i)));
        i = end;
    }
}

void AddClasses(const Json& object, std::set<std::string>& classes) {
    for (const Json& component : object.value("components", Json::array())) {
        if (component.contains("class")) classes.insert(component["class"].get<std::string>());
    }
    for (const Json& child : object.value("children", Json::array())) AddClasses(child, classes);
}

struct Template {
    std::string text;
    std::set<std::string> classes;
};

// What the battle's code creates by itself, named by no content: (creator, created id). A creator is a
// class or an id that must be reached first; an empty creator is any battle of its kind.
const std::vector<std::pair<std::string, std::string>>& CodeCreations() {
    static const std::vector<std::pair<std::string, std::string>> creations = {
        {"", "mg_trojan_horse"},  // the trojan horse operation's horses at the portals
        {"Caster_AlphaGod", "mg_ammo_box"}, {"Caster_AlphaGod", "mg_auto_turret"},
        {"Caster_ScoutRat", "mg_scout_rat_torch"}, {"Caster_Dizuvi", "mo_dizuvi"}, {"Caster_Rafflesia", "mg_poison_cloud"},
        {"Caster_B2Stingray", "mo_stingray"}, {"Caster_CactusCamel", "mg_giant_cactus"},
        {"Caster_CaptainOctopus", "mg_tentacle"}, {"Caster_ChilliBrothers", "mg_bx_chilli_brothers_spray"},
        {"Caster_ChilliBrothers", "mg_chilli"}, {"Caster_ChilliBrothers", "mg_bx_chilli_brothers_hat_0"},
        {"Caster_CrystalDragon", "mg_bx_crystal_dragon_ice1"}, {"Caster_Defender", "mg_defender_recover"},
        {"Caster_DevilPiano", "mo_piano_key_black"}, {"Caster_DevilPiano", "mo_piano_key_white"},
        {"Caster_DevilPiano", "mo_note_bomb"}, {"Caster_DevilPiano", "mg_organ"}, {"Caster_DevilPiano", "mg_candlelight"},
        {"Caster_EternityCube", "mg_bx_eternity_cube_install"}, {"Caster_EternityCube", "mg_bx_eternity_cube_zone"},
        {"Caster_EternityCube", "mg_bx_eternity_cube_square"}, {"Caster_GreedyOstrich", "mg_giant_egg_nest"},
        {"Caster_GreedyOstrich", "mg_giant_egg"}, {"Caster_Guardian", "mg_bx_guardian_statue"},
        {"Caster_KingIbex", "mg_stump"}, {"Caster_LordOfTerror", "mg_tentacle_egg"},
        {"Caster_LordOfTerror2", "mo_p_egg"}, {"Caster_LordOfTerror2", "mo_p_tentacle"},
        {"Caster_LordOfTerror2", "mg_giant_tentacle"}, {"Caster_LordOfTerror2", "mg_bx_lord_of_terror2_venom"},
        {"Caster_MasterChef", "mg_table"}, {"Caster_MasterChef", "mg_bx_master_chef_flame"},
        {"Caster_MecaIgloo", "mg_meca_igloo_freezing"}, {"Caster_MecaIgloo", "mo_snowball"},
        {"Caster_MonsterCorn", "mo_popcorn_burn"}, {"Caster_QPhone", "mo_angry_emoji"}, {"Caster_QPhone", "mo_phone"},
        {"Caster_Surtr", "mg_surtr_sword"}, {"Caster_Surtr", "mg_volcano_jet"}, {"Caster_Surtr", "mg_e_volcano_jet"},
        {"mg_mystic_field", "mg_mystic_barrier"}, {"mg_polluted_slime", "mg_polluted_slime_small"},
    };
    return creations;
}

// The classes no bundled battle creates, whose creator is the battle's interface, still to come: the
// spaceship's landmark panel fires the artifact.
const std::map<std::string, std::string>& InterfaceCreated() {
    static const std::map<std::string, std::string> classes = {
        {"ArtifactMagic", "the landmark panel"},
    };
    return classes;
}

class BundledBattlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // In the order the program registers them: a later template of an id replaces the earlier one.
        for (const char* file : {"stage/templates.json", "stage/boss_templates.json", "battle/templates.json",
                                 "battle/skill_templates.json", "battle/magic_templates.json",
                                 "battle/caster_templates.json"}) {
            const Json list = Json::parse(ReadText(kContent / file));
            for (const Json& entry : list["templates"]) {
                Template& made = templates[entry["id"].get<std::string>()];
                made = {entry.dump(), {}};
                AddClasses(entry["object"], made.classes);
            }
        }
        for (const char* file : {"master/entities.json", "master/planets.json", "master/upgrades.json"}) {
            const Json master = Json::parse(ReadText(kContent / file));
            for (const auto& [table, rows] : master.items()) {
                if (!rows.is_array()) continue;
                for (const Json& row : rows) {
                    if (row.contains("Id") && row["Id"].is_string()) masterRows[row["Id"].get<std::string>()] += row.dump();
                }
            }
        }
    }

    // The ids every bundled battle starts from.
    std::set<std::string> Roots() const {
        std::set<std::string> ids;
        const fs::path stage = kContent / "stage";
        for (const fs::directory_entry& planet : fs::directory_iterator(stage / "prefab")) {
            if (planet.path().filename() == "dev") continue;  // the development scenes' field
            for (const fs::directory_entry& layout : fs::directory_iterator(planet)) {
                const std::string text = ReadText(layout);
                AddIds(text, ids);
                // The stage's property brings its field-wide magic and its objects.
                const std::string property = Json::parse(text)["stage"].value("property", "");
                if (const auto row = masterRows.find(property); row != masterRows.end()) AddIds(row->second, ids);
            }
        }
        for (const char* folder : {"timeline", "generation", "prop", "resource"}) {
            for (const fs::directory_entry& file : fs::directory_iterator(stage / folder)) AddIds(ReadText(file), ids);
        }
        const Json entities = Json::parse(ReadText(kContent / "master/entities.json"));
        // The player's side: any deck building, weapon and player skill; the walls of the planets.
        for (const char* table : {"Building", "BuildingStatus", "Weapon", "WeaponStatus", "NeutralBuilding", "FieldObject"}) {
            AddIds(entities[table].dump(), ids);
        }
        // A worn weapon mounts the magic of its id.
        for (const Json& weapon : entities["Weapon"]) ids.insert("mg_" + weapon["Id"].get<std::string>());
        AddIds(ReadText(kContent / "master/upgrades.json"), ids);
        // The generated stages' waves draw from the planets' generation monsters.
        for (const Json& monster : entities["Monster"]) {
            if (monster.value("Generation", false)) ids.insert(monster["Id"].get<std::string>());
        }
        // The stages and operations; a stage property only through a stage that names it.
        const Json planets = Json::parse(ReadText(kContent / "master/planets.json"));
        for (const auto& [table, rows] : planets.items()) {
            if (table != "StageProperty") AddIds(rows.dump(), ids);
        }
        for (const auto& [from, made] : CodeCreations()) {
            if (from.empty()) ids.insert(made);
        }
        return ids;
    }

    // Every id reached from the roots, and the classes of their templates.
    void Reach(std::set<std::string>& ids, std::set<std::string>& classes) const {
        std::vector<std::string> todo(ids.begin(), ids.end());
        std::set<std::string> seen;
        auto visit = [&](const std::string& id) {
            if (!seen.insert(id).second) return;
            std::set<std::string> named;
            if (const auto found = templates.find(id); found != templates.end()) {
                AddIds(found->second.text, named);
                classes.insert(found->second.classes.begin(), found->second.classes.end());
            }
            if (const auto found = masterRows.find(id); found != masterRows.end()) AddIds(found->second, named);
            for (const auto& [from, made] : CodeCreations()) {
                if (from == id) named.insert(made);
            }
            todo.insert(todo.end(), named.begin(), named.end());
        };
        while (!todo.empty()) {
            std::string id = todo.back();
            todo.pop_back();
            visit(id);
            if (!todo.empty()) continue;
            // A class reached brings what its code creates.
            for (const auto& [from, made] : CodeCreations()) {
                if (classes.contains(from) && !seen.contains(made)) todo.push_back(made);
            }
        }
        ids = seen;
    }

    std::map<std::string, Template> templates;
    std::map<std::string, std::string> masterRows;
};

} // namespace

TEST_F(BundledBattlesTest, EverySkillMagicAndCasterClassIsCreatedBySomeBundledBattle) {
    SkillContent::RegisterComponents();
    std::vector<std::string> all = SkillContent::ClassNames();
    for (const std::string& name : MagicContent::ClassNames()) all.push_back(name);
    for (const auto& [name, maker] : CasterContent::Classes()) {
        // The base of every caster, which runs in each of them.
        if (name != "GameSkillCaster") all.push_back(name);
    }
    ASSERT_GT(all.size(), 100u);

    std::set<std::string> ids = Roots();
    std::set<std::string> classes;
    Reach(ids, classes);

    std::vector<std::string> uncreated;
    for (const std::string& name : all) {
        if (!classes.contains(name) && !InterfaceCreated().contains(name)) uncreated.push_back(name);
    }
    std::string list;
    for (const std::string& name : uncreated) list += " " + name;
    EXPECT_TRUE(uncreated.empty()) << "created by no bundled battle:" << list;
    for (const auto& [name, creator] : InterfaceCreated()) {
        EXPECT_FALSE(classes.contains(name)) << name << " is created by a bundled battle now, not only by " << creator;
    }
}
