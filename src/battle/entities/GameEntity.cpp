/*
 * Carries a pooled battle entity through its use: Initialize fetches its components, Activate
 * resets its state and enters it into the battle, Process runs its frame, and Die, Deactivate and
 * OnRemoved take it out again. IsValid holds from activation to deactivation, while isActivated
 * makes OnInvalidate run once per activation, whether death or deactivation comes first. Death
 * leaves IsValid set, so Process goes on to time the dying phase and then deactivates the entity.
 * The position and gridPoint members are copies of where the object stands, and code that moves it
 * has to renew them.
 */
#include "battle/entities/GameEntity.h"

#include <algorithm>
#include <cmath>

#include "battle/entities/GameBullet.h"
#include "battle/entities/GameEffect.h"
#include "battle/entities/GameEntityCommonData.h"
#include "battle/entities/IGameSkill.h"
#include "battle/entities/IGameSkillCaster.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGameEffector.h"
#include "battle/manager/IGameHpBar.h"
#include "battle/manager/IGamePathFinding.h"
#include "battle/manager/IGameStage.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/records/TextFormat.h"
#include "platform/animation/Animator.h"
#include "platform/pathfinding/PathFollower.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleSystem.h"

const char* GameEntityTypes::ToString(TeamType team) {
    switch (team) {
    case TeamType::None: return "None";
    case TeamType::Player: return "Player";
    case TeamType::Monster: return "Monster";
    }
    return "";
}

GameEntity::BehaviourTargetInfo GameEntity::BehaviourTargetInfo::Of(GameEntity* target) {
    BehaviourTargetInfo info;
    if (target == nullptr) return info;
    info.type = BehaviourTargetType::Entity;
    info.entity = target;
    info.position = target->position;
    // The id is stored beside the reference so that IsEntityValid can tell a reused object from
    // the one that was aimed at.
    info.entityId = target->EntityId;
    return info;
}

GameEntity::BehaviourTargetInfo GameEntity::BehaviourTargetInfo::Of(platform::Vector2 at) {
    BehaviourTargetInfo info;
    info.type = BehaviourTargetType::Position;
    info.position = at;
    return info;
}

bool GameEntity::BehaviourTargetInfo::IsEntityValid() const {
    const GameEntity* target = entity.Get();
    // A pooled object may be alive again under another EntityId, in which case the reference still
    // resolves but the target is gone.
    return target != nullptr && target->EntityId == entityId && target->CanBeTarget();
}

void GameEntity::BehaviourTargetInfo::Check() {
    // Only entity targets expire here; a position stays as it is until someone replaces it.
    if (type == BehaviourTargetType::Entity && !IsEntityValid()) *this = None();
}

GameEntity::FusionInfo::FusionInfo(const GameEntity* source, std::string variants) : fxVariants(std::move(variants)) {
    // A missing or invalid source leaves the flags at their defaults, with just the variants taken
    // over.
    if (source == nullptr || !source->IsValid) return;
    isFusion = true;
    isAngry = source->isAngry;
    isRage = source->isRage;
}

GameEntity::GameEntity() {
    // The static initializer runs RegisterAnimationEvents once, when the first entity is
    // constructed.
    static const bool animationEventsRegistered = (RegisterAnimationEvents(), true);
    (void)animationEventsRegistered;
    // Must come before the subscriptions below: ResetEvents relies on the first two silent
    // listeners being those of invalidation and death, in that order.
    ResetEvents();
    silentListeners.push_back(onChangeIconCount.Subscribe([](GameEntity&) {}));
    silentListeners.push_back(onSetLayer.Subscribe([](GameEntity&, int, int) {}));
    silentListeners.push_back(onRestoreLayer.Subscribe([](GameEntity&) {}));
}

GameEntity::~GameEntity() = default;

void GameEntity::ResetEvents() {
    // The two silent listeners (the first two kept) stay first from one use of a pooled entity to the next:
    // a reset drops only the others, so the kept list does not grow with every reuse.
    if (silentListeners.size() < 2) {
        onInvalidateEntity.Clear();
        onDieEntity.Clear();
        silentListeners.push_back(onInvalidateEntity.Subscribe([](GameEntity&) {}));
        silentListeners.push_back(onDieEntity.Subscribe([](GameEntity&) {}));
        return;
    }
    onInvalidateEntity.ClearAllBut(silentListeners[0]);
    onDieEntity.ClearAllBut(silentListeners[1]);
    // Cleared away from outside: put back.
    if (onInvalidateEntity.Count() == 0) silentListeners[0] = onInvalidateEntity.Subscribe([](GameEntity&) {});
    if (onDieEntity.Count() == 0) silentListeners[1] = onDieEntity.Subscribe([](GameEntity&) {});
}

void GameEntity::Awake() {
    // The square is taken once, so a radius changed later needs it computed again.
    RadiusSqr = radius * radius;
}

void GameEntity::OnDestroy() {
    animationListeners.clear();
    ReleasePathToApply();
}

const GameEntityCommonData& GameEntity::CommonData() const {
    return commonData != nullptr ? *commonData : BattleServices::Shell().EntityCommonData();
}

// The line comes as a function so that its text is built only when the manager has this kind of
// log switched on for the entity.
void GameEntity::LogDebug(GameDebugFilterType kind, const std::function<std::string()>& line) const {
    const GameManager* manager = Manager();
    if (manager != nullptr && manager->IsDebugLogOn(kind, this)) GlobalLogger::Log(LogCategory::Game, line());
}

// Derived queries ------------------------------------------------------------------------------------------

bool GameEntity::CanBeHit() const {
    return IsValid && !IsCreating && !IsDirecting && !IsBluePrint && !IsDead;
}

bool GameEntity::CanBeTarget() const {
    return CanBeHit() && !IsTargetExcepted;
}

bool GameEntity::CanBehave() const {
    // IsBuilding and IsAirDrop count here but not in CanBeHit, so an entity in either state can be
    // hit while it cannot act.
    return IsValid && !IsCreating && !IsDirecting && !IsBluePrint && !IsBuilding && !IsAirDrop && !IsDead;
}

bool GameEntity::CanAttack() const {
    const IGameSkillCaster* caster = SkillCaster.Get();
    // An entity without a skill caster counts as not casting.
    return OriginalAtt >= 1 && !property.isAttackDisabled && (caster == nullptr || !caster->IsCasting());
}

bool GameEntity::CanMove() const {
    const IGameSkillCaster* caster = SkillCaster.Get();
    return OriginalMove >= 1 && !property.isMoveDisabled && (caster == nullptr || !caster->IsCasting());
}

bool GameEntity::CanCastSkill() const {
    const GameManager* manager = Manager();
    if (!CanBehave() || manager == nullptr || manager->IsFinished || manager->IsPaused) return false;
    return (manager->IsLand || manager->IsBattleTest()) && !testSettings.isSkillDisabled;
}

bool GameEntity::CanFusion() const {
    const MasterUnitType type = UnitType();
    return IsValid && !IsFusion && !property.isStunned && !IsStucked &&
           (type == MasterUnitType::Small || type == MasterUnitType::Herd) && CanBehave() && CanBeTarget();
}

bool GameEntity::CanFusionCheck() const {
    const GameManager* manager = Manager();
    // Without a manager there is no waiting time, and the other conditions decide alone.
    const float fusionTime = manager != nullptr ? manager->GameSetting_MonsterFusionTime : 0.0f;
    return IsValid && behaviour != BehaviourType::Attack && LiveTime >= fusionTime && CanFusion();
}

bool GameEntity::IsEnemy(const GameEntity& target) const {
    // Only Player and Monster oppose each other; an entity of team None is nobody's enemy.
    return (Team == TeamType::Player && target.Team == TeamType::Monster) ||
           (Team == TeamType::Monster && target.Team == TeamType::Player);
}

float GameEntity::Mass() const {
    if (EntityType() == MasterEntityType::Unit) {
        switch (UnitType()) {
        case MasterUnitType::Small: return GameManager::PHYSICS_MASS_SMALL_UNIT;
        case MasterUnitType::Herd: return GameManager::PHYSICS_MASS_HERD_UNIT;
        default: return GameManager::PHYSICS_MASS_LARGE_UNIT;
        }
    }
    if (EntityType() == MasterEntityType::Magic) return GameManager::PHYSICS_MASS_MAGIC;
    return GameManager::PHYSICS_MASS_ETC;
}

// One factor is chosen from casting, moving, idling and the rest, with casting first; directing
// and rage then multiply on top, so a raging, casting entity gets both factors. The mass does not
// follow these inputs by itself, so this has to be called after one of them changes.
void GameEntity::RefreshMass() {
    platform::Rigidbody2D* rigidbody = body.Get();
    if (rigidbody == nullptr) return;
    float mass = Mass() * massMultiplier;
    const IGameSkillCaster* caster = SkillCaster.Get();
    if (caster != nullptr && caster->IsCasting()) {
        mass *= GameManager::PHYSICS_MASS_ON_SKILL_CASTING;
    } else if (behaviour == BehaviourType::Move) {
        mass *= GameManager::PHYSICS_MASS_ON_MOVE;
    } else if (behaviour == BehaviourType::Idle) {
        mass *= GameManager::PHYSICS_MASS_ON_IDLE;
    } else {
        mass *= GameManager::PHYSICS_MASS_ON_ATTACK;
    }
    if (IsDirecting) mass *= GameManager::PHYSICS_MASS_ON_DIRECTING;
    if (isRage) mass *= GameManager::PHYSICS_MASS_ON_RAGE;
    rigidbody->SetMass(mass);
}

platform::Vector2 GameEntity::Direction() const {
    const float length = moveDelta.Magnitude();
    // Guards the division: a step of almost no length gives the zero vector instead of a huge or
    // undefined direction.
    if (length <= 0.00001f) return {};
    return {moveDelta.x / length, moveDelta.y / length};
}

// Lifecycle --------------------------------------------------------------------------------------------------

void GameEntity::Initialize(GameManager& manager) {
    GameComponent::Initialize(manager);
    body = GetComponent<platform::Rigidbody2D>();
    IsLookLeft = isDefaultLeft;
    if (platform::Rigidbody2D* rigidbody = body.Get()) {
        rigidbody->SetDrag(GameManager::PHYSICS_LINEAR_DRAG);
        rigidbody->SetAngularDrag(GameManager::PHYSICS_ANGULAR_DRAG);
        rigidbody->SetInterpolation(platform::RigidbodyInterpolation2D::Interpolate);
        rigidbody->SetSharedMaterial(CommonData().physicsMaterial);
        // The authored type and constraints are remembered, since Activate puts them back through
        // ResetBodyType and ResetBodyConstraints.
        bodyType = rigidbody->BodyType();
        bodyConstraints = rigidbody->Constraints();
    }
    if (IsAIEntity()) {
        SkillCaster = GetGameObject().GetComponentInChildren<IGameSkillCaster>(true);
        if (IGameSkillCaster* caster = SkillCaster.Get()) caster->Initialize(manager, *this);
        seeker = GetComponent<platform::Seeker>();
        ai = GetComponent<platform::PathFollower>();
        const auto makeSets = [](SearchPointsSet& set, int count) {
            set.assign(static_cast<size_t>(count), {});
            // List i gets i + 1 points, so a count of 4 makes lists of 1, 2, 3 and 4 points. The
            // room is made once here rather than during searches.
            for (int i = 0; i < count; ++i) set[static_cast<size_t>(i)].resize(static_cast<size_t>(i + 1));
        };
        makeSets(aiSearchPointsForMeleeSet, 4);
        makeSets(aiSearchPointsForMeleeIdealSet, 4);
        makeSets(aiSearchPointsForRangedSet, GameManager::AI_RANGE_SEARCH_DETAILS);
        makeSets(aiSearchPointsForRangedIdealSet, GameManager::AI_RANGE_SEARCH_DETAILS);
        aiSearchTargets.reserve(static_cast<size_t>(GameManager::AI_RANGE_SEARCH_DETAILS));
    }
    TakeDisplayRecords();
    // Both components are needed; with either one missing, Process does not apply paths.
    isAIValid = ai && seeker;
    if (!pathConstraint) {
        platform::NearestNodeConstraint constraint;
        constraint.walkable = true;
        // Read after the seeker has been fetched above; an entity without one keeps the
        // constraint's default tags.
        if (const platform::Seeker* pathSeeker = seeker.Get()) constraint.tags = pathSeeker->TraversableTags();
        pathConstraint = constraint;
    }
    // The object stays hidden until Activate has finished setting it up.
    GetGameObject().SetActive(false);
}

void GameEntity::Activate() {
    IsValid = true;
    const platform::Vector3 at = GetTransform().Position();
    // Read from the transform first, because UpdateGridPoint works on this copy.
    position = {at.x, at.y};
    UpdateGridPoint();
    LocationInfo.reset();
    GameManager* manager = Manager();
    if (manager != nullptr) manager->OnActivateEntity(*this);

    LiveTime = 0.0f;
    interactingDrone = nullptr;
    SetSpecialProduct("");
    // A unit step to the right, so that Direction has an answer before the first real movement.
    moveDelta = {1.0f, 0.0f};
    isTargetSearching = false;
    targetSearchingTime = stuckRetargetingTime = attackRetargetingTime = 0.0f;
    mainTarget = behaviourTarget = nextBehaviourTarget = BehaviourTargetInfo::None();
    attackTime = attackDelay = 0.0f;
    fireIndex = 0;
    isAttackAnimation = isAttackFramePassed = false;

    // A reused object listens to its animations once.
    animationListeners.clear();
    if (OrvAsset::SpriteAnimation* move = animationSet.moveAnim.Get()) {
        animationListeners.push_back(move->OnFrame().Subscribe([this](int frame) { OnMoveAnimFrame(frame); }));
    }
    if (OrvAsset::SpriteAnimation* attack = animationSet.attackAnim.Get()) {
        animationListeners.push_back(
            attack->OnFrame().Subscribe([this](int frame) { OnAttackAnimFrame(frame); }));
    }

    // OnInvalidate has cleared colliderFirstSet, so on a reused object this counts as a change and
    // the path graphs are renewed for entities other than units.
    SetCollider(!IsBluePrint, false);
    ResetDisplay();

    minerDmgCounter = 0;
    hpRecoverRemain = shieldRecoverRemain = 0.0f;
    dmgCancelReadyTime = dmgCancelActivingTime = 0.0f;
    isInvincibilityActivated = false;
    knockBackVector = {};

    if (manager != nullptr) {
        // activatingSkills holds the spent entries of earlier activations, whose texts keep their room for
        // the next ConfigureSkill; the queue walked is swapped in front of them. Skills are configured
        // before activation, never from the skills this walk adds (one would take a queued entry's text).
        activatingSkills.swap(configuredSkills);
        const size_t queued = activatingSkills.size();
        // The count is fixed before the walk, so entries added to the list during it are not
        // walked.
        for (size_t i = 0; i < queued && i < activatingSkills.size(); ++i) {
            manager->AddSkill(this, activatingSkills[i].first, activatingSkills[i].second);
        }
        // With A and B just walked and x left from an earlier activation, the list is A, B, x
        // after this loop and x, B, A after the reversal.
        for (auto& spare : configuredSkills) activatingSkills.push_back(std::move(spare));
        // Last first, so that the next configuration's first skill takes back the first text's room; the
        // queue keeps room for as many skills as this one had.
        std::reverse(activatingSkills.begin(), activatingSkills.end());
        configuredSkills.clear();
        configuredSkills.reserve(queued);
        // The ids are moved into a local list, so an AddEffect that queues another effect cannot
        // disturb the loop.
        std::vector<std::string> queuedEffects = std::move(configuredEffects);
        configuredEffects.clear();
        for (const std::string& id : queuedEffects) manager->AddEffect(this, id);
    }
    // Also reached without a manager, so queued skills and effects never carry over to the next
    // activation.
    configuredSkills.clear();
    configuredEffects.clear();
    tickEffectSet.Clear();

    // Reset ahead of RecalculateProperty, so that it does not meet the maxima of the object's
    // previous use. The recalculation itself comes after the skills and effects were added, so
    // that their changes are counted.
    lastHpMax = lastShieldMax = -1;
    appliedAngryHpGain = 0;
    RecalculateProperty();
    SetTargetExcepted(false);

    SetUpPresentation();
    StartCreation();

    customIntData.clear();
    customFloatData.clear();
    IsDirecting = false;
    StopTime = 0.0f;
    directingData = DirectingData();
    directingTime = 0.0f;
    ResetBodyType();
    ResetBodyConstraints();
    ChangeBehaviour(BehaviourType::Idle, true);
    if (platform::ParticleSystem* particle = fxDie.Get()) particle->GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
    // From here on OnDie or Deactivate, whichever comes first, clears the flag and runs the
    // clean-up in OnInvalidate.
    isActivated = true;
}

void GameEntity::StartCreation() {
    const GameEntityCreationCurve* curve = animationSet.creationCurve.get();
    if (!UseCreationAnimation() || curve == nullptr) return;
    IsCreating = true;
    animCreationTime = 0.0f;
    animCreationStartPosition = position;
    const float distance = curve->distanceRange.random();
    const platform::Vector3 end = GameManager::RandomPosition({position.x, position.y, 0.0f}, distance);
    animCreationEndPosition = {end.x, end.y};
    // Evaluated at time zero straight away, so the entity already stands at the start of the curve
    // when it is first shown.
    curve->Evaluate(GetTransform(), animCreationStartPosition, animCreationEndPosition, 0.0f);
    for (const platform::Ref<OrvAsset::SpriteAnimation>& anim : {animationSet.idleAnim, animationSet.moveAnim}) {
        // A random start time keeps entities created together from animating in step.
        if (OrvAsset::SpriteAnimation* animation = anim.Get()) animation->InitialTime = GameManager::Random();
    }
}

void GameEntity::Process(float deltaTime) {
    if (!IsValid) return;
    const platform::Vector3 at = GetTransform().Position();
    const platform::Vector2 now{at.x, at.y};
    if (behaviour == BehaviourType::Move) {
        const platform::Vector2 step{now.x - position.x, now.y - position.y};
        const float speed = static_cast<float>(property.move) * 0.01f;
        // A step that is too short leaves moveDelta alone, so tiny shifts do not turn the entity's
        // direction.
        if (step.SqrMagnitude() > deltaTime * deltaTime * speed * 0.5f) moveDelta = step;
    }
    // Stored after the step was measured, as the step is the difference to last frame's position.
    position = now;

    ProcessCreation(deltaTime);
    ProcessDirecting(deltaTime);
    // Creation and directing hold the knock-back up; it goes on once both are over.
    if (!IsCreating && !IsDirecting) ProcessKnockBack(deltaTime);
    ProcessHitAnimation(deltaTime);

    if (IsDead) {
        deadTimer += deltaTime;
        if (UseDieAnimation()) {
            ProcessDeadAnimation();
            // The longer time wins: with a curve of 0.5 s and a deadTime of 1.2 s the entity stays
            // for 1.2 s.
            if (deadTimer >= std::max(CommonData().deadCurveTime, deadTime)) {
                OnDieComplete();
                Deactivate();
            }
        } else if (deadTimer >= deadTime) {
            Deactivate();
        }
    } else if (!IsCreating) {
        // LiveTime leaves out the creation phase, so the wait in CanFusionCheck starts when the
        // entity is ready.
        LiveTime += deltaTime;
        ProcessBehaviour(deltaTime);
        ProcessSkillAndEffect(deltaTime);
        ProcessProperties(deltaTime);
        if (testSettings.isTargetExcepted && !IsTargetExcepted && IsValid) SetTargetExcepted(true);
    }
    if (isAIValid) ApplyPath();
    ProcessHpBar(deltaTime);
}

void GameEntity::ProcessCreation(float deltaTime) {
    if (!IsCreating) return;
    animCreationTime += deltaTime;
    const GameEntityCreationCurve* curve = animationSet.creationCurve.get();
    // If the curve is gone midway, creation simply ends, as otherwise the entity would stay in it
    // for good.
    if (curve == nullptr) {
        IsCreating = false;
        return;
    }
    curve->Evaluate(GetTransform(), animCreationStartPosition, animCreationEndPosition, animCreationTime);
    if (animCreationTime < curve->duration) return;
    IsCreating = false;
    // Takes away any rotation the curve left on the transform.
    GetTransform().SetRotationZ(0.0f);
    emotionSetData.Refresh(this);
}

void GameEntity::ProcessDirecting(float deltaTime) {
    if (!IsDirecting) return;
    directingTime += deltaTime;
    if (directingTime >= directingData.duration) {
        // The data is moved out and the state cleared before the action runs, so the action can
        // start a new directing phase without having it wiped afterwards.
        DirectingData finished = std::move(directingData);
        directingData = DirectingData();
        directingTime = 0.0f;
        IsDirecting = false;
        if (finished.action) finished.action(*this);
        return;
    }
    if (directingData.disableHighlight) return;
    const float c = OrvAsset::MathUtil::Approximately(directingData.duration, 0.0f)
                        ? 1.0f
                        : std::min(directingTime / directingData.duration, 1.0f);
    // With a duration of 2 s and 0.5 s gone, c is 0.25 and the flash value 0.25, or 0.75 when
    // reversed.
    const float value = directingData.reverse ? 1.0f - c : c;
    propertyBlockMove.SetFloat(Shader_Power, value);
    WriteFlashValue(value);
}

void GameEntity::Die(bool isSuicide) {
    if (!IsValid || IsDead) return;
    // Set before OnDie, so a handler that calls Die again is turned away by the check above.
    IsDead = true;
    OnDie(isSuicide);
}

void GameEntity::OnDie(bool isSuicide) {
    LogDebug(GameDebugFilterType::LifeCycle, [&] { return platform::Format("[Game] Entity({0}, {1}) die.", Id, EntityId); });
    // Skills and death subscribers are told first, because OnInvalidate below clears the skills,
    // effects and targets they may want to read.
    InvokeSkillEvent([isSuicide](IGameSkillEvent& e) { e.OnEntityDie(isSuicide); });
    onDieEntity.Invoke(*this);
    if (isActivated) {
        isActivated = false;
        OnInvalidate();
    }
    if (!sfxDie.empty()) ShellServices::Play(sfxDie);
    if (platform::ParticleSystem* particle = fxDie.Get()) {
        particle->GetGameObject().SetActive(true);
        particle->Play();
    }
    // IsValid is still true, so Process counts this timer up and deactivates the entity at the
    // end.
    deadTimer = 0.0f;
    deadScale = GetTransform().LocalScale().x;
    if (GameManager* manager = Manager()) manager->OnDieEntity(*this, isSuicide);
    DeadSummon();
    DeadBoom(isSuicide);
}

bool GameEntity::IsEasy() const {
    const GameManager* manager = Manager();
    return manager != nullptr && manager->Difficulty == MasterDifficultyType::Easy;
}

// Leaves one unit in the dying entity's place if its special ability names one. Bosses are left
// out, as are battles already finished, and on Easy an ability marked for hard does nothing.
void GameEntity::DeadSummon() {
    GameManager* manager = Manager();
    const std::string& summonId = specialAbility.deadSummonId;
    if (manager == nullptr || manager->IsFinished || UnitType() == MasterUnitType::Boss || summonId.empty()) return;
    if (IsEasy() && specialAbility.isDeadSummonOnHard) return;
    // The unit is dropped without a substitute place when the cell under the entity cannot be
    // stood on.
    if (!manager->CanStandAt(IGameStage::GetGridPoint(position.x, position.y, 1))) return;
    const MasterMonster master = MasterData::GetMonster(summonId);
    // A record without a buffer means that the id was not found in the master data.
    if (master.ByteBuffer() == nullptr) return;
    // A fused entity hands its angry and rage flags and its effect variants on to the unit it
    // leaves behind.
    const FusionInfo fusion = IsFusion ? FusionInfo(this, FusionInfoData.fxVariants) : FusionInfo();
    // Both shielded exactly when the dying entity carried a shield.
    manager->CreateUnit(master, property.shieldMax > 0, true, fusion, {position.x, position.y, 0.0f}, false);
}

void GameEntity::DeadBoom(bool isSuicide) {
    GameManager* manager = Manager();
    // The blast belongs to suicide alone; an entity killed in any other way does not explode.
    if (manager == nullptr || !isSuicide || !specialAbility.boomOnDie) return;
    if (IsEasy() && specialAbility.isBoomOnDieOnHard) return;
    manager->RangeAttack(position, GetTargetTeam(), specialAbility.boomRange, specialAbility.boomAttackType,
                         property.att, property.pen, SharedTargets, false);
}

// Takes the entity out of play while its object may still be visible. Both callers clear
// isActivated first, which keeps this to one run per activation.
void GameEntity::OnInvalidate() {
    if (GameManager* manager = Manager()) {
        manager->OnInvalidateEntity(*this);
        manager->RemoveFogOfWarView(*this);
    }
    mainTarget = behaviourTarget = nextBehaviourTarget = BehaviourTargetInfo::None();
    SetCollider(false, false);
    interactingDrone = nullptr;
    // Makes the next SetCollider count as a change whatever it is given, since the last state
    // belongs to a finished use.
    colliderFirstSet = false;
    displayScaleMultiply = {1.0f, 1.0f, 1.0f};
    // The display is kept for an entity with a die animation, as Process still has to play it on
    // the dead body.
    if (platform::Transform* display = displayRoot.Get(); display != nullptr && !UseDieAnimation()) {
        display->GetGameObject().SetActive(false);
    }
    for (const platform::Ref<platform::GameObject>& object : bodies) {
        if (platform::GameObject* shown = object.Get()) shown->SetActive(false);
    }
    if (IGameHpBar* bar = hpBar.Get()) bar->GetGameObject().SetActive(false);
    ClearEffectObjects();
    if (IGameSkillCaster* caster = SkillCaster.Get()) caster->Invalidate();
    ClearSkillAndEffect();
    knockBackVector = forceVector = {};
    // A static body takes no velocity, so it is left alone.
    if (platform::Rigidbody2D* rigidbody = body.Get();
        rigidbody != nullptr && rigidbody->BodyType() != platform::RigidbodyType2D::Static) {
        rigidbody->SetVelocity({});
    }
    // Without this the follower would go on carrying a dead entity along its old path.
    if (platform::PathFollower* follower = ai.Get()) {
        follower->SetCanMove(false);
        follower->SetMaxSpeed(0.0f);
        follower->SetPath(nullptr);
    }
    path.reset();
    ReleasePathToApply();
    IsDirecting = false;
    directingData = DirectingData();
    directingTime = 0.0f;
    // Silences what was started under this EntityId, such as the attack sound that OnResume plays.
    ShellServices::Stop(EntityId);
    emotionSetData.Refresh(this);
    // Comes last, so subscribers see an entity whose targets, skills and path are already cleared.
    onInvalidateEntity.Invoke(*this);
}

void GameEntity::OnPause() {
    if (IsValid) ShellServices::Stop(EntityId);
}

void GameEntity::OnResume() {
    // OnPause stopped the sounds of this EntityId; only an attack needs its own started again.
    if (IsValid && behaviour == BehaviourType::Attack) ShellServices::Play(animationSet.sfxAttack, false, EntityId);
}

void GameEntity::Deactivate() {
    // A dead entity has been through OnInvalidate already, so this covers removal without death.
    if (isActivated) {
        isActivated = false;
        OnInvalidate();
    }
    Gold = 0;
    IsResourceEmpty = false;
    RevivalCount = 0;
    // The manager is told while IsValid still holds; the flag goes down as the last step.
    if (GameManager* manager = Manager()) manager->OnDeactivateEntity(*this);
    GetGameObject().SetActive(false);
    IsValid = false;
}

void GameEntity::OnRemoved() {
    IsFieldLimited = false;
    Team = TeamType::None;
    // Activate does not itself reset the death flag, the team or the fusion data, so a pooled
    // object depends on this method to shed them before its next use.
    IsDead = false;
    SetAngry(false);
    SetRage(false);
    IsStucked = false;
    IsFusion = false;
    FusionInfoData = FusionInfo();
    interactingDrone = nullptr;
    SetSpecialProduct("");
    // A value outside normal use, so that the next UpdateGridPoint sees a change and registers the
    // entity even on the cell it last stood on.
    gridPoint = fogOfWarPoint = OrvAsset::Point::min;
    fogOfWarView = false;
    lastLookChangeTime = 0.0f;
    isAnimateHit = true;
    hitCurve = OrvAsset::FromToCurve{nullptr, 0.0f, 0.0f, 0.0f};
    hitAnimationTimer = 0.0f;
    testSettings = TestSettings::Default();
    animationListeners.clear();
    // A reused object must not call the previous battle's death and invalidation subscribers.
    ResetEvents();
}

// Placement --------------------------------------------------------------------------------------------------

void GameEntity::SetCollider(bool isEnabled, bool skipPathUpdate) {
    if (platform::Collider2D* main = collider.Get()) main->SetEnabled(isEnabled);
    for (const platform::Ref<platform::Collider2D>& sub : subColliders) {
        if (platform::Collider2D* shape = sub.Get()) shape->SetEnabled(isEnabled);
    }
    // The first call after activation always counts as a change.
    const bool changed = !colliderFirstSet || isColliderOn != isEnabled;
    isColliderOn = isEnabled;
    colliderFirstSet = true;
    // Units do not shape the path graphs, so their colliders can switch without the cost of an
    // update.
    if (!changed || skipPathUpdate || EntityType() == MasterEntityType::Unit) return;
    const GameManager* manager = Manager();
    IGamePathFinding* pathFinding = manager != nullptr ? manager->GamePathFinding() : nullptr;
    if (pathFinding == nullptr) return;
    // The real graph is renewed for everything but units, the ideal graph only for magic and
    // neutral buildings.
    pathFinding->UpdateRealGraph();
    if (EntityType() == MasterEntityType::Magic || NeutralBuildingType() != MasterNeutralBuildingType::None) {
        pathFinding->UpdateIdealGraph();
    }
}

void GameEntity::SetTargetExcepted(bool value) {
    IsTargetExcepted = value;
    // The target collider is the reverse of the flag: an excepted entity has it switched off.
    if (platform::Collider2D* target = targetCollider.Get()) target->SetEnabled(!value);
}

void GameEntity::ResetBodyType() {
    if (platform::Rigidbody2D* rigidbody = body.Get()) rigidbody->SetBodyType(bodyType);
}

void GameEntity::ResetBodyConstraints() {
    if (platform::Rigidbody2D* rigidbody = body.Get()) rigidbody->SetConstraints(bodyConstraints);
}

void GameEntity::UpdateGridPoint() {
    const OrvAsset::Point point = IGameStage::GetGridPoint(position.x, position.y, gridSize);
    if (point == gridPoint) return;
    // The manager is handed the entity itself, so the old point must be released before gridPoint
    // is overwritten.
    if (GameManager* manager = Manager()) manager->ReleaseGridPoint(*this);
    gridPoint = point;
    OnUpdateGridPoint();
}

void GameEntity::MovePosition(platform::Vector2 to) {
    platform::Transform& transform = GetTransform();
    if (platform::PathFollower* follower = ai.Get()) {
        // The follower keeps a position of its own, so the move goes through it rather than
        // straight to the transform.
        follower->Teleport(to, false);
    } else {
        transform.SetPosition({to.x, to.y, transform.Position().z});
        if (platform::Rigidbody2D* rigidbody = body.Get()) rigidbody->SetPosition(to);
    }
    // Renewed at once, so that the next Process does not take the jump for a step and turn
    // moveDelta towards it.
    position = to;
    UpdateGridPoint();
}

void GameEntity::Translate(platform::Vector2 move) {
    platform::Transform& transform = GetTransform();
    platform::Vector2 to{position.x + move.x, position.y + move.y};
    if (platform::PathFollower* follower = ai.Get()) {
        // The move starts from where the follower stands now, not from the copy of the last frame:
        // with a copy of (3, 0), a follower at (3.2, 0) and a move of (1, 0) the result is (4.2,
        // 0).
        const platform::Vector2 at = follower->Position();
        to = {at.x + move.x, at.y + move.y};
        follower->Teleport(to, false);
    } else {
        const platform::Vector3 at = transform.Position();
        to = {at.x + move.x, at.y + move.y};
        transform.SetPosition({to.x, to.y, at.z});
        if (platform::Rigidbody2D* rigidbody = body.Get()) rigidbody->SetPosition(to);
    }
    position = to;
    UpdateGridPoint();
}

void GameEntity::SetDirecting(DirectingData data) {
    directingData = std::move(data);
    directingTime = 0.0f;
    // Raised before RefreshMass, which multiplies in the directing factor by this flag.
    IsDirecting = true;
    RefreshMass();
    ChangeBehaviour(BehaviourType::Idle, true);
}

// Answers whether the entity stays to play its exit. Without an animator there is nothing to play,
// so it is deactivated at once and the answer is false.
bool GameEntity::LandmarkCompleteAnimation() {
    platform::Animator* animator = animationSet.attackAnimator.Get();
    if (animator == nullptr) {
        Deactivate();
        return false;
    }
    SetTargetExcepted(true);
    // No action follows this directing phase; while it lasts, CanBeHit and CanBehave both answer
    // false.
    SetDirecting({999.0f, true, false, {}});
    animator->SetEnabled(true);
    animator->Play("Exit");
    if (GameManager* manager = Manager()) {
        if (IGameEffector* effector = manager->Effector()) {
            effector->Play("ingame_complete_target", {position.x, position.y, 0.0f});
        }
    }
    return true;
}

void GameEntity::SetImmediatelyCreation() {
    const GameEntityCreationCurve* curve = animationSet.creationCurve.get();
    if (curve == nullptr) {
        IsCreating = false;
        return;
    }
    // Start and end are both the present position, so the curve's final pose is taken without the
    // entity moving away.
    curve->Evaluate(GetTransform(), position, position, curve->duration);
    IsCreating = false;
    GetTransform().SetRotationZ(0.0f);
    if (OrvAsset::SpriteAnimation* move = animationSet.moveAnim.Get()) move->Resume();
    emotionSetData.Refresh(this);
}

int GameEntity::GetCustomIntData(int index) const {
    const auto found = customIntData.find(index);
    // An index that was never set reads as 0, so callers cannot tell it from a stored 0.
    return found == customIntData.end() ? 0 : found->second;
}

float GameEntity::GetCustomFloatData(int index) const {
    const auto found = customFloatData.find(index);
    return found == customFloatData.end() ? 0.0f : found->second;
}

void GameEntity::SetTestSettings(const TestSettings& settings) {
    testSettings = settings;
    // Skills already added are taken off here, as the copied settings alone would not remove them.
    for (const std::string& id : settings.disabledSkillIds) RemoveSkill(id);
}

namespace {

platform::Transform* PickPosition(const std::vector<platform::Ref<platform::Transform>>& list, int index) {
    if (list.empty()) return nullptr;
    const int count = static_cast<int>(list.size());
    // A negative index asks for a random entry; an index past the end falls back to the last one,
    // so 5 in a list of three gives entry 2.
    if (index < 0) index = GameManager::Random(0, count);
    return list[static_cast<size_t>(std::min(index, count - 1))].Get();
}

} // namespace

platform::Transform* GameEntity::GetFirePosition(int index) const {
    return PickPosition(firePositions, index);
}

platform::Transform* GameEntity::GetLinePosition(int index) const {
    return PickPosition(linePositions, index);
}

void GameEntity::SetUpBullet(GameBullet& bullet, int index) {
    bullet.SetFiringTransform(GetFirePosition(index));
    bullet.SetFiringIndex(index);
}

void GameEntity::SetIconCount(int count) {
    iconCount = count;
    // The stack starts over before the listeners run, so they see the new count with an empty
    // stack.
    iconStack = 0;
    onChangeIconCount.Invoke(*this);
}

std::string GameEntity::ToString() const {
    return platform::Format("[GameEntity] Id: {0}({1}), Team: {2}, ", Id, EntityId, GameEntityTypes::ToString(Team)) +
           platform::Format("EntityType: {0}, UnitType: {1}, BuildingType: {2}, WallType: {3}",
                            MasterSchema::EnumNameMasterEntityType(EntityType()),
                            MasterSchema::EnumNameMasterUnitType(UnitType()),
                            MasterSchema::EnumNameMasterBuildingType(BuildingType()),
                            MasterSchema::EnumNameMasterWallExtraType(WallExtraType()));
}
