/*
 * Passes a hit on from target to target. Feedback with jump index 0 opens a fresh set of struck
 * ids, while later feedback finds its set through the record's tag. Either way a routine waits,
 * picks a random target in range that the set does not hold, and fires a bullet with the raised
 * index and the same tag. When that bullet's hit is fed back here, the next jump follows.
 */
#include "battle/skills/ChainAttackSkill.h"

#include <algorithm>

#include "battle/entities/GameEntity.h"
#include "battle/skills/SkillRoutines.h"
#include "foundation/ShellServices.h"

void ChainAttackSkill::OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) {
    (void)dmg;
    const GameEntity* own = Entity();
    if (own == nullptr) return;
    targetTeam = own->GetTargetTeam();
    realRange = own->RealRange;
    bulletId = own->BulletId;
    const int jumps = attackInfo.index;
    // With a count of 3, hits of index 0 and 1 jump on and the hit of index 2 ends the chain,
    // which makes three targets.
    if (jumps >= property.count - 1) return;
    int set = 0;
    if (jumps == 0) {
        set = targetMapIndex;
        targetMapPool[static_cast<size_t>(set)].assign(1, target.EntityId);
        targetMapIndex = (set + 1) % TARGET_MAP_POOL_SIZE;
    } else {
        set = attackInfo.tag;
        // A tag from outside the pool carries no chain of this skill.
        if (set < 0 || set >= TARGET_MAP_POOL_SIZE) return;
    }
    GameAttackInfo record = attackInfo;
    record.tag = set;
    ShellServices::Main(ChainRoutine(set, platform::Ref<GameEntity>(&target), target.position, std::move(record)));
}

platform::Routine ChainAttackSkill::ChainRoutine(int set, platform::Ref<GameEntity> previous,
                                                 platform::Vector2 lastPosition, GameAttackInfo record) {
    const skillroutine::Guard guard(*this);
    const platform::Ref<ChainAttackSkill> self(this);
    if (property.chainDelay > 0.0f) co_await platform::WaitForSeconds{property.chainDelay};
    // The skill may be gone after the wait, so its members are read again only once this check has
    // passed.
    if (!guard.Holds() || !self) co_return;
    // A target that died meanwhile still passes the chain on from where it stood.
    const platform::Vector2 from = previous ? previous->position : lastPosition;
    record.index += 1;
    record.position = from;
    // With a down of 30, an att of 100 goes 70, 40, 10, 0 over the jumps; the floor stops it from
    // turning negative.
    record.att = std::max(record.att - property.down, 0);
    record.pen = std::max(record.pen - property.down, 0);
    GameManager* manager = guard.Manager();
    std::vector<int>& struck = targetMapPool[static_cast<size_t>(set)];
    manager->FindTargets(from, realRange, targetTeam, targets);
    std::erase_if(targets, [&struck](const platform::Ref<GameEntity>& item) {
        return item.Get() == nullptr || std::binary_search(struck.begin(), struck.end(), item->EntityId);
    });
    if (targets.empty()) co_return;
    GameEntity* next = targets[static_cast<size_t>(GameManager::Random(0, static_cast<int>(targets.size())))].Get();
    targets.clear();
    // Inserting at the lower bound keeps the list ascending, which the binary search above relies
    // on.
    struck.insert(std::lower_bound(struck.begin(), struck.end(), next->EntityId), next->EntityId);
    manager->FireBullet(bulletId, record, next, false);
}
