#include "battle/entities/GameEntity.h"

#include "battle/entities/GameEffect.h"
#include "battle/entities/IGameSkill.h"
#include "battle/entities/IGameSkillCaster.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "foundation/GlobalLogger.h"
#include "platform/GameObject.h"
#include "platform/TextFormat.h"
#include "platform/physics/Collider2D.h"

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
    return target != nullptr && target->EntityId == entityId && target->CanBeTarget();
}

void GameEntity::BehaviourTargetInfo::Check() {
    if (type == BehaviourTargetType::Entity && !IsEntityValid()) *this = None();
}

GameEntity::FusionInfo::FusionInfo(const GameEntity* source, std::string variants) : fxVariants(std::move(variants)) {
    if (source == nullptr || !source->IsValid) return;
    isFusion = true;
    isAngry = source->isAngry;
    isRage = source->isRage;
}

GameEntity::GameEntity() {
    ResetEvents();
}

GameEntity::~GameEntity() = default;

void GameEntity::ResetEvents() {
    // Nothing but the silent listeners left: nothing to drop.
    if (!silentListeners.empty() && onInvalidateEntity.Count() == 1 && onDieEntity.Count() == 1) return;
    silentListeners.clear();
    onInvalidateEntity.Clear();
    onDieEntity.Clear();
    silentListeners.push_back(onInvalidateEntity.Subscribe([](GameEntity&) {}));
    silentListeners.push_back(onDieEntity.Subscribe([](GameEntity&) {}));
}

void GameEntity::Awake() {
    RadiusSqr = radius * radius;
}

// Derived queries ------------------------------------------------------------------------------------------

bool GameEntity::CanBeHit() const {
    return IsValid && !IsCreating && !IsDirecting && !IsBluePrint && !IsDead;
}

bool GameEntity::CanBeTarget() const {
    return CanBeHit() && !IsTargetExcepted;
}

bool GameEntity::CanBehave() const {
    return IsValid && !IsCreating && !IsDirecting && !IsBluePrint && !IsBuilding && !IsAirDrop && !IsDead;
}

bool GameEntity::CanAttack() const {
    const IGameSkillCaster* caster = SkillCaster.Get();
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
    const float fusionTime = manager != nullptr ? manager->GameSetting_MonsterFusionTime : 0.0f;
    return IsValid && behaviour != BehaviourType::Attack && LiveTime >= fusionTime && CanFusion();
}

bool GameEntity::IsEnemy(const GameEntity& target) const {
    return (Team == TeamType::Player && target.Team == TeamType::Monster) ||
           (Team == TeamType::Monster && target.Team == TeamType::Player);
}

// Lifecycle --------------------------------------------------------------------------------------------------

void GameEntity::Initialize(GameManager& manager) {
    GameComponent::Initialize(manager);
    IsLookLeft = isDefaultLeft;
    GetGameObject().SetActive(false);
}

void GameEntity::Activate() {
    IsValid = true;
    const platform::Vector3 at = GetTransform().Position();
    position = {at.x, at.y};
    UpdateGridPoint();
    LocationInfo.reset();
    if (GameManager* manager = Manager()) manager->OnActivateEntity(*this);

    LiveTime = 0.0f;
    moveDelta = {1.0f, 0.0f};
    mainTarget = behaviourTarget = nextBehaviourTarget = BehaviourTargetInfo::None();
    SetCollider(!IsBluePrint, false);
    lastHpMax = lastShieldMax = -1;
    RecalculateProperty();
    SetTargetExcepted(false);
    IsDirecting = false;
    StopTime = directingTime = 0.0f;
    directingData = DirectingData();
    behaviour = BehaviourType::Idle;
    GetGameObject().SetActive(true);
    isActivated = true;
}

void GameEntity::Process(float deltaTime) {
    if (!IsValid) return;
    const platform::Vector3 at = GetTransform().Position();
    position = {at.x, at.y};

    if (IsDirecting) {
        directingTime += deltaTime;
        if (directingTime >= directingData.duration) {
            DirectingData finished = std::move(directingData);
            directingData = DirectingData();
            directingTime = 0.0f;
            IsDirecting = false;
            if (finished.action) finished.action(*this);
        }
    }
    if (IsDead) {
        deadTimer += deltaTime;
        if (deadTimer >= deadTime) Deactivate();
        return;
    }
    if (!IsCreating) LiveTime += deltaTime;
}

void GameEntity::Die(bool isSuicide) {
    if (!IsValid || IsDead) return;
    IsDead = true;
    OnDie(isSuicide);
}

void GameEntity::OnDie(bool isSuicide) {
    GameManager* manager = Manager();
    if (manager != nullptr && manager->IsDebugLogOn(GameManager::DebugFilterType::LifeCycle, this)) {
        GlobalLogger::Log(LogCategory::Game, platform::Format("[Game] Entity({0}, {1}) die.", Id, EntityId));
    }
    onDieEntity.Invoke(*this);
    if (isActivated) {
        isActivated = false;
        OnInvalidate();
    }
    deadTimer = 0.0f;
    if (manager != nullptr) manager->OnDieEntity(*this, isSuicide);
}

void GameEntity::OnInvalidate() {
    if (GameManager* manager = Manager()) {
        manager->OnInvalidateEntity(*this);
        manager->RemoveFogOfWarView(*this);
    }
    mainTarget = behaviourTarget = nextBehaviourTarget = BehaviourTargetInfo::None();
    SetCollider(false, false);
    colliderFirstSet = false;
    IsDirecting = false;
    directingData = DirectingData();
    directingTime = 0.0f;
    onInvalidateEntity.Invoke(*this);
}

void GameEntity::Deactivate() {
    if (isActivated) {
        isActivated = false;
        OnInvalidate();
    }
    Gold = 0;
    IsResourceEmpty = false;
    RevivalCount = 0;
    if (GameManager* manager = Manager()) manager->OnDeactivateEntity(*this);
    GetGameObject().SetActive(false);
    IsValid = false;
}

void GameEntity::OnRemoved() {
    IsFieldLimited = false;
    Team = TeamType::None;
    IsDead = false;
    isAngry = isRage = false;
    IsStucked = false;
    IsFusion = false;
    FusionInfoData = FusionInfo();
    SpecialProduct.clear();
    gridPoint = fogOfWarPoint = OrvAsset::Point::min;
    fogOfWarView = false;
    testSettings = TestSettings::Default();
    // A reused object must not call the previous battle's death and invalidation subscribers.
    ResetEvents();
}

void GameEntity::RecalculateProperty() {
    const int hp = property.hp;
    const int shield = property.shield;
    property = baseProperty;
    property.hp = hp;
    property.shield = shield;
    lastHpMax = property.hpMax;
    lastShieldMax = property.shieldMax;
    const MasterUnitType type = UnitType();
    const bool large = type == MasterUnitType::Large || type == MasterUnitType::Boss;
    IsRanged = property.range > (large ? 199 : 99);
    RealRange = static_cast<float>(property.range) * 0.01f;
    RealRangeSqr = RealRange * RealRange;
}

void GameEntity::BeHit(WeaponType, const GameAttackInfo&, bool) {}

void GameEntity::SetCollider(bool isEnabled, bool) {
    if (platform::Collider2D* body = collider.Get()) body->SetEnabled(isEnabled);
    for (const platform::Ref<platform::Collider2D>& sub : subColliders) {
        if (platform::Collider2D* shape = sub.Get()) shape->SetEnabled(isEnabled);
    }
    isColliderOn = isEnabled;
    colliderFirstSet = true;
}

void GameEntity::SetLook(bool left, bool) {
    IsLookLeft = left;
}

void GameEntity::SetTargetExcepted(bool value) {
    IsTargetExcepted = value;
    if (platform::Collider2D* target = targetCollider.Get()) target->SetEnabled(!value);
}

void GameEntity::SetDirecting(DirectingData data) {
    directingData = std::move(data);
    directingTime = 0.0f;
    IsDirecting = true;
    behaviour = BehaviourType::Idle;
}

void GameEntity::SetImmediatelyCreation() {
    IsCreating = false;
}

void GameEntity::UpdateGridPoint() {
    const OrvAsset::Point point = IGameStage::GetGridPoint(position.x, position.y, gridSize);
    if (point == gridPoint) return;
    if (GameManager* manager = Manager()) manager->ReleaseGridPoint(*this);
    gridPoint = point;
    OnUpdateGridPoint();
}

void GameEntity::AddSkill(IGameSkill& skill) {
    if (IsValid) skills.emplace_back(&skill);
}

void GameEntity::AddEffect(GameEffect& effect) {
    if (IsValid) effects.emplace_back(&effect);
}

std::string GameEntity::ToString() const {
    return platform::Format("[GameEntity] Id: {0}({1}), Team: {2}, ", Id, EntityId, GameEntityTypes::ToString(Team)) +
           platform::Format("EntityType: {0}, UnitType: {1}, BuildingType: {2}, WallType: {3}",
                            MasterSchema::EnumNameMasterEntityType(EntityType()),
                            MasterSchema::EnumNameMasterUnitType(UnitType()),
                            MasterSchema::EnumNameMasterBuildingType(BuildingType()),
                            MasterSchema::EnumNameMasterWallExtraType(WallExtraType()));
}
