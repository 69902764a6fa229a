#pragma once

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameEntityLookData.h"
#include "battle/entities/GameEntityProperty.h"
#include "battle/entities/GameEntityTypes.h"
#include "battle/entities/IGameSkillEvent.h"
#include "battle/manager/GameActorType.h"
#include "battle/manager/GameDebugSettings.h"
#include "battle/manager/GameComponent.h"
#include "battle/manager/IGamePathFinding.h"
#include "battle/manager/IGameStage.h"
#include "foundation/FromToCurve.h"
#include "foundation/Point.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/FunctionRef.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/ReusedNameSet.h"
#include "platform/scene/Snapshots.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/pathfinding/NearestNodeConstraint.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/ui/Rect.h"
#include "playerdata/StatusBonusData.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <cstdint>
#include <vector>

namespace platform {
class Collider2D;
class GameObject;
class ParticleSystem;
class Path;
class PathFollower;
class Seeker;
class SortingGroup;
class SpriteRenderer;
class Transform;
class Material;
} // namespace platform
class GameBullet;
class GameEffect;
class IGamePathFinding;
struct GameEntityCommonData;
class IGameHpBar;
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
    using MaterialData = GameEntityMaterialData;
    using ObjectData = GameEntityObjectData;
    using FrameSwitch = GameEntityFrameSwitch;
    using EmotionSetData = GameEntityEmotionSetData;
    using SpecialAbilityData = GameEntitySpecialAbilityData;
    using AnimationSetData = GameEntityAnimationSetData;
    // A layer and an order in the draw order.
    struct LayerInfo {
        int layerId = 0;
        int order = 0;
    };

    static constexpr int CONST__SKILL_STORM_BLOWER__COUNTER = 100;
    static constexpr int CONST__SKILL_BEAM_STRIKER__COUNTER = 101;
    static constexpr int CONST__SKILL_FLASHER__COUNTER = 102;
    static constexpr int CONST__RAILWAY_LARGE_MONSTER_HIT = 200;
    static constexpr const char* Shader_MainTex = "_MainTex";
    static constexpr const char* Shader_Power = "_Power";
    static constexpr const char* Animator_attack = "attack";
    // The scratch result list of the area attacks entities start.
    static inline std::vector<platform::Ref<GameEntity>> SharedTargets;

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
    std::vector<platform::Ref<platform::SortingGroup>> displaySortingGroups;
    std::vector<platform::Ref<platform::SpriteRenderer>> displaySprites;
    std::vector<MaterialData> materialDatas;
    StencilModeType stencilMode = StencilModeType::None;
    AnimationSetData animationSet;
    std::vector<platform::Ref<platform::Transform>> firePositions;
    std::vector<platform::Ref<platform::Transform>> linePositions;
    platform::Ref<platform::Transform> hookPosition;
    SpecialAbilityData specialAbility;
    platform::Ref<IGameHpBar> hpBar;
    bool aiSearchDisabled = false;
    EmotionSetData emotionSetData;
    std::string sfxDie; // sound key
    platform::Ref<platform::ParticleSystem> fxDie;
    float deadTime = 0.0f; // seconds
    std::vector<ObjectData> customObjectDatas;
    // The template's own common data; the battle's shared one when none.
    const GameEntityCommonData* commonData = nullptr;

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
    // The stage location the entity was created at (the stage's own record), or none.
    IGameStage::LocationInfoPtr LocationInfo;

    // Derived ----------------------------------------------------------------------------------------------

    Property baseProperty;
    Property property;
    int lastHpMax = -1;
    int lastShieldMax = -1;
    // The hp maximum an angry or raging state added at the last recalculation.
    int appliedAngryHpGain = 0;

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
    bool isAIValid = false;
    bool isTargetSearching = false;

    // Timers (seconds) ------------------------------------------------------------------------------------

    float LiveTime = 0.0f;
    float StopTime = 0.0f;
    float targetSearchingTime = 0.0f;
    float stuckRetargetingTime = 0.0f;
    float attackRetargetingTime = 0.0f;
    float attackTime = 0.0f;
    float attackDelay = 0.0f;
    float directingTime = 0.0f;
    float animCreationTime = 0.0f;
    float hitAnimationTimer = 0.0f;
    // Stage time of the last hp loss or hit.
    float lastHitTime = 0.0f;
    float lastLookChangeTime = 0.0f;
    float deadTimer = 0.0f;
    float hpRecoverRemain = 0.0f;
    float shieldRecoverRemain = 0.0f;
    float dmgCancelReadyTime = 0.0f;
    float dmgCancelActivingTime = 0.0f;
    void Stop(float time) { StopTime += time; }

    // Behaviour targets, skills and effects ------------------------------------------------------------

    BehaviourType behaviour = BehaviourType::Idle;
    BehaviourTargetInfo mainTarget;
    BehaviourTargetInfo behaviourTarget;
    BehaviourTargetInfo nextBehaviourTarget;
    platform::Vector2 lastTargetPosition;
    int fireIndex = 0;
    bool isAttackAnimation = false;
    bool isAttackFramePassed = false;
    // World units per second x 100 after the walk pace.
    float moveReal = 0.0f;
    platform::Ref<platform::Seeker> seeker;
    platform::Ref<platform::PathFollower> ai;
    std::vector<platform::Ref<IGameSkill>> skills;
    // Counts the skills added, so that an observer reads `skills` again only when one came.
    std::uint64_t skillsAdded = 0;
    std::vector<platform::Ref<GameEffect>> effects;
    // The copies the frame step walks, kept so that a steady frame allocates nothing.
    platform::Snapshots<platform::Ref<IGameSkill>> skillSnapshots;
    platform::Snapshots<platform::Ref<GameEffect>> effectSnapshots;
    std::vector<std::pair<std::string, StatusBonusData>> configuredSkills;
    // The skills an activation is adding, swapped out of configuredSkills so that both keep their room.
    std::vector<std::pair<std::string, StatusBonusData>> activatingSkills;
    std::vector<std::string> configuredEffects;
    // Effect ids that acted during the current battle tick; its slots are kept from tick to tick.
    platform::ReusedNameSet tickEffectSet;
    platform::Ref<IGameSkillCaster> SkillCaster;
    int minerDmgCounter = 0;
    bool isInvincibilityActivated = false;
    DirectingData directingData;
    TestSettings testSettings;

    // Look and physics records ---------------------------------------------------------------------

    int iconCount = 0;
    // The icon effects placed since the count last changed.
    int iconStack = 0;
    std::map<int, int> customIntData;
    std::map<int, float> customFloatData;
    StencilModeType currentStencilMode = StencilModeType::None;
    StencilModeType appliedStencilMode = StencilModeType::None;
    platform::Ref<platform::Rigidbody2D> body;
    platform::RigidbodyType2D bodyType = platform::RigidbodyType2D::Dynamic;
    platform::RigidbodyConstraints2D bodyConstraints{};
    std::vector<std::pair<platform::Ref<platform::SortingGroup>, LayerInfo>> displaySortingGroupLayerInfos;
    std::vector<std::pair<platform::Ref<platform::SpriteRenderer>, LayerInfo>> displaySpriteLayerInfos;
    std::vector<std::pair<platform::Ref<platform::SpriteRenderer>, float>> displayAlphaInfos;
    std::vector<std::pair<platform::Ref<platform::SpriteRenderer>, std::shared_ptr<platform::Material>>> materialMap;
    platform::Vector3 displayScale{1.0f, 1.0f, 1.0f};
    platform::Vector3 displayScaleMultiply{1.0f, 1.0f, 1.0f};
    bool isFlip = false;
    float moveAnimFrameSpeed = 1.0f;
    float attackAnimFrameSpeed = 1.0f;
    platform::MaterialPropertyBlock propertyBlockMove;
    platform::MaterialPropertyBlock propertyBlockAttack;
    platform::Ref<platform::GameObject> fxSpecialProduct;
    platform::Ref<platform::GameObject> fxFusion;
    platform::Ref<platform::GameObject> fxShield;
    platform::Vector2 animCreationStartPosition;
    platform::Vector2 animCreationEndPosition;
    bool isAnimateHit = true;
    OrvAsset::FromToCurve hitCurve{nullptr, 0.0f, 0.0f, 0.0f};
    // World units per second.
    platform::Vector2 knockBackVector;
    platform::Vector2 forceVector;
    float deadScale = 1.0f;
    platform::Ref<platform::Component> interactingDrone;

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

    // Once per pooled object: keeps the manager, sets up the body, caster and path parts, takes the
    // authored look and hides the object.
    void Initialize(GameManager& manager) override;
    // Brings the configured entity into the battle: registered, collider on, skills and effects added,
    // recalculated, shown, its spawn flight started.
    virtual void Activate();
    // Leaves the scene: invalidated if still active, deregistered at the next frame, hidden.
    virtual void Deactivate();
    // Once while valid and alive.
    virtual void Die(bool isSuicide);
    virtual void OnDieComplete() {}
    // Pause: a valid entity's sounds stop; resume: a valid attacking entity's attack sound starts again.
    virtual void OnPause();
    virtual void OnResume();
    // One frame while registered; nothing while invalid.
    virtual void Process(float deltaTime);
    virtual void LateProcess(float deltaTime) { (void)deltaTime; }
    // Every 0.5 s battle tick: a new tick for the effects' once-per-tick gate.
    virtual void OnTick() { tickEffectSet.Clear(); }
    // Resets the entity for its next use, once the registry has dropped it.
    virtual void OnRemoved();

    // Behaviour, targeting and movement ------------------------------------------------------------------
    // The state machine and the state changes (GameEntityBehaviourState.cpp), the target search and the
    // commanded targets (GameEntityTargeting.cpp), firing and the attack animation hooks
    // (GameEntityFiring.cpp), the path searches (GameEntityPathSearch.cpp) and the application of a
    // found path (GameEntityPathApply.cpp).

    // Arrays of 1, 2, ... n search points, made once per object (4 melee, 16 ranged).
    using SearchPointsSet = std::vector<std::vector<platform::Vector3>>;
    using EntityPathCallback = std::function<void(GameEntity*)>;
    using PositionPathCallback = std::function<void(platform::Vector2)>;

    // The path being walked and the one found and waiting for the entity's frame step (claimed).
    std::shared_ptr<platform::Path> path;
    std::shared_ptr<platform::Path> pathToApply;
    // Which nodes may stand for the search points: walkable, of the seeker's traversable tags.
    std::optional<platform::NearestNodeConstraint> pathConstraint;
    SearchPointsSet aiSearchPointsForMeleeSet;
    SearchPointsSet aiSearchPointsForMeleeIdealSet;
    SearchPointsSet aiSearchPointsForRangedSet;
    SearchPointsSet aiSearchPointsForRangedIdealSet;
    // The points of the running search in the path finder's form, sized once.
    std::vector<platform::Vector2> aiSearchTargets;

    // One frame of the state machine; called by Process.
    virtual void ProcessBehaviour(float deltaTime);
    // Picks a target and starts a path search towards it, or queues it.
    virtual void SearchTarget();
    // The target the behaviour pursues before any other (a command or a taunt sets it).
    virtual void SetMainTarget(const BehaviourTargetInfo& target);
    BehaviourTargetInfo GetMainTarget() const { return mainTarget; }
    BehaviourTargetInfo GetBehaviourTarget() const { return behaviourTarget; }
    // Queued; taken over at the next safe moment.
    void SetBehaviourTarget(const BehaviourTargetInfo& target) { nextBehaviourTarget = target; }
    void ChangeTargetMode(bool reverse);
    void CancelNeutralWallTarget();
    // The entity (by id) is the current or the queued target.
    bool IsBehaviourTarget(const GameEntity* entity) const;
    // Switches the state; the current state again only when forced. Path following, animations, the
    // suicide attack, sounds, the emotion marker and the mass follow, and every skill and effect hears.
    virtual void ChangeBehaviour(BehaviourType type, bool isForced);
    // The rigid body's mass for the kind, the state, directing and rage.
    void RefreshMass();
    // A path search towards an entity or a position; the callback gets what was found.
    void SearchAIPath(GameEntity* target, EntityPathCallback callback);
    void SearchAIPath(platform::Vector2 target, PositionPathCallback callback);
    void SearchAIPath(GameEntity* target, platform::Vector2 targetPosition, float radius, bool isMiddleSearch,
                      EntityPathCallback entityCallback, PositionPathCallback positionCallback);
    virtual void OnPathApply(const platform::Path& applied) { (void)applied; }
    // Fires the entity's bullet from each fire index of the attack (or the next one in turn).
    void Fire();
    void Fire(int index);
    // A random pause after an attack, scaled by the current delay.
    float RandomAttackDelay() const;
    // Events of an attack animator's clips.
    void OnAttackAnimatorFire(int index);
    void OnAttackAnimatorFinish();
    // Step 8 of Process: takes over a path the library returned.
    void ApplyPath();
    // Drops a path waiting to be applied, releasing its claim.
    void ReleasePathToApply();
    // The class's entry among the receivers of clip events.
    static void RegisterAnimationEvents();

private:
    void ProcessAttackState(float deltaTime, bool canMove, bool canAttack);
    void ProcessIdleState(float deltaTime, bool canMove, bool canAttack);
    void ProcessMoveState(float deltaTime, bool canMove);
    // Plays or pauses the attack animation or starts the animator's attack; false without either.
    bool RunAttackAnimation();
    // One shot when the attack clock and the pause allow it, then maybe a random pause.
    void AttackOnce();
    void RetargetAttack(float deltaTime);
    void MoveSearch();
    // The search steps; each answer first checks that the entity still carries the id of its request.
    struct PathSearch;
    bool StartSearch(GamePathGraphType graph, platform::Vector2 start, std::span<const platform::Vector3> points,
                     bool limitDistance, GamePathCallback onAnswer);
    std::vector<platform::Vector3>* SearchPoints(const PathSearch& search, bool ideal);
    void OnPathSearched(const PathSearch& search, std::shared_ptr<platform::Path> found);
    void StartIdealSearch(const PathSearch& search, std::shared_ptr<platform::Path> real);
    void OnIdealPathSearched(const PathSearch& search, std::shared_ptr<platform::Path> real,
                             std::shared_ptr<platform::Path> ideal);
    void ShowBlockedRoadGuide();
    // Keeps the path for the frame step (claimed), replacing one still waiting.
    void SetPathToApply(std::shared_ptr<platform::Path> found);
    bool IsUsable(const std::shared_ptr<platform::Path>& found) const;
    IGamePathFinding* PathFinding() const;

public:
    // Rigid-body mass before multipliers: by unit size, magic, or anything else.
    float Mass() const;
    // moveDelta normalised; zero while it is about zero.
    platform::Vector2 Direction() const;
    platform::Transform* HeadPivot() const { return emotionSetData.pivot.Get(); }
    const GameEntityCommonData& CommonData() const;

    // Properties, skills and effects ---------------------------------------------------------------

    // Rebuilds the current record from the configured one through the effects, with its clamps and
    // derived values.
    virtual void RecalculateProperty();
    // Per-frame step of skills and effects; ended and stale ones are dropped.
    virtual void ProcessSkillAndEffect(float deltaTime);
    // Hp and shield regeneration and the damage-cancel window.
    virtual void ProcessProperties(float deltaTime);
    // Calls the action on every current skill, then every current effect; stale ones are dropped.
    void InvokeSkillEvent(platform::FunctionRef<void(IGameSkillEvent&)> action);
    // Queued for the next activation.
    void ConfigureSkill(std::string_view skillJson, const StatusBonusData& bonus);
    void ConfigureEffect(const std::string& effectId);
    void ConfigureCaster(const std::string& skillParams, bool isEnabled);
    void AddSkill(IGameSkill& skill);
    void RemoveSkill(const std::string& skillId);
    void RemoveSkill(IGameSkill& skill);
    void AddEffect(GameEffect& effect);
    void RemoveEffect(const std::string& effectId);
    void RemoveEffect(GameEffect& effect);
    template <class T> T* FindSkill(std::string_view id) const;
    template <class T> T* FindEffect(std::string_view id) const;
    // True the first time an effect id asks during the current tick.
    bool CheckTickEffect(const std::string& effectId);
    void ClearSkillAndEffect();
    float GetAttackAnimationSpeed() const;
    void RefreshShieldFx();
    bool IsAngry() const { return isAngry; }
    bool IsRage() const { return isRage; }
    void SetAngry(bool value);
    void SetRage(bool value);
    virtual void OnChangeAngry();
    virtual void OnChangeRage();
    virtual void OnEntityShieldChanged();
    virtual void OnEntityAfterShieldDmg(int dmg);
    virtual void OnEntityHpChanged();
    virtual void OnEntityAfterHpDmg(int dmg);

    // Damage ----------------------------------------------------------------------------------------

    // The damage pipeline's entry: one attack record reaching this entity.
    virtual void BeHit(WeaponType weaponType, const GameAttackInfo& attackInfo, bool noFeedback);
    virtual int CalculateShieldDmg(MasterAttackType attType, const GameAttackInfo& info, float& dmgMultiply);
    virtual int CalculateHpDmg(MasterAttackType attType, const GameAttackInfo& info);
    // The attacker's chance to change a record before it hits the target.
    virtual GameAttackInfo ReadyToHit(const GameAttackInfo& attackInfo, GameEntity* target);
    virtual void Feedback(const GameAttackInfo& attackInfo, GameEntity* target, int dmg);
    virtual void KillFeedback(const GameAttackInfo& attackInfo, GameEntity* target, int dmg);
    // Direct changes; the result is the change really applied.
    int ModifyHp(int amount, bool display);
    int ModifyShield(int amount, bool display);
    std::pair<int, int> ModifyHpOrShield(int amount, bool display);
    void KnockBack(platform::Vector2 direction, float distance);
    void AddForce(platform::Vector2 direction, float distance);
    void ClearKnockBack() { knockBackVector = {}; }
    void ClearForce() { forceVector = {}; }
    void ClearKnockBackAndForce() { knockBackVector = forceVector = {}; }
    void LandmarkKnockBack();

    // Placement and data ---------------------------------------------------------------------------

    virtual void SetCollider(bool isEnabled, bool skipPathUpdate);
    virtual void OnUpdateGridPoint() {}
    void SetTargetExcepted(bool value);
    void ResetBodyType();
    void ResetBodyConstraints();
    void UpdateGridPoint();
    // Teleports, then updates the grid point.
    void MovePosition(platform::Vector2 to);
    void Translate(platform::Vector2 move);
    void SetDirecting(DirectingData data);
    // A landmark's exit; false when it has no animator to play it (it is deactivated then).
    bool LandmarkCompleteAnimation();
    // Attaches a special product (empty: none).
    void SetSpecialProduct(const std::string& id);
    void SetInteractingDrone(platform::Component* drone) { interactingDrone = drone; }
    // Ends the spawn flight at once.
    void SetImmediatelyCreation();
    int GetCustomIntData(int index) const;
    void SetCustomIntData(int index, int value) { customIntData[index] = value; }
    float GetCustomFloatData(int index) const;
    void SetCustomFloatData(int index, float value) { customFloatData[index] = value; }
    TestSettings GetTestSettings() const { return testSettings; }
    // Also removes every skill named in disabledSkillIds.
    void SetTestSettings(const TestSettings& settings);
    // None without positions; a random one for a negative index; else the one at index, clamped to the last.
    platform::Transform* GetFirePosition(int index) const;
    platform::Transform* GetLinePosition(int index) const;
    void SetUpBullet(GameBullet& bullet, int index);
    int IconCount() const { return iconCount; }
    // Stores the count, restarts the icon stack and raises OnChangeIconCount (also for the same count).
    void SetIconCount(int count);

    // Presentation ---------------------------------------------------------------------------------

    // Faces left or right; unless forced, not within 0.25 s of stage time of the last change.
    virtual void SetLook(bool left, bool forced);
    void SetLook(const GameEntity* target, bool forced);
    void SetLook(platform::Vector2 target, bool forced);
    void SetDisplayScale(platform::Vector3 scale);
    void SetDisplayScaleMultiply(platform::Vector3 scale);
    virtual void SetAlpha(float value);
    virtual void SetLayer(int layerId, int order);
    virtual void RestoreLayer();
    void RefreshMaterial();
    void SetBluePrint(bool value);
    void SetStencilMode(StencilModeType mode);
    void RestoreStencilMode();
    void SetCustomObjects(const std::string& tag, bool isEnabled);
    platform::Vector2 GetDamageMarkPosition() const;
    void PlayBlockedMark();
    void PlayMissMark();

    platform::Event<GameEntity&>& OnInvalidateEntity() { return onInvalidateEntity; }
    platform::Event<GameEntity&>& OnDieEntity() { return onDieEntity; }
    platform::Event<GameEntity&>& OnChangeIconCount() { return onChangeIconCount; }
    platform::Event<GameEntity&, int, int>& OnSetLayer() { return onSetLayer; }
    platform::Event<GameEntity&>& OnRestoreLayer() { return onRestoreLayer; }

    std::string ToString() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    // Death consequences: hooks, invalidation, the registry's rewards and counters, summon and boom.
    virtual void OnDie(bool isSuicide);
    // Leaves the battle's logic: out of the team maps, collider off, skills and effects dropped.
    virtual void OnInvalidate();
    // The frame listeners of the move and attack animations.
    virtual void OnMoveAnimFrame(int frame);
    virtual void OnAttackAnimFrame(int frame);

private:
    void ResetEvents();
    void TakeDisplayRecords();
    void ResetDisplay();
    void SetUpPresentation();
    void StartCreation();
    void ProcessCreation(float deltaTime);
    void ProcessDirecting(float deltaTime);
    void ProcessHitAnimation(float deltaTime);
    void ProcessDeadAnimation();
    void ProcessHpBar(float deltaTime);
    void ProcessKnockBack(float deltaTime);
    void WriteFlashValue(float value);
    void StopHitAnimation();
    void RestartHitAnimation(bool flash);
    void ClearEffectObjects();
    void DeadSummon();
    void DeadBoom(bool isSuicide);
    bool IsEasy() const;
    void ApplyAngryAndRage();
    void CheckInvincibility();
    void ProcessDmgCancel(float deltaTime);
    void ApplyStatusEffects(const GameAttackInfo& info, int total);
    void ApplyKnockBack(const GameAttackInfo& info, int total, int hpDmg);
    void AddStatistics(const GameAttackInfo& info, int total, bool killed);
    void PlayModifyMark(int amount, bool display);
    int ApplyMinerRule(int result);
    bool IsLargeUnit() const { return UnitType() == MasterUnitType::Large; }
    void LogDebug(GameDebugFilterType kind, const std::function<std::string()>& line) const;

    platform::Event<GameEntity&> onInvalidateEntity;
    platform::Event<GameEntity&> onDieEntity;
    platform::Event<GameEntity&> onChangeIconCount;
    platform::Event<GameEntity&, int, int> onSetLayer;
    platform::Event<GameEntity&> onRestoreLayer;
    std::vector<platform::Subscription> silentListeners;
    std::vector<platform::Subscription> animationListeners;
};

template <class T> T* GameEntity::FindSkill(std::string_view id) const {
    for (const platform::Ref<IGameSkill>& skill : skills) {
        T* typed = dynamic_cast<T*>(skill.Get());
        if (typed != nullptr && typed->SkillId == id) return typed;
    }
    return nullptr;
}

template <class T> T* GameEntity::FindEffect(std::string_view id) const {
    for (const platform::Ref<GameEffect>& effect : effects) {
        T* typed = dynamic_cast<T*>(effect.Get());
        if (typed != nullptr && typed->EffectId == id) return typed;
    }
    return nullptr;
}
