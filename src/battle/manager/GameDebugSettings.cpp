/*
 * Decides what the battle's debug log lets through and prints the debug switches as text. A filter
 * can be asked about an entity, about a kind of event, or about both, and the settings pass each
 * question on to their filter when there is one.
 */
#include "battle/manager/GameDebugSettings.h"

#include <algorithm>

#include "platform/records/TextFormat.h"

namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// True when at least one bit is shared, unlike Check(kind), which wants all of them.
bool HasFlag(GameDebugFilterType flags, GameDebugFilterType flag) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace

// Team and entity type must both be allowed. With Monster and Unit set (2 + 8 = 10) a monster unit
// passes, while a player unit fails on its team and a monster building on its type.
bool GameDebugFilter::Check(const GameDebugTarget& target) const {
    if (type == GameDebugFilterType::None || !target.present) return false;
    // The white list wins over every other test.
    if (Contains(whiteList, target.id)) return true;
    // A team or entity type without a case here is not filtered by it and goes on to the next
    // test.
    switch (target.team) {
    case 2: if (!HasFlag(type, GameDebugFilterType::Monster)) return false; break;
    case 1: if (!HasFlag(type, GameDebugFilterType::Player)) return false; break;
    case 0: if (!HasFlag(type, GameDebugFilterType::Neutral)) return false; break;
    default: break;
    }
    switch (target.entityType) {
    case MasterEntityType::Magic: if (!HasFlag(type, GameDebugFilterType::Magic)) return false; break;
    case MasterEntityType::Building: if (!HasFlag(type, GameDebugFilterType::Building)) return false; break;
    case MasterEntityType::Unit: if (!HasFlag(type, GameDebugFilterType::Unit)) return false; break;
    default: break;
    }
    return !Contains(blackList, target.id);
}

// Unit with Hit is 8 + 512 = 520; a filter holding only Unit gives 8, so the answer is false. None
// asks for no bits and passes with any filter type.
bool GameDebugFilter::Check(GameDebugFilterType kind) const {
    const auto bits = static_cast<std::int32_t>(kind);
    return (static_cast<std::int32_t>(type) & bits) == bits;
}

// The kind is tested first, so even a white-listed entity is refused when the kind is not enabled.
bool GameDebugFilter::Check(GameDebugFilterType kind, const GameDebugTarget& target) const {
    return Check(kind) && Check(target);
}

bool GameDebugSettingsData::Check(const GameDebugTarget& target) const {
    return !battleFilter || battleFilter->Check(target);
}

bool GameDebugSettingsData::Check(GameDebugFilterType kind) const {
    return !battleFilter || battleFilter->Check(kind);
}

bool GameDebugSettingsData::Check(GameDebugFilterType kind, const GameDebugTarget& target) const {
    return !battleFilter || battleFilter->Check(kind, target);
}

std::string GameDebugSettingsData::ToString() const {
    return platform::Format("Player: {0}, Battle: {1}, BattleFilter: {2}", BoolText(player), BoolText(battle),
                            battleFilter ? "DebugFilter" : "");
}

std::string GameGizmoSettingsData::ToString() const {
    return platform::Format("AiPath: {0}, Behaviour: {1}", BoolText(aiPath), BoolText(behaviour));
}
