#pragma once

#include "battle/entities/GameEntity.h"
#include "playerdata/StatusBonusData.h"
#include "playerdata/UserDataRecords.h"

class MasterBuildingStatus;
class MasterNeutralBuilding;

// The entity of every structure of the battle: the player's core, the towers, walls and fusion buildings
// of the deck, landmarks, and the neutral walls of the stage. Buildings are made anew per building and
// destroyed when the registry drops them.
class GameBuilding : public GameEntity {
public:
    // Authored: the bullet id replacing the default "bt_" + id.
    std::string customBulletId;
    // Authored: no debris is left when the building is destroyed.
    bool noDebris = false;
    // Authored: this building never gets the core shield.
    bool noCoreShield = false;

    int Price = 0;
    MasterBuildingType buildingType = MasterBuildingType::None;
    MasterNeutralBuildingType neutralBuildingType = MasterNeutralBuildingType::None;
    MasterWallExtraType wallExtraType = MasterWallExtraType::None;
    std::vector<UserDataRecords::RenovationInfo> RenovationInfos;

    bool NoDebris() const { return noDebris; }
    // The lower-case name of a neutral type ("normalwall", "searchobjectwall", "rockwall").
    static std::string NeutralTypeName(MasterNeutralBuildingType type);

    // Resets the construction state; the first step of every other form.
    virtual void Configure();
    // A landmark of the player's team.
    virtual void Configure(const std::string& id, int level, const GameTestPropertyInfo* testProperty);
    // A neutral building of the stage.
    virtual void Configure(const MasterNeutralBuilding& master, MasterWallExtraType extraType,
                           const GameTestPropertyInfo* testProperty);
    // A neutral building of a given team.
    virtual void Configure(const MasterNeutralBuilding& master, MasterWallExtraType extraType, TeamType team,
                           const GameTestPropertyInfo* testProperty);
    // A deck building of the player.
    virtual void Configure(const MasterBuildingStatus& status, const StatusBonusData& bonus, int enhance,
                           const std::vector<UserDataRecords::RenovationInfo>& renovationInfos, bool isBluePrint,
                           bool isUpgrade, bool isAirDrop, int upgradeStartHp, int upgradeStartShield,
                           const GameTestPropertyInfo* testProperty);

    bool IsAIEntity() const override { return false; }
    MasterEntityType EntityType() const override { return MasterEntityType::Building; }
    MasterUnitType UnitType() const override { return MasterUnitType::None; }
    MasterBuildingType BuildingType() const override { return buildingType; }
    MasterNeutralBuildingType NeutralBuildingType() const override { return neutralBuildingType; }
    MasterWallExtraType WallExtraType() const override { return wallExtraType; }
    bool IsAir() const override { return false; }
    bool UseCreationAnimation() const override { return false; }
    bool UseDieAnimation() const override { return true; }

    void Activate() override;
    void OnRemoved() override;
    // Occupies its cells while the collider is on; releases them when it goes off, unless a blueprint.
    void SetCollider(bool isEnabled, bool skipPathUpdate) override;
    void OnUpdateGridPoint() override;

private:
    void SetIdentity(std::string id, MasterBuildingType type, TeamType team);
    void SetBaseProperty(const Property& configured, const GameTestPropertyInfo* testProperty);
};
