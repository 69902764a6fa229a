/*
 * Counts skills by reading a battle's entities on each Observe call and by listening for entities
 * that come and go in between. Observe joins the manager's events and keeps tracked_ in step with
 * the live entities, Scan reads an entity's new skills, and Of finds the counter to raise. The
 * counters are not reset when the manager or the battle changes, so the totals run on.
 */
#include "SkillTally.h"

#include <algorithm>

#include "battle/entities/GameEntity.h"
#include "battle/skills/GameSkill.h"

void SkillTally::Observe(GameManager& manager) {
    // A battle's start clears the manager's listeners: each start is joined anew.
    const bool started = GameManager::IsActivate && !active_;
    active_ = GameManager::IsActivate;
    if (manager_.Get() != &manager) tracked_.clear();
    if (manager_.Get() != &manager || started) {
        manager_ = platform::Ref<GameManager>(&manager);
        activated_ = manager.OnEntityActivated().Subscribe([this](GameEntity& entity) {
            // The entity's skills are added after it registers: they are read from the next look on.
            Track(entity);
        });
        // An entity can go between two looks, so its skills are read one last time before its
        // entry is dropped. The reference check skips an id that is now held by another entity.
        invalidated_ = manager.OnEntityInvalidated().Subscribe([this](GameEntity& entity) {
            const auto known = tracked_.find(entity.EntityId);
            if (known == tracked_.end() || known->second.entity.Get() != &entity) return;
            Scan(known->second);
            tracked_.erase(known);
        });
        // What the stage set up before the start was activated before the listener.
        manager.ForEachEntity([this](GameEntity& entity) {
            // Tracking a known entity again would clear its seen list and count its skills twice.
            if (!entity.IsValid || tracked_.contains(entity.EntityId)) return;
            Track(entity);
        });
    }
    for (auto it = tracked_.begin(); it != tracked_.end();) {
        GameEntity* entity = it->second.entity.Get();
        if (entity == nullptr || !entity->IsValid || entity->EntityId != it->first) {
            it = tracked_.erase(it);
            continue;
        }
        Scan(it->second);
        ++it;
    }
}

void SkillTally::Track(GameEntity& entity) {
    Tracked& tracked = tracked_.Put(entity.EntityId);
    tracked.entity = platform::Ref<GameEntity>(&entity);
    tracked.seen.clear();
    // The maximum marks the entity as not read yet, so the first Scan does not return early.
    tracked.readAdds = UINT64_MAX;
}

void SkillTally::Scan(Tracked& tracked) {
    GameEntity* entity = tracked.entity.Get();
    if (entity == nullptr || entity->skillsAdded == tracked.readAdds) return;
    tracked.readAdds = entity->skillsAdded;
    for (const platform::Ref<IGameSkill>& item : entity->skills) {
        const auto* skill = dynamic_cast<const GameSkill*>(item.Get());
        if (skill == nullptr || skill->SkillId.empty()) continue;
        if (std::find(tracked.seen.begin(), tracked.seen.end(), skill) != tracked.seen.end()) continue;
        tracked.seen.push_back(skill);
        Of(skill->SkillId, skill->ClassName()).entities += 1;
    }
}

std::vector<std::string> SkillTally::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(counts_.size());
    for (const auto& [id, counts] : counts_) {
        lines.push_back(id + ": " + counts.className + ", entities " + std::to_string(counts.entities));
    }
    return lines;
}

SkillTally::Counts& SkillTally::Of(const std::string& id, const std::string& className) {
    // The linear search keeps counts_ in order of first appearance. The class is part of the
    // match, so one id carried by two classes gives two lines.
    for (auto& [known, counts] : counts_) {
        if (known == id && counts.className == className) return counts;
    }
    return counts_.emplace_back(id, Counts{className, 0}).second;
}
