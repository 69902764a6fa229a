/*
 * Checks that loading an old player record brings it in line with the current master data.
 * Migrated() parses JSON and then runs OnLoad(), which does the conversion; the tests read the
 * record afterwards. Covered are missing entries being added, retired ones removed or renamed,
 * prices refunded, levels limited and deck lists padded. The results depend on the master data in
 * force when OnLoad() runs, so a test that changes it must load it before migrating.
 */
#include "playerdata/PlayerDataFixture.h"
#include "playerdata/UserData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

class UserDataMigrationTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        LoadMaster(kStandardMaster);
    }

    // An old record as a file would hold it, migrated.
    static std::unique_ptr<UserData> Migrated(const std::string& json) {
        std::string error;
        auto record = UserData::FromJsonText(json, &error);
        // A fatal ASSERT cannot be used in a function that returns a value, so a parse failure is
        // recorded with its message and the check on the next line keeps OnLoad() off a null
        // record.
        EXPECT_NE(record, nullptr) << error;
        if (record) record->OnLoad();
        return record;
    }

    template <class Info> static std::vector<std::string> Ids(const std::vector<Info>& list) {
        std::vector<std::string> ids;
        for (const Info& info : list)
            ids.push_back(info.id);
        return ids;
    }

    static const UserData::BuildingInfo& Building(const UserData& record, const std::string& id) {
        const auto& list = record.BuildingInfos();
        return *std::find_if(list.begin(), list.end(), [&](const auto& b) { return b.id == id; });
    }
};

using Strings = std::vector<std::string>;

TEST_F(UserDataMigrationTest, AFreshRecordGainsTheFirstPlanetTheMasterEntitiesAndTheDefaultSkin) {
    UserData record;
    record.OnLoad();

    ASSERT_EQ(record.PlanetInfos().size(), 1u);
    EXPECT_EQ(record.PlanetInfos()[0].id, "n01");
    EXPECT_TRUE(record.PlanetInfos()[0].ul);
    // bd_gun is expected twice on a fresh record, while a record that already holds it, as in the
    // deleted-building test, gains no second one.
    EXPECT_EQ(Ids(record.BuildingInfos()), (Strings{"bd_gun", "bd_wall", "bd_gun", "bd_laser"}))
        << "towers and walls only, neither deleted nor the core";
    const UserData::BuildingInfo& laser = record.BuildingInfos()[3];
    EXPECT_FALSE(laser.ul);
    EXPECT_FALSE(laser.nt);
    EXPECT_EQ(laser.tm, 2);
    EXPECT_TRUE(laser.ts);
    EXPECT_EQ(laser.v, 1);
    EXPECT_EQ(Ids(record.SkillInfos()), (Strings{"sk_a", "sk_b"}));
    EXPECT_EQ(record.SkillInfos()[0], (UserData::SkillInfo{"sk_a", false, 0, false, 1}));
    EXPECT_EQ(Ids(record.WeaponInfos()), (Strings{"wp_a", "wp_b"}));
    EXPECT_EQ(Ids(record.SkinInfos()), Strings{"ps_default"});
    EXPECT_EQ(record.SkinId(), "ps_default");
    EXPECT_EQ(record.unlockedContents, UserData::ContentsType::Skin);
    // The old list is moved into deck zero: the list field ends with no value, written as null,
    // and the deck gets an empty list rather than none.
    EXPECT_EQ(record.TechInfos(), std::nullopt);
    EXPECT_EQ(record.TechDecks()[0].list, std::vector<UserData::TechInfo>{});
    EXPECT_NE(record.ToJsonText().find(R"("techInfos":null,)"), std::string::npos);

    const std::string once = record.ToJsonText();
    record.OnLoad();
    EXPECT_EQ(record.ToJsonText(), once) << "a second pass changes nothing more";
}

TEST_F(UserDataMigrationTest, ADeletedBuildingLeavesDecksAndModulesAndRefundsItsEnhancement) {
    const auto record = Migrated(R"({
        "gold": 0, "parts": 0,
        "buildingInfos": [{"id":"bd_gun","ts":true,"v":1}, {"id":"bd_old","eh":12,"ts":true,"v":1},
                          {"id":"bd_gone","eh":2,"ts":true,"v":1}],
        "moduleInfos": [{"gd":"g1","id":"md","bd":"bd_old"}, {"gd":"g2","id":"md","bd":"bd_gun"}],
        "buildingDecks": [{"name":"QQ==","s1":"bd_old","s2":"bd_gun","s12":"bd_old"}, {}, {}, {"s5":"bd_gone"}]
    })");
    // Removal and addition show in one list: bd_old and bd_gone go, bd_gun keeps its place,
    // bd_wall and bd_laser are appended from master data.
    EXPECT_EQ(Ids(record->BuildingInfos()), (Strings{"bd_gun", "bd_wall", "bd_laser"}));
    const UserData::BuildingDeck& deck = record->BuildingDecks()[0];
    EXPECT_EQ(deck.name, "QQ==");
    EXPECT_EQ(deck.s1, "");
    EXPECT_EQ(deck.s2, "bd_gun");
    EXPECT_EQ(deck.s12, "");
    EXPECT_EQ(record->BuildingDecks()[3].s5, "") << "a building without master row leaves the decks too";
    EXPECT_EQ(record->ModuleInfos()[0].bd, "");
    EXPECT_EQ(record->ModuleInfos()[1].bd, "bd_gun");
    // eh 12 is first limited to the maximum 9: levels 1..8 cost 100 + 10 (e - 1) gold and 5 + (e - 1)
    // parts; level 9, the maximum, twice the price of level 8. bd_gone has no prices.
    EXPECT_EQ(record->Gold(), 1080 + 340);
    // Parts run 5 + 6 + ... + 12 = 68, then 2 * 12 = 24 for level 9, so 92 in total.
    EXPECT_EQ(record->Parts(), 68 + 24);
}

TEST_F(UserDataMigrationTest, RefundsStopAtTheIntRange) {
    // The balance is 647 below INT_MAX and the refund for level 9 is 1420 gold, so a plain int
    // addition would overflow; the total is capped instead.
    const auto record =
        Migrated(R"({"gold":2147483000,"buildingInfos":[{"id":"bd_old","eh":9,"ts":true,"v":1}]})");
    EXPECT_EQ(record->Gold(), INT_MAX);
}

TEST_F(UserDataMigrationTest, TheOldTechnologyListReplacesDeckZero) {
    const auto record = Migrated(R"({
        "techInfos": [{"id":"tc_a"}, {"id":"tc_b"}],
        "techDecks": [{"name":"eA==","list":[{"id":"tc_c"}]}, {"list":[{"id":"tc_c"}]}]
    })");
    // The deck is replaced, not merged: its own name and its tc_c entry are lost.
    EXPECT_EQ(record->TechDecks()[0],
              (UserData::TechDeck{"", std::vector<UserData::TechInfo>{{"tc_a"}, {"tc_b"}}}));
    EXPECT_EQ(record->TechDecks()[1].Count(), 1);
    EXPECT_EQ(record->TechDecks().size(), 9u);
    EXPECT_EQ(record->TechInfos(), std::nullopt);

}

TEST_F(UserDataMigrationTest, OnlyAPresentTechnologyListReplacesDeckZero) {
    using Techs = std::vector<UserData::TechInfo>;
    // Absent and null both mean no old list, so deck zero keeps its name and entry. An empty array
    // is a present list and still wipes both.
    const struct {
        const char* techInfos; // the key's text, or none
        UserData::TechDeck deckZero;
    } cases[] = {
        {nullptr, {"WA==", Techs{{"c"}}}},
        {"null", {"WA==", Techs{{"c"}}}},
        {"[]", {"", Techs{}}},
        {R"([{"id":"a"}])", {"", Techs{{"a"}}}},
    };
    for (const auto& c : cases) {
        const std::string key = c.techInfos ? std::string(R"("techInfos":)") + c.techInfos + "," : "";
        const auto record = Migrated("{" + key + R"("techDecks":[{"name":"WA==","list":[{"id":"c"}]}]})");
        EXPECT_EQ(record->TechDecks()[0], c.deckZero) << key;
        EXPECT_EQ(record->TechInfos(), std::nullopt) << key;
    }
    UserData fresh;
    fresh.OnLoad();
    EXPECT_EQ(fresh.TechDecks()[0], (UserData::TechDeck{"", Techs{}})) << "a new player's list moves as before";
}

TEST_F(UserDataMigrationTest, ShieldDefUpgradesAreRefundedAndRemoved) {
    const auto record = Migrated(R"({"gold":1,"parts":2,"core":3,
        "rocketUpgradeInfos":[{"ty":1,"lv":1},{"ty":4,"lv":2},{"ty":4,"lv":1}]})");
    // The two type 4 entries, at levels 2 and 1, give back 300 gold, 30 parts and 3 core together;
    // the type 1 entry stays and refunds nothing.
    EXPECT_EQ(record->Gold(), 1 + 100 + 200);
    EXPECT_EQ(record->Parts(), 2 + 10 + 20);
    EXPECT_EQ(record->Core(), 3 + 1 + 2);
    EXPECT_EQ(record->RocketUpgradeInfos(),
              (std::vector<UserData::RocketUpgradeInfo>{{MasterRocketUpgradeType::Hp, 1}}));

    const auto none = Migrated(R"({"gold":1,"rocketUpgradeInfos":[{"ty":4,"lv":0}]})");
    EXPECT_EQ(none->Gold(), 1);
    EXPECT_EQ(none->RocketUpgradeInfos().size(), 1u) << "level 0 is nothing to refund";
}

TEST_F(UserDataMigrationTest, RetiredItemsGetTheirNewIdsOnlyWhenTheOldOneIsGone) {
    const char* items =
        R"({"itemInfos":[{"id":"it_manhole"},{"id":"it_pile_of_stone"},{"id":"it_sealing_chain"},
        {"id":"it_magic_cork"},{"id":"it_dimension_knot"},{"id":"it_unknown"},{"id":"it_flash_mine"}]})";
    const auto record = Migrated(items);
    std::vector<std::string> ids;
    for (const auto& item : record->ItemInfos())
        ids.push_back(item.id);
    // Renaming is done in place, so seven entries remain in the same order. The renamed first item
    // and the last one now share an id, and they are not merged.
    EXPECT_EQ(ids, (Strings{"it_flash_mine", "it_shock_mine", "it_sonic_mine", "it_emp_mine", "it_phase_mine",
                            "it_unknown", "it_flash_mine"}));

    std::string master = kStandardMaster;
    // The 7 characters that open the item table are replaced by the same text plus a row for
    // it_manhole. With a master row of its own, the old id is no longer retired and is kept.
    master.replace(master.find(R"(Item: [)"), 7, R"(Item: [{ Id: "it_manhole" }, )");
    LoadMaster(master);
    EXPECT_EQ(Migrated(items)->ItemInfos()[0].id, "it_manhole");
}

TEST_F(UserDataMigrationTest, OldBuildingAndSkillRecordsUnlockByTheirOldLevels) {
    const auto record = Migrated(R"({"level":2,
        "buildingInfos":[{"id":"bd_gun","v":0},{"id":"bd_wall","v":0},{"id":"bd_laser","ul":true,"v":0},
                         {"id":"bd_laser","ul":false,"v":1,"tm":6,"ts":false}],
        "skillInfos":[{"id":"sk_a","v":0},{"id":"sk_b","v":0,"eh":9}],
        "weaponInfos":[{"id":"wp_b","eh":10}]})");
    const auto& buildings = record->BuildingInfos();
    EXPECT_TRUE(buildings[0].ul) << "level 2 reaches bd_gun's old unlock level 1";
    EXPECT_FALSE(buildings[1].ul);
    EXPECT_TRUE(buildings[2].ul) << "an unlocked record stays unlocked";
    EXPECT_FALSE(buildings[3].ul) << "version 1 records are not unlocked again";
    for (const auto& building : buildings)
        EXPECT_EQ(building.v, 1);
    EXPECT_EQ(buildings[0].tm, 5) << "a target mode not set yet comes from master data";
    EXPECT_TRUE(buildings[0].ts);
    // The saved mode 6 is replaced by 2 because ts is false: ts tells whether the stored tm counts
    // as set.
    EXPECT_EQ(buildings[3].tm, 2);

    EXPECT_TRUE(record->SkillInfos()[0].ul);
    EXPECT_FALSE(record->SkillInfos()[1].ul);
    // Levels above the maximum are lowered to it: 9 becomes 5 for this skill and 10 becomes 4 for
    // the weapon below.
    EXPECT_EQ(record->SkillInfos()[1].eh, 5);
    EXPECT_EQ(record->GetWeaponInfo("wp_b").eh, 4);
    EXPECT_EQ(Ids(record->WeaponInfos()), (Strings{"wp_b", "wp_a"}));
}

TEST_F(UserDataMigrationTest, ChoicesSkinsPlanetsAndDecks) {
    const auto bought =
        Migrated(R"({"playContents":0,"gameMode":0,"skinId":"","checkList":["pk_skin_red","pk_gold"],
        "planetInfos":[{"id":"n02","ul":true}],"buildingDecks":[{},{}],"skillDecks":[{},{},{},{},{},{},{},{},{},{},{}]})");
    EXPECT_EQ(bought->PlayContents(), MasterPlayContentsType::Main);
    EXPECT_EQ(bought->GameMode(), MasterGameModeType::Standard);
    EXPECT_EQ(bought->SkinId(), "ps_default");
    EXPECT_EQ(Ids(bought->SkinInfos()), (Strings{"ps_default", "ps_red"})) << "a bought skin package";
    EXPECT_EQ(Ids(bought->PlanetInfos()), (Strings{"n02", "n01"}));
    EXPECT_TRUE(bought->PlanetInfos()[1].ul);
    EXPECT_EQ(bought->BuildingDecks().size(), 9u);
    EXPECT_EQ(bought->SkillDecks().size(), 11u) << "extra decks are kept";

    const auto chosen = Migrated(R"({"skinId":"ps_red","unlockedContents":1,"planetInfos":[{"id":"n01"}]})");
    EXPECT_EQ(chosen->SkinId(), "ps_red");
    EXPECT_EQ(Ids(chosen->SkinInfos()), Strings{"ps_default"}) << "no package bought";
    // The Skin flag is added to the saved 1, which is Enhance, so contents already unlocked are
    // not lost.
    EXPECT_EQ(chosen->unlockedContents, UserData::ContentsType::Enhance | UserData::ContentsType::Skin);
    EXPECT_TRUE(chosen->PlanetInfos()[0].ul);
}

} // namespace
