#include "battle/entities/GameBuilding.h"

#include <algorithm>
#include <cctype>

#include "battle/manager/GameManager.h"
#include "battle/manager/IGameWallExtraObject.h"
#include "masterdata/MasterEntityTables.h"
#include "platform/GameObject.h"

std::string GameBuilding::NeutralTypeName(MasterNeutralBuildingType type) {
    const char* name = MasterSchema::EnumNameMasterNeutralBuildingType(type);
    std::string text = name != nullptr ? name : "";
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void GameBuilding::Configure() {
    IsBluePrint = IsAirDrop = IsBuilding = false;
    BuildRatio = 0.0f;
    Price = 0;
}

void GameBuilding::SetIdentity(std::string id, MasterBuildingType type, TeamType team) {
    Id = std::move(id);
    buildingType = type;
    Team = team;
    Enhance = 0;
    AttType = MasterAttackType::None;
    TargetMode = TargetModeType::None;
    TargetRageMonsterFirst = false;
    ActorType = GameActorType::Building;
    ActorId = Id;
    BulletId = customBulletId.empty() ? "bt_" + Id : customBulletId;
    CanTargetModeSetting = false;
}

void GameBuilding::SetBaseProperty(const Property& configured, const GameTestPropertyInfo* testProperty) {
    baseProperty = configured;
    baseProperty.ApplyTestProperty(testProperty);
    baseProperty.hpMax = baseProperty.hp;
    baseProperty.shieldMax = baseProperty.shield;
    property = baseProperty;
}

void GameBuilding::Configure(const std::string& id, int level, const GameTestPropertyInfo* testProperty) {
    Configure();
    SetIdentity(id, MasterBuildingType::Landmark, TeamType::Player);
    Level = level;
    neutralBuildingType = MasterNeutralBuildingType::None;
    wallExtraType = MasterWallExtraType::None;
    OriginalAtt = OriginalDelay = OriginalMove = 0;
    SetBaseProperty(Property(), testProperty);
}

void GameBuilding::Configure(const MasterNeutralBuilding& master, MasterWallExtraType extraType,
                             const GameTestPropertyInfo* testProperty) {
    Configure(master, extraType, TeamType::None, testProperty);
}

void GameBuilding::Configure(const MasterNeutralBuilding& master, MasterWallExtraType extraType, TeamType team,
                             const GameTestPropertyInfo* testProperty) {
    Configure();
    SetIdentity("ne_" + master.PlanetId().value_or("") + "_" +
                    NeutralTypeName(master.Type()),
                MasterBuildingType::Neutral, team);
    GameManager* manager = Manager();
    Level = manager != nullptr ? manager->StageLevel : 0;
    neutralBuildingType = master.Type();
    wallExtraType = extraType;
    OriginalAtt = OriginalDelay = OriginalMove = 0;
    Property configured;
    configured.hp = master.Hp();
    configured.def = master.Def();
    configured.shield = master.Shield();
    SetBaseProperty(configured, testProperty);
}

void GameBuilding::Configure(const MasterBuildingStatus& status, const StatusBonusData& bonus, int enhance,
                             const std::vector<UserDataRecords::RenovationInfo>& renovationInfos,
                             bool isBluePrint, bool isUpgrade, bool isAirDrop, int, int,
                             const GameTestPropertyInfo* testProperty) {
    Configure();
    SetIdentity(status.Id().value_or(""), status.Type(), TeamType::Player);
    Level = status.Level();
    AttType = status.AttType();
    Enhance = enhance;
    RenovationInfos = renovationInfos;
    neutralBuildingType = MasterNeutralBuildingType::None;
    wallExtraType = MasterWallExtraType::None;
    ActorId = buildingType == MasterBuildingType::Fusion ? Id : Id + "_01";
    Property configured;
    configured.hp = status.Hp() + bonus.hp;
    configured.def = std::max(status.Def() + bonus.def, 0);
    configured.shield = std::max(status.Shield() + bonus.shield, 0);
    configured.att = std::max(status.Att() + bonus.att, 0);
    configured.pen = std::max(status.Pen() + bonus.pen, 0);
    configured.delay = status.Delay() + bonus.delay;
    configured.range = status.FixedRange() ? status.Range() : status.Range() + bonus.range;
    configured.isRangeFixed = status.FixedRange();
    configured.effectRange = std::max(status.EffectRange() + bonus.effectRange, 0);
    OriginalAtt = status.Att();
    OriginalDelay = status.Delay();
    OriginalMove = 0;
    SetBaseProperty(configured, testProperty);
    IsAirDrop = isAirDrop;
    IsBluePrint = isBluePrint;
    IsBuilding = isUpgrade && !isBluePrint;
    BuildRatio = isBluePrint || isUpgrade ? 0.0f : 1.0f;
    if (GameManager* manager = Manager()) {
        Price = manager->GetBuildingPrice(Id, Level, status.Price() + bonus.resource);
    }
}

void GameBuilding::Activate() {
    GameEntity::Activate();
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    if (IsBuildCompleted()) {
        manager->OnBuildStart(*this);
        manager->OnBuildComplete(this);
    }
    if (wallExtraType != MasterWallExtraType::None) WallExtraObject = manager->CreateWallExtraObject(this);
}

void GameBuilding::OnRemoved() {
    GameEntity::OnRemoved();
    if (GameManager* manager = Manager()) manager->RemoveWallExtraObject(this);
    WallExtraObject = nullptr;
    platform::Object::Destroy(&GetGameObject());
}

void GameBuilding::SetCollider(bool isEnabled, bool skipPathUpdate) {
    GameEntity::SetCollider(isEnabled, skipPathUpdate);
    GameManager* manager = Manager();
    if (!IsValid || manager == nullptr) return;
    if (isEnabled) {
        manager->OccupyGridPoint(*this);
    } else if (!IsBluePrint) {
        manager->ReleaseGridPoint(*this);
    }
}

void GameBuilding::OnUpdateGridPoint() {
    GameManager* manager = Manager();
    if (manager != nullptr && (isColliderOn || IsBluePrint)) manager->OccupyGridPoint(*this);
}
