#pragma once

#include <vector>

#include "battle/entities/GameBullet.h"
#include "battle/magics/MagicRef.h"
#include "battle/manager/GameManager.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

// The bullet-hit hooks of one trap: each fired bullet gets the trap's OnBulletHit on its hit event through
// the fire call's configure action. A bullet back in its pool has dropped its subscribers; its entry is
// forgotten at the next join.
class TriggerBulletHooks {
public:
    template <class Trap> GameManager::BulletConfigure Join(Trap& trap) {
        return [this, kept = MagicRef<Trap>(&trap)](GameBullet& bullet) {
            Forget();
            entries.push_back({&bullet, bullet.OnBulletHit().Subscribe([kept](GameBullet& hit, GameEntity& entity) {
                                   // A trap handed out again under another id no longer answers.
                                   if (Trap* owner = kept.Get()) owner->OnBulletHit(hit, entity);
                               })});
        };
    }
    size_t Count() const { return entries.size(); }

private:
    struct Entry {
        platform::Ref<GameBullet> bullet;
        platform::Subscription hit;
    };
    void Forget() {
        std::erase_if(entries, [](const Entry& entry) {
            const GameBullet* bullet = entry.bullet.Get();
            return bullet == nullptr || !bullet->IsUsing();
        });
    }

    std::vector<Entry> entries;
};
