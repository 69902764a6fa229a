#pragma once

#include "battle/entities/GameChainLine.h"
#include "battle/skills/GameSkill.h"

struct BeamSkillProperty {
    int att = 0;
    int pen = 0;
    int stack = 0;
    int repeat = 0;
    static constexpr auto Fields() {
        using P = BeamSkillProperty;
        return std::make_tuple(SkillField("att", &P::att, kSummed), SkillField("pen", &P::pen, kSummed),
                               SkillField("stack", &P::stack, kSummed), SkillField("repeat", &P::repeat, kSummed));
    }
};

// The entity's shot becomes a chain beam that hits its target directly and grows by one stack (att and
// pen each) after every `repeat` hits on the same target, up to `stack` stacks; a new target starts again.
class BeamSkill final : public GameSkillOf<BeamSkillProperty> {
public:
    // A target and the stage time up to which it is kept without the validity and range checks.
    struct TargetInfo {
        int entityId = 0;
        platform::Ref<GameEntity> entity;
        float time = 0.0f;
        bool IsValid() const;
    };

    // Authored: the fire position the chain starts at (-1: where the template put it) and the hits' weapon
    // type (General when set, Single otherwise).
    int firePositionIndex = -1;
    bool isGeneralType = false;

    const char* ClassName() const override { return "BeamSkill"; }
    void Initialize(GameManager& manager, const std::string& skillData, const StatusBonusData& bonus) override;
    void Activate(GameEntity& entity) override;
    void Deactivate() override;
    bool Process(float deltaTime) override;
    void OnEntityAttack(int index, GameEntity* target, platform::Vector2 position, bool& isFiringBlocked) override;

    const TargetInfo& Target() const { return targetInfo; }
    int Stack() const { return stack; }
    GameChainLine* Chain() const { return chain.Get(); }

private:
    void Drop();

    // The template's one chain line, a child of the skill's object.
    platform::Ref<GameChainLine> chain;
    TargetInfo targetInfo;
    int stack = 0;
    int repeat = 0;
};
