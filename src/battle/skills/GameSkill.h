#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "battle/entities/IGameSkill.h"
#include "battle/manager/GameActorType.h"
#include "battle/skills/SkillDescription.h"
#include "battle/skills/SkillFields.h"
#include "playerdata/StatusBonusData.h"

class GameEntity;
class GameManager;

// The base of every skill class. A pooled copy reads its record once, with the bonus of its pool, when
// the pool makes it; it is then attached to one entity after another. A skill works through the entity's
// hooks, a battle-tick callback keyed by itself (dropped when it is deactivated), or its per-frame step.
class GameSkill : public IGameSkill {
public:
    // Credited with what the skill does; copied from the entity on activation, None while idle.
    GameActorType ActorType = GameActorType::None;
    std::string ActorId;

    void Initialize(GameManager& manager, const std::string& skillData, const StatusBonusData& bonus) override;
    void Activate(GameEntity& entity) override;
    void Deactivate() override;

    // The skill and its entity exist and the entity's own tick validation holds.
    bool ValidateTickEvent() const;
    GameEntity* Entity() const { return Host(); }

    // "[Class] Owner: id(entityId)", "[Class] Owner: None(-1)" while idle.
    std::string ToString() const;
    // The localized "desc_" + id text filled with the record the text and bonus give.
    virtual std::string GetDescription(const std::string& skillData, const StatusBonusData& bonus) const = 0;
    // The record a text gives, without bonus, as JSON in table order (debug output).
    virtual nlohmann::ordered_json DebugRecord(const std::string& skillData) const = 0;
    void DebugSkillData() const;

    virtual const char* ClassName() const = 0;

protected:
    // Registers OnTick with the battle tick (once per activation).
    void RegisterTick();
    virtual bool OnTick() { return false; }
    // Called once after the record was read, for the values derived from it.
    virtual void OnPropertyReady() {}
    virtual void ReadProperty(const std::string& skillData, const StatusBonusData& bonus) = 0;
};

namespace skillrecord {

// The skill text's object; a text that is not one is logged and reads as an empty record.
skillfields::Json BaseObject(const std::string& skillData);
// The bonus texts in order, each parsed; a text that is not an object is logged and left out.
void ForEachBonus(const StatusBonusData& bonus, const std::function<void(const skillfields::Json&, const std::string&)>& use);
void WarnBadField(const std::string& text, const std::string& field, bool isBonus);

} // namespace skillrecord

// A skill class with its record type P: the record is decoded through P's field table.
template <SkillRecord P> class GameSkillOf : public GameSkill {
public:
    using Property = P;
    P property;

    // The record of a text, and of a text with every bonus text added in list order.
    static P GetProperty(const std::string& skillData) {
        ++skillfields::DecodeCount();
        P record{};
        std::string bad;
        if (!DecodeSkillFields(skillrecord::BaseObject(skillData), record, &bad)) {
            skillrecord::WarnBadField(skillData, bad, false);
        }
        return record;
    }
    static P GetProperty(const std::string& skillData, const StatusBonusData& bonus) {
        P record = GetProperty(skillData);
        skillrecord::ForEachBonus(bonus, [&record](const skillfields::Json& object, const std::string& text) {
            P added{};
            std::string bad;
            // A text with a value of the wrong type is left out whole: half a bonus would be a guess.
            if (!DecodeSkillFields(object, added, &bad)) {
                skillrecord::WarnBadField(text, bad, true);
                return;
            }
            AddSkillFields(record, added);
        });
        return record;
    }

    std::string GetDescription(const std::string& skillData, const StatusBonusData& bonus) const override {
        return SkillDescription::Of(GetProperty(skillData, bonus), LocalizedDescription(skillData));
    }
    nlohmann::ordered_json DebugRecord(const std::string& skillData) const override {
        return WriteSkillFields(GetProperty(skillData));
    }

protected:
    void ReadProperty(const std::string& skillData, const StatusBonusData& bonus) override {
        property = GetProperty(skillData, bonus);
    }
    static std::string LocalizedDescription(const std::string& skillData);
};

std::string LocalizedSkillDescription(const std::string& skillData);

template <SkillRecord P> std::string GameSkillOf<P>::LocalizedDescription(const std::string& skillData) {
    return LocalizedSkillDescription(skillData);
}

// A record without fields.
struct EmptySkillProperty {
    static constexpr auto Fields() { return std::tuple<>(); }
};
