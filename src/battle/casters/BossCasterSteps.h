#pragma once

#include <string>
#include <vector>

#include "battle/casters/CasterHelpers.h"
#include "battle/casters/GameSkillCaster.h"

// The steps the boss casters build their attacks from: stamped records for the player's team, cells
// drawn from candidate lists, and bullets fired with feedback and listened to.
namespace BossCasterSteps {

using PointList = GameSkillCaster::PointList;

using CasterHelpers::CellPosition;

// An index drawn uniformly from [0, count) with the battle's generator; count must be above 0.
size_t RandomIndex(size_t count);
// A random cell of the list; the grid origin when it is empty.
OrvAsset::Point RandomCell(const PointList& cells);
// Draws a cell and takes it out of the list; the list must not be empty.
OrvAsset::Point TakeRandomCell(PointList& cells);

// The caster's unit's actor on the record.
void StampRecord(const GameSkillCaster& caster, GameAttackInfo& record);
// For the player's team from one of the unit's fire positions, stamped.
GameAttackInfo PlayerRecord(const GameSkillCaster& caster, int firePosition, MasterAttackType type, int att, int pen);
// For the player's team from a world position, without an attacker; stamped only when asked.
GameAttackInfo PlayerRecordAt(const GameSkillCaster& caster, platform::Vector2 position, MasterAttackType type,
                              int att, int pen, bool stamped);

struct Listeners {
    GamePlayerCastListeners::HitAction onHit;
    GamePlayerCastListeners::EndAction onEnd;
    GamePlayerCastListeners::RefreshAction onRefresh;
};
// At the target entity; without one at the position (0, 0).
GameBullet* FireAt(GameSkillCaster& caster, const std::string& bulletId, const GameAttackInfo& record,
                   GameEntity* target, bool noFeedback, Listeners listeners = {});
GameBullet* FireAt(GameSkillCaster& caster, const std::string& bulletId, const GameAttackInfo& record,
                   platform::Vector2 position, bool noFeedback, Listeners listeners = {});

// Up to ten draws of a random player target: the first not yet aimed at this cast wins, else the tenth;
// the winner joins the aimed set. None without a target.
GameEntity* DrawUnaimedTarget(GameSkillCaster& caster, std::vector<int>& aimed);

// A random cell of a list that must not be empty; taken out only when fewer shots than cells are to be
// fired, so a large list gives distinct cells and a small one lets them repeat.
OrvAsset::Point TakeShotCell(PointList& cells, int count);

// The player-team targetable entities inside the boss's field, in the manager's order.
GameManager::EntityList& PlayerTargetsInField(GameSkillCaster& caster, GameManager::EntityList& list);

} // namespace BossCasterSteps
