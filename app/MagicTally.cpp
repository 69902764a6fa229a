#include "MagicTally.h"

#include "battle/entities/IGameMagic.h"

void MagicTally::Observe(GameManager& manager) {
    // A battle's start clears the manager's listeners: each start is joined anew.
    const bool started = GameManager::IsActivate && !active_;
    active_ = GameManager::IsActivate;
    if (manager_.Get() != &manager) tracked_.clear();
    if (manager_.Get() != &manager || started) {
        manager_ = platform::Ref<GameManager>(&manager);
        activated_ = manager.OnEntityActivated().Subscribe([this](GameEntity& entity) {
            if (auto* magic = dynamic_cast<IGameMagic*>(&entity)) Track(*magic);
        });
        invalidated_ = manager.OnEntityInvalidated().Subscribe([this](GameEntity& entity) {
            auto* magic = dynamic_cast<IGameMagic*>(&entity);
            if (magic == nullptr) return;
            // Work finished in the frame the magic left (a searched debris changes at once) still counts.
            const auto known = tracked_.find(magic->EntityId);
            if (known != tracked_.end() && known->second.magic.Get() == magic) {
                const int done = DoneCount(*magic);
                if (done > known->second.done) Of(magic->idTag).completed += done - known->second.done;
                tracked_.erase(known);
            }
            if (magic->IsDead && !magic->idTag.empty()) Of(magic->idTag).dead += 1;
        });
        // The magics the stage made before this battle was first seen.
        for (const platform::Ref<IGameMagic>& magic : manager.FindAllMagics(scratch_)) {
            IGameMagic* m = magic.Get();
            const auto known = m != nullptr ? tracked_.find(m->EntityId) : tracked_.end();
            if (m != nullptr && (known == tracked_.end() || known->second.magic.Get() != m)) Track(*m);
        }
    }
    for (auto it = tracked_.begin(); it != tracked_.end();) {
        IGameMagic* magic = it->second.magic.Get();
        if (magic == nullptr || !magic->IsValid || magic->EntityId != it->first) {
            it = tracked_.erase(it);
            continue;
        }
        const int done = DoneCount(*magic);
        if (done > it->second.done) Of(magic->idTag).completed += done - it->second.done;
        it->second.done = done;
        ++it;
    }
}

void MagicTally::Signalled(const IGameMagic& magic) { Of(magic.idTag).signalled += 1; }

std::vector<std::string> MagicTally::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(counts_.size());
    for (const auto& [id, counts] : counts_) {
        lines.push_back(id + ": created " + std::to_string(counts.created) + ", signalled " +
                        std::to_string(counts.signalled) + ", completed " + std::to_string(counts.completed) +
                        ", dead " + std::to_string(counts.dead));
    }
    return lines;
}

MagicTally::Counts& MagicTally::Of(const std::string& id) {
    for (auto& [known, counts] : counts_) {
        if (known == id) return counts;
    }
    return counts_.emplace_back(id, Counts{}).second;
}

void MagicTally::Track(IGameMagic& magic) {
    // The portals and other system objects carry no magic id.
    if (magic.idTag.empty()) return;
    Of(magic.idTag).created += 1;
    // A reused magic keeps the work done in its earlier use; only new work counts.
    tracked_.Put(magic.EntityId) = {platform::Ref<IGameMagic>(&magic), DoneCount(magic)};
}

int MagicTally::DoneCount(const IGameMagic& magic) {
    return static_cast<int>(magic.IsRepaired) + static_cast<int>(magic.IsCharged) + static_cast<int>(magic.IsSearched);
}
