/*
 * This code prepares the world the picker tests run in: edited master data with readable texts, a
 * fake shell, recording popups and a player built from JSON. SetUp runs before each test and ends
 * with a default player, which a test may replace by calling SetPickerPlayer again. Planets and
 * similar helpers return bare JSON members that SetPickerPlayer joins into the full object.
 */
#include "PickerFixture.h"

#include "masterdata/MasterFixture.h"
#include "platform/device/Storage.h"
#include "shell/text/Localization.h"

namespace {

// Builds the Text table, where the number beside each key is how many placeholders its text gets.
// {"item_grade_locked_p2", 2} becomes "item_grade_locked_p2 {0} {1}", so a notice filled with A
// and 2 reads "item_grade_locked_p2 A 2". A key that a new test expects to read in a notice
// belongs in this list.
std::string Texts() {
    std::vector<std::pair<std::string, int>> keys = {{"locked_content", 0},
                                                     {"buy_item", 0},
                                                     {"buy_module", 0},
                                                     {"not_enough_item_card", 0},
                                                     {"not_enough_module_card", 0},
                                                     {"composition", 0},
                                                     {"composition_item_max_grade", 0},
                                                     {"composition_module_max_grade", 0},
                                                     {"enhance", 0},
                                                     {"composition_complete", 0},
                                                     {"available_after_chapter_clear_p1", 1},
                                                     {"item_inventory_is_full_p1", 1},
                                                     {"module_inventory_is_full_p1", 1},
                                                     {"error_alert_p1", 1},
                                                     {"composition_item_need_more_p1", 1},
                                                     {"composition_module_need_more_p1", 1},
                                                     {"grade_number_p1", 1},
                                                     {"level_p1", 1},
                                                     {"item_grade_locked_p2", 2},
                                                     {"module_grade_locked_p2", 2}};
    for (int grade = 1; grade <= 5; ++grade)
        keys.emplace_back(Localization::GetGradeNameKey(MasterGradeType(grade)), 0);
    std::string rows = "Text: [";
    for (const auto& [key, count] : keys) {
        std::string text = key;
        for (int i = 0; i < count; ++i) text += " {" + std::to_string(i) + "}";
        // Each row ends in a comma, the last one too, so the table relies on a loader that accepts
        // a trailing comma.
        rows += "{ Id: \"" + key + "\", En: \"" + text + "\" },";
    }
    return rows + "]";
}

}  // namespace

void PickerTest::SetUp() {
    IconTest::SetUp();
    platform::Storage::SetPersistentDataPath(DataFolder().Path());
    std::string master = kIconMaster;
    // Changes the first match only. If from is missing, find gives npos and std::string::replace
    // throws std::out_of_range, so an edit to kIconMaster that breaks one of these anchors stops
    // the setup at once.
    const auto replace = [&master](const std::string& from, const std::string& to) {
        master.replace(master.find(from), from.size(), to);
    };
    // The anchor is written back at the start, so the new members stand in front of those already
    // in the block.
    replace("ContentsSetting: { ", R"(ContentsSetting: { GradeUnlockPlanet2: "n02", GradeUnlockPlanet3: "n03",
        GradeUnlockPlanet4: "n04", GradeUnlockPlanet5: "n05", MaxCompositionGrade: 5, )");
    replace(R"(Planet: [{ Id: "n01", Number: 1 }, { Id: "n02", Number: 2 }])",
            R"(Planet: [{ Id: "n01", Number: 1 }, { Id: "n02", Number: 2 }, { Id: "n03", Number: 3 },
                        { Id: "n04", Number: 4 }, { Id: "n05", Number: 5 }])");
    replace("PriceSetting: {}", "PriceSetting: { GradePrice1: 10, GradePrice2: 20, GradePrice3: 30, "
                                "GradePrice4: 40, GradePrice5: 50 }");
    // it_g2b gives grade 2 a second good, which lets tests move a selection. it_g2x has SellType
    // None and must stay out of every shop list.
    replace(
        R"({ Id: "it_g2", Index: 2, Grade: 2, SellType: Shop })",
        R"({ Id: "it_g2", Index: 2, Grade: 2, SellType: Shop }, { Id: "it_g2b", Index: 6, Grade: 2, SellType: Shop },
               { Id: "it_g2x", Index: 7, Grade: 2, SellType: None }, { Id: "it_g5s", Index: 8, Grade: 5, SellType: Shop })");
    replace("UserSetting:", Texts() + ",\n    UserSetting:");
    MasterData::ResetForTests();
    MasterFixture::Load(master);
    // Each text is its key followed by its placeholders, so a test reads the key and what filled it.
    Localization::SetDebugMode(false);
    Localization::SetLanguage(LanguageType::English);
    shell = std::make_unique<testsupport::FakeShell>();
    // The installed pointer refers to a member of this fixture, so TearDown has to take it out
    // again before the fixture is destroyed.
    PickerPopups::Install(&popups);
    SetPickerPlayer();
}

void PickerTest::TearDown() {
    PickerPopups::Install(nullptr);
    shell.reset();
    IconTest::TearDown();
}

// Joins the members to the four deck lists. The first item deck plus eight empty ones keeps
// itemDecks at nine, like the others. Members must come without braces or a leading comma, as in
// "\"itemCard\":15".
void PickerTest::SetPickerPlayer(const std::string& members, const std::string& firstItemDeck) {
    const std::string nine = "[{},{},{},{},{},{},{},{},{}]";
    const std::string items = "[" + firstItemDeck + ",{},{},{},{},{},{},{},{}]";
    std::string json = "{\"buildingDecks\":" + nine + ",\"skillDecks\":" + nine + ",\"itemDecks\":" + items +
                       ",\"techDecks\":" + nine;
    // The comma is added only when members follow, since an empty string would otherwise leave one
    // dangling before the brace.
    if (!members.empty()) json += "," + members;
    json += "}";
    SetPlayer(json);
}

// Planets not named are simply absent from the list. Planets({"n02"}) gives one entry with "ul"
// true, which leaves the gates on n03 to n05 locked.
std::string PickerTest::Planets(const std::vector<std::string>& unlocked) {
    std::string json = "\"planetInfos\":[";
    for (size_t i = 0; i < unlocked.size(); ++i) {
        if (i > 0) json += ",";
        json += "{\"id\":\"" + unlocked[i] + "\",\"ul\":true}";
    }
    return json + "]";
}
