/*
 * Prepares the world each deck test starts in: patched master data, the fake shell, recording
 * popups and a player with empty decks. The popups belong to the fixture but are reached through a
 * global pointer, set in SetUp and cleared first in TearDown.
 */
#include "DeckFixture.h"

#include "masterdata/MasterFixture.h"

void DeckTest::SetUp() {
    IconTest::SetUp();
    std::string master = kIconMaster;
    const std::string plain = "PriceSetting: {}";
    // Both searches need their literal to appear in kIconMaster exactly; otherwise find gives npos
    // and replace throws std::out_of_range.
    master.replace(master.find(plain), plain.size(),
                   "PriceSetting: { BuildingSlot10Price: 100, BuildingSlot11Price: 200, BuildingSlot12Price: 300 }");
    const std::string tech = R"(Tech: [{ Id: "tc_power", Type: SkillPower, Value: 15 }])";
    master.replace(master.find(tech), tech.size(),
                   R"(Tech: [{ Id: "tc_power", Type: SkillPower, Value: 15, Category: Attack },
                             { Id: "tc_wall", Category: Building }, { Id: "tc_plain" }])");
    MasterData::ResetForTests();
    MasterFixture::Load(master);
    shell = std::make_unique<testsupport::FakeShell>();
    DeckPopups::Install(&popups);
    SetDeckPlayer();
}

void DeckTest::TearDown() {
    DeckPopups::Install(nullptr);
    shell.reset();
    IconTest::TearDown();
}

void DeckTest::SetDeckPlayer(const std::string& members) {
    std::string nine = "[{},{},{},{},{},{},{},{},{}]";
    std::string json = "{\"buildingDecks\":" + nine + ",\"skillDecks\":" + nine + ",\"itemDecks\":" + nine +
                       ",\"techDecks\":" + nine;
    if (!members.empty()) json += "," + members;
    json += "}";
    SetPlayer(json);
}
