/*
 * Turns the boss's animation events into attacks on the battle manager. A laser is a two-stage
 * shot: the bullet's end callback starts a routine that waits, breaks the neutral building and
 * fires a blast. Feathers share a set of entity ids already aimed at, which is emptied when the
 * cast finishes. Nests are gathered in OnReady, so it has to run before a summon can lay eggs;
 * occupied nests are tracked by their index in that list.
 */
#include "battle/casters/GreedyOstrichCaster.h"

#include "battle/casters/BossCasterSteps.h"

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameBullet.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/SummonMonsterMagic.h"
#include "battle/manager/IGamePlayer.h"
#include "platform/animation/AnimationEvents.h"

Caster_GreedyOstrich::Caster_GreedyOstrich() {
    static const bool registered = (platform::AnimationEvents::Register<Caster_GreedyOstrich, GameSkillCaster>()
                                        .Method("FireLaser", &Caster_GreedyOstrich::FireLaser)
                                        .Method("FireFeather", &Caster_GreedyOstrich::FireFeather)
                                        .Method("StartSummon", &Caster_GreedyOstrich::StartSummon),
                                    true);
    (void)registered;
}

void Caster_GreedyOstrich::OnReady() {
    GameParamCaster::OnReady();
    nestList.clear();
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    GameManager::RefList<IGameMagic> found;
    manager->FindMagics("mg_giant_egg_nest", found);
    for (const platform::Ref<IGameMagic>& ref : found) {
        if (auto* nest = dynamic_cast<GameMagic*>(ref.Get())) nestList.emplace_back(nest);
    }
}

void Caster_GreedyOstrich::OnFinishCast() {
    GameParamCaster::OnFinishCast();
    targetSet.clear();
}

void Caster_GreedyOstrich::FireLaser() {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    GameEntity* target = nullptr;
    // GetNearWallTarget can turn a random target into null, so up to 10 draws are made before the
    // laser is given up. In a battle test the random target itself is used.
    for (int draw = 0; draw < MAX_DRAWS && target == nullptr; ++draw) {
        target = GetRandomTarget();
        if (!manager->IsBattleTest()) target = GetNearWallTarget(target);
    }
    if (target == nullptr) return;
    self->SetLook(target, true);
    laserTargetPosition = target->position;
    const platform::Ref<GameEntity> wall = target;
    const int wallId = target->EntityId;
    Fire("bt_bx_greedy_ostrich_laser", BossCasterSteps::PlayerRecord(*this, 0, MasterAttackType::Energy, p.laserAtt, p.laserPen), target, {},
         [this, wall, wallId](GameBullet& ended) { StartRoutine(LayerBoomRoutine(wall, wallId, ended.deadTime)); });
}

platform::Routine Caster_GreedyOstrich::LayerBoomRoutine(platform::Ref<GameEntity> target, int targetId, float wait) {
    co_await platform::WaitForSeconds{wait};
    GameEntity* wall = target.Get();
    // The id must still match, so an entity that no longer carries the id aimed at is spared. The
    // building type check also spares an ordinary target, which a battle test can supply.
    if (wall != nullptr && wall->EntityId == targetId && wall->IsValid &&
        wall->NeutralBuildingType() != MasterNeutralBuildingType::None) {
        wall->Die(false);
    }
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) co_return;
    // Read now: a later laser's target wins.
    const platform::Vector2 at = laserTargetPosition;
    GameAttackInfo record =
        GameAttackInfo::Without(TeamType::Player, at, at, MasterAttackType::Energy, p.laserBoomAtt, p.laserBoomPen);
    Stamp(record);
    manager->FireBullet("bt_bx_greedy_ostrich_laser_boom", record, at, false);
}

void Caster_GreedyOstrich::FireFeather(int index) {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    GameEntity* target = GetRandomTarget();
    // The draw above counts as the first, so at most 10 are made. If the tenth is still a repeat
    // it is accepted, so a lone target can be aimed at several times in one cast.
    for (int draw = 1; draw < MAX_DRAWS && target != nullptr && targetSet.contains(target->EntityId); ++draw) {
        target = GetRandomTarget();
    }
    if (target == nullptr) {
        const IGamePlayer* player = manager->Player.Get();
        target = player != nullptr ? player->CoreEntity() : nullptr;
    }
    if (target == nullptr) return;
    targetSet.insert(target->EntityId);
    self->SetLook(target, true);
    manager->FireBullet("bt_bx_greedy_ostrich_feather",
                        BossCasterSteps::PlayerRecord(*this, index + 1, MasterAttackType::Physics, p.featherAtt, p.featherPen), target, false);
}

void Caster_GreedyOstrich::StartSummon() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    for (int k = 0; k < static_cast<int>(nestList.size()); ++k) {
        const GameMagic* nest = nestList[static_cast<size_t>(k)].Get();
        // An entry under k means the egg on that nest is still there, so a repeated summon fills
        // just the free ones: with three nests and an egg on index 1, only 0 and 2 are tried.
        if (nest == nullptr || giantEggs.contains(k)) continue;
        auto* egg = manager->CreateMagic<SummonMonsterMagic>(TeamType::Monster, {nest->position.x, nest->position.y, 0.0f},
                                                             "mg_giant_egg");
        if (egg == nullptr) continue;
        Stamp(*egg);
        EggInfo& info = giantEggs[k];
        info.egg = egg;
        // The index is captured by value, so an invalidated egg removes its own entry and the next
        // StartSummon can use that nest again.
        info.onInvalidate = egg->OnInvalidateEntity().Subscribe([this, k](GameEntity&) { giantEggs.erase(k); });
    }
}
