/*
 * Counts casts by comparing each caster's state with the frame before. Observe joins the manager's
 * activation event, Track files the activated entities whose caster is a GameSkillCaster, and a
 * change from idle to casting adds one to the caster's class. Lines then turns the counts into
 * text.
 */
#include "CasterTally.h"

#include <string_view>

#include "battle/casters/GameSkillCaster.h"
#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"

void CasterTally::Observe(GameManager& manager) {
    // A battle's start clears the manager's listeners: each start is joined anew.
    const bool started = GameManager::IsActivate && !active_;
    active_ = GameManager::IsActivate;
    // Entity ids are matched within one manager, so another manager empties the entries; the
    // counts stay and keep adding up.
    if (manager_.Get() != &manager) tracked_.clear();
    if (manager_.Get() != &manager || started) {
        manager_ = platform::Ref<GameManager>(&manager);
        activated_ = manager.OnEntityActivated().Subscribe([this](GameEntity& entity) { Track(entity); });
        // What the stage set up before the start (a boss among them) was activated before the listener.
        manager.ForEachEntity([this](GameEntity& entity) {
            // Skipping entities already held keeps their casting flag: filing one again in
            // mid-cast would count that cast twice.
            if (entity.IsValid && !tracked_.contains(entity.EntityId)) Track(entity);
        });
    }
    for (auto it = tracked_.begin(); it != tracked_.end();) {
        GameEntity* entity = it->second.entity.Get();
        GameSkillCaster* caster = it->second.caster.Get();
        // An entity that now carries another id no longer matches its key, so the old entry goes.
        if (entity == nullptr || caster == nullptr || !entity->IsValid || entity->EntityId != it->first) {
            it = tracked_.erase(it);
            continue;
        }
        const bool casting = caster->IsCasting();
        if (casting && !it->second.casting) {
            const std::string_view name = caster->ClassName();
            bool known = false;
            for (auto& [counted, count] : counts_) {
                if (counted == name) {
                    count += 1;
                    known = true;
                    break;
                }
            }
            if (!known) counts_.emplace_back(name, 1);
        }
        it->second.casting = casting;
        ++it;
    }
}

std::vector<std::string> CasterTally::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(counts_.size());
    for (const auto& [name, count] : counts_) lines.push_back(name + ": cast " + std::to_string(count));
    return lines;
}

void CasterTally::Track(GameEntity& entity) {
    auto* caster = dynamic_cast<GameSkillCaster*>(entity.SkillCaster.Get());
    if (caster == nullptr) return;
    // Filed as idle, so a cast already running is counted when the loop in Observe reaches it.
    tracked_.Put(entity.EntityId) = {platform::Ref<GameEntity>(&entity), platform::Ref<GameSkillCaster>(caster),
                                     false};
}
