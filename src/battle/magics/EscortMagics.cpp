/*
 * Runs three magics that attack on behalf of others. One adds up fractions of a shot and fires
 * from the player's core in random directions, one lets its owner's state decide whether it may
 * act, and one circles the point where it was activated. The two frame steps run the base class
 * first and test validity after it, so a magic that ended there does nothing more. The tie to an
 * owner is cut on deactivation and has to be configured again for the next use.
 */
#include "battle/magics/EscortMagics.h"

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameBuilding.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGamePlayer.h"
#include "foundation/MathUtil.h"
#include "platform/math/Random.h"

// Artifact -------------------------------------------------------------------------------------------------

void ArtifactMagic::Activate() {
    GameMagic::Activate();
    const GameManager* manager = Manager();
    const IGamePlayer* player = manager != nullptr ? manager->Player.Get() : nullptr;
    // The core is looked up once, here; without a manager or a player the reference is empty and
    // Process does not fire.
    entity = player != nullptr ? player->CoreEntity() : nullptr;
    fire = 0.0f;
    RemainTime = duration.FloatValue();
}

void ArtifactMagic::Process(float deltaTime) {
    GameMagic::Process(deltaTime);
    GameManager* manager = Manager();
    GameEntity* shooter = entity.Get();
    // Leaving before the addition means that no shots pile up while there is no living core.
    if (!IsValid || IsDead || manager == nullptr || shooter == nullptr || !shooter->IsValid || shooter->IsDead) return;
    // With fireSpeed 4 and a frame of 0.3 s, 1.2 shots are owed: one is fired and 0.2 carries
    // over.
    fire += fireSpeed * deltaTime;
    // A long frame or a high rate fires several shots at once.
    while (fire >= 1.0f) {
        fire -= 1.0f;
        Shoot(*shooter, *manager);
    }
}

void ArtifactMagic::Shoot(GameEntity& shooter, GameManager& manager) {
    platform::Transform* muzzle = !shooter.firePositions.empty() ? shooter.firePositions.front().Get() : nullptr;
    const GameAttackInfo record = GameAttackInfo::FromAttacker(shooter, muzzle, nullptr, att.IntValue(), pen.IntValue());
    const platform::Vector2 from = record.position;
    const platform::Vector2 draw = platform::Random::InsideUnitCircle();
    const float length = draw.Magnitude();
    // Dividing by the length keeps only the direction, so the aim point lies one unit from the
    // start; a draw too close to zero aims at the start itself.
    const platform::Vector2 at = length > 1e-5f ? platform::Vector2{from.x + draw.x / length, from.y + draw.y / length} : from;
    manager.FireBullet(bulletId, record, at, true);
}

// Sub-attacker ---------------------------------------------------------------------------------------------

void AttackMagic::Configure(GameEntity& owner) {
    entity = MagicRef<GameEntity>(&owner);
    isBound = true;
}

bool AttackMagic::OwnerAllows(bool (GameEntity::*rule)() const) const {
    // The flag tells a magic that was given no owner, which may act, from one whose owner is gone,
    // which may not; an empty reference alone would look the same.
    if (!isBound) return true;
    const GameEntity* owner = entity.Live();
    return owner != nullptr && (owner->*rule)();
}

bool AttackMagic::CanBehave() const { return GameMagic::CanBehave() && OwnerAllows(&GameEntity::CanBehave); }
bool AttackMagic::CanAttack() const { return GameMagic::CanBehave() && OwnerAllows(&GameEntity::CanAttack); }
bool AttackMagic::CanMove() const { return GameMagic::CanBehave() && OwnerAllows(&GameEntity::CanMove); }

void AttackMagic::Activate() {
    AttType = attType;
    BulletId = bulletId;
    GameMagic::Activate();
}

void AttackMagic::Deactivate() {
    GameMagic::Deactivate();
    entity = MagicRef<GameEntity>();
    isBound = false;
}

// Drone ----------------------------------------------------------------------------------------------------

void DroneMagic::Initialize(GameManager& manager) {
    GameMagic::Initialize(manager);
    AttType = attType;
}

void DroneMagic::Activate() {
    GameEntityProperty made;
    made.att = att.IntValue();
    made.pen = pen.IntValue();
    made.delay = delay.IntValue();
    made.range = range.IntValue();
    GameMagic::Configure(made, bulletId);
    const float time = duration.FloatValue();
    RemainTime = OrvAsset::MathUtil::Approximately(time, 0.0f) ? ENDLESS_TIME : time;
    const platform::Vector3 at = GetTransform().Position();
    Center = {at.x, at.y};
    distance = 0.0f;
    GameMagic::Activate();
}

void DroneMagic::Process(float deltaTime) {
    GameMagic::Process(deltaTime);
    if (!IsValid || IsDead) return;
    // A share of the gap each frame: the orbit widens without passing its radius.
    const float share = std::min(lerpSpeed * deltaTime, 1.0f);
    // With radius 0.5, lerpSpeed 1 and frames of 0.1 s the distance goes 0, 0.05, 0.095; the cap
    // of 1 on the share makes a long frame land on the radius.
    distance += (rotationDistance - distance) * share;
    const platform::Vector2 arm = GameManager::RotationRatio({0.0f, distance}, LiveTime * rotationSpeed + RotationOffset);
    MovePosition({Center.x + arm.x, Center.y + arm.y});
}

// Activate writes the parameters' stats and duration into the same fields, so launch values last
// only when they are set after it.
void DroneMagic::ConfigureLaunch(const GameEntityProperty& launched, float remainTime, float rotationOffset) {
    GameMagic::Configure(launched, bulletId);
    RemainTime = remainTime;
    RotationOffset = rotationOffset;
}
