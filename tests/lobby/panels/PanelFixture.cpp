/*
 * Gives the panel tests their world: a block of master data, the registered component classes,
 * English texts and a canvas, set up before each test and reset after it. Layouts are JSON trees
 * assembled by static helpers that nest in one another: rows go into a status panel, and a status
 * panel goes into an information panel. The build helpers turn such a tree into objects under the
 * canvas, so they work only once SetUp has run. The readers at the end go the other way and turn
 * the shown rows of a pool into plain vectors that a test can compare.
 */
#include "PanelFixture.h"

#include "lobby/icons/IconClasses.h"
#include "lobby/panels/PanelClasses.h"
#include "masterdata/MasterFixture.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/ui/Canvas.h"
#include "playerdata/UserConfig.h"
#include "shell/ShellClasses.h"
#include "playerdata/PlayerDataServices.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationServices.h"

// The extern declaration in PanelFixture.h gives this constant external linkage; a namespace-scope
// const is otherwise private to its source file. The text must end with the brace that closes the
// root object, because RenovationInfoPopupTest cuts at the last brace and appends more tables.
// Several numbers sit on edges the tests look for: delays of 9999 and 10000, ranges of 100 and
// 101, and 10 hit points times 1.25, which is 12.5 and rounds to 12. Skill3 of bd_tower level 1
// and Data of it_bomb are cut-off JSON, and the item test counts on the latter.
const char* const kPanelMaster = R"({
    UserSetting: { Level: 1 },
    ContentsSetting: { BuildingMaxEnhance: 5, SkillMaxEnhance: 2, WeaponMaxEnhance: 4 },
    GameStatSetting: { MinPrice: 10, MinUpgradePrice: 5, MinHp: 1, MinAtt: 1, MinDelay: 50, MinRange: 100,
                       MaxReduceDamage: 60, MaxCollect: 30, DmgCancelTime: 2.5 },
    GameDifficultySetting: { EasyMonsterHpRatio: 1.25, EasyMonsterHp: 0, EasyMonsterDef: -1, EasyMonsterAttRatio: 0.5,
                             EasyMonsterAtt: 0, EasyMonsterDelay: 10, EasyMonsterMove: -5,
                             HardMonsterHpRatio: 1.5, HardMonsterHp: 20, HardMonsterDef: 3, HardMonsterAttRatio: 2.0,
                             HardMonsterAtt: 5, HardMonsterDelay: -10, HardMonsterMove: 7 },
    Planet: [{ Id: "n01", Number: 1 }],
    Building: [{ Id: "bd_tower", Type: Tower, Index: 1, UnlockLevel: 1, TargetMode: 2 },
               { Id: "bd_wall", Type: Wall, Index: 2, UnlockLevel: 5, TargetMode: -1 },
               { Id: "bd_fusion", Type: Fusion, Index: 3, UnlockLevel: 1, Fusion1: "bd_tower", Fusion2: "bd_wall" },
               { Id: "bd_fusion_old", Type: Fusion, Index: 4, IsDeleted: true, Fusion1: "bd_tower", Fusion2: "bd_wall" },
               { Id: "bd_fusion2", Type: Fusion, Index: 5, UnlockLevel: 1, Fusion1: "bd_wall", Fusion2: "bd_tower" }],
    BuildingStatus: [
        { Id: "bd_tower", Level: 1, Index: 10, Type: Tower, Price: 100, BuildTime: 10, Hp: 200, Def: 5, Shield: 0,
          AttType: Physics, Att: 30, Pen: 2, AttCount: 1, Delay: 100, Range: 300, EffectRange: 2, Aoe: "3x3",
          KnockBack: 1,
          Skill: "{\"id\":\"sk_delay_limit\",\"limit\":150,\"desc\":\"delay_limit\"}",
          Skill2: "{\"id\":\"sk_delay_limit\",\"limit\":200,\"desc\":\"delay_limit\"}",
          Skill3: "{\"id\":\"sk_delay_limit\",\"limit\":" },
        { Id: "bd_tower", Level: 2, Index: 11, Type: Tower, Price: 150, BuildTime: 12, Hp: 300, Def: 6,
          AttType: Physics, Att: 40, AttCount: 3, Delay: 90, Range: 300, FixedRange: true },
        { Id: "bd_tower", Level: 3, Index: 12, Type: Tower, Price: 200, BuildTime: 14, Hp: 400, Def: 7,
          AttType: Physics, Att: 50, Delay: 80, Range: 320,
          Skill: "{\"id\":\"sk_delay_limit\",\"limit\":150,\"desc\":\"delay_limit\"}" },
        { Id: "bd_wall", Level: 1, Index: 20, Type: Wall, Price: 50, BuildTime: 5, Hp: 900, Def: 12, Shield: 40 },
        { Id: "bd_fusion", Level: 1, Index: 30, Type: Fusion, Price: 300, BuildTime: 20, Hp: 500, AttType: Energy,
          Att: 80, Delay: 120, Range: 400 }],
    Monster: [{ Id: "mo_walker", Index: 1, Level: 1, PlanetId: "n01", Type: Small, Hp: 100, Def: 2, Shield: 0,
                AttType: Physics, Att: 10, Pen: 1, Delay: 9999, Range: 100, Move: 50,
                Skill2OnHard: true, Skill2: "{\"id\":\"sk_rush\",\"desc\":\"rush\"}" },
              { Id: "mo_bomber", Index: 2, Level: 1, PlanetId: "n01", Type: Small, Hp: 10, Att: 40, Delay: 10000,
                Range: 101, Move: 60 },
              { Id: "mo_shooter", Index: 3, Level: 1, PlanetId: "n01", Type: Large, Hp: 10, Att: 0, Delay: 100,
                Range: 101 }],
    Module: [{ Id: "md_shop", Index: 2, Grade: Rare, SellType: Shop, Att: 3 },
             { Id: "md_full", Index: 1, Grade: Normal, Price: -5, PriceRatio: -10, Hp: 10, HpRatio: 5, Def: 1, Shield: 2,
               ShieldRatio: 3, Att: 4, AttRatio: 6, Pen: 1, Delay: -5, DelayRatio: -7, Range: 20, HpRecover: 1,
               ShieldRecover: 2, ReduceDmg: 90, Knockback: 1, StunChance: 5, DebuffDelay: 6, DebuffMove: 7,
               CancelTime: 1500, Collect: 50, InvinHp: 30, InvinTime: 2000 }],
    Item: [{ Id: "it_wall", Index: 1, Type: BuildWall, Desc: "it_wall", Count: 3,
             Data: "{\"id\":\"bd_wall\",\"hp\":1,\"def\":1}" },
           { Id: "it_bomb", Index: 2, Type: None, Grade: 4, Desc: "it_bomb", Count: 2, Data: "{\"dmg\":" }],
    Skill: [{ Id: "sk_fire", Index: 1, Power: 100, Cooltime: 10, Data: "{\"dmg\":100}",
              Up1: "\"dmg\":10", Up2: "\"dmg\":20", Up3: "\"dmg\":40" }],
    Weapon: [{ Id: "wp_gun", Index: 1, Install: 2, Up1: "\"att\":5" }, { Id: "wp_plain", Index: 2, Install: 1 }],
    WeaponStatus: [{ Id: "wp_gun", AttType: Energy, Install: 2, Att: 20, Pen: 3, AttCount: 2, Delay: 30, Range: 500,
                     KnockBack: 2 }],
    FieldObject: [{ Id: "fo_mine", Index: 1, PlanetId: "n01", Type: Danger },
                  { Id: "fo_goal", Index: 2, PlanetId: "n01", Type: Mission }],
    SpecialProduct: [{ Id: "sp_crystal", Index: 1, PlanetId: "n01", Hp: 10, Delay: -3, ReduceDmg: 4 },
                     { Id: "sp_ore", Index: 2, PlanetId: "n01", Hp: 100, AttRatio: 10 }],
    StageProperty: [{ Id: "spr_fog", Index: 1, PlanetId: "n01" }],
    Text: [{ Id: "desc_delay_limit", En: "Delay at least {limit}" }, { Id: "desc_rush", En: "Rushes" },
           { Id: "desc_it_wall", En: "Wall {hp}/{def}" }, { Id: "desc_it_bomb", En: "Bomb {dmg}" },
           { Id: "desc_sk_fire", En: "Fire {dmg}" }, { Id: "desc_fo_mine", En: "A mine" },
           { Id: "desc_spr_fog", En: "Fog" }, { Id: "name_it_bomb", En: "Bomb" }, { Id: "unit_type_small", En: "Small unit" },
           { Id: "effect_delay_good", En: "Delay -{0}" }, { Id: "effect_hp_good", En: "HP +{0}" },
           { Id: "effect_reduceDmg", En: "Reduce {0}" }, { Id: "effect_collect", En: "Collect {0}" },
           { Id: "target_single", En: "Single" }, { Id: "target_range", En: "Area" }],
    Resource: [{ Id: "stat_att_physics", Path: "Sprite/Stat/stat_att_physics" },
               { Id: "stat_att_energy", Path: "Sprite/Stat/stat_att_energy" },
               { Id: "grade_4", Path: "Sprite/Stat/stat_att_energy" }],
    Exchange: [{ LeftType: Gold, LeftCounts: 100, RightType: Core, RightCounts: 1 },
               { LeftType: Core, LeftCounts: 1, RightType: Parts, RightCounts: 50 }],
    MobileSetting: {}, PriceSetting: {}, BuildingCard: {}, Renovation: {}, GamePlaySetting: {},
    GamePlayerSetting: {}, GameStageSetting: {}, EndlessModeSetting: {}, StrongholdDefenseModeSetting: {}
})";

// The base fixture comes first, then data, classes and texts, and the canvas last. Layout nodes
// name their components by class string, so the three Register calls have to precede the first
// node a test builds. A derived fixture calls this before adding its own tables or classes.
void PanelTest::SetUp() {
    EngineTest::SetUp();
    MasterData::ResetForTests();
    MasterFixture::Load(kPanelMaster);
    ShellClasses::Register();
    IconClasses::Register();
    PanelClasses::Register();
    // The expected strings in the tests are the En texts of the master data, such as "Rushes" for
    // desc_rush, so the language is fixed here.
    Localization::SetLanguage(LanguageType::English);
    LocalizationServices::Install();
    canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
}

// Clears the state that outlives a single test object before the base fixture shuts down. Player
// data and user configuration are reset as well, although SetUp does not set them directly, so
// that a test that changes them does not affect the next one.
void PanelTest::TearDown() {
    PlayerDataServices::Reset();
    Localization::ResetForTests();
    UserConfig::ResetForTests();
    MasterData::ResetForTests();
    EngineTest::TearDown();
}

// Strings such as "Icon" or "Value" in the StatusComponent entry are references to the children
// listed below it. Renaming a child means changing its reference too.
nlohmann::ordered_json PanelTest::RowNode(const std::string& name) {
    using J = nlohmann::ordered_json;
    // Puts the RectTransform in front of the extra components. An empty array is valid and leaves
    // a bare transform, which is all that Pin needs.
    auto part = [](const char* n, J extra) {
        J comps = J::array({{{"class", "RectTransform"}}});
        for (auto& c : extra) comps.push_back(c);
        return J{{"name", n}, {"components", comps}};
    };
    // The same 20 stands in the size tag that Up and Down in the header put around their arrows,
    // so the two belong together when either changes.
    const J text = {{"class", "Text"}, {"fontSize", 20}};
    // Both components sit on one object: EffectTexts and SkillTexts go from the localization
    // component to its Text to read the final string.
    const J localized = J::array({text, {{"class", "LocalizationText"}}});
    J row = {{"name", name},
             {"components", J::array({{{"class", "RectTransform"}},
                                      {{"class", "StatusComponent"}, {"icon", "Icon"}, {"textValue", "Value"},
                                       {"textBonus", "Bonus"}, {"textLocalizedValue", "Localized"},
                                       {"textEffect", "Effect"}, {"textSkill", "Skill"}, {"pin", "Pin"},
                                       {"toggleDisabled", "Disabled"}}})},
             {"children", J::array({part("Icon", J::array({{{"class", "Image"}}})), part("Value", J::array({text})),
                                    part("Bonus", J::array({text})), part("Localized", localized),
                                    part("Effect", localized), part("Skill", localized), part("Pin", J::array()),
                                    part("Disabled", J::array({{{"class", "ToggleUIComponent"}}}))})}};
    return row;
}

nlohmann::ordered_json PanelTest::StatusPanelNode(const std::string& name) {
    using J = nlohmann::ordered_json;
    J children = J::array();
    // The double braces make an object with one key; single braces would make an array of two
    // strings. The object collects its references step by step and joins the component list only
    // in the return statement.
    J params = {{"class", "StatusEntityPanel"}};
    // Each name serves three times: as the child's name, as the key in the panel's parameters and
    // as the reference stored under that key. For "hp" this gives a child hp and the entry hp:
    // "hp".
    for (const char* row : {"resource", "buildTime", "power", "ct", "count", "hp", "def", "shield", "att", "pen",
                            "delay", "range", "melee", "ranged", "suicide", "move", "targeting", "knockBack"}) {
        children.push_back(RowNode(row));
        params[row] = row;
    }
    // The effect-range row is left out of the loop because it sits one level deeper, so its
    // reference has to be the path Root1/eRange rather than a plain child name.
    children.push_back({{"name", "Root1"}, {"components", J::array({{{"class", "RectTransform"}}})},
                        {"children", J::array({RowNode("eRange")})}});
    children.push_back({{"name", "Root2"}, {"components", J::array({{{"class", "RectTransform"}}})}});
    for (const char* list : {"Effects", "Skills", "Renovations"}) {
        children.push_back({{"name", list}, {"components", J::array({{{"class", "RectTransform"}}})}});
    }
    children.push_back({{"name", "Detailed"},
                        {"components", J::array({{{"class", "RectTransform"}}, {{"class", "ToggleUIComponent"}}})}});
    params["eRange"] = "Root1/eRange";
    params["eRangeRoot1"] = "Root1";
    params["eRangeRoot2"] = "Root2";
    // A template carries its row node inline together with the name of the parent list. The row is
    // therefore not a child of the panel, and the three lists start out empty.
    params["effectTemplate"] = {{"parent", "Effects"}, {"object", RowNode("Effect")}};
    params["skillTemplate"] = {{"parent", "Skills"}, {"object", RowNode("Skill")}};
    params["renovationEffectTemplate"] = {{"parent", "Renovations"}, {"object", RowNode("Renovation")}};
    params["renovationEffectPanel"] = "Renovations";
    params["toggleDetailed"] = "Detailed";
    return {{"name", name}, {"components", J::array({{{"class", "RectTransform"}}, params})}, {"children", children}};
}

// The class name is a parameter so that one layout serves several panel classes.
// MakeInformationPanel looks the component up by its type T, so the name passed here must be the
// one registered for T, or the lookup finds nothing.
nlohmann::ordered_json PanelTest::InformationPanelNode(const std::string& className) {
    using J = nlohmann::ordered_json;
    auto part = [](const char* n, J comps) {
        // The argument is a copy, so the shared image and label arrays stay unchanged while
        // several parts use them. It must be an array, since inserting at a position fails on an
        // object.
        comps.insert(comps.begin(), J{{"class", "RectTransform"}});
        return J{{"name", n}, {"components", comps}};
    };
    const J image = J::array({{{"class", "Image"}}});
    const J label = J::array({{{"class", "Text"}}, {{"class", "LocalizationText"}}});
    // The two renovation sprites are Ids from the Resource table of kPanelMaster, and "Status"
    // must match the name given to the nested status panel below.
    J params = {{"class", className}, {"image", "Image"}, {"textName", "Name"}, {"textEnhance", "Enhance"},
                {"imageMaxEnhance", "Max"}, {"imageRenovation", "Renovation"}, {"statusPanel", "Status"},
                {"toggleEmpty", "Empty"}, {"iconGrade", "Grade"},
                {"renovationSprites", J::array({"stat_att_physics", "stat_att_energy"})}};
    return {{"name", "Information"},
            {"components", J::array({{{"class", "RectTransform"}}, params})},
            {"children", J::array({part("Image", image), part("Name", label), part("Enhance", label),
                                   part("Max", image), part("Renovation", image), part("Grade", image),
                                   part("Empty", J::array({{{"class", "ToggleUIComponent"}}})),
                                   StatusPanelNode("Status")})}};
}

// Only builds the node under the canvas; calling Initialize on a component is left to the caller.
platform::GameObject* PanelTest::BuildNode(const nlohmann::ordered_json& node) {
    return platform::ObjectLayout::Build(node, &canvas->GetTransform());
}

// Returns null if the node is not built or carries no StatusEntityPanel. Otherwise the panel is
// already initialized, so a test can call Set at once.
StatusEntityPanel* PanelTest::MakeStatusPanel() {
    platform::GameObject* made = platform::ObjectLayout::Build(StatusPanelNode(), &canvas->GetTransform());
    StatusEntityPanel* panel = made != nullptr ? made->GetComponent<StatusEntityPanel>() : nullptr;
    if (panel != nullptr) panel->Initialize();
    return panel;
}

namespace {

// Applies read to the active rows in pool order and returns the results by value. Positions count
// shown rows only: with rows 0 and 2 active, result 1 belongs to row 2. A null pool gives an empty
// vector, the same as a pool with nothing shown.
template <class F> auto Collect(FlexibleList<StatusComponent>* pool, F&& read) {
    std::vector<decltype(read(std::declval<StatusComponent&>()))> out;
    if (pool == nullptr) return out;
    for (const auto& item : pool->List()) {
        StatusComponent* row = item.Get();
        // Pools can keep rows from an earlier Set as inactive objects, so without this check old
        // texts would turn up in the result.
        if (row != nullptr && row->GetGameObject().ActiveSelf()) out.push_back(read(*row));
    }
    return out;
}

}  // namespace

std::vector<std::string> PanelTest::EffectTexts(FlexibleList<StatusComponent>* pool) {
    return Collect(pool, [](StatusComponent& row) { return row.textEffect->Text()->GetText(); });
}

std::vector<std::string> PanelTest::SkillTexts(FlexibleList<StatusComponent>* pool) {
    return Collect(pool, [](StatusComponent& row) { return row.textSkill->Text()->GetText(); });
}

// Reads the key instead of the text, so an effect can be checked even without a Text row in the
// master data, as with effect_range_good.
std::vector<std::string> PanelTest::EffectKeys(FlexibleList<StatusComponent>* pool) {
    return Collect(pool, [](StatusComponent& row) { return row.ShownEffectKey(); });
}

// Uses the same filter as EffectKeys, so equal positions in the two results describe the same row:
// for md_full, position 12 is the range effect in both.
std::vector<bool> PanelTest::Disabled(FlexibleList<StatusComponent>* pool) {
    return Collect(pool, [](StatusComponent& row) { return row.IsDisabled(); });
}
