#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/entities/GamePlayerCastListeners.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/IGameMonsterPortal.h"
#include "foundation/Point.h"

// The central object of the trojan-horse operation: a stage object that wakes at the first monster time
// and serves the waves as a portal, throwing each monster as a bullet to a random standable cell around
// it, where the monster is created on landing. Destroyed, it stays on the map and cannot be targeted.
class TrojanHorseMagic : public GameMagic, public IGameMonsterPortal {
public:
    // Authored.
    std::string bulletId;
    int range = 10;
    int rangeMin = 1;
    platform::Ref<ToggleComponent> toggleActivated;
    platform::Ref<ToggleComponent> toggleSummoning;
    platform::Ref<ToggleComponent> toggleDestroyed;

    // Run-time.
    bool IsActivated = false;
    bool IsDestroyed = false;
    std::vector<OrvAsset::Point> targetPoints;
    float summoningTime = 0.0f;

    MasterNeutralBuildingType NeutralBuildingType() const override { return MasterNeutralBuildingType::None; }
    bool IsAir() const override { return false; }
    bool UseCreationAnimation() const override { return false; }
    bool UseDieAnimation() const override { return false; }
    bool IsPermanent() const override { return true; }
    bool CanBeTarget() const override;

    using GameMagic::Configure;
    // The operation's hit points.
    void Configure(int hitPoints);
    void Activate() override;
    void Process(float deltaTime) override;
    void Die(bool isSuicide) override;
    void Create(const MasterMonster& master, bool isShield, bool isResourceEmpty, platform::Vector2 spawn,
                float clipDuration, float clipTime, std::function<void(GameUnit*)> onCreated) override;

private:
    void CollectTargets(bool standable);

    GamePlayerCastListeners launches;
};
