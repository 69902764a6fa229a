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
    // The action runs within the fire call, while the trap is there, so it holds two pointers, which the
    // function keeps without allocating a volley's every shot; the hook keeps the trap by its id.
    template <class Trap> GameManager::BulletConfigure Join(Trap& trap) {
        return [this, owner = &trap](GameBullet& bullet) {
            Forget();
            const MagicRef<Trap> kept(owner);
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
