/*
 * Carries out what a skill does once its bullets hit or end. OnHit acts on the entity struck: it
 * damages, heals or attaches an effect, by the skill's kind. OnEnd makes what stays behind: a
 * building, a damage area or a set of drones. Both read the cast's own copy of the skill data, and
 * what they make is credited to the skill's id. MergeStatus combines a skill's values with an
 * effect already on the entity, driven by a table of fields.
 */
#include "battle/entities/GamePlayerCastSteps.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameFilterEffects.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/entities/GameTickEffects.h"
#include "battle/entities/IGameSkillMagics.h"
#include "battle/entities/StatusEffect.h"
#include "battle/manager/GameManagerTemplates.h"
#include "masterdata/MasterData.h"

namespace {

using TeamType = GameEntityTypes::TeamType;

// Also the ef value by which OnHit tells a Debuff that stops movement from one that merges status
// values.
constexpr const char* kNoMoveEffect = "ef_no_move";
constexpr const char* kDeathBoomSkill = "sk_death_boom";
constexpr const char* kAggravationEffect = "ef_aggravation";
constexpr const char* kLifeTimeLimitEffect = "ef_lifetime_limit";
// Penetration of a skill's own hits and of a temporary building's explosion.
constexpr int kSkillHitPenetration = 999;
// Cells around a temporary building that its aggravation draws monsters from.
constexpr float kAggravationRange = 2.0f;

platform::Vector3 At3(platform::Vector2 at) { return {at.x, at.y, 0.0f}; }

// Effects, magics and temporary buildings count for the skill that made them.
template <class T> void CountForSkill(T& made, const GameSkillCastData& cast) {
    made.ActorType = GameActorType::Skill;
    made.ActorId = cast.skillId;
}

// A hit of the skill's own damage, beside the bullet's record.
void DealHit(const GameSkillCastData& cast, const GameBullet& bullet, GameEntity& entity, platform::Vector2 origin) {
    // The damage is dmg, a separate field from the att in the bullet's record. The team is fixed
    // to Monster, so this suits only kinds aimed at monsters.
    GameAttackInfo hit = GameAttackInfo::Without(TeamType::Monster, origin, origin, cast.data.attType, cast.data.dmg,
                                                 kSkillHitPenetration);
    hit.actorType = GameActorType::Skill;
    hit.actorId = cast.skillId;
    entity.BeHit(bullet.GetWeaponType(), hit, true);
}

// A timed effect of the skill's id whose time becomes the skill's duration, whether new or refreshed.
template <class T>
void SetTimedEffect(GameManager& manager, GameEntity& entity, const std::string& effectId, const GameSkillCastData& cast,
                    std::function<void(T&)> configure = {}) {
    // Both callbacks hold cast and configure by reference, which relies on FindOrAddEffect running
    // them before it returns.
    manager.FindOrAddEffect<T>(
        &entity, effectId,
        [&cast, &configure](T& effect) {
            // The time is replaced, not extended: an effect with 8 seconds left drops to 5 when a
            // skill of duration 5 refreshes it. MergeStatus keeps the longer time instead.
            effect.remainTime = cast.data.duration;
            if (configure) configure(effect);
        },
        [&cast](T& effect) { CountForSkill(effect, cast); });
}

void MergeStatusEffect(GameManager& manager, GameEntity& entity, const GameSkillCastData& cast, bool isBuff) {
    // The effect is found by the skill's ef text, so skills naming the same ef merge into one
    // effect on the entity, while different names stay apart.
    manager.FindOrAddEffect<StatusEffect>(
        &entity, cast.data.ef.value_or(""),
        [&cast, isBuff](StatusEffect& effect) { GamePlayerCastSteps::MergeStatus(effect, cast.data, isBuff); },
        [&cast](StatusEffect& effect) { CountForSkill(effect, cast); });
}

void CreateTemporaryBuilding(GameManager& manager, const IGameStatusProvider* provider, const GameSkillCastData& cast) {
    // The building is looked up at level 1 whatever the skill's enhancement; an unknown id makes
    // no building.
    const std::optional<MasterBuildingStatus> row = MasterData::FindBuildingStatus(cast.data.bd, 1);
    if (!row) return;
    StatusBonusData bonus;
    // The building's bonus is summed afresh from the provider; the skill's own bonus goes only to
    // the explosion skill below.
    bonus.AddTechBuilding(provider, *row);
    bonus.AddSkinBonusBuilding(provider);
    // It stands at the cast point, not where the bullet ended.
    GameBuilding* building =
        manager.CreateBuilding(*row, bonus, 0, {}, false, false, At3(cast.At()), false, 0, 0);
    if (building == nullptr) return;
    CountForSkill(*building, cast);
    // Without a duration the building stays for good and never explodes.
    if (cast.data.duration <= 0.0f) return;
    manager.FindOrAddSkill<IGameSkill>(building, GamePlayerCastSteps::DeathBoomSkillJson(cast.data), cast.bonus);
    // The aggravation and the life limit get the same duration, so the building draws monsters for
    // as long as it is meant to stand.
    SetTimedEffect<AggravationEffect>(manager, *building, kAggravationEffect, cast,
                                      [](AggravationEffect& effect) { effect.range = kAggravationRange; });
    SetTimedEffect<LifeTimeLimitEffect>(manager, *building, kLifeTimeLimitEffect, cast);
}

void CreateDamageArea(GameManager& manager, const GameSkillCastData& cast, platform::Vector3 at) {
    manager.CreateMagic<IGameMagic>(TeamType::Player, at, cast.data.mg.value_or(""), [&cast](IGameMagic& magic) {
        CountForSkill(magic, cast);
        // A magic of another type is still created and credited, but gets no damage or duration
        // from the skill.
        if (auto* area = dynamic_cast<IAreaDamageMagic*>(&magic)) area->SetSkillDamage(cast.data.dmg, cast.data.duration);
    });
}

void CreateDroneRing(GameManager& manager, const GameSkillCastData& cast, platform::Vector3 at) {
    const int count = cast.data.count;
    // Each drone's place is its index divided by the count, as a fraction of the circle: 4 drones
    // get 0, 0.25, 0.5 and 0.75. A count of 0 skips the loop, so the division never meets it.
    for (int i = 0; i < count; ++i) {
        IGameMagic* magic = manager.CreateMagic<IGameMagic>(
            TeamType::Player, at, cast.data.mg.value_or(""), [&cast](IGameMagic& made) { CountForSkill(made, cast); });
        auto* drone = dynamic_cast<IDroneMagic*>(magic);
        // The cast gives null both for a magic that was not created and for one that is no drone,
        // so this one check covers both. A magic of another type stays in the battle unconfigured.
        if (drone == nullptr) continue;
        // Attack and penetration come from the skill, delay and range from the drone's own
        // parameters.
        GameEntityProperty property;
        property.att = cast.data.att;
        property.pen = cast.data.pen;
        property.delay = drone->DelayParam();
        property.range = drone->RangeParam();
        // Evenly spread on the drones' circle.
        drone->ConfigureLaunch(property, cast.data.duration, static_cast<float>(i) / static_cast<float>(count));
        // Runs after ConfigureLaunch, so that the recalculation sees the launch values.
        magic->RecalculateProperty();
    }
}

enum class Pick { Larger, Smaller };

// One row of the merge: an int of the effect, the skill field it takes its value from, and which
// of the two wins for a buff and for a debuff. MergeStatus walks the rows, so a new merged int
// needs a row and no new code. Shield picks the larger value in both cases, so a debuff cannot
// lower it.
struct MergedField {
    int StatusEffect::*effect;
    int SkillFunctionData::*data;
    Pick buff;
    Pick debuff;
};

// A buff keeps the stronger value of each field, a debuff the weaker; for delays a smaller value is stronger.
constexpr MergedField kMergedFields[] = {
    {&StatusEffect::shield, &SkillFunctionData::shield, Pick::Larger, Pick::Larger},
    {&StatusEffect::att, &SkillFunctionData::att, Pick::Larger, Pick::Smaller},
    {&StatusEffect::attRatio, &SkillFunctionData::attRatio, Pick::Larger, Pick::Smaller},
    {&StatusEffect::pen, &SkillFunctionData::pen, Pick::Larger, Pick::Smaller},
    {&StatusEffect::penRatio, &SkillFunctionData::penRatio, Pick::Larger, Pick::Smaller},
    {&StatusEffect::def, &SkillFunctionData::def, Pick::Larger, Pick::Smaller},
    {&StatusEffect::defRatio, &SkillFunctionData::defRatio, Pick::Larger, Pick::Smaller},
    {&StatusEffect::delay, &SkillFunctionData::delay, Pick::Smaller, Pick::Larger},
    {&StatusEffect::delayRatio, &SkillFunctionData::delayRatio, Pick::Smaller, Pick::Larger},
    {&StatusEffect::range, &SkillFunctionData::range, Pick::Larger, Pick::Smaller},
    {&StatusEffect::rangeRatio, &SkillFunctionData::rangeRatio, Pick::Larger, Pick::Smaller},
    {&StatusEffect::move, &SkillFunctionData::move, Pick::Larger, Pick::Smaller},
    {&StatusEffect::moveRatio, &SkillFunctionData::moveRatio, Pick::Larger, Pick::Smaller},
    {&StatusEffect::hpRecover, &SkillFunctionData::hpRecover, Pick::Larger, Pick::Smaller},
};

} // namespace

platform::Vector2 GameSkillCastData::Origin(OrvAsset::Point cell) const {
    // Without adjust the cell is ignored, so the bullets of a random Attack share one origin. With
    // it, cell (3, -2) gives (3, 18).
    if (!data.adjust) return At();
    return {static_cast<float>(cell.x), static_cast<float>(cell.y) + 20.0f};
}

namespace GamePlayerCastSteps {

GameEntityTypes::TeamType TargetTeam(MasterSkillType type) {
    // A kind without a case falls to TeamType::None, so a new skill kind needs its side named
    // here.
    switch (type) {
    case MasterSkillType::Attack:
    case MasterSkillType::Debuff:
    case MasterSkillType::Damage:
    case MasterSkillType::Stun: return TeamType::Monster;
    case MasterSkillType::Recover:
    case MasterSkillType::Buff:
    case MasterSkillType::Create:
    case MasterSkillType::Immortal:
    case MasterSkillType::Summon: return TeamType::Player;
    default: return TeamType::None;
    }
}

// True for all other kinds, even Recover or Create; their bullets carry whatever att and pen the
// skill data holds.
bool FiresAttack(MasterSkillType type) { return type != MasterSkillType::Buff && type != MasterSkillType::Debuff; }

void OnHit(GameManager& manager, const GameSkillCastData& cast, GameBullet& bullet, GameEntity& entity,
           platform::Vector2 origin) {
    const SkillFunctionData& data = cast.data;
    // Skills never heal, strengthen, weaken, stun or protect a blueprint.
    const bool isBluePrint = entity.IsBluePrint;
    // Create and Summon have no case here, as their work is done in OnEnd.
    switch (cast.type) {
    case MasterSkillType::Attack:
        // The hit comes from the bullet's origin, which may differ per cell; Damage and Stun hits
        // come from the cast point instead.
        if (data.dmg > 0) DealHit(cast, bullet, entity, origin);
        break;
    case MasterSkillType::Recover:
        if (data.recover > 0 && !isBluePrint) entity.ModifyHp(data.recover, true);
        break;
    case MasterSkillType::Buff:
        if (!isBluePrint) MergeStatusEffect(manager, entity, cast, true);
        break;
    case MasterSkillType::Debuff:
        if (isBluePrint) break;
        // An empty ef compares unequal, so such a Debuff goes to the status merge.
        if (data.ef == kNoMoveEffect) {
            SetTimedEffect<NoMoveEffect>(manager, entity, kNoMoveEffect, cast);
        } else {
            MergeStatusEffect(manager, entity, cast, false);
        }
        break;
    case MasterSkillType::Damage:
        if (data.dmg > 0) DealHit(cast, bullet, entity, cast.At());
        break;
    case MasterSkillType::Stun:
        if (!isBluePrint) SetTimedEffect<StunEffect>(manager, entity, data.ef.value_or(""), cast);
        // The blueprint check covers only the stun: a blueprint struck by the bullet still takes
        // the damage.
        if (data.dmg > 0) DealHit(cast, bullet, entity, cast.At());
        break;
    case MasterSkillType::Immortal:
        if (!isBluePrint) SetTimedEffect<ImmortalEffect>(manager, entity, data.ef.value_or(""), cast);
        break;
    default: break;
    }
}

void OnEnd(GameManager& manager, const IGameStatusProvider* provider, const GameSkillCastData& cast,
           GameBullet& bullet) {
    // Damage areas and drones appear where the bullet ended, while a Create building uses the cast
    // point. Only Create needs the provider, for the building's bonuses.
    switch (cast.type) {
    case MasterSkillType::Create: CreateTemporaryBuilding(manager, provider, cast); break;
    case MasterSkillType::Damage: CreateDamageArea(manager, cast, bullet.GetTransform().Position()); break;
    case MasterSkillType::Summon: CreateDroneRing(manager, cast, bullet.GetTransform().Position()); break;
    default: break;
    }
}

void MergeStatus(StatusEffect& effect, const SkillFunctionData& data, bool isBuff) {
    for (const MergedField& field : kMergedFields) {
        // A reference, so the result is written straight into the effect.
        int& held = effect.*field.effect;
        const int given = data.*field.data;
        // Values are picked, never added, so repeating the same cast leaves them unchanged. A buff
        // of att 15 over a held 10 gives 15; a debuff of move -30 over a held -20 gives -30.
        held = (isBuff ? field.buff : field.debuff) == Pick::Larger ? std::max(held, given) : std::min(held, given);
    }
    // One time covers all merged fields, so a weaker but longer skill prolongs the stronger
    // values: att 10 with 3 seconds left, merged with a buff of att 5 for 8 seconds, becomes att
    // 10 for 8 seconds.
    effect.remainTime = std::max(effect.remainTime, data.duration);
}

std::string DeathBoomSkillJson(const SkillFunctionData& data) {
    // A map of texts, in this order: pooled skills are keyed by their text.
    nlohmann::ordered_json json;
    json["id"] = kDeathBoomSkill;
    // Every value is text: a skill without an explosion bullet names none.
    json["bulletId"] = data.bt2.value_or("");
    // The enum goes in as its number, so renumbering its values changes this text.
    json["attType"] = std::to_string(static_cast<int>(data.attType));
    // Minimum and maximum are both dmg, the damage the skill's own hits use.
    json["att"] = std::to_string(data.dmg);
    json["maxAtt"] = std::to_string(data.dmg);
    json["pen"] = std::to_string(kSkillHitPenetration);
    // Equal skill data gives identical text and so the same pool key; a change of key order or
    // format would change that key.
    return json.dump();
}

} // namespace GamePlayerCastSteps
