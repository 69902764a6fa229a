#pragma once

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameEntityProperty.h"
#include "battle/entities/GameEntityTypes.h"
#include "battle/manager/GameActorType.h"
#include "battle/manager/GameComponent.h"
#include "foundation/Point.h"
#include "masterdata/MasterEnums.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Vector2.h"
#include "platform/ui/Rect.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Collider2D;
class GameObject;
class Transform;
} // namespace platform
class GameEffect;
class IGameSkill;
class IGameSkillCaster;
class IGameWallExtraObject;

// The abstract base of every actor of a battle: units, buildings and magics. It holds the entity's data
// (identity, team, the two property records, flags, timers, grid and fog fields, colliders) and its
// lifecycle: a pooled object is initialised once, then configured (by its kind), activated, processed
// each frame, killed or removed, invalidated, deactivated and reset for its next use. The registry,
// factories and queries of the battle manager read and call what is here.
class GameEntity : public GameComponent, public GameEntityTypes {
public:
    using Property = GameEntityProperty;
    using TestProperty = GameEntityTestProperty;

    static constexpr int CONST__SKILL_STORM_BLOWER__COUNTER = 100;
    static constexpr int CONST__SKILL_BEAM_STRIKER__COUNTER = 101;
    static constexpr int CONST__SKILL_FLASHER__COUNTER = 102;
    static constexpr int CONST__RAILWAY_LARGE_MONSTER_HIT = 200;

    // One target of the behaviour: an entity (with the id it had when chosen), a position, or nothing.
    struct BehaviourTargetInfo {
        BehaviourTargetType type = BehaviourTargetType::None;
        platform::Ref<GameEntity> entity;
        platform::Vector2 position;
        float targetCheck = 0.0f;
        int entityId = -1;

        static BehaviourTargetInfo None() { return {}; }
        static BehaviourTargetInfo Cancel() {
            BehaviourTargetInfo cancel;
            cancel.type = BehaviourTargetType::Cancel;
            return cancel;
        }
        static BehaviourTargetInfo Of(GameEntity* target);
        static BehaviourTargetInfo Of(platform::Vector2 position);
        // The entity exists, still carries the recorded id and can be targeted.
        bool IsEntityValid() const;
        // An entity target that is no longer valid becomes None.
        void Check();
    };

    // What a fused monster carries: fused, the angry and rage states of its source, the look variant.
    struct FusionInfo {
        bool isFusion = false;
        bool isAngry = false;
        bool isRage = false;
        std::string fxVariants;

        FusionInfo() = default;
        // A valid source gives a fused record with its states; a missing or invalid one all false.
        FusionInfo(const GameEntity* source, std::string variants);
    };

    // A scripted stretch of time during which the entity neither behaves nor can be hit; the action runs
    // with the entity when it ends.
    struct DirectingData {
        float duration = 0.0f;
        bool disableHighlight = false;
        bool reverse = false;
        std::function<void(GameEntity&)> action;
    };

    // The harness's behaviour switches of one entity.
    struct TestSettings {
        bool isImmortal = false;
        bool isShieldOn = false;
        bool isBehaviourDisabled = false;
        bool isSkillDisabled = false;
        std::vector<std::string> disabledSkillIds;
        bool isTargetExcepted = false;

        static TestSettings Default() { return {}; }
    };

    // The stage location an entity stands for: its lower-left grid point and the stage's location type.
    struct StageLocation {
        OrvAsset::Point point;
        int type = 0;
    };

    GameEntity();
    ~GameEntity() override;

    // What the target searches read of every candidate, kept together so a search touches few cache lines.

    // Given by the registry at activation; -1 while not registered.
    int EntityId = -1;
    TeamType Team = TeamType::None;
    bool IsCreating = false;
    bool IsDirecting = false;
    bool IsBluePrint = false;
    bool IsDead = false;
    bool IsTargetExcepted = false;
    bool isRage = false;
    bool IsRanged = false;
    platform::Vector2 position;
    float radius = 0.0f; // world units, authored
    float RadiusSqr = 0.0f;
    float RealRange = 0.0f; // world units
    float RealRangeSqr = 0.0f;
    OrvAsset::Point fogOfWarPoint = OrvAsset::Point::min;

    // Authored fields ------------------------------------------------------------------------------------

    std::string idTag;
    int levelTag = 0;
    std::string itemId;
    platform::Ref<platform::Collider2D> collider;
    std::vector<platform::Ref<platform::Collider2D>> subColliders;
    // The collider that makes the entity findable as a target.
    platform::Ref<platform::Collider2D> targetCollider;
    int gridSize = 1;
    float massMultiplier = 1.0f;
    platform::Ref<platform::Transform> displayRoot;
    std::vector<platform::Ref<platform::GameObject>> bodies;
    bool isDefaultLeft = false;
    bool noFlip = false;
    bool aiSearchDisabled = false;
    float deadTime = 0.0f; // seconds

    // Identity and configuration -------------------------------------------------------------------------

    std::string Id;
    int Level = 0;
    int Enhance = 0;
    MasterAttackType AttType = MasterAttackType::None;
    TargetModeType TargetMode = TargetModeType::None;
    bool TargetRageMonsterFirst = false;
    bool CanTargetModeSetting = false;
    GameActorType ActorType = GameActorType::None;
    std::string ActorId;
    std::string BulletId;
    int OriginalAtt = 0;
    int OriginalDelay = 0;
    int OriginalMove = 0;
    int Gold = 0;
    bool IsResourceEmpty = false;
    int RevivalCount = 0;
    std::string SpecialProduct;
    platform::Ref<IGameWallExtraObject> WallExtraObject;
    FusionInfo FusionInfoData;
    bool IsFusion = false;
    std::optional<StageLocation> LocationInfo;

    // Derived ----------------------------------------------------------------------------------------------

    Property baseProperty;
    Property property;
    int lastHpMax = -1;
    int lastShieldMax = -1;

    // Position ---------------------------------------------------------------------------------------------

    OrvAsset::Point gridPoint = OrvAsset::Point::min;
    bool fogOfWarView = false;
    platform::Vector2 moveDelta{1.0f, 0.0f};
    bool IsFieldLimited = false;
    platform::Rect FieldRect;
    void SetFieldRect(const platform::Rect& rect) {
        FieldRect = rect;
        IsFieldLimited = true;
    }
    void ClearFieldRect() { IsFieldLimited = false; }

    // State flags ------------------------------------------------------------------------------------------

    bool IsAirDrop = false;
    bool IsBuilding = false;
    float BuildRatio = 0.0f;
    bool IsLookLeft = false;
    bool isAngry = false;
    bool IsStucked = false;
    bool isActivated = false;
    bool isColliderOn = false;
    bool colliderFirstSet = false;

    // Timers (seconds) ------------------------------------------------------------------------------------

    float LiveTime = 0.0f;
    float StopTime = 0.0f;
    float directingTime = 0.0f;
    float deadTimer = 0.0f;
    float lastHitTime = 0.0f;

    // Behaviour targets, skills and effects ------------------------------------------------------------

    BehaviourType behaviour = BehaviourType::Idle;
    BehaviourTargetInfo mainTarget;
    BehaviourTargetInfo behaviourTarget;
    BehaviourTargetInfo nextBehaviourTarget;
    std::vector<platform::Ref<IGameSkill>> skills;
    std::vector<platform::Ref<GameEffect>> effects;
    platform::Ref<IGameSkillCaster> SkillCaster;
    DirectingData directingData;
    TestSettings testSettings;

    // Kind queries, answered by each kind ----------------------------------------------------------------

    virtual bool IsAIEntity() const = 0;
    virtual MasterEntityType EntityType() const = 0;
    virtual MasterUnitType UnitType() const = 0;
    virtual MasterBuildingType BuildingType() const = 0;
    virtual MasterNeutralBuildingType NeutralBuildingType() const = 0;
    virtual MasterWallExtraType WallExtraType() const = 0;
    virtual bool IsAir() const = 0;
    virtual bool UseCreationAnimation() const = 0;
    virtual bool UseDieAnimation() const = 0;

    // Derived queries ----------------------------------------------------------------------------------

    virtual bool CanBeHit() const;
    virtual bool CanBeTarget() const;
    virtual bool CanBehave() const;
    virtual bool CanAttack() const;
    virtual bool CanMove() const;
    bool IsBuildCompleted() const { return !IsBluePrint && !IsBuilding && !IsAirDrop; }
    bool CanCastSkill() const;
    bool CanFusion() const;
    bool CanFusionCheck() const;
    bool IsAttackableEntity() const { return OriginalAtt > 0; }
    bool IsMovableEntity() const { return OriginalMove > 0; }
    bool IsFunctionEntity() const { return baseProperty.effectRange > 0; }
    bool IsShield() const { return baseProperty.shield > 0; }
    bool IsImmortalPermanently() const { return baseProperty.hp < 1; }
    bool IsImmortal() const { return baseProperty.hp < 1 || property.isImmortal; }
    bool IsSpecialProductAdded() const { return !SpecialProduct.empty(); }
    bool IsStopped() const { return StopTime > 0.0f; }
    using GameEntityTypes::GetTargetTeam;
    TeamType GetTargetTeam() const { return GameEntityTypes::GetTargetTeam(Team); }
    bool IsEnemy(const GameEntity& target) const;
    // The entity exists and is valid; tick callbacks of its skills and effects end once it is false.
    virtual bool ValidateTickEvent() const { return IsValid; }

    // Current property accessors ---------------------------------------------------------------------

    int Hp() const { return property.hp; }
    int HpMax() const { return property.hpMax; }
    int Def() const { return property.def; }
    int Shield() const { return property.shield; }
    int ShieldMax() const { return property.shieldMax; }
    int Att() const { return property.att; }
    int Pen() const { return property.pen; }
    int Delay() const { return property.delay; }
    int DelayLimit() const { return property.delayLimit; }
    int Range() const { return property.range; }
    int EffectRange() const { return property.effectRange; }
    int Move() const { return property.move; }
    int Knockback() const { return property.knockBack; }
    int KnockBackResist() const { return property.knockBackResist; }
    int StunResist() const { return property.stunResist; }
    int HpRecover() const { return property.hpRecover; }
    int ShieldRecover() const { return property.shieldRecover; }
    int DmgToShield() const { return property.dmgToShield; }
    int DmgToLarge() const { return property.dmgToLarge; }
    int DmgToSuicide() const { return property.dmgToSuicide; }
    int DmgToWall() const { return property.dmgToWall; }
    int Critical() const { return property.critical; }
    int ReduceDmg() const { return property.reduceDmg; }
    int StunChance() const { return property.stunChance; }
    int DebuffDelay() const { return property.debuffDelay; }
    int DebuffMove() const { return property.debuffMove; }
    int CancelTime() const { return property.cancelTime; }
    int Collect() const { return property.collect; }
    int InvinHp() const { return property.invinHp; }
    int InvinTime() const { return property.invinTime; }
    int Angry() const { return property.angry; }
    int Rage() const { return property.rage; }
    bool IsRangeFixed() const { return property.isRangeFixed; }
    bool IsStunned() const { return property.isStunned; }
    bool IsRepairDisabled() const { return property.isRepairDisabled; }
    bool IsRecoverDisabled() const { return property.isRecoverDisabled; }
    float HpRatio() const { return property.HpRatio(); }
    float ShieldRatio() const { return property.ShieldRatio(); }
    Property BaseProperty() const { return baseProperty; }
    Property CurrrentProperty() const { return property; }

    // Lifecycle ----------------------------------------------------------------------------------------

    // Once per pooled object: keeps the manager, takes the authored look and hides the object.
    void Initialize(GameManager& manager) override;
    // Brings the configured entity into the battle: registered, collider on, shown.
    virtual void Activate();
    // Leaves the scene: invalidated if still active, deregistered at the next frame, hidden.
    virtual void Deactivate();
    // Once while valid and alive.
    virtual void Die(bool isSuicide);
    virtual void OnDieComplete() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    // One frame while registered; nothing while invalid.
    virtual void Process(float deltaTime);
    virtual void LateProcess(float deltaTime) { (void)deltaTime; }
    // Every 0.5 s battle tick.
    virtual void OnTick() {}
    // Resets the entity for its next use, once the registry has dropped it.
    virtual void OnRemoved();
    // Rebuilds the current record from the configured one.
    virtual void RecalculateProperty();
    // The damage pipeline's entry: one attack record reaching this entity.
    virtual void BeHit(WeaponType weaponType, const GameAttackInfo& attackInfo, bool noFeedback);
    virtual void SetCollider(bool isEnabled, bool skipPathUpdate);
    virtual void SetLook(bool left, bool forced);
    virtual void OnUpdateGridPoint() {}
    void SetTargetExcepted(bool value);
    void SetDirecting(DirectingData data);
    // Ends the spawn flight at once.
    void SetImmediatelyCreation();
    void UpdateGridPoint();
    TestSettings GetTestSettings() const { return testSettings; }

    // Skills and effects hosted by the entity.
    void AddSkill(IGameSkill& skill);
    void AddEffect(GameEffect& effect);
    template <class T> T* FindSkill(const std::string& id) const;
    template <class T> T* FindEffect(const std::string& id) const;

    platform::Event<GameEntity&>& OnInvalidateEntity() { return onInvalidateEntity; }
    platform::Event<GameEntity&>& OnDieEntity() { return onDieEntity; }

    std::string ToString() const;

protected:
    void Awake() override;
    // Death consequences: hooks, invalidation, the registry's rewards and counters.
    virtual void OnDie(bool isSuicide);
    // Leaves the battle's logic: out of the team maps, collider off, events raised.
    virtual void OnInvalidate();

private:
    void ResetEvents();

    platform::Event<GameEntity&> onInvalidateEntity;
    platform::Event<GameEntity&> onDieEntity;
    std::vector<platform::Subscription> silentListeners;
};

template <class T> T* GameEntity::FindSkill(const std::string& id) const {
    for (const platform::Ref<IGameSkill>& skill : skills) {
        T* typed = dynamic_cast<T*>(skill.Get());
        if (typed != nullptr && typed->SkillId == id) return typed;
    }
    return nullptr;
}

template <class T> T* GameEntity::FindEffect(const std::string& id) const {
    for (const platform::Ref<GameEffect>& effect : effects) {
        T* typed = dynamic_cast<T*>(effect.Get());
        if (typed != nullptr && typed->EffectId == id) return typed;
    }
    return nullptr;
}
