/*
 * Defines the row data for the stage ranking and the total ranking, each usable as a status
 * provider for the player it shows. A row starts as an entry or a loading placeholder and shares
 * its entry through a constant pointer, which keeps copies cheap. Stage rows must go through
 * ReadData before their deck has any content; total rows read their numbers straight from the
 * entry and have no deck to decode.
 */
#pragma once

#include "masterdata/RankingData.h"
#include "playerdata/IGameStatusProvider.h"
#include "playerdata/StatusBonusData.h"

#include <array>
#include <memory>
#include <vector>

// One row of the stage ranking list: an entry, or a placeholder at either end while more can be loaded.
// Decoded, it answers as the status provider of the entry's player, so the row's icons draw that
// player's deck. Copies share the entry and the decoded deck.
class StageRankingViewData final : public IGameStatusProvider {
public:
    // Pairs the record an icon draws with the bonus sum worked out for it, so both are found under
    // the same slot index. Skills and items follow the same pattern.
    struct BuildingInfo {
        UserDataRecords::BuildingInfo info;
        StatusBonusData bonus;
    };
    struct SkillInfo {
        UserDataRecords::SkillInfo info;
        StatusBonusData bonus;
    };
    struct ItemInfo {
        UserDataRecords::ItemInfo info;
        StatusBonusData bonus;
    };
    struct Deck {
        // Slot positions are kept from the entry, so an unused slot is a default record with an
        // empty id. The size of 12 must match the split of 8 and 4 that ReadData makes between the
        // entry's two building arrays.
        std::array<BuildingInfo, 12> buildingInfos{};
        std::array<SkillInfo, 3> skillInfos{};
        std::array<ItemInfo, 3> itemInfos{};
        // The entry's techs that have a master row.
        std::vector<UserDataRecords::TechInfo> techInfos;
        // Counted by master category during decoding. Techs outside these four categories are in
        // techInfos only.
        std::int32_t techAttack = 0, techDefense = 0, techBuilding = 0, techSupport = 0;
    };

    MasterGameModeType gameMode = MasterGameModeType::None;
    MasterDifficultyType difficulty = MasterDifficultyType::None;
    // None in a placeholder row.
    std::shared_ptr<const StageRankingData> rankingData;
    // At most one of these two is set by the factories, and neither in an entry row. Views test
    // them to tell a placeholder from a real row.
    bool isTopLoading = false;
    bool isBottomLoading = false;
    // Belongs to each copy separately, while the decoded deck is shared; a row copied before
    // decoding therefore decodes again.
    bool isRead = false;

    // The entry is taken by value, so a caller done with it can move it in and avoid a copy.
    static StageRankingViewData Entry(MasterGameModeType mode, MasterDifficultyType difficulty, StageRankingData entry);
    static StageRankingViewData Placeholder(bool top);

    // Decodes the deck with its bonus sums, once; the second call changes nothing.
    void ReadData();
    // The decoded deck; empty before ReadData.
    const Deck& GetDeck() const;

    std::int32_t Level() const override;
    const std::string& SkinId() const override;
    const std::string& WeaponId() const override;
    // There is no deck number to report for a ranking entry, so all four getters return -1. The
    // lookups below ignore the deck index they are given, so passing -1 back to them works.
    std::int32_t GameBuildingDeck() const override { return -1; }
    std::int32_t GameSkillDeck() const override { return -1; }
    std::int32_t GameItemDeck() const override { return -1; }
    std::int32_t GameTechDeck() const override { return -1; }
    // Progress totals are fixed at 0 for a stage row; TotalRankingViewData is the provider that
    // reports real ones.
    std::int32_t TotalStarCount() const override { return 0; }
    std::int32_t TotalMedalCount() const override { return 0; }
    std::int32_t TotalTrophyBronze() const override { return 0; }
    std::int32_t TotalTrophySilver() const override { return 0; }
    std::int32_t TotalTrophyGold() const override { return 0; }
    std::int32_t TotalTrophyPlatinum() const override { return 0; }
    std::int32_t TotalTrophyDiamond() const override { return 0; }
    UserDataRecords::BuildingInfo GetBuildingInfo(int deckIndex, int slotIndex) const override;
    UserDataRecords::BuildingInfo GetBuildingInfo(int deckIndex, const std::string& buildingId) const override;
    // Searches by id in the single decoded deck; the overload with a deck index forwards here.
    UserDataRecords::BuildingInfo GetBuildingInfo(const std::string& buildingId) const override;
    // The decoded records hold master module ids: the guid asked for is that id.
    UserDataRecords::ModuleInfo GetModuleInfo(const std::string& moduleGuid) const override;
    UserDataRecords::SkillInfo GetSkillInfo(int deckIndex, int slotIndex) const override;
    UserDataRecords::ItemInfo GetItemInfo(int deckIndex, int slotIndex) const override;
    // Returns the id when the decoded deck lists the tech, otherwise an empty string.
    std::string GetTechInfo(int deckIndex, const std::string& techId) const override;
    const std::vector<UserDataRecords::TechInfo>* GetAllTechInfos(int deckIndex) const override;
    // Skins and weapons are not decoded, so these lookups answer with empty values whatever is
    // asked.
    std::string GetSkinInfo(const std::string&) const override { return {}; }
    UserDataRecords::WeaponInfo GetWeaponInfo(const std::string&) const override { return {}; }
    const std::vector<UserDataRecords::SkinInfo>& GetAllSkinInfos() const override;

private:
    // Constant so that rows sharing the deck cannot change it under one another. Null until
    // ReadData has run.
    std::shared_ptr<const Deck> deck_;
};

// One row of the total ranking list: an entry's progress totals, and empty records for any deck.
class TotalRankingViewData final : public IGameStatusProvider {
public:
    MasterGameModeType gameMode = MasterGameModeType::None;
    MasterDifficultyType difficulty = MasterDifficultyType::None;
    // Null in placeholders, so every getter that reads it checks first and falls back to 0.
    std::shared_ptr<const TotalRankingData> rankingData;
    bool isTopLoading = false;
    bool isBottomLoading = false;
    bool isRead = false;

    static TotalRankingViewData Entry(MasterGameModeType mode, MasterDifficultyType difficulty, TotalRankingData entry);
    static TotalRankingViewData Placeholder(bool top);
    // Only sets the flag, giving both row types the same ReadData call; the getters work with or
    // without it.
    void ReadData() { isRead = true; }

    std::int32_t Level() const override { return rankingData ? rankingData->userLevel : 0; }
    const std::string& SkinId() const override;
    const std::string& WeaponId() const override;
    std::int32_t GameBuildingDeck() const override { return -1; }
    std::int32_t GameSkillDeck() const override { return -1; }
    std::int32_t GameItemDeck() const override { return -1; }
    std::int32_t GameTechDeck() const override { return -1; }
    // This and the trophy getters read the entry on each call, with nothing cached in the row.
    std::int32_t TotalStarCount() const override { return rankingData ? rankingData->star : 0; }
    std::int32_t TotalMedalCount() const override { return rankingData ? rankingData->medal : 0; }
    std::int32_t TotalTrophyBronze() const override { return rankingData ? rankingData->trophyBronze : 0; }
    std::int32_t TotalTrophySilver() const override { return rankingData ? rankingData->trophySilver : 0; }
    std::int32_t TotalTrophyGold() const override { return rankingData ? rankingData->trophyGold : 0; }
    std::int32_t TotalTrophyPlatinum() const override { return rankingData ? rankingData->trophyPlatinum : 0; }
    std::int32_t TotalTrophyDiamond() const override { return rankingData ? rankingData->trophyDiamond : 0; }
    // An empty record is the answer for any slot or id, so icons asking this provider find no
    // deck.
    UserDataRecords::BuildingInfo GetBuildingInfo(int, int) const override { return {}; }
    UserDataRecords::BuildingInfo GetBuildingInfo(int, const std::string&) const override { return {}; }
    UserDataRecords::BuildingInfo GetBuildingInfo(const std::string&) const override { return {}; }
    UserDataRecords::ModuleInfo GetModuleInfo(const std::string&) const override { return {}; }
    UserDataRecords::SkillInfo GetSkillInfo(int, int) const override { return {}; }
    UserDataRecords::ItemInfo GetItemInfo(int, int) const override { return {}; }
    std::string GetTechInfo(int, const std::string&) const override { return {}; }
    // Returns null here, whereas StageRankingViewData returns a pointer to a list that may be
    // empty. Code handling either type through the interface has to check for null.
    const std::vector<UserDataRecords::TechInfo>* GetAllTechInfos(int) const override { return nullptr; }
    std::string GetSkinInfo(const std::string&) const override { return {}; }
    UserDataRecords::WeaponInfo GetWeaponInfo(const std::string&) const override { return {}; }
    const std::vector<UserDataRecords::SkinInfo>& GetAllSkinInfos() const override;
};
