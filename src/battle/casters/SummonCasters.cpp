/*
 * Fires bullets at ground cells around the caster, each carrying a callback built from a monster
 * record, when an animation event calls Summon. Configure has to run first, because it looks the
 * record up once and every later shot reuses it. Both Summon methods gather candidate cells into a
 * member list, narrow it by buildings and distance, and draw from it at random.
 */
#include "battle/casters/SummonCasters.h"

#include "battle/casters/CasterHelpers.h"

#include "battle/entities/GameBullet.h"
#include "platform/animation/AnimationEvents.h"

using platform::AnimationEvents;
using platform::Vector2;

Caster_Phone::Caster_Phone() {
    static const bool registered =
        (AnimationEvents::Register<Caster_Phone, GameSkillCaster>().Method("Summon", &Caster_Phone::Summon), true);
    (void)registered;
}

void Caster_Phone::Configure(const std::string& skillParams) {
    GameParamCaster::Configure(skillParams);
    masterMonster = p.monsterId.empty() ? MasterMonster() : MasterData::GetMonster(p.monsterId);
}

void Caster_Phone::Summon() {
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    const OrvAsset::Point g = GridPoint();
    // The list is rebuilt for each bullet, so two bullets may draw the same cell, and a bullet
    // that finds no cell is skipped.
    for (int i = 0; i < p.count; ++i) {
        AddStandPoints(targetPoints);
        ExceptBuildingPoints(targetPoints);
        // A battle test allows the whole field.
        if (!manager->IsBattleTest()) ExceptOuterPoints(targetPoints, g, p.range + 1);
        if (!targetPoints.empty()) {
            // The size is passed as the upper bound, so Random must exclude it: 5 cells need an
            // index from 0 to 4.
            const OrvAsset::Point cell = targetPoints[static_cast<size_t>(
                GameManager::Random(0, static_cast<int>(targetPoints.size())))];
            Fire("bt_mo_phone_summon", NoAttackRecord(), CasterHelpers::CellPosition(cell), {}, HatchOnEnd(masterMonster));
        }
        targetPoints.clear();
    }
}


SpitSummonCaster::SpitSummonCaster() {
    static const bool registered = (platform::AnimationEvents::Register<SpitSummonCaster, GameSkillCaster>()
            .Method("Summon", &SpitSummonCaster::Summon), true);
    (void)registered;
}

void SpitSummonCaster::Configure(const std::string& skillParams) {
    GameParamCaster::Configure(skillParams);
    masterShrimp = MasterData::GetMonster(std::string(MonsterId()));
}

void SpitSummonCaster::Summon() {
    const GameEntity* self = entity.Get();
    if (self == nullptr) return;
    const OrvAsset::Point g = GridPoint();
    const GameAttackInfo record = NoAttackRecord();
    for (int i = 0; i < p.count; ++i) {
        // Refilled only when used up: with 3 cells and a count of 5, the first three bullets take
        // different cells and the fourth starts a new list.
        if (targetPoints.empty()) {
            AddStandPoints(targetPoints);
            ExceptBuildingPoints(targetPoints);
            ExceptOuterPoints(targetPoints, g, p.range + 1);
        }
        Vector2 aim = self->position;
        if (!targetPoints.empty()) {
            const int index = GameManager::Random(0, static_cast<int>(targetPoints.size()));
            aim = CasterHelpers::CellPosition(targetPoints[static_cast<size_t>(index)]);
            targetPoints.erase(targetPoints.begin() + index);
        }
        Fire(BulletId(), record, aim, {}, HatchOnEnd(masterShrimp));
    }
    // Leftover cells must go: the refill waits for an empty list, so the next call would otherwise
    // aim at cells gathered now.
    targetPoints.clear();
}


