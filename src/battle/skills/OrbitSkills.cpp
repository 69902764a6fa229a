/*
 * Runs the balls that circle an entity. Process drives it all: the first call makes the balls,
 * later calls turn the pivot, ease each ball towards its slot, look for hits at fixed intervals
 * and empty the hit lists after a full turn. The two concrete skills only supply the numbers, the
 * attack record and the target filter through virtual methods. The ball, borrowed and hit lists
 * share one index, so they have to be filled together. Initialize has to run before Process, which
 * does nothing without a pivot.
 */
#include "battle/skills/OrbitSkills.h"

#include <algorithm>
#include <span>

#include "battle/entities/GameEntity.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGameEffector.h"
#include "battle/skills/NoRecoverAttackSkill.h"
#include "battle/skills/SkillAttackRules.h"
#include "foundation/TransformExtension.h"
#include "platform/scene/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Transform.h"

namespace {

// Used both to find and to create the pivot, so a second Initialize on the same object finds the
// pivot made by the first.
constexpr const char* PIVOT_NAME = "pivot";

// Degrees per second for one ball: integer division first; a delay of 0 or less does not turn.
float TurnSpeed(int delay) {
    // A delay of 100 gives 360 degrees per second; a delay of 7 gives 5142, the fraction being
    // dropped before the conversion to float.
    return delay > 0 ? static_cast<float>(36000 / delay) : 0.0f;
}

} // namespace

template <SkillRecord P>
void OrbitSkill<P>::Initialize(GameManager& manager, const std::string& skillData, const StatusBonusData& bonus) {
    GameSkillOf<P>::Initialize(manager, skillData, bonus);
    platform::Transform& own = this->GetTransform();
    pivot = own.Find(PIVOT_NAME);
    if (pivot == nullptr) pivot = &platform::GameObject::Create(PIVOT_NAME, &own)->GetTransform();
}

template <SkillRecord P> void OrbitSkill<P>::Deactivate() {
    // The check time goes back to 0, so the next life looks for hits on its first turning call
    // instead of waiting out an old interval.
    GameSkillOf<P>::Deactivate();
    DestroyBalls();
    checkTime = 0.0f;
}

template <SkillRecord P> void OrbitSkill<P>::DestroyBalls() {
    // The effector's balls go back to its pool whole; only the stand-ins made here are destroyed.
    IGameEffector* effector = this->Manager() != nullptr ? this->Manager()->Effector() : nullptr;
    for (size_t i = 0; i < balls.size(); ++i) {
        OrvAsset::PoolableParticle* ball = balls[i].Get();
        if (ball == nullptr) continue;
        // A lent ball is destroyed as well when no effector is there to take it back.
        if (borrowed[i] && effector != nullptr) {
            effector->ReleaseParticle(*ball);
        } else {
            platform::Object::Destroy(&ball->GetGameObject());
        }
    }
    balls.clear();
    borrowed.clear();
    isActivated = false;
}

template <SkillRecord P> void OrbitSkill<P>::CreateBalls(GameEntity& entity) {
    // Set even when the count is 0, so an orbit without balls is not built again on every call. A
    // later change of Count() shows only once the balls are made anew.
    isActivated = true;
    const int count = std::max(0, Count());
    // CheckHits indexes these sets by ball, so there has to be one per ball; old ids are removed
    // because the sets outlive the balls.
    hitSetList.resize(static_cast<size_t>(count));
    for (auto& set : hitSetList) set.clear();
    IGameEffector* effector = this->Manager() != nullptr ? this->Manager()->Effector() : nullptr;
    const platform::Vector3 at = entity.GetTransform().Position();
    for (int i = 0; i < count; ++i) {
        OrvAsset::PoolableParticle* ball = effector != nullptr ? effector->PlayParticle(BallId(), at) : nullptr;
        borrowed.push_back(ball != nullptr);
        // Held for the skill's life: played again without an end, the effector's timed switch-off passes it
        // by and the pool never lends it out while it orbits.
        if (ball != nullptr) ball->Play();
        // Without its particle a ball still orbits and hits: only its look is missing.
        if (ball == nullptr) ball = platform::GameObject::Create("ball", pivot)->AddComponent<OrvAsset::PoolableParticle>();
        ball->GetTransform().SetParent(pivot, true);
        // Every ball starts at the pivot's centre and moves out to its slot during the following
        // Process calls.
        ball->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        balls.emplace_back(ball);
    }
    OrvAsset::TransformExtension::Reset(*pivot, OrvAsset::Space::Self);
    rotation = 0.0f;
    // Kept here too, so the first turn starts from the reset pivot and not from an earlier life's angle.
    pivotRotation = pivot->RotationZ();
}

template <SkillRecord P> bool OrbitSkill<P>::Process(float deltaTime) {
    GameSkillOf<P>::Process(deltaTime);
    GameEntity* entity = this->Entity();
    if (entity == nullptr || pivot == nullptr) return true;
    // A blueprint carries no balls: they are removed here, and the first call after the entity
    // stops being one builds them again.
    if (entity->IsBluePrint) {
        if (isActivated) DestroyBalls();
        return true;
    }
    if (!isActivated) {
        CreateBalls(*entity);
        return true;
    }
    checkTime -= deltaTime;
    // Puts back the angle stored at the end of the last call, so a turn given to the pivot from
    // elsewhere in between does not add to the orbit.
    pivot->SetRotationZ(pivotRotation);
    const int n = static_cast<int>(balls.size());
    if (n > 0) {
        GameAttackInfo record = MakeRecord(*entity);
        // Dividing by the ball count makes the delay the time between two balls, not the time of a
        // turn. With a delay of 100, 4 balls and a step of 0.02 s the pivot turns 1.8 degrees; a
        // full turn takes 4 s and a ball passes a given point every second.
        const float turn = TurnSpeed(TurnDelay(*entity)) * deltaTime / static_cast<float>(n);
        pivot->SetRotationZ(pivot->RotationZ() + turn);
        rotation += turn;
        const float radius = Radius(*entity);
        // The share of the remaining way covered in this call: lerp 2 and 0.02 s give 0.04. The
        // upper limit of 1 keeps a long step from carrying the ball past its slot.
        const float k = std::clamp(lerp * deltaTime, 0.0f, 1.0f);
        for (int i = 0; i < n; ++i) {
            OrvAsset::PoolableParticle* ball = balls[static_cast<size_t>(i)].Get();
            if (ball == nullptr) continue;
            platform::Transform& place = ball->GetTransform();
            // Slots are local to the pivot, whose turning carries them round. For 4 balls the
            // ratios are 0, 0.25, 0.5 and 0.75, an even spread.
            const platform::Vector2 slot = GameManager::RotationRatio(
                {0.0f, radius}, static_cast<float>(i) / static_cast<float>(n));
            const platform::Vector3 p = place.LocalPosition();
            place.SetLocalPosition({p.x + k * (slot.x - p.x), p.y + k * (slot.y - p.y), 0.0f});
            if (KeepsBallScale()) place.SetLocalScale(platform::Vector3::One());
        }
        // The interval restarts from the check itself and overshoot is not carried over, so there
        // is at most one check per call. With 0.0333 s between checks and steps of 0.02 s, every
        // second step checks.
        if (checkTime <= 0.0f) {
            checkTime = HitCheck();
            CheckHits(*entity, record);
        }
        // The surplus is kept, 361.5 becoming 1.5, so turns stay evenly long. While the turn speed
        // is 0 this is not reached, and a ball does not hit the same entity again.
        if (rotation >= 360.0f) {
            rotation -= 360.0f;
            for (auto& set : hitSetList) set.clear();
        }
    }
    pivotRotation = pivot->RotationZ();
    return true;
}

template <SkillRecord P> void OrbitSkill<P>::CheckHits(GameEntity& entity, GameAttackInfo& record) {
    GameManager* manager = this->Manager();
    if (manager == nullptr) return;
    // Balls lie flat on the map, so the cast along their forward vector has no length: an overlap at the ball.
    for (size_t i = 0; i < balls.size(); ++i) {
        OrvAsset::PoolableParticle* ball = balls[i].Get();
        if (ball == nullptr) continue;
        const platform::Vector3 at = ball->GetTransform().Position();
        // One record serves all balls; only its position changes from ball to ball.
        record.position = {at.x, at.y};
        const int found = platform::Physics2D::OverlapCircle({at.x, at.y}, size, std::span(results), LayerMask());
        std::vector<int>& hitSet = hitSetList[i];
        // The second limit keeps the index inside `results`, whatever count the query returns.
        for (int h = 0; h < found && h < MAX_HITS; ++h) {
            GameEntity* target = manager->GetEntity(results[static_cast<size_t>(h)]);
            // Tested before the id is stored, so a target that cannot be hit now can still be hit
            // later in the same turn.
            if (target == nullptr || !Accepts(entity, *target) || !target->CanBeHit()) continue;
            // Also covers an entity that the query returns through more than one collider.
            if (std::find(hitSet.begin(), hitSet.end(), target->EntityId) != hitSet.end()) continue;
            hitSet.push_back(target->EntityId);
            if (IGameEffector* effector = manager->Effector()) effector->Play(HitId(), at);
            target->BeHit(GameEntity::WeaponType::Range, record, false);
            OnBallHit(*target);
            // A hit can end the entity (a counter-attack) and with it this skill's life.
            if (this->Entity() != &entity || !isActivated) return;
        }
    }
}

// The template's members are defined in this .cpp, so each property type needs its own
// instantiation here or its skill will not link.
template class OrbitSkill<CircularAttackSkillProperty>;
template class OrbitSkill<CircularMoreAttackSkillProperty>;

void CircularAttackSkill::Activate(GameEntity& entity) {
    OrbitSkill::Activate(entity);
    RegisterTick();
}

// Caches the no-recover time for OnBallHit, so a change to the entity's NoRecoverAttackSkill
// reaches the balls at the next tick.
bool CircularAttackSkill::OnTick() {
    if (!ValidateTickEvent()) return false;
    const GameEntity* entity = Entity();
    noRecover = entity != nullptr ? NoRecoverAttackSkill::DurationOf(*entity) : 0.0f;
    return true;
}

void CircularAttackSkill::OnEntityAttack(int index, GameEntity* target, platform::Vector2 position,
                                         bool& isFiringBlocked) {
    OrbitSkill::OnEntityAttack(index, target, position, isFiringBlocked);
    // Written after the base call, so the shot is blocked whatever the base put there.
    isFiringBlocked = true;
}

GameAttackInfo CircularAttackSkill::MakeRecord(GameEntity& entity) const {
    return skillattack::FromEntity(*this, entity, 0);
}

int CircularAttackSkill::TurnDelay(const GameEntity& entity) const {
    return entity.Delay();
}

float CircularAttackSkill::Radius(const GameEntity& entity) const {
    return entity.RealRange;
}

int CircularAttackSkill::LayerMask() const {
    return GameManager::LAYERMASK_UNIT;
}

// No team test: the unit layer mask and CanBeHit are the only filters.
bool CircularAttackSkill::Accepts(const GameEntity&, const GameEntity&) const {
    return true;
}

void CircularAttackSkill::OnBallHit(GameEntity& target) {
    GameManager* manager = Manager();
    // Runs after BeHit, which may have left the target invalid.
    if (noRecover <= 0.0f || manager == nullptr || !target.IsValid) return;
    const float time = noRecover;
    manager->FindOrAddEffect<NoRecoverEffect>(&target, "ef_no_recover", [time](NoRecoverEffect& effect) {
        // Hits do not add up their times: with 0.8 s left, a hit worth 0.5 s changes nothing,
        // while one worth 2 s raises it to 2.
        effect.remainTime = std::max(effect.remainTime, time);
    });
}

void CircularMoreAttackSkill::Initialize(GameManager& manager, const std::string& skillData,
                                         const StatusBonusData& bonus) {
    OrbitSkill::Initialize(manager, skillData, bonus);
    // Has to follow the base call, which receives the skill data that `property` comes from.
    attType = static_cast<MasterAttackType>(property.attType);
}

GameAttackInfo CircularMoreAttackSkill::MakeRecord(GameEntity& entity) const {
    GameAttackInfo record = skillattack::FromEntity(*this, entity, 1);
    record.attType = attType;
    // The ratio is a percentage of the entity's current attack: 250 at a ratio of 30 gives 75.
    record.att = skillattack::OfPercent(entity.Att(), property.attRatio);
    record.pen = property.pen;
    return record;
}

int CircularMoreAttackSkill::TurnDelay(const GameEntity&) const {
    return property.delay;
}

float CircularMoreAttackSkill::Radius(const GameEntity&) const {
    // The record holds hundredths: 250 is a radius of 2.5.
    return static_cast<float>(property.range) * 0.01f;
}

int CircularMoreAttackSkill::LayerMask() const {
    return GameManager::LAYERMASK_ENTITYTARGET;
}

bool CircularMoreAttackSkill::Accepts(const GameEntity& entity, const GameEntity& target) const {
    return target.Team == entity.GetTargetTeam();
}
