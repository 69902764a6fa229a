#pragma once

#include "battle/entities/GameEntityBehaviour.h"
#include "playerdata/StatusBonusData.h"

#include <string>

class GameEntity;

// A skill as the battle manager and the entities see it: a pooled component set up once from its JSON
// text and bonus, attached to an entity at each hand-out, and returned when it ends. The skills subsystem
// derives its skills from this class; the base attaches, lasts and detaches and does nothing else.
class IGameSkill : public GameEntityBehaviour {
public:
    // The "id" of the skill's JSON text.
    std::string SkillId;

    using GameComponent::Initialize;
    // Once per pooled copy: keeps the manager, the text and the bonus.
    virtual void Initialize(GameManager& manager, const std::string& skillJson, const StatusBonusData& bonus);
    // Attaches the skill to the entity and starts it.
    virtual void Activate(GameEntity& entity);
    // True while the skill lasts.
    virtual bool Process(float deltaTime) {
        (void)deltaTime;
        return true;
    }
    // Ends the skill and hands it back to the manager.
    virtual void Deactivate();

    const std::string& SkillJson() const { return skillJson; }
    const StatusBonusData& Bonus() const { return bonus; }

    // The "id" member of a skill text; empty when the text is not an object with a string "id".
    static std::string ReadSkillId(const std::string& skillJson);

protected:
    std::string skillJson;
    StatusBonusData bonus;
};
