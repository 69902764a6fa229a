/*
 * Extends a stage's lists of monsters and field objects with the ones that its contents bring
 * along. Apply runs three passes over fixed tables: monsters, then the boss, then field objects.
 * Each pass reads and extends the same StageContents, so what one pass adds can trigger rows of a
 * later pass but not of an earlier one. Additions skip ids already listed, so the lists gain no
 * duplicates.
 */
#include "popups/StageCompanions.h"

#include <algorithm>
#include <string_view>

namespace {

// One table row: when key matches, the ids of both lists are added. The views point at string
// literals, which live as long as the program.
struct Rule {
    std::string_view key;
    std::vector<std::string_view> monsters;
    std::vector<std::string_view> fieldObjects;
};

// The key is a monster in the monster set.
const std::vector<Rule>& MonsterRules() {
    // Row order matters, as the table is walked once from top to bottom. The mo_snowman row adds
    // mo_snowball, whose row comes later and still applies. The mx_monster_tree row comes after
    // that of mo_aloes_x3, so it has to name mo_aloes itself.
    static const std::vector<Rule> rules = {
        {"mo_giraffe", {"mo_giraffe_neck"}, {}},
        {"mo_zebra", {"mo_zebra_head"}, {}},
        {"mx_whale", {"mo_shrimp"}, {}},
        {"mo_aloes_x3", {"mo_aloes"}, {}},
        {"mx_monster_tree", {"mo_aloes_x3", "mo_aloes"}, {}},
        {"mo_phone", {"mo_angry_emoji"}, {}},
        {"mx_bus", {"mo_tire"}, {}},
        {"mo_snowman", {"mo_snowball", "mo_carrot"}, {}},
        {"mo_snowball", {"mo_carrot"}, {}},
        {"mo_penguin_ms", {"mo_penguin"}, {}},
        {"mo_french_fries", {"mo_french_fries_1"}, {}},
        {"mo_lobster", {"mo_lobster_picks"}, {}},
        {"mo_dessert_box", {"mo_macaroon", "mo_cake"}, {}},
        {"mo_p_giraffe", {"mo_p_giraffe_neck"}, {}},
        {"mx_p_whale", {"mo_p_squid"}, {}},
        {"mx_p_monster_tree", {"mo_p_egg"}, {}},
    };
    return rules;
}

// The key is the stage's boss; at most one row matches.
const std::vector<Rule>& BossRules() {
    // The monster pass is over when these rows apply, so a monster added here does not bring its
    // own companions: bx_q_phone names both mo_phone and mo_angry_emoji. Field objects added here
    // do reach the field-object pass, so mg_tentacle_egg from bx_lord_of_terror still brings
    // mo_p_tentacle.
    static const std::vector<Rule> rules = {
        {"bx_master_chef", {}, {"mg_table"}},
        {"bx_captain_octopus", {"mo_tentacle"}, {}},
        {"bx_meca_igloo", {"mo_snowball", "mo_carrot"}, {}},
        {"bx_q_phone", {"mo_phone", "mo_angry_emoji"}, {}},
        {"bx_pond_of_rest", {}, {"mg_pond_of_rest_cloud"}},
        {"bx_monster_corn", {"mo_popcorn_burn"}, {}},
        {"bx_eternity_cube", {}, {"mg_bx_eternity_cube_zone"}},
        {"bx_guardian", {}, {"mg_bx_guardian_statue"}},
        {"bx_b2_stingray", {"mo_stingray"}, {}},
        {"bx_cactus_camel", {}, {"mg_giant_cactus"}},
        {"bx_greedy_ostrich", {"mo_ostrich_egg"}, {"mg_giant_egg"}},
        {"bx_chilli_brothers", {}, {"mg_chilli", "mg_giant_hat"}},
        {"bx_lord_of_terror",
         {"mo_p_crocodile", "mo_p_giraffe", "mo_p_squid", "mo_p_cactus", "mo_p_ladybug", "mo_p_alpaca", "mo_p_egg",
          "mx_p_hippo", "mx_p_whale", "mx_p_monster_tree"},
         {"mg_tentacle_egg", "mg_giant_tentacle"}},
        {"bx_surtr", {}, {"mg_e_volcano_jet", "mg_surtr_sword"}},
    };
    return rules;
}

// The subway brings the monsters of the stage's weather.
const std::vector<Rule>& SubwayRules() {
    // The key is compared with the property of the stage. A property without a row adds nothing.
    static const std::vector<Rule> rules = {
        {"s01_sunny", {"mo_phone", "mo_earphone"}, {}},
        {"s01_rainy", {"mo_umbrella"}, {}},
        {"s01_snowy", {"mo_hot_choco"}, {}},
        {"s01_foggy", {"mo_traffic_cone"}, {}},
    };
    return rules;
}
// Shared by the table and by Apply, which tests for it to choose the weather rows.
constexpr std::string_view kSubway = "mg_subway";

// The key is a field object in the field-object set.
const std::vector<Rule>& FieldObjectRules() {
    // Monsters added here do not go back through the monster rules, so rows list further
    // companions directly: mg_ice_chimney names mo_carrot along with mo_snowball.
    static const std::vector<Rule> rules = {
        {"mg_coconut", {"mo_coconut"}, {}},
        {"mg_rafflesia", {"mo_rafflesia"}, {}},
        {"mg_mierkat_house", {"mo_mierkat"}, {}},
        {"mg_reed", {"mo_buzzard", "mo_ostrich_egg"}, {}},
        {"mg_search_debris", {}, {"mg_cheeto_drone"}},
        {"mg_top_shell", {"mo_conch"}, {}},
        {"mg_tentacle_chest", {"mo_tentacle"}, {}},
        {"mg_cactus", {"mo_cactus"}, {}},
        {"mg_jar", {"mo_cobra"}, {}},
        {"mg_amanita", {"mo_amanita"}, {}},
        {"mg_honeycomb", {"mo_bee"}, {}},
        {"mg_polluted_slime", {}, {"mg_polluted_slime_small"}},
        {"mg_bush", {"mo_highland_bush"}, {}},
        {"mg_stump", {"mo_marmot", "mo_Ili_pikas"}, {}},
        {"mg_ammunition", {"mo_mine_robot"}, {}},
        {"mg_traffic_cone", {"mo_traffic_cone"}, {}},
        {kSubway, {}, {}},
        {"mg_vending", {"mo_soda_can"}, {}},
        {"mg_igloo", {"mo_penguin"}, {}},
        {"mg_ice_chimney", {"mo_snowball", "mo_carrot"}, {}},
        {"mg_e_piano", {"mo_piano_key_black", "mo_piano_key_white"}, {}},
        {"mg_jukebox", {"mo_note_bomb"}, {}},
        {"mg_platform_creation", {"mo_mystic_cube"}, {}},
        {"mg_phoenix_statue", {"mo_phoenix"}, {}},
        {"mg_tentacle_egg", {"mo_p_tentacle"}, {}},
        {"mg_giant_tentacle", {"mo_p_tentacle"}, {}},
        {"mg_hot_stove", {"mo_macaroon", "mo_cake", "mo_dessert_box"}, {}},
        {"mg_oven", {"mo_macaroon", "mo_cake"}, {}},
        {"mg_steamer", {"mo_dumpling"}, {}},
        {"mg_fried_basket", {"mo_french_fries_1"}, {}},
        {"mg_soup_jar", {"mo_devil_soup"}, {}},
    };
    return rules;
}

bool Has(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Appends in table order and leaves existing entries where they are.
void AddAll(std::vector<std::string>& ids, const std::vector<std::string_view>& added) {
    for (std::string_view id : added) {
        if (!Has(ids, id)) ids.emplace_back(id);
    }
}

void AddRule(StageContents& contents, const Rule& rule) {
    AddAll(contents.monsterIds, rule.monsters);
    AddAll(contents.fieldObjectIds, rule.fieldObjects);
}

} // namespace

bool StageContents::Contains(const std::vector<std::string>& ids, const std::string& id) { return Has(ids, id); }

// Returns true only when the id was appended, so a caller can tell a new id from a repeated one.
bool StageContents::AddUnique(std::vector<std::string>& ids, const std::string& id) {
    if (Has(ids, id)) return false;
    ids.push_back(id);
    return true;
}

void StageCompanions::Apply(StageContents& contents) {
    // Loops over the rules and not over the ids, because AddRule appends to the id lists and could
    // invalidate iterators into them.
    for (const Rule& rule : MonsterRules()) {
        if (Has(contents.monsterIds, rule.key)) AddRule(contents, rule);
    }
    if (!contents.bossMonsterId.empty()) {
        for (const Rule& rule : BossRules()) {
            if (contents.bossMonsterId != rule.key) continue;
            AddRule(contents, rule);
            break;
        }
    }
    for (const Rule& rule : FieldObjectRules()) {
        if (!Has(contents.fieldObjectIds, rule.key)) continue;
        if (rule.key != kSubway) {
            AddRule(contents, rule);
            continue;
        }
        // With mg_subway on a stage whose property is s01_rainy, only mo_umbrella is added.
        for (const Rule& weather : SubwayRules()) {
            if (contents.property != weather.key) continue;
            AddRule(contents, weather);
            break;
        }
    }
}
