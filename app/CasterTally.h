#pragma once

#include <string>
#include <utility>
#include <vector>

#include "KeptNodeMap.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

class GameEntity;
class GameManager;
class GameSkillCaster;

// How often the battle's casters cast, per caster class in the order the classes first cast. A cast is
// counted in the frame it is seen running; the tally follows the battle it is shown each frame.
class CasterTally {
public:
    void Observe(GameManager& manager);
    // One line a class: "<class>: cast N".
    std::vector<std::string> Lines() const;

private:
    struct Tracked {
        platform::Ref<GameEntity> entity;
        platform::Ref<GameSkillCaster> caster;
        bool casting = false;
    };

    void Track(GameEntity& entity);

    std::vector<std::pair<std::string, int>> counts_;
    // By entity id: a pooled unit handed out again is another entry.
    KeptNodeMap<Tracked> tracked_;
    platform::Ref<GameManager> manager_;
    bool active_ = false;
    platform::Subscription activated_;
};
