#pragma once

#include "battle/entities/GameEntity.h"
#include "battle/entities/GamePlayerBuildingInfo.h"
#include "playerdata/StatusBonusData.h"
#include "playerdata/UserDataRecords.h"
#include "platform/render/Sprite.h"

class IGamePlayer;
class IGameTimeGauge;
class MasterBuildingStatus;
class MasterNeutralBuilding;

namespace platform {
class SpriteRenderer;
}

// The entity of every structure of the battle: the player's core, the towers, walls and fusion buildings
// of the deck, landmarks, and the neutral walls of the stage. Buildings are made anew per building and
// destroyed when the registry drops them. A deck building runs its construction here: a blueprint waits
// for a drone, grows its hp and shield while built, and is complete once its build time has run out.
class GameBuilding : public GameEntity {
public:
    // A floor renderer that shows one of two sprites by the parity of its cell.
    struct CheckBoardSprite {
        platform::Ref<platform::SpriteRenderer> renderer;
        platform::SpritePtr sprite1;
        platform::SpritePtr sprite2;
    };

    // Authored ------------------------------------------------------------------------------------------

    // Sound key played when construction completes.
    std::string sfxBuilt;
    // The bullet id replacing the default "bt_" + id.
    std::string customBulletId;
    std::vector<CheckBoardSprite> checkBoardSprites;
    // No debris is left when the building is destroyed.
    bool noDebris = false;
    // This building never gets the core shield.
    bool noCoreShield = false;

    // State ---------------------------------------------------------------------------------------------

    // The resource price by the manager's price rule; raised by the player's fusion.
    int Price = 0;
    // Ids of the two buildings fused into a fusion building.
    std::string Fusion1;
    std::string Fusion2;
    // The deck record the building was built from (empty for the core, landmarks and neutral buildings).
    GamePlayerBuildingInfo BuildingInfo;
    MasterBuildingType buildingType = MasterBuildingType::None;
    MasterNeutralBuildingType neutralBuildingType = MasterNeutralBuildingType::None;
    MasterWallExtraType wallExtraType = MasterWallExtraType::None;
    std::vector<UserDataRecords::RenovationInfo> RenovationInfos;
    platform::Ref<IGameTimeGauge> buildTimeGauge;
    // Seconds.
    float buildTime = 0.0f;
    float remainBuildTime = 0.0f;
    // The hp and shield restored over the build, and what is still to restore.
    int buildHp = 0;
    int remainBuildHp = 0;
    int buildShield = 0;
    int remainBuildShield = 0;
    EffectActivationType buildingShield = EffectActivationType::Disabled;
    EffectActivationType landerShield = EffectActivationType::Disabled;
    EffectActivationType coreShield = EffectActivationType::Disabled;
    bool isLanderShieldActivated = false;
    // Seconds left of the protected dying.
    float coreShieldTime = 0.0f;
    bool isCoreShieldActivated = false;

    bool NoDebris() const { return noDebris; }
    void NoDebris(bool value) { noDebris = value; }
    // The lower-case name of a neutral type ("normalwall", "searchobjectwall", "rockwall").
    static std::string NeutralTypeName(MasterNeutralBuildingType type);

    // Resets the construction state; the first step of every other form.
    virtual void Configure();
    // A landmark of the player's team.
    virtual void Configure(const std::string& id, int level, const GameTestPropertyInfo* testProperty);
    // The player's core; handed to the player once configured when one is given.
    virtual void Configure(IGamePlayer* player, int level, const GameTestPropertyInfo* testProperty);
    // A neutral building of the stage, scaled by the stage's power.
    virtual void Configure(const MasterNeutralBuilding& master, MasterWallExtraType extraType,
                           const GameTestPropertyInfo* testProperty);
    // A neutral building of a given team, unscaled.
    virtual void Configure(const MasterNeutralBuilding& master, MasterWallExtraType extraType, TeamType team,
                           const GameTestPropertyInfo* testProperty);
    // A deck building of the player: tower, wall or fusion.
    virtual void Configure(const MasterBuildingStatus& status, const StatusBonusData& bonus, int enhance,
                           const std::vector<UserDataRecords::RenovationInfo>& renovationInfos, bool isBluePrint,
                           bool isUpgrade, bool isAirDrop, int upgradeStartHp, int upgradeStartShield,
                           const GameTestPropertyInfo* testProperty);

    // Advances construction by the frame time; true once the building is complete.
    bool Build(float deltaTime);

    bool IsAIEntity() const override { return false; }
    MasterEntityType EntityType() const final { return MasterEntityType::Building; }
    MasterUnitType UnitType() const override { return MasterUnitType::None; }
    MasterBuildingType BuildingType() const override { return buildingType; }
    MasterNeutralBuildingType NeutralBuildingType() const override { return neutralBuildingType; }
    MasterWallExtraType WallExtraType() const override { return wallExtraType; }
    bool IsAir() const override { return false; }
    bool UseCreationAnimation() const override { return false; }
    bool UseDieAnimation() const override { return true; }

    void Activate() override;
    void Process(float deltaTime) override;
    void Die(bool isSuicide) override;
    void OnRemoved() override;
    void OnEntityAfterHpDmg(int dmg) override;
    // Occupies its cells while the collider is on; releases them when it goes off, unless a blueprint.
    void SetCollider(bool isEnabled, bool skipPathUpdate) override;
    void OnUpdateGridPoint() override;

protected:
    void OnDie(bool isSuicide) override;
    void OnInvalidate() override;

private:
    void SetIdentity(std::string id, MasterBuildingType type, TeamType team);
    void SetBaseProperty(const Property& configured, const GameTestPropertyInfo* testProperty);
    void ConfigureCore(std::string id, MasterBuildingType type, int level, const GameTestPropertyInfo* testProperty);
    void SetUpConstruction(const MasterBuildingStatus& status, const StatusBonusData& bonus, bool isBluePrint,
                           bool isUpgrade, int upgradeStartHp, int upgradeStartShield);
    void CompleteBuild();
    void StartBuild();
    void GrowBuild();
    void Restore(int hp, int shield);
    void ShowCheckBoard();
    void ReleaseBuildTimeGauge();
    void AddInvincibility(float seconds, bool merge);
    void PlayEffect(const std::string& effectId) const;
};
