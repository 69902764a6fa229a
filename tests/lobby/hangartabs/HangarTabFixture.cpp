/*
 * Builds the small world the hangar tab tests run in: master data written as text, English texts,
 * registered classes and layouts, a popup recorder and a canvas. SetUp fills these shared, static
 * services and TearDown empties them again, so that no test sees what another one left. A test may
 * then call UseMaster or SetPlayer for its own data, and Instantiate to place a template under the
 * canvas.
 */
#include "HangarTabFixture.h"

#include "lobby/pages/hangar/HangarTabClasses.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"
#include "platform/device/Storage.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "popups/BattlePopups.h"
#include "shell/ShellClasses.h"
#include "shell/text/Localization.h"
#include "shell/ui/UiLayouts.h"

namespace {

// Builds a Text table in which each English text is its own key plus numbered placeholders. The
// popup lines the tests compare therefore show keys and arguments: error_alert_p1 becomes
// "error_alert_p1 {0}", which reads "error_alert_p1 13" once filled. A key missing here has no
// text, so a new message needs an entry with its argument count.
std::string Texts() {
    const std::vector<std::pair<std::string, int>> keys = {
        {"enhance", 0}, {"not_enough_gold", 0}, {"not_enough_core", 0}, {"already_max_enhance", 0},
        {"error_alert_p1", 1}, {"enhance_prev_first", 0}, {"available_on_level_p1", 1}, {"notice", 0},
        {"deck_clear_question", 0}, {"sale", 0}, {"select_for_sale", 0}, {"sale_confirm_item", 0},
        {"manufac", 0}, {"exchange", 0}, {"not_enough_d_stone", 0}, {"not_enough_manufacturing_point", 0},
        {"alert", 0}, {"card_inventory_is_full_p1", 1}, {"complete_manufac", 0}, {"building_card_p1", 1},
        {"fusion_building_card", 0}, {"number_p1", 1}};
    std::string rows = "Text: [";
    for (const auto& [key, count] : keys) {
        std::string text = key;
        for (int i = 0; i < count; ++i) text += " {" + std::to_string(i) + "}";
        rows += "{ Id: \"" + key + "\", En: \"" + text + "\" },";
    }
    return rows + "]";
}

// Kept apart from the other tables so that UseMaster can swap it. The chances add up to 100 in
// both groups: 70 + 25 + 5 for common, 60 + 30.5 + 9.5 for exclusive.
const char* const kBuildingCard =
    "BuildingCard: { FusionPoint: 100, CommonPriceGold: 500, CommonPriceDStone: 5, CommonPoint: 10,"
    " CommonLevel1Chance: 70, CommonLevel2Chance: 25, CommonLevel3Chance: 5, ExclusivePriceGold: 2000,"
    " ExclusivePriceDStone: 20, ExclusivePoint: 30, ExclusiveLevel2Chance: 60, ExclusiveLevel3Chance: 30.5,"
    " ExclusiveFusionChance: 9.5 }";

// Tests depend on these numbers, such as the sale prices per grade, the skill prices and the limit
// of 3 skill levels, which matches Up1 to Up3. Changing one means changing the expected values
// there.
const char* const kMaster = R"(
    UserSetting: { Level: 1 },
    ContentsSetting: { BuildingMaxEnhance: 5, SkillMaxEnhance: 3, MaxCompositionGrade: 5 },
    PriceSetting: { ItemSalePrice1: 100, ItemSalePrice2: 300, ItemSalePrice3: 900 },
    Building: [{ Id: "bd_tower", Type: Tower, Index: 1, UnlockLevel: 1 },
               { Id: "bd_wall", Type: Wall, Index: 2, UnlockLevel: 1 },
               { Id: "bd_fusion", Type: Fusion, Index: 3, UnlockLevel: 1, Fusion1: "bd_tower", Fusion2: "bd_wall" }],
    BuildingStatus: [{ Id: "bd_tower", Level: 1, Index: 10, Type: Tower, Price: 100 },
                     { Id: "bd_tower", Level: 2, Index: 11, Type: Tower, Price: 150 },
                     { Id: "bd_tower", Level: 3, Index: 12, Type: Tower, Price: 200 },
                     { Id: "bd_wall", Level: 1, Index: 20, Type: Wall, Price: 50 },
                     { Id: "bd_wall", Level: 2, Index: 21, Type: Wall, Price: 60 },
                     { Id: "bd_wall", Level: 3, Index: 22, Type: Wall, Price: 70 },
                     { Id: "bd_fusion", Level: 1, Index: 30, Type: Fusion, Price: 300 }],
    Item: [{ Id: "it_a", Index: 1, Grade: 1, SellType: Shop }, { Id: "it_b", Index: 2, Grade: 1, SellType: Shop },
           { Id: "it_c", Index: 3, Grade: 2, SellType: Shop }, { Id: "it_d", Index: 4, Grade: 3, SellType: Shop }],
    Skill: [{ Id: "sk_fire", Index: 1, UnlockLevel: 1, EnhancePriceGold: 100, EnhancePriceCore: 2,
              Up1: "\"cooltime\": -1", Up2: "\"cooltime\": -1", Up3: "\"cooltime\": -1" },
            { Id: "sk_ice", Index: 2, UnlockLevel: 1, EnhancePriceGold: 200, EnhancePriceCore: 4,
              Up1: "\"cooltime\": -1", Up2: "\"cooltime\": -1", Up3: "\"cooltime\": -1" }],
    Resource: [{ Id: "grade_1", Path: "Sprite/Grade/grade_1" }, { Id: "grade_2", Path: "Sprite/Grade/grade_2" },
               { Id: "grade_3", Path: "Sprite/Grade/grade_3" }],
    MobileSetting: { MaxLife: 5, MaxHyperCell: 5 }, Renovation: {}, GameStatSetting: {}, GamePlaySetting: {},
    GamePlayerSetting: {}, GameDifficultySetting: {}, GameStageSetting: {}, EndlessModeSetting: {},
    StrongholdDefenseModeSetting: {})";

}  // namespace

void HangarTabTest::SetUp() {
    ShellTest::SetUp();
    platform::Storage::SetPersistentDataPath(DataFolder().Path());
    UseMaster();
    Localization::SetDebugMode(false);
    Localization::SetLanguage(LanguageType::English);
    platform::Templates::Clear();
    // Has to follow the Clear above, which would otherwise drop the layouts just installed.
    UiLayouts::Install();
    ShellClasses::Register();
    RegisterPopupClasses();
    HangarTabClasses::Register();
    HangarPopups::Install(&popups);
    canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    // Gives each test a valid, nearly empty record even if it never sets a player itself.
    SetPlayer();
}

void HangarTabTest::TearDown() {
    // The recorder is a member of this fixture, so the static hook must let go of it before the
    // fixture is destroyed.
    HangarPopups::Install(nullptr);
    UserData::SetData(nullptr);
    platform::Templates::Clear();
    Localization::ResetForTests();
    MasterData::ResetForTests();
    ShellTest::TearDown();
}

// An empty argument selects kBuildingCard. Another text must be a complete "BuildingCard: { ... }"
// entry without outer commas, because those are added here.
void HangarTabTest::UseMaster(const std::string& buildingCard) {
    MasterData::ResetForTests();
    MasterFixture::Load("{" + Texts() + "," + (buildingCard.empty() ? std::string(kBuildingCard) : buildingCard) +
                        "," + kMaster + "}");
}

// The argument is bare JSON members without braces or a leading comma: "gold": 5 ends up after the
// four deck lists as ,"gold": 5}. Those lists are already written with nine empty decks each, so
// the argument should not name them again.
void HangarTabTest::SetPlayer(const std::string& members) {
    const std::string nine = "[{},{},{},{},{},{},{},{},{}]";
    std::string json = "{\"buildingDecks\":" + nine + ",\"skillDecks\":" + nine + ",\"itemDecks\":" + nine +
                       ",\"techDecks\":" + nine;
    if (!members.empty()) json += "," + members;
    json += "}";
    std::string error;
    std::unique_ptr<UserData> record = UserData::FromJsonText(json, &error);
    // If the text cannot be read, the parser's error is printed and the return here leaves the
    // earlier player in place.
    ASSERT_NE(record, nullptr) << error;
    UserData::SetData(std::move(record));
}

platform::GameObject* HangarTabTest::Instantiate(const char* templatePath) {
    return platform::Templates::Instantiate(templatePath, &canvas->GetTransform());
}
