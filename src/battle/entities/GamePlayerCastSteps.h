#pragma once

#include <string>

#include "battle/entities/GameEntityTypes.h"
#include "foundation/Point.h"
#include "masterdata/MasterEnums.h"
#include "masterdata/SkillFunctionData.h"
#include "platform/math/Vector2.h"
#include "playerdata/StatusBonusData.h"

class GameBullet;
class GameEntity;
class GameManager;
class IGameStatusProvider;
class StatusEffect;

// One cast of a player skill as its bullets' actions see it: a copy of the record's function data (every
// enhancement step added), its kind, bonus and id, and the grid point it was cast at.
struct GameSkillCastData {
    std::string skillId;
    MasterSkillType type = MasterSkillType::None;
    SkillFunctionData data;
    StatusBonusData bonus;
    OrvAsset::Point point;

    // The world position of the cast point.
    platform::Vector2 At() const { return point.ToVector(); }
    // Where a bullet aimed at the cell starts: 20 units above the cell when adjusted, else the cast point.
    platform::Vector2 Origin(OrvAsset::Point cell) const;
};

// The actions of a skill's bullets, by the skill's kind.
namespace GamePlayerCastSteps {

// The side the kind's bullets are fired for, and their attack and penetration.
GameEntityTypes::TeamType TargetTeam(MasterSkillType type);
bool FiresAttack(MasterSkillType type);
// On each entity the bullet hits; origin is where its hits come from.
void OnHit(GameManager& manager, const GameSkillCastData& cast, GameBullet& bullet, GameEntity& entity,
           platform::Vector2 origin);
// When the bullet ends: the Create building, the Damage area or the Summon ring.
void OnEnd(GameManager& manager, const IGameStatusProvider* provider, const GameSkillCastData& cast,
           GameBullet& bullet);
// The stronger-wins (Buff) or weaker-wins (Debuff) merge of the skill's values into a status effect.
void MergeStatus(StatusEffect& effect, const SkillFunctionData& data, bool isBuff);
// The skill text of the death explosion a temporary building carries.
std::string DeathBoomSkillJson(const SkillFunctionData& data);

} // namespace GamePlayerCastSteps
