#pragma once

#include "battle/entities/GameEntity.h"
#include "foundation/Poolable.h"

#include <string>

class MasterWeaponStatus;
struct StatusBonusData;

// A magic as the battle manager and the entities see it: an entity of kind Magic, pooled per magic id.
// The magics subsystem derives its magics from this class and adds their configurations and
// interactions; the fields here are what the factories and queries read.
class IGameMagic : public GameEntity, public OrvAsset::Poolable {
public:
    // What a map object lets a drone do, as flags.
    enum class InteractionModeType : int { None = 0, Signal = 1, Charge = 2, Info = 4, Repair = 8, Search = 16, All = -1 };

    // A magic without grid cells.
    bool isFormless = false;
    // A permanent magic outlasts the clearing blast.
    bool isPermanent = false;
    // The interactions the map object accepts (InteractionModeType flags).
    int interactionMode = 0;
    // Set by the magic itself; each completed flag ends its interaction.
    bool IsInteractable = false;
    bool IsRepaired = false;
    bool IsCharged = false;
    bool IsSearched = false;

    // One step of a working drone's interaction; the magic counts its progress and sets its flag.
    virtual void OnRepair(float deltaTime) { (void)deltaTime; }
    virtual void OnCharge(float deltaTime) { (void)deltaTime; }
    virtual void OnSearch(float deltaTime) { (void)deltaTime; }
    bool AcceptsInteraction(InteractionModeType mode) const { return (interactionMode & static_cast<int>(mode)) != 0; }

    // Called before activation at every hand-out.
    virtual void Configure(TeamType team) { Team = team; }
    // The player's weapon turret: its combat values from the weapon's row plus the bonus, the row's skills,
    // and the bullet it fires. The magics subsystem's turret implements it.
    virtual void Configure(const MasterWeaponStatus& status, const StatusBonusData& bonus, const std::string& bulletId) {
        (void)status, (void)bonus, (void)bulletId;
    }

    // True when the remaining time does not run down; a turret decides by its power.
    virtual bool IsPermanent() const { return isPermanent; }

    bool IsAIEntity() const override { return false; }
    MasterEntityType EntityType() const final { return MasterEntityType::Magic; }
    MasterUnitType UnitType() const override { return MasterUnitType::None; }
    MasterBuildingType BuildingType() const override { return MasterBuildingType::None; }
    MasterNeutralBuildingType NeutralBuildingType() const override { return MasterNeutralBuildingType::None; }
    MasterWallExtraType WallExtraType() const override { return MasterWallExtraType::None; }
    bool IsAir() const override { return false; }
    bool UseCreationAnimation() const override { return false; }
    bool UseDieAnimation() const override { return false; }

    void Activate() override {
        GameEntity::Activate();
        isUsing = true;
    }
    void OnRemoved() override {
        GameEntity::OnRemoved();
        isUsing = false;
    }
    bool IsUsing() const override { return isUsing; }

private:
    bool isUsing = false;
};
