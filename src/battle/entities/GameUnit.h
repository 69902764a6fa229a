#pragma once

#include "battle/entities/GameEntity.h"
#include "foundation/Poolable.h"

class MasterMonster;
namespace platform {
class CircleCollider2D;
}

// The entity of monsters and summoned units, pooled per monster id. Configuration turns the master
// monster record into the unit's identity and property record, adjusted by the battle's difficulty,
// challenge modes, phase scaling and monster fusion, and rolls its anger and rage.
class GameUnit : public GameEntity, public OrvAsset::Poolable {
public:
    // The body collider's share of its size while raging.
    static constexpr float RAGE_COLLIDER_SIZE = 0.25f;

    // Authored: replaces the default bullet id "bt_" + id.
    std::string customBulletId;
    // Authored: the unit dies once the stage time is over.
    bool dieAfterStageTimeOver = false;
    // Authored: a Boss unit that stays targetable and counts as a monster like any other.
    bool isBattleBoss = false;
    MasterUnitType unitType = MasterUnitType::None;
    bool isAir = false;
    platform::Ref<platform::CircleCollider2D> bodyCollider;
    float bodyColliderRadius = 0.0f;

    bool IsBattleBoss() const { return isBattleBoss; }

    // Once per pooled copy: the entity's set-up, then the body collider and its authored radius.
    void Initialize(GameManager& manager) override;
    // Identity, team Monster and the master numbers; shielded when isShield; fused by the fusion info.
    virtual void Configure(const MasterMonster& master, bool isShield, const FusionInfo& fusionInfo,
                           const GameTestPropertyInfo* testProperty);

    bool IsAIEntity() const override { return true; }
    MasterEntityType EntityType() const final { return MasterEntityType::Unit; }
    MasterUnitType UnitType() const override { return unitType; }
    MasterBuildingType BuildingType() const override { return MasterBuildingType::None; }
    MasterNeutralBuildingType NeutralBuildingType() const override { return MasterNeutralBuildingType::None; }
    MasterWallExtraType WallExtraType() const override { return MasterWallExtraType::None; }
    bool IsAir() const override { return isAir; }
    bool UseCreationAnimation() const override { return true; }
    bool UseDieAnimation() const override { return true; }

    void Activate() override;
    void OnRemoved() override;
    void Process(float deltaTime) override;
    void OnChangeRage() override;
    void SearchTarget() override;
    // After the stage time is over (outside a battle test) the unit is calm and faster.
    void RecalculateProperty() override;
    bool IsUsing() const override { return isUsing; }

protected:
    void OnDie(bool isSuicide) override;

private:
    void ApplyDifficulty(int& shield);
    void ApplyChallenges(int& angry, int& rage, bool& hasShield);
    void ApplyPhaseScaling();
    void ApplyFusionOrRoll(int angry, int rage);
    void ConfigureSkills(const MasterMonster& master, const GameTestPropertyInfo* testProperty);
    void RefreshBodyCollider();
    void ClampIntoPlayRange();

    bool isUsing = false;
};
