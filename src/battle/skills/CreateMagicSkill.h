#pragma once

#include <string>

#include "battle/skills/GameSkill.h"
#include "foundation/Point.h"

struct CreateMagicSkillProperty {
    std::string magicId;
    int duration = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("magicId", &CreateMagicSkillProperty::magicId),
                               SkillField("duration", &CreateMagicSkillProperty::duration, kSummed));
    }
};

// Leaves a trail: each tick, a magic on the free ground cell the entity has just entered.
class CreateMagicSkill final : public GameSkillOf<CreateMagicSkillProperty> {
public:
    const char* ClassName() const override { return "CreateMagicSkill"; }
    void Activate(GameEntity& entity) override;

protected:
    bool OnTick() override;

private:
    // The last cell that got a magic (or would have, for a magic that could not be made); every
    // activation starts anew, so a reused copy never remembers another entity's cell.
    OrvAsset::Point prevPoint = OrvAsset::Point::max;
};
