/*
 * Supplies what the ranking list and entry tests stand on: a small set of master rows, a test base
 * that loads them and a player whose decks can be read. RankingMasterTest replaces the global
 * master data before a test and clears it afterwards, so rows may be looked up only in between.
 * DeckProvider answers the game status interface from public fields, which a test fills or changes
 * before it hands the provider to the entry builder. Row codes and the provider's fixed totals
 * return as literal numbers in the tests, so a change here has to be matched there.
 */
#pragma once

#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"
#include "playerdata/IGameStatusProvider.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Master rows whose codes reach the widths of their packed fields: building 65535, module 255,
// renovation stat 127, tech codes 1, 32, 33 and 64 of the attack category. bd_twin shares bd_gun's
// code (the first row wins); bd_huge's code does not fit its field.
inline constexpr const char* kRankingMaster = R"({
    Building: [{ Id: "bd_gun", Key: 1 }, { Id: "bd_wall", Key: 2 }, { Id: "bd_max", Key: 65535 },
               { Id: "bd_twin", Key: 1 }, { Id: "bd_huge", Key: 70000 }],
    BuildingStatus: [{ Id: "bd_gun", Level: 1, Hp: 100, Att: 10 }, { Id: "bd_wall", Level: 1, Hp: 500 },
                     { Id: "bd_max", Level: 1, Hp: 50, Att: 5 }],
    Module: [{ Id: "md_a", Key: 2 }, { Id: "md_max", Key: 255 }, { Id: "md_wide", Key: 300 }],
    Skill: [{ Id: "sk_fire", Key: 3 }, { Id: "sk_max", Key: 65535 }],
    Item: [{ Id: "it_bomb", Key: 4 }, { Id: "it_max", Key: 65535 }],
    Tech: [{ Id: "tc_a1", Key: 1, Category: Attack }, { Id: "tc_a32", Key: 32, Category: Attack },
           { Id: "tc_a33", Key: 33, Category: Attack }, { Id: "tc_a64", Key: 64, Category: Attack },
           { Id: "tc_d1", Key: 1, Category: Defence }, { Id: "tc_b5", Key: 5, Category: Building },
           { Id: "tc_s2", Key: 2, Category: Support }, { Id: "tc_a65", Key: 65, Category: Attack }],
    RenovationStat: [{ Type: Hp, Key: 1, BuildingValue: 50 }, { Type: Att, Key: 2, BuildingValue: 7 },
                     { Type: Def, Key: 127, BuildingValue: 3 }, { Type: Range, Key: 9, BuildingValue: 20 }],
    UserSetting: { Level: 1 }, MobileSetting: {}, ContentsSetting: {}, PriceSetting: {}, BuildingCard: {},
    Renovation: {}, GameStatSetting: {}, GamePlaySetting: {}, GamePlayerSetting: {}, GameDifficultySetting: {},
    GameStageSetting: {}, EndlessModeSetting: {}, StrongholdDefenseModeSetting: {} })";

// A derived fixture with its own SetUp has to call this one before it uses master rows, and this
// TearDown after its own clean-up, as RankingBoardListTest does.
class RankingMasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears whatever an earlier test left loaded before the new rows go in.
        MasterData::ResetForTests();
        MasterFixture::Load(kRankingMaster);
    }
    void TearDown() override { MasterData::ResetForTests(); }
};

// A player's build with one deck of each kind at the given indexes.
class DeckProvider final : public IGameStatusProvider {
public:
    int level = 12;
    // A test sets -1 for a player without that deck. The slot getters below do not look at the
    // deck number they are given, so they answer alike for any deck.
    int buildingDeck = 0, skillDeck = 0, itemDeck = 0, techDeck = 0;
    // The index is the slot. A default record is an empty slot and slots past the end read the
    // same, so a test fills only as many as it needs.
    std::vector<UserDataRecords::BuildingInfo> buildings;
    std::map<std::string, std::string> moduleIds; // guid -> master id
    std::vector<UserDataRecords::SkillInfo> skills;
    std::vector<UserDataRecords::ItemInfo> items;
    std::vector<UserDataRecords::TechInfo> techs;
    // False makes GetAllTechInfos return null, which is a different case from an empty list.
    bool hasTechs = true;
    // SkinId and WeaponId return references, so this empty string has to be a member; a local one
    // would dangle.
    std::string none;
    std::vector<UserDataRecords::SkinInfo> skins;

    std::int32_t Level() const override { return level; }
    const std::string& SkinId() const override { return none; }
    const std::string& WeaponId() const override { return none; }
    std::int32_t GameBuildingDeck() const override { return buildingDeck; }
    std::int32_t GameSkillDeck() const override { return skillDeck; }
    std::int32_t GameItemDeck() const override { return itemDeck; }
    std::int32_t GameTechDeck() const override { return techDeck; }
    // The totals all differ, 31 stars, 7 medals and trophies from 1 to 5, so two swapped fields
    // would show in the details.
    std::int32_t TotalStarCount() const override { return 31; }
    std::int32_t TotalMedalCount() const override { return 7; }
    std::int32_t TotalTrophyBronze() const override { return 1; }
    std::int32_t TotalTrophySilver() const override { return 2; }
    std::int32_t TotalTrophyGold() const override { return 3; }
    std::int32_t TotalTrophyPlatinum() const override { return 4; }
    std::int32_t TotalTrophyDiamond() const override { return 5; }
    // The sign is tested before the cast, which would turn a negative slot into a huge index. With
    // 12 buildings, slot 11 is the last one held and slot 12 gives an empty record.
    UserDataRecords::BuildingInfo GetBuildingInfo(int, int slot) const override {
        return slot >= 0 && static_cast<std::size_t>(slot) < buildings.size() ? buildings[static_cast<std::size_t>(slot)]
                                                                              : UserDataRecords::BuildingInfo();
    }
    // A lookup by id finds nothing, even for an id in buildings, so an entry can only be filled
    // slot by slot.
    UserDataRecords::BuildingInfo GetBuildingInfo(int, const std::string&) const override { return {}; }
    UserDataRecords::BuildingInfo GetBuildingInfo(const std::string&) const override { return {}; }
    // A guid missing from the map gives a default record and no error.
    UserDataRecords::ModuleInfo GetModuleInfo(const std::string& guid) const override {
        UserDataRecords::ModuleInfo info;
        if (const auto found = moduleIds.find(guid); found != moduleIds.end()) info = {guid, found->second, "", 0, false};
        return info;
    }
    // Follows the bounds rule of the buildings: with three skills set, slot 3 reads as empty.
    UserDataRecords::SkillInfo GetSkillInfo(int, int slot) const override {
        return slot >= 0 && static_cast<std::size_t>(slot) < skills.size() ? skills[static_cast<std::size_t>(slot)]
                                                                           : UserDataRecords::SkillInfo();
    }
    UserDataRecords::ItemInfo GetItemInfo(int, int slot) const override {
        return slot >= 0 && static_cast<std::size_t>(slot) < items.size() ? items[static_cast<std::size_t>(slot)]
                                                                          : UserDataRecords::ItemInfo();
    }
    std::string GetTechInfo(int, const std::string&) const override { return {}; }
    // The pointer leads to the provider's own vector, so it is valid only while the provider
    // lives, and later changes to techs show through it.
    const std::vector<UserDataRecords::TechInfo>* GetAllTechInfos(int) const override {
        return hasTechs ? &techs : nullptr;
    }
    std::string GetSkinInfo(const std::string&) const override { return {}; }
    UserDataRecords::WeaponInfo GetWeaponInfo(const std::string&) const override { return {}; }
    const std::vector<UserDataRecords::SkinInfo>& GetAllSkinInfos() const override { return skins; }
};
