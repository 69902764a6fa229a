#pragma once

#include <string>
#include <utility>
#include <vector>

#include "KeptNodeMap.h"
#include "battle/manager/GameManager.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

class IGameMagic;

// What became of the battle's magics, per magic id in the order the ids first appeared: how many were
// made, signalled by the player, had a drone's work completed, and died (magics without an id, such as
// the portals, are left out). It follows the battle it is shown each frame, and a next battle's too.
class MagicTally {
public:
    struct Counts {
        int created = 0;
        int signalled = 0;
        int completed = 0;
        int dead = 0;
    };

    void Observe(GameManager& manager);
    void Signalled(const IGameMagic& magic);
    // One line a magic id: "<id>: created N, signalled N, completed N, dead N".
    std::vector<std::string> Lines() const;

private:
    struct Tracked {
        platform::Ref<IGameMagic> magic;
        int done = 0;
    };

    Counts& Of(const std::string& id);
    void Track(IGameMagic& magic);
    static int DoneCount(const IGameMagic& magic);

    std::vector<std::pair<std::string, Counts>> counts_;
    // By entity id: a pooled magic handed out again is another entry.
    KeptNodeMap<Tracked> tracked_;
    GameManager::RefList<IGameMagic> scratch_;
    platform::Ref<GameManager> manager_;
    bool active_ = false;
    platform::Subscription activated_;
    platform::Subscription invalidated_;
};
