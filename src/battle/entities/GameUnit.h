#pragma once

#include "battle/entities/GameEntity.h"
#include "foundation/Poolable.h"

class MasterMonster;

// The entity of monsters and summoned units, pooled per monster id. Configuration turns the master
// monster record into the unit's identity and property record.
class GameUnit : public GameEntity, public OrvAsset::Poolable {
public:
    static constexpr float RAGE_COLLIDER_SIZE = 0.25f;

    // Authored: replaces the default bullet id "bt_" + id.
    std::string customBulletId;
    // Authored: the unit dies once the stage time is over.
    bool dieAfterStageTimeOver = false;
    // Authored: a Boss unit that stays targetable and counts as a monster like any other.
    bool isBattleBoss = false;
    MasterUnitType unitType = MasterUnitType::None;
    bool isAir = false;

    bool IsBattleBoss() const { return isBattleBoss; }

    // Identity, team Monster and the master numbers; shielded when isShield; fused by the fusion info.
    virtual void Configure(const MasterMonster& master, bool isShield, const FusionInfo& fusionInfo,
                           const GameTestPropertyInfo* testProperty);

    bool IsAIEntity() const override { return true; }
    MasterEntityType EntityType() const override { return MasterEntityType::Unit; }
    MasterUnitType UnitType() const override { return unitType; }
    MasterBuildingType BuildingType() const override { return MasterBuildingType::None; }
    MasterNeutralBuildingType NeutralBuildingType() const override { return MasterNeutralBuildingType::None; }
    MasterWallExtraType WallExtraType() const override { return MasterWallExtraType::None; }
    bool IsAir() const override { return isAir; }
    bool UseCreationAnimation() const override { return true; }
    bool UseDieAnimation() const override { return true; }

    void Activate() override;
    void OnRemoved() override;
    bool IsUsing() const override { return isUsing; }

private:
    bool isUsing = false;
};
