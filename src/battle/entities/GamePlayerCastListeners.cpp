#include "battle/entities/GamePlayerCastListeners.h"

#include <algorithm>
#include <utility>

#include "battle/entities/GameBullet.h"

struct GamePlayerCastListeners::Entry {
    std::uint64_t token = 0;
    platform::Ref<GameBullet> bullet;
    // The id of the firing listened to; a later firing of the pooled bullet has another.
    int bulletId = -1;
    HitAction onHit;
    EndAction onEnd;
    RefreshAction onRefresh;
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
    const std::uint64_t token = entry.token;
    // The actions stay in the pair and the bullet's events call back by token: a pointer and a number fit a
    // handler's own room, where a handler holding the action went to the heap at every shot. An action runs
    // moved out of the list, as it may listen to another shot (the list may move) or clear the list.
    static constexpr auto run = [](GamePlayerCastListeners& self, std::uint64_t id, auto Entry::*action,
                                   auto&... args) {
        const auto find = [&self, id]() -> Entry* {
            for (Entry& each : self.entries) {
                if (each.token == id) return &each;
            }
            return nullptr;
        };
        Entry* found = find();
        if (found == nullptr || !(found->*action)) return;
        auto running = std::move(found->*action);
        running(args...);
        if (Entry* still = find(); still != nullptr && !(still->*action)) still->*action = std::move(running);
    };
    if (onHit) {
        entry.onHit = std::move(onHit);
        entry.hit = bullet.OnBulletHit().Subscribe([this, token](GameBullet& hit, GameEntity& target) {
            run(*this, token, &Entry::onHit, hit, target);
        });
    }
    if (onRefresh) {
        entry.onRefresh = std::move(onRefresh);
        entry.refresh = bullet.OnBulletRefresh().Subscribe(
            [this, token](GameBullet& moved) { run(*this, token, &Entry::onRefresh, moved); });
    }
    entry.onEnd = std::move(onEnd);
    entry.end = bullet.OnBulletDestroy().Subscribe([this, token](GameBullet& ended) {
        // The event runs on a snapshot of its handlers, so this handler may drop its own subscription.
        run(*this, token, &Entry::onEnd, ended);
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
