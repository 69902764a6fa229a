#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "KeptNodeMap.h"
#include "battle/manager/GameManager.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

class GameEntity;
class IGameSkill;

// Which skills the battle's entities carried, per skill id in the order the ids first appeared: the
// skill's class and how many entities it was attached to (a pooled skill handed to another entity counts
// again). It follows the battle it is shown each frame, and a next battle's too.
class SkillTally {
public:
    void Observe(GameManager& manager);
    // One line a skill id: "<id>: <Class>, entities N".
    std::vector<std::string> Lines() const;

private:
    struct Counts {
        std::string className;
        int entities = 0;
    };
    struct Tracked {
        platform::Ref<GameEntity> entity;
        // The skills already counted on this entity.
        std::vector<const IGameSkill*> seen;
        // The entity's count of added skills when it was last read: its skills are read again only after
        // another came (a removal brings none to count).
        std::uint64_t readAdds = UINT64_MAX;
    };

    void Track(GameEntity& entity);
    void Scan(Tracked& tracked);
    Counts& Of(const std::string& id, const std::string& className);

    std::vector<std::pair<std::string, Counts>> counts_;
    // By entity id: a pooled entity handed out again is another entry.
    KeptNodeMap<Tracked> tracked_;
    platform::Ref<GameManager> manager_;
    bool active_ = false;
    platform::Subscription activated_;
    platform::Subscription invalidated_;
};
