/*
 * Merges a field's parameters into a status effect on the matching entities at every tick. OnTick
 * asks the subclass for its rules, filters the manager's targets by entity type and walks the
 * stats, which pair two member pointers: the parameter to read and the effect value to write. The
 * tables hold those pairs, and each FieldRules ties one table to a team, an entity type and a
 * lifetime.
 */
#include "battle/magics/StatusFieldMagics.h"

#include <algorithm>
#include <array>

#include "battle/manager/GameManagerTemplates.h"

void StatusFieldMagic::Activate() {
    GameFieldMagic::Activate();
    // A class with permanent rules never reads `duration` here. For the others the time is set
    // after the base Activate, so nothing there can overwrite it.
    if (!FieldRules().isPermanent) RemainTime = duration.FloatValue();
}

void StatusFieldMagic::OnTick() {
    GameFieldMagic::OnTick();
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    const Rules& rules = FieldRules();
    manager->FindTargets(rules.team, targets);
    for (const platform::Ref<GameEntity>& target : targets) {
        GameEntity* entity = target.Get();
        if (entity == nullptr || entity->EntityType() != rules.entityType) continue;
        manager->FindOrAddEffect<StatusEffect>(entity, effectId, [this](StatusEffect& effect) {
            for (const Stat& stat : FieldRules().stats) {
                const int value = (this->*stat.parameter).IntValue();
                int& stored = effect.*stat.value;
                // Merging instead of adding keeps repeated ticks from stacking: a larger-kept 8
                // over a stored 5 gives 8, and 8 again on the next tick. A smaller-kept -20 over
                // -10 gives -20, while a larger-kept -5 leaves a stored 0 as it is.
                stored = stat.keepLarger ? std::max(stored, value) : std::min(stored, value);
            }
            // Raises a short rest to 1 s and leaves a longer one alone: 0.4 becomes 1, 3 stays 3.
            effect.remainTime = std::max(effect.remainTime, EFFECT_FLOOR_TIME);
        });
    }
    targets.clear();
}

namespace {

using S = StatusFieldMagic;
using E = StatusEffect;
using Team = GameEntity::TeamType;
constexpr bool LARGER = true;
constexpr bool SMALLER = false;

// Both delay stats read and write the same pair; a longer delay is the penalty, so the larger wins
// here and the smaller in the bonus.
constexpr S::Stat DELAY_PENALTY{&S::delay, &E::delay, LARGER};
constexpr S::Stat DELAY_BONUS{&S::delay, &E::delay, SMALLER};

// Rules hold only a span of these arrays, so the arrays need static storage, which namespace scope
// gives them.
constexpr std::array<S::Stat, 1> BLIZZARD{{DELAY_PENALTY}};
constexpr std::array<S::Stat, 3> MOON_LIGHT{{{&S::att, &E::att, LARGER}, {&S::move, &E::move, LARGER}, DELAY_BONUS}};
constexpr std::array<S::Stat, 2> SAND_STORM{{{&S::att, &E::att, SMALLER}, {&S::rangeRatio, &E::rangeRatio, SMALLER}}};
constexpr std::array<S::Stat, 2> FOGGY{{{&S::attRatio, &E::attRatio, SMALLER}, {&S::rangeRatio, &E::rangeRatio, SMALLER}}};
constexpr std::array<S::Stat, 2> RAINY{{{&S::att, &E::att, SMALLER}, {&S::pen, &E::pen, SMALLER}}};
constexpr std::array<S::Stat, 1> SUNNY{{{&S::range, &E::range, LARGER}}};
constexpr std::array<S::Stat, 2> FORTE{{{&S::att, &E::att, LARGER}, {&S::pen, &E::pen, LARGER}}};
// The stats of FORTE, PESANTE, PRESTO and VAVACE together, each kept in the same direction as
// there.
constexpr std::array<S::Stat, 5> ORGAN{{{&S::att, &E::att, LARGER},
                                        {&S::pen, &E::pen, LARGER},
                                        {&S::move, &E::move, LARGER},
                                        DELAY_BONUS,
                                        {&S::def, &E::def, LARGER}}};
constexpr std::array<S::Stat, 1> PESANTE{{{&S::def, &E::def, LARGER}}};
constexpr std::array<S::Stat, 1> PRESTO{{{&S::move, &E::move, LARGER}}};
constexpr std::array<S::Stat, 1> VAVACE{{DELAY_BONUS}};

constexpr MasterEntityType BUILDINGS = MasterEntityType::Building;
constexpr MasterEntityType UNITS = MasterEntityType::Unit;

} // namespace

// The third value is `isPermanent`: false here, so this field runs for its `duration`. Static
// rules keep the returned reference valid after the call.
const S::Rules& GameFieldMagic_Blizzard::FieldRules() const {
    static constexpr Rules rules{Team::Player, BUILDINGS, false, BLIZZARD};
    return rules;
}
const S::Rules& GameFieldMagic_MoonLight::FieldRules() const {
    static constexpr Rules rules{Team::Monster, UNITS, false, MOON_LIGHT};
    return rules;
}
const S::Rules& GameFieldMagic_SandStorm::FieldRules() const {
    static constexpr Rules rules{Team::Player, BUILDINGS, false, SAND_STORM};
    return rules;
}
const S::Rules& GameFieldMagic_S01_Foggy::FieldRules() const {
    static constexpr Rules rules{Team::Player, BUILDINGS, true, FOGGY};
    return rules;
}
const S::Rules& GameFieldMagic_S01_Rainy::FieldRules() const {
    static constexpr Rules rules{Team::Player, BUILDINGS, true, RAINY};
    return rules;
}
// Shares the BLIZZARD stats, team and entity type; only the lifetime differs, as this one is
// permanent.
const S::Rules& GameFieldMagic_S01_Snowy::FieldRules() const {
    static constexpr Rules rules{Team::Player, BUILDINGS, true, BLIZZARD};
    return rules;
}
const S::Rules& GameFieldMagic_S01_Sunny::FieldRules() const {
    static constexpr Rules rules{Team::Player, BUILDINGS, true, SUNNY};
    return rules;
}
const S::Rules& GameFieldMagic_S02_Forte::FieldRules() const {
    static constexpr Rules rules{Team::Monster, UNITS, true, FORTE};
    return rules;
}
const S::Rules& GameFieldMagic_S02_Organ::FieldRules() const {
    static constexpr Rules rules{Team::Monster, UNITS, true, ORGAN};
    return rules;
}
const S::Rules& GameFieldMagic_S02_Pesante::FieldRules() const {
    static constexpr Rules rules{Team::Monster, UNITS, true, PESANTE};
    return rules;
}
const S::Rules& GameFieldMagic_S02_Presto::FieldRules() const {
    static constexpr Rules rules{Team::Monster, UNITS, true, PRESTO};
    return rules;
}
const S::Rules& GameFieldMagic_S02_Vavace::FieldRules() const {
    static constexpr Rules rules{Team::Monster, UNITS, true, VAVACE};
    return rules;
}
