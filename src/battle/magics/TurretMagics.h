#pragma once

#include <set>
#include <string>

#include "battle/magics/GameMagic.h"
#include "battle/manager/GameManager.h"
#include "platform/scene/Event.h"

class GameBuilding;
namespace platform {
class Collider2D;
class ParticleSystem;
class Text;
} // namespace platform

// A stage object that stands unpowered (permanent, never attacking) until a signal, a completed repair
// or charge, its template, its death or a boss switches it on; powered it fights as an entity of its team
// for `duration`, then powers off for good (`isPermanent`) or dies. `isPermanent` is the entity's field.
class TurretMagic : public GameMagic {
public:
    bool useCreationAnimation = false;
    bool useDieAnimation = false;
    bool autoPowerOn = false;
    // A death turns the turret into a powered player-team turret instead.
    bool powerOnOnDie = false;
    // A death powers it off instead; it stays and may be powered again.
    bool powerOffOnDie = false;
    // Player or Monster; None keeps the creator's team.
    TeamType team = TeamType::None;
    MasterAttackType attType = MasterAttackType::None;
    std::string bulletId;
    bool isAlwaysAttack = false;
    Parameter hp, def, hpRecover, att, pen, delay, range, knockback;
    // Stun seconds of a hit; non-zero adds the stun-attack skill.
    Parameter stun;
    // Seconds of power; 0 means 9999 s.
    Parameter duration;
    platform::Ref<ToggleComponent> togglePowered;
    platform::Ref<ToggleComponent> toggleUsed;
    bool hideHpBarOnOff = false;

    static constexpr float UNLIMITED_POWER_TIME = 9999.0f;

    bool IsPowered() const { return isPowered; }
    bool IsUsed() const { return isUsed; }
    // Raised after every power change with the new state.
    platform::Event<TurretMagic&, bool>& OnPower() { return onPower; }

    // Switches power; a used turret cannot be powered again.
    void PowerOn();
    void PowerOff();

    MasterNeutralBuildingType NeutralBuildingType() const override { return MasterNeutralBuildingType::None; }
    bool IsAir() const override { return false; }
    bool UseCreationAnimation() const override { return useCreationAnimation; }
    bool UseDieAnimation() const override { return useDieAnimation; }
    // An unpowered turret never times out.
    bool IsPermanent() const override { return !isPowered || isPermanent; }

    void Initialize(GameManager& manager) override;
    void Activate() override;
    void Process(float deltaTime) override;
    void OnTick() override;
    void RecalculateProperty() override;
    void Die(bool isSuicide) override;
    void OnSignal() override;
    void OnRepairComplete() override;
    void OnChargeComplete() override;

protected:
    virtual void OnPowerOn() {}
    virtual void OnPowerOff() {}
    void SetPowered(bool value);
    void SetUsed(bool value);
    void SetHpBarShown(bool shown);
    // Shows the text on the label, when there is one.
    static void SetLabel(const platform::Ref<platform::Text>& label, std::string text);

private:
    bool isPowered = false;
    bool isUsed = false;
    platform::Event<TurretMagic&, bool> onPower;
};

// Kills the small and herd monsters that enter its selector and powers on once enough died; powered,
// it gains its beam skill.
class AltarMagic : public TurretMagic {
public:
    platform::Ref<platform::Collider2D> selector;
    // Seconds between searches.
    float checkPeriod = 1.0f;
    Parameter activationCount;
    platform::Ref<platform::Text> textCount;
    // Played for each victim.
    platform::Ref<platform::ParticleSystem> fx;

    int RemainCount() const { return remainCount; }

    void Activate() override;
    void Process(float deltaTime) override;
    void OnSignal() override;
    void Refresh();
    void Check();

protected:
    void OnPowerOn() override;

private:
    float time = 0.0f;
    GameManager::EntityList targets;
    // Victims still needed; may go below zero.
    int remainCount = 0;
};

// Powers on when enough completed player buildings stand in the 3 x 3 cells around it.
class StatueMagic : public TurretMagic {
public:
    Parameter activationBuildingCount;
    platform::Ref<platform::Text> textCount;

    size_t CountedBuildings() const { return buildingIds.size(); }

    void Activate() override;
    void Deactivate() override;
    void OnSignal() override;
    void Refresh();
    void OnCompletedBuild(GameBuilding& building);
    void OnEntityInvalidated(GameEntity& entity);

private:
    std::set<int> buildingIds;
    platform::Subscription completedBuildSubscription;
    platform::Subscription entityInvalidatedSubscription;
};
