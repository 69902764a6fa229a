#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/entities/GamePlayer.h"
#include "masterdata/MasterUpgradeTables.h"

// The player of every battle: it turns the player's build, read through its status provider (the saved
// record, or the harness's test data), into the battle's numbers and records at the start, and makes the
// starting drones when its core is configured.
class GameRealPlayer final : public GamePlayer {
public:
    // The master rows of the researched technologies of the current technology deck, and of every owned
    // skin; none when the build lists none.
    std::optional<std::vector<MasterTech>> allTechs;
    std::optional<std::vector<MasterPlayerSkin>> allSkins;

    void Initialize(GameManager& manager) override;
    const IGameStatusProvider& StatusProvider() const override;
    bool IsLive() const override;
    // Then the starting drones, unless a battle test or drones already exist.
    void Configure(GameBuilding& core) override;
    BuildingInfo CreateExtraBuildingInfo(const std::string& id, int level) override;
    BuildingInfo CreateExtraFusionBuildingInfo(const std::string& id) override;

    // The manager's seams.
    // The asset is readied as it is handed over.
    void SetTestData(GamePlayerTestData* test) override;
    const IGameStatusProvider* PlayerStatusProvider() const override { return &StatusProvider(); }

    // The in-battle record of a saved item; none for an empty id or an item master data lacks.
    std::optional<ItemInfo> BuildItemInfo(const UserDataRecords::ItemInfo& saved, int slotIndex) const;

    // Sums over the technologies and skins (0 without them).
    int TechInt(MasterTechType type) const;
    int TechInt2(MasterTechType type) const;
    float TechFloat(MasterTechType type) const;
    float TechFloat2(MasterTechType type) const;
    int SkinBonus(MasterPlayerUpgradeType type) const;

private:
    // Boosters count only in the first battle of a chain.
    bool BoostersApply() const;
    int BoosterValue(MasterBoosterType type) const;
    void InitializeCurrencies();
    void InitializeTechnologies();
    void InitializeBuildingDeck();
    void InitializeFusionBuildings();
    void InitializeSkillsAndItems();
    std::vector<UserDataRecords::BuildingInfo> SavedBuildingDeck() const;
    std::vector<BuildingInfo> BuildDeckSlot(int slotIndex, const UserDataRecords::BuildingInfo& saved) const;
};
