#include "battle/entities/GameUnit.h"

#include "masterdata/MasterEntityTables.h"

void GameUnit::Configure(const MasterMonster& master, bool isShield, const FusionInfo& fusionInfo,
                         const GameTestPropertyInfo* testProperty) {
    Id = master.Id().value_or("");
    Level = master.Level();
    unitType = master.Type();
    AttType = master.AttType();
    Enhance = 0;
    Team = TeamType::Monster;
    TargetMode = TargetModeType::None;
    isAir = false;
    ActorType = GameActorType::Unit;
    ActorId = Id;
    BulletId = customBulletId.empty() ? "bt_" + Id : customBulletId;

    baseProperty = Property();
    baseProperty.hp = master.Hp();
    baseProperty.def = master.Def();
    baseProperty.shield = isShield ? master.Shield() : 0;
    baseProperty.att = OriginalAtt = master.Att();
    baseProperty.pen = master.Pen();
    baseProperty.delay = OriginalDelay = master.Delay();
    baseProperty.range = master.Range();
    baseProperty.move = OriginalMove = master.Move();
    FusionInfoData = fusionInfo;
    IsFusion = fusionInfo.isFusion;
    if (IsFusion) {
        isAngry = fusionInfo.isAngry;
        isRage = fusionInfo.isRage;
    }

    baseProperty.ApplyTestProperty(testProperty);
    baseProperty.hpMax = baseProperty.hp;
    baseProperty.shieldMax = baseProperty.shield;
    property = baseProperty;
}

void GameUnit::Activate() {
    GameEntity::Activate();
    isUsing = true;
    // A boss that is not a battle boss plays its own part: nothing can aim at it.
    if (unitType == MasterUnitType::Boss && !isBattleBoss) SetTargetExcepted(true);
}

void GameUnit::OnRemoved() {
    GameEntity::OnRemoved();
    isUsing = false;
}
