/*
 * Answers each shot of the entity with extra bullets, either within the same call or spread over
 * time by a routine. OnBulletFired picks the way from the period settings; both ways draw on
 * FindCandidates and ScaledRecord. Strike keeps the immediate way from aiming twice at one entity,
 * while the timed way may pick the same one again.
 */
#include "battle/skills/MultiAttackSkill.h"

#include <algorithm>

#include "battle/entities/GameEntity.h"
#include "battle/skills/SkillAttackRules.h"
#include "battle/skills/SkillRoutines.h"
#include "foundation/ShellServices.h"

void MultiAttackSkill::OnBulletFired(int index, GameEntity* target, platform::Vector2 position, GameBullet& bullet) {
    (void)index, (void)position, (void)bullet;
    GameEntity* own = Entity();
    GameManager* manager = Manager();
    if (own == nullptr || manager == nullptr) return;
    targetSet.clear();
    // The shot's own target takes one place of `count`: with count 3 and enough candidates, two
    // extra bullets follow.
    if (target != nullptr && target->IsValid) Strike(target->EntityId);
    if (property.period > 0.0f || property.autoPeriod) {
        // Also keeps the automatic interval below from dividing by zero.
        if (property.count <= 0) return;
        // Half the attack delay is shared out: a Delay() of 100 with count 5 gives 100 * 0.005 / 5
        // = 0.1 s between bullets.
        const float interval = property.autoPeriod
                                   ? static_cast<float>(own->Delay()) * 0.005f / static_cast<float>(property.count)
                                   : property.period;
        GameManager::EntityList candidates;
        FindCandidates(*own, candidates);
        ShellServices::Main(TimedVolley(std::move(candidates), interval));
        return;
    }
    FindCandidates(*own, targets);
    int point = 0;
    for (const platform::Ref<GameEntity>& item : targets) {
        GameEntity* candidate = item.Get();
        if (candidate == nullptr || !Strike(candidate->EntityId)) continue;
        manager->FireBullet(own->BulletId, ScaledRecord(*own, point), candidate, false);
        // Tested after the bullet: any new candidate gets at least one.
        if (static_cast<int>(targetSet.size()) >= property.count) break;
        ++point;
    }
    targets.clear();
}

bool MultiAttackSkill::Strike(int entityId) {
    // Binary search relies on the sorted order, which inserting at the found place keeps: in {3,
    // 9}, id 5 goes between and id 9 is refused.
    const auto at = std::lower_bound(targetSet.begin(), targetSet.end(), entityId);
    if (at != targetSet.end() && *at == entityId) return false;
    targetSet.insert(at, entityId);
    return true;
}

GameManager::EntityList& MultiAttackSkill::FindCandidates(GameEntity& own, GameManager::EntityList& list) const {
    list.clear();
    // A valid main target becomes the sole candidate; the area search runs only without one.
    if (own.mainTarget.IsEntityValid()) {
        list.emplace_back(own.mainTarget.entity.Get());
        return list;
    }
    return Manager()->FindTargets(own.position, own.RealRange + 1.0f, own.GetTargetTeam(), list);
}

GameAttackInfo MultiAttackSkill::ScaledRecord(GameEntity& own, int point) const {
    GameAttackInfo record = skillattack::FromEntity(*this, own, point);
    record.att = skillattack::OfPercent(record.att, property.attRatio);
    return record;
}

platform::Routine MultiAttackSkill::TimedVolley(GameManager::EntityList candidates, float interval) {
    const skillroutine::Guard guard(*this);
    const platform::Ref<MultiAttackSkill> self(this);
    const int count = property.count;
    for (int i = 0; i < count; ++i) {
        // Checked again after each wait, since the skill or its entity may be gone by then.
        if (!guard.Holds() || !self) co_return;
        GameEntity* own = guard.Entity();
        const GameAttackInfo record = ScaledRecord(*own, i);
        GameEntity* pick = candidates.empty()
                               ? nullptr
                               : candidates[static_cast<size_t>(GameManager::Random(0, static_cast<int>(candidates.size())))].Get();
        // A pick that is no longer valid uses up its turn; no other is drawn for it.
        if (pick != nullptr && pick->IsValid) guard.Manager()->FireBullet(own->BulletId, record, pick, false);
        if (i + 1 < count) co_await platform::WaitForSeconds{interval};
    }
}
