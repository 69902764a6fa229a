#pragma once

#include <string>
#include <vector>

#include "battle/casters/GameSkillCaster.h"
#include "battle/entities/GameBullet.h"

class MasterMonster;

// What the boss casters share: records aimed at the player's side, bullets fired with feedback, and the
// draws of "a different target each time within one cast".
namespace BossCasterHelpers {

// The battle's shared generator as a draw source, so a seed repeats a boss's picks.
struct BattleDraw {
    int Next(int n) { return GameManager::Random(0, n); }
};

inline platform::Vector2 CellPosition(OrvAsset::Point cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

// For team Player from one of the boss's fire positions with the numbers given, the boss's actor stamped.
GameAttackInfo PlayerRecord(const GameSkillCaster& caster, int firePosition, MasterAttackType attType, int att,
                            int pen);
// For team Player starting at a world position.
GameAttackInfo PlayerRecordAt(const GameSkillCaster& caster, platform::Vector2 position, MasterAttackType attType,
                              int att, int pen);

// Fired with hit feedback; the listeners hear this one firing.
GameBullet* FireWithFeedback(GameSkillCaster& caster, const std::string& bulletId, const GameAttackInfo& record,
                             GameEntity* target, GamePlayerCastListeners::HitAction onHit = {},
                             GamePlayerCastListeners::EndAction onEnd = {});
GameBullet* FireWithFeedback(GameSkillCaster& caster, const std::string& bulletId, const GameAttackInfo& record,
                             platform::Vector2 position, GamePlayerCastListeners::HitAction onHit = {},
                             GamePlayerCastListeners::EndAction onEnd = {});

// Up to ten draws of a random player target: the first not yet aimed at this cast wins, else the tenth;
// the winner joins the aimed set. None without a target.
GameEntity* DrawUnaimedTarget(GameSkillCaster& caster, std::vector<int>& aimed);

// A random cell of the list; taken out of it only when fewer shots than cells remain to be fired, so a large
// list gives distinct cells and a small one lets them repeat.
OrvAsset::Point TakeShotCell(GameSkillCaster::PointList& cells, int count);

// The player-team targetable entities inside the boss's field, in the manager's order.
GameManager::EntityList& PlayerTargetsInField(GameSkillCaster& caster, GameManager::EntityList& list);

} // namespace BossCasterHelpers
