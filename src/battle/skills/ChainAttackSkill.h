#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/skills/GameSkill.h"
#include "battle/manager/GameManager.h"
#include "platform/scene/Routine.h"

struct ChainAttackSkillProperty {
    int count = 0;
    float chainDelay = 0.0f;
    int down = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("count", &ChainAttackSkillProperty::count, kSummed),
                               SkillField("chainDelay", &ChainAttackSkillProperty::chainDelay),
                               SkillField("down", &ChainAttackSkillProperty::down, kSummed));
    }
};

// Each damaging hit jumps on to a target not yet struck by its chain, up to `count` targets per chain,
// each jump weaker by `down` in attack and penetration. A record's tag names the chain's set of struck
// ids and its index counts the jumps. The jumps run on the application's host, so they outlive the
// skill's deactivation and check the battle and the entity themselves.
class ChainAttackSkill final : public GameSkillOf<ChainAttackSkillProperty> {
public:
    static constexpr int TARGET_MAP_POOL_SIZE = 8;

    const char* ClassName() const override { return "ChainAttackSkill"; }
    void OnEntityFeedback(const GameAttackInfo& attackInfo, GameEntity& target, int dmg) override;

    // The ids struck by the chain of a set, in ascending order.
    const std::vector<int>& StruckIds(int set) const { return targetMapPool.at(static_cast<size_t>(set)); }

private:
    platform::Routine ChainRoutine(int set, platform::Ref<GameEntity> previous, platform::Vector2 lastPosition,
                                   GameAttackInfo record);

    GameManager::EntityList targets;
    GameEntity::TeamType targetTeam = GameEntity::TeamType::None;
    float realRange = 0.0f;
    std::string bulletId;
    // Eight chains in flight keep separate sets; the ninth new one takes the oldest. Sorted lists that keep
    // their room when a new chain takes them, so a hop allocates nothing once warm.
    std::array<std::vector<int>, TARGET_MAP_POOL_SIZE> targetMapPool;
    int targetMapIndex = 0;
};
