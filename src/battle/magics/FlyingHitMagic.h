#pragma once

#include <map>
#include <string>

#include "battle/magics/AreaMagics.h"
#include "battle/magics/TriggerBulletHooks.h"
#include "masterdata/MasterEnums.h"
#include "playerdata/PlayerDataEnums.h"

// A stage object that waits, holding its cell, until it is signalled; then it runs loose from cell to
// cell in a straight line, turns at random when blocked, hits each enemy it passes at most once per hit
// period, and at the end of its run explodes with a knock-back bullet and dies.
class FlyingHitMagic : public AreaMagic {
public:
    // The longest step of one frame (world units).
    static constexpr float MAX_STEP = 0.5f;
    // A hit check after each quarter unit of travel.
    static constexpr float CHECK_DISTANCE_SQR = 0.0625f;

    platform::Ref<platform::Transform> pivot;
    MasterAttackType hitAttType = MasterAttackType::None;
    Parameter hitDmg;
    std::string boomBulletId;
    MasterAttackType boomAttType = MasterAttackType::None;
    Parameter boomDmg;
    Parameter stun;      // seconds
    Parameter knockBack;
    Parameter duration;  // seconds of running
    float speed = 0.0f;  // world units per second
    float hitPeriod = 0.5f;
    platform::Ref<ToggleComponent> toggleActivated;

    // Run-time.
    bool isActivated = false;
    DirectionType direction = DirectionType::None;
    platform::Vector2 prevCheckPosition;
    platform::Vector2 nextPosition;
    // Entity id to the stage time it was last touched.
    std::map<int, float> hitTimeMap;

    bool IsPermanent() const override { return true; }
    void Initialize(GameManager& manager) override;
    void Activate() override;
    void Deactivate() override;
    void OnSignal() override;
    void Process(float deltaTime) override;
    void Hit(GameEntity& target);
    void OnBulletHit(GameBullet& bullet, GameEntity& target);

private:
    void CheckHits(GameManager& manager);
    void Move(GameManager& manager, float deltaTime);
    // The direction after meeting a blocked cell from `point`, by the turn table.
    DirectionType Turn(const GameManager& manager, OrvAsset::Point point) const;
    void TurnPivot();
    void Boom(GameManager& manager);

    // The template's formlessness: a run makes the copy formless, the next activation gives it back.
    bool templateFormless = false;
    TriggerBulletHooks hooks;
};
