#pragma once

#include "playerdata/UserDataRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// What the battle, the information panels and the leaderboard entries read of a player's build.
// The current player's record answers it; so do the test status provider and ranking entries.
class IGameStatusProvider {
public:
    virtual ~IGameStatusProvider() = default;

    virtual std::int32_t Level() const = 0;
    virtual const std::string& SkinId() const = 0;
    virtual const std::string& WeaponId() const = 0;
    // Indexes of the decks to play.
    virtual std::int32_t GameBuildingDeck() const = 0;
    virtual std::int32_t GameSkillDeck() const = 0;
    virtual std::int32_t GameItemDeck() const = 0;
    virtual std::int32_t GameTechDeck() const = 0;
    virtual std::int32_t TotalStarCount() const = 0;
    virtual std::int32_t TotalMedalCount() const = 0;
    virtual std::int32_t TotalTrophyBronze() const = 0;
    virtual std::int32_t TotalTrophySilver() const = 0;
    virtual std::int32_t TotalTrophyGold() const = 0;
    virtual std::int32_t TotalTrophyPlatinum() const = 0;
    virtual std::int32_t TotalTrophyDiamond() const = 0;
    virtual UserDataRecords::BuildingInfo GetBuildingInfo(int deckIndex, int slotIndex) const = 0;
    virtual UserDataRecords::BuildingInfo GetBuildingInfo(int deckIndex,
                                                          const std::string& buildingId) const = 0;
    virtual UserDataRecords::BuildingInfo GetBuildingInfo(const std::string& buildingId) const = 0;
    virtual UserDataRecords::ModuleInfo GetModuleInfo(const std::string& moduleGuid) const = 0;
    virtual UserDataRecords::SkillInfo GetSkillInfo(int deckIndex, int slotIndex) const = 0;
    virtual UserDataRecords::ItemInfo GetItemInfo(int deckIndex, int slotIndex) const = 0;
    // The id when researched in that deck; empty otherwise.
    virtual std::string GetTechInfo(int deckIndex, const std::string& techId) const = 0;
    // The deck's own list, or none.
    virtual const std::vector<UserDataRecords::TechInfo>* GetAllTechInfos(int deckIndex) const = 0;
    // The id when owned; empty otherwise.
    virtual std::string GetSkinInfo(const std::string& skinId) const = 0;
    virtual UserDataRecords::WeaponInfo GetWeaponInfo(const std::string& weaponId) const = 0;
    virtual const std::vector<UserDataRecords::SkinInfo>& GetAllSkinInfos() const = 0;
};
