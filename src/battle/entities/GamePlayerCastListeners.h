#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/InlineFunction.h"
#include "platform/scene/Ref.h"

class GameBullet;
class GameEntity;

// The hit and end actions of the player's skill bullets. Each pair listens to one firing of a pooled bullet
// and is dropped when that firing ends; a pair whose bullet was returned to its pool without ending (its
// events are cleared then) is dropped at the next Listen.
class GamePlayerCastListeners {
public:
    // Room for the captures a shot's action carries (its skill or caster, a reference or two, the credit
    // and a few numbers), so listening to a shot takes no heap block for its actions.
    static constexpr std::size_t kActionRoom = 64;
    using HitAction = platform::InlineFunction<void(GameBullet&, GameEntity&), kActionRoom>;
    using EndAction = platform::InlineFunction<void(GameBullet&), kActionRoom>;
    using RefreshAction = platform::InlineFunction<void(GameBullet&), kActionRoom>;

    GamePlayerCastListeners();
    ~GamePlayerCastListeners();
    GamePlayerCastListeners(const GamePlayerCastListeners&) = delete;
    GamePlayerCastListeners& operator=(const GamePlayerCastListeners&) = delete;

    // Right after the bullet was fired; any action may be empty. onRefresh runs each time the flying bullet
    // moves.
    void Listen(GameBullet& bullet, HitAction onHit, EndAction onEnd, RefreshAction onRefresh = {});
    void Clear();
    size_t Count() const;

private:
    struct Entry;
    void Drop(std::uint64_t token);
    void DropStale();

    std::vector<Entry> entries;
    std::uint64_t nextToken = 1;
};
