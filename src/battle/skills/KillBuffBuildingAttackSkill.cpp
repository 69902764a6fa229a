/*
 * Turns a kill into one attack effect per nearby building of the team, found or added by id, with
 * KeepLarger weighing the new strength and time against those the effect already has.
 */
#include "battle/skills/KillBuffBuildingAttackSkill.h"

#include "battle/entities/StatusEffect.h"

void KillBuffBuildingAttackSkill::OnEntityKillFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) {
    (void)attackInfo, (void)target, (void)dmg;
    GameManager* manager = Manager();
    const GameEntity* own = Entity();
    if (manager == nullptr || own == nullptr) return;
    manager->FindBuildings(own->gridPoint, property.range, own->Team, targets);
    for (const platform::Ref<GameBuilding>& item : targets) {
        GameBuilding* building = item.Get();
        if (building == nullptr || skillrules::IsSelf(*this, *building)) continue;
        skillrules::FindOrAddCredited<StatusEffect>(*this, building, "ef_buff_attack", [this](StatusEffect& effect) {
            skillrules::KeepLarger(effect.attRatio, property.buff, effect.remainTime, property.duration);
        });
    }
    // The list is a member, so it is emptied to hold no building references between kills.
    targets.clear();
}
