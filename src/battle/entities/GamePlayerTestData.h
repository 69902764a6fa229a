#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/records/JsonField.h"
#include "playerdata/IGameStatusProvider.h"
#include "playerdata/UserDataRecords.h"

// The parts of the test build, each an optional sub-asset.
struct GamePlayerTestDataBuilding {
    // One per building deck slot.
    std::vector<UserDataRecords::BuildingInfo> infos;
    std::vector<UserDataRecords::ModuleInfo> modules;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("infos", &GamePlayerTestDataBuilding::infos),
                               platform::JsonField("modules", &GamePlayerTestDataBuilding::modules));
    }
};
struct GamePlayerTestDataSkill {
    std::vector<UserDataRecords::SkillInfo> infos;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("infos", &GamePlayerTestDataSkill::infos));
    }
};
struct GamePlayerTestDataItem {
    std::vector<UserDataRecords::ItemInfo> infos;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("infos", &GamePlayerTestDataItem::infos));
    }
};
struct GamePlayerTestDataTech {
    // Every technology of the master data counts as researched.
    bool allTech = false;
    std::vector<UserDataRecords::TechInfo> infos;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("allTech", &GamePlayerTestDataTech::allTech),
                               platform::JsonField("infos", &GamePlayerTestDataTech::infos));
    }
};

// A made-up build that a test battle plays with instead of the saved record: an authored asset of the
// development harness, answering the status provider with fixed or authored values. The deck indexes are
// ignored, the weapon is always owned, and no skin bonus applies.
class GamePlayerTestData final : public IGameStatusProvider {
public:
    // Authored, not read by the battle: the core of a test battle is always immortal.
    bool isImmortal = false;
    std::string skinId;
    std::string weaponId;
    int weaponEnhance = 0;
    std::optional<GamePlayerTestDataBuilding> building;
    std::optional<GamePlayerTestDataSkill> skill;
    std::optional<GamePlayerTestDataItem> item;
    std::optional<GamePlayerTestDataTech> tech;

    bool IsImmortal() const { return isImmortal; }
    // Called when the asset is handed to the player; nothing to prepare.
    void Ready() const {}

    // The asset from its JSON text; none, with the reason, when the text is not one.
    static std::optional<GamePlayerTestData> FromJson(std::string_view text, std::string* error = nullptr);
    // <content>/battle/player_test_data.json; none, with the reason, when it cannot be read.
    static std::optional<GamePlayerTestData> LoadBundled(std::string* error = nullptr);

    std::int32_t Level() const override { return 0; }
    const std::string& SkinId() const override { return skinId; }
    const std::string& WeaponId() const override { return weaponId; }
    std::int32_t GameBuildingDeck() const override { return -1; }
    std::int32_t GameSkillDeck() const override { return -1; }
    std::int32_t GameItemDeck() const override { return -1; }
    std::int32_t GameTechDeck() const override { return -1; }
    std::int32_t TotalStarCount() const override { return 0; }
    std::int32_t TotalMedalCount() const override { return 0; }
    std::int32_t TotalTrophyBronze() const override { return 0; }
    std::int32_t TotalTrophySilver() const override { return 0; }
    std::int32_t TotalTrophyGold() const override { return 0; }
    std::int32_t TotalTrophyPlatinum() const override { return 0; }
    std::int32_t TotalTrophyDiamond() const override { return 0; }
    UserDataRecords::BuildingInfo GetBuildingInfo(int deckIndex, int slotIndex) const override;
    UserDataRecords::BuildingInfo GetBuildingInfo(int deckIndex, const std::string& buildingId) const override;
    UserDataRecords::BuildingInfo GetBuildingInfo(const std::string& buildingId) const override;
    UserDataRecords::ModuleInfo GetModuleInfo(const std::string& moduleGuid) const override;
    UserDataRecords::SkillInfo GetSkillInfo(int deckIndex, int slotIndex) const override;
    UserDataRecords::ItemInfo GetItemInfo(int deckIndex, int slotIndex) const override;
    std::string GetTechInfo(int deckIndex, const std::string& techId) const override;
    const std::vector<UserDataRecords::TechInfo>* GetAllTechInfos(int deckIndex) const override;
    std::string GetSkinInfo(const std::string& skinId) const override;
    UserDataRecords::WeaponInfo GetWeaponInfo(const std::string& weaponId) const override;
    const std::vector<UserDataRecords::SkinInfo>& GetAllSkinInfos() const override;

    static constexpr auto JsonFields() {
        using T = GamePlayerTestData;
        return std::make_tuple(platform::JsonField("isImmortal", &T::isImmortal),
                               platform::JsonField("skinId", &T::skinId), platform::JsonField("weaponId", &T::weaponId),
                               platform::JsonField("weaponEnhance", &T::weaponEnhance),
                               platform::JsonField("building", &T::building), platform::JsonField("skill", &T::skill),
                               platform::JsonField("item", &T::item), platform::JsonField("tech", &T::tech));
    }

private:
    // The list answered with allTech, made anew at each call.
    mutable std::vector<UserDataRecords::TechInfo> allTechInfos_;
};
