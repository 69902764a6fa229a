#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/entities/GameAttackInfo.h"
#include "battle/skills/GameSkill.h"
#include "foundation/PoolableParticle.h"
#include "platform/scene/Ref.h"

namespace platform {
class Collider2D;
class Transform;
} // namespace platform

// Balls that circle the entity on a pivot of the skill's template and hit what they touch, each ball one
// entity at most once per full turn of the orbit.
template <SkillRecord P> class OrbitSkill : public GameSkillOf<P> {
public:
    // Authored on the template: each ball's hit radius and the rate it closes on its slot, per second.
    float size = 0.25f;
    float lerp = 2.0f;

    void Initialize(GameManager& manager, const std::string& skillData, const StatusBonusData& bonus) override;
    void Deactivate() override;
    bool Process(float deltaTime) override;

    int BallCount() const { return static_cast<int>(balls.size()); }
    OrvAsset::PoolableParticle* Ball(int index) const { return balls.at(static_cast<size_t>(index)).Get(); }
    platform::Transform* Pivot() const { return pivot; }
    float Rotation() const { return rotation; }
    bool IsActivated() const { return isActivated; }

protected:
    static constexpr int MAX_HITS = 16;

    virtual float HitCheck() const = 0;
    virtual GameAttackInfo MakeRecord(GameEntity& entity) const = 0;
    // Hundredths of a second between balls passing one point.
    virtual int TurnDelay(const GameEntity& entity) const = 0;
    virtual float Radius(const GameEntity& entity) const = 0;
    virtual int LayerMask() const = 0;
    virtual bool Accepts(const GameEntity& entity, const GameEntity& target) const = 0;
    virtual void OnBallHit(GameEntity& target) { (void)target; }
    virtual bool KeepsBallScale() const { return false; }
    virtual int Count() const = 0;
    virtual const std::string& BallId() const = 0;
    virtual const std::string& HitId() const = 0;

private:
    void CreateBalls(GameEntity& entity);
    void DestroyBalls();
    void CheckHits(GameEntity& entity, GameAttackInfo& record);

    platform::Transform* pivot = nullptr;
    float pivotRotation = 0.0f;
    std::vector<platform::Ref<OrvAsset::PoolableParticle>> balls;
    // Per ball, whether the effector lent it (it goes back to the pool) or it was made here.
    std::vector<bool> borrowed;
    float rotation = 0.0f;
    std::array<platform::Collider2D*, MAX_HITS> results{};
    // Per ball, the ids it hit in this turn; emptied, never shrunk, so a turn allocates nothing once warm.
    std::vector<std::vector<int>> hitSetList;
    bool isActivated = false;
    float checkTime = 0.0f;
};

struct CircularAttackSkillProperty {
    std::string ball;
    std::string hit;
    int count = 0;
    static constexpr auto Fields() {
        using P = CircularAttackSkillProperty;
        return std::make_tuple(SkillField("ball", &P::ball), SkillField("hit", &P::hit),
                               SkillField("count", &P::count, kSummed));
    }
};

// The entity's whole attack becomes its balls: they orbit at its range, pass a point once per attack delay
// and hit with its own attack; its own shots never leave.
class CircularAttackSkill final : public OrbitSkill<CircularAttackSkillProperty> {
public:
    static constexpr float HIT_CHECK = 0.033333335f;

    const char* ClassName() const override { return "CircularAttackSkill"; }
    void Activate(GameEntity& entity) override;
    void OnEntityAttack(int index, GameEntity* target, platform::Vector2 position, bool& isFiringBlocked) override;
    float NoRecover() const { return noRecover; }

protected:
    bool OnTick() override;
    float HitCheck() const override { return HIT_CHECK; }
    GameAttackInfo MakeRecord(GameEntity& entity) const override;
    int TurnDelay(const GameEntity& entity) const override;
    float Radius(const GameEntity& entity) const override;
    int LayerMask() const override;
    bool Accepts(const GameEntity& entity, const GameEntity& target) const override;
    void OnBallHit(GameEntity& target) override;
    bool KeepsBallScale() const override { return true; }
    int Count() const override { return property.count; }
    const std::string& BallId() const override { return property.ball; }
    const std::string& HitId() const override { return property.hit; }

private:
    float noRecover = 0.0f;
};

struct CircularMoreAttackSkillProperty {
    std::string ball;
    std::string hit;
    int attType = 0;
    int attRatio = 0;
    int pen = 0;
    int delay = 0;
    int range = 0;
    int count = 0;
    static constexpr auto Fields() {
        using P = CircularMoreAttackSkillProperty;
        return std::make_tuple(SkillField("ball", &P::ball), SkillField("hit", &P::hit),
                               SkillField("attType", &P::attType), SkillField("attRatio", &P::attRatio),
                               SkillField("pen", &P::pen), SkillField("delay", &P::delay),
                               SkillField("range", &P::range), SkillField("count", &P::count, kSummed));
    }
};

// Balls on top of the entity's own shots, with an orbit, speed and attack of their own; they hit only the
// entity's enemies, magics and buildings that can be hit included.
class CircularMoreAttackSkill final : public OrbitSkill<CircularMoreAttackSkillProperty> {
public:
    static constexpr float HIT_CHECK = 0.1f;

    MasterAttackType attType = MasterAttackType::None;

    const char* ClassName() const override { return "CircularMoreAttackSkill"; }
    void Initialize(GameManager& manager, const std::string& skillData, const StatusBonusData& bonus) override;

protected:
    float HitCheck() const override { return HIT_CHECK; }
    GameAttackInfo MakeRecord(GameEntity& entity) const override;
    int TurnDelay(const GameEntity& entity) const override;
    float Radius(const GameEntity& entity) const override;
    int LayerMask() const override;
    bool Accepts(const GameEntity& entity, const GameEntity& target) const override;
    int Count() const override { return property.count; }
    const std::string& BallId() const override { return property.ball; }
    const std::string& HitId() const override { return property.hit; }
};
