#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/entities/GameChainLine.h"
#include "battle/manager/GameManager.h"
#include "battle/skills/GameSkill.h"
#include "foundation/Pool.h"

struct HookAttackSkillProperty {
    bool noRecover = false;
    int count = 0;
    static constexpr auto Fields() {
        using P = HookAttackSkillProperty;
        return std::make_tuple(SkillField("noRecover", &P::noRecover), SkillField("count", &P::count, kSummed));
    }
};

// The entity's shot becomes chains: up to `count` small or herd monsters in range are hooked (they neither
// move nor attack, nor recover with noRecover, and are out of collisions) and every attack hits each of
// them directly. A monster is let go when the entity cannot attack, when it leaves the range, or when it
// is no longer valid after its first 0.5 s.
class HookAttackSkill final : public GameSkillOf<HookAttackSkillProperty> {
public:
    struct TargetInfo {
        int entityId = 0;
        platform::Ref<GameEntity> entity;
        platform::Ref<GameChainLine> chain;
        float time = 0.0f;
        bool IsValid() const;
    };

    const char* ClassName() const override { return "HookAttackSkill"; }
    void Initialize(GameManager& manager, const std::string& skillData, const StatusBonusData& bonus) override;
    void Deactivate() override;
    bool Process(float deltaTime) override;
    void OnEntityAttack(int index, GameEntity* target, platform::Vector2 position, bool& isFiringBlocked) override;
    // Takes the hook's effects off the target and turns its colliders back on.
    void RemoveEffects(GameEntity* target);

    // By entity id.
    const std::map<int, TargetInfo>& Hooked() const { return targetInfos; }
    const OrvAsset::Pool<GameChainLine>* ChainPool() const { return chainPool.get(); }

private:
    void Hook(GameEntity& target);
    void Release(const TargetInfo& info);

    // The template's chain, a hidden child of the skill's object; the pool makes its copies beside it.
    platform::Ref<GameChainLine> chainTemplate;
    std::unique_ptr<OrvAsset::Pool<GameChainLine>> chainPool;
    std::map<int, TargetInfo> targetInfos;
    GameManager::EntityList targets;
    std::vector<int> removeInfos;
};
