#include "battle/entities/GamePlayerCastListeners.h"

#include <algorithm>
#include <utility>

#include "battle/entities/GameBullet.h"

struct GamePlayerCastListeners::Entry {
    std::uint64_t token = 0;
    platform::Ref<GameBullet> bullet;
    // The id of the firing listened to; a later firing of the pooled bullet has another.
    int bulletId = -1;
    platform::Subscription hit;
    platform::Subscription end;
    platform::Subscription refresh;
};

GamePlayerCastListeners::GamePlayerCastListeners() = default;

GamePlayerCastListeners::~GamePlayerCastListeners() = default;

void GamePlayerCastListeners::Listen(GameBullet& bullet, HitAction onHit, EndAction onEnd, RefreshAction onRefresh) {
    DropStale();
    Entry entry;
    entry.token = nextToken++;
    entry.bullet = &bullet;
    entry.bulletId = bullet.BulletId;
    if (onHit) entry.hit = bullet.OnBulletHit().Subscribe(std::move(onHit));
    if (onRefresh) entry.refresh = bullet.OnBulletRefresh().Subscribe(std::move(onRefresh));
    const std::uint64_t token = entry.token;
    entry.end = bullet.OnBulletDestroy().Subscribe([this, token, action = std::move(onEnd)](GameBullet& ended) {
        // The event runs on a snapshot of its handlers, so this handler may drop its own subscription.
        if (action) action(ended);
        Drop(token);
    });
    entries.push_back(std::move(entry));
}

void GamePlayerCastListeners::Clear() { entries.clear(); }

size_t GamePlayerCastListeners::Count() const { return entries.size(); }

void GamePlayerCastListeners::Drop(std::uint64_t token) {
    std::erase_if(entries, [token](const Entry& entry) { return entry.token == token; });
}

void GamePlayerCastListeners::DropStale() {
    std::erase_if(entries, [](const Entry& entry) {
        const GameBullet* bullet = entry.bullet.Get();
        return bullet == nullptr || !bullet->IsUsing() || bullet->BulletId != entry.bulletId;
    });
}
