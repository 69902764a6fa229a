/*
 * Fires the captain octopus's ink and cannon shots and raises its tentacles in two steps, through
 * methods registered for animation events. Both kinds of shot take their cell from
 * NextShotPosition, so they share one list and one counter, and a shot of either kind narrows the
 * choice for the next. SummonTentacle places the summoners and remembers them in magics, and a
 * later CreateTentacle signals those that are still valid.
 */
#include "battle/casters/CaptainOctopusCaster.h"

#include <algorithm>

#include "battle/casters/BossCasterSteps.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/SummonMonsterMagic.h"
#include "battle/manager/GameManagerTemplates.h"
#include "platform/animation/AnimationEvents.h"

using BossCasterSteps::CellPosition;

Caster_CaptainOctopus::Caster_CaptainOctopus() {
    static const bool registered = (platform::AnimationEvents::Register<Caster_CaptainOctopus, GameSkillCaster>()
                                        .Method("FireInk", &Caster_CaptainOctopus::FireInk)
                                        .Method("FireCannon", &Caster_CaptainOctopus::FireCannon)
                                        .Method("SummonTentacle", &Caster_CaptainOctopus::SummonTentacle)
                                        .Method("CreateTentacle", &Caster_CaptainOctopus::CreateTentacle),
                                    true);
    (void)registered;
}

void Caster_CaptainOctopus::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    targetPoints.clear();
    fireIndex = 0;
}

platform::Vector2 Caster_CaptainOctopus::NextShotPosition() {
    // Refills on the first shot of a cast, as OnFinishCast sets fireIndex to 0, and whenever the
    // list has run dry. If it is still empty, the draw below gives the grid origin.
    if (fireIndex == 0 || targetPoints.empty()) AddBuildingPoints(targetPoints, 1);
    const OrvAsset::Point target = BossCasterSteps::RandomCell(targetPoints);
    ExceptInnerPoints(targetPoints, target, 1);
    ++fireIndex;
    return CellPosition(target);
}

void Caster_CaptainOctopus::FireInk() {
    // Checked before NextShotPosition, so a cast without a unit uses up no cell and does not
    // advance the counter.
    if (entity.Get() == nullptr) return;
    const platform::Vector2 at = NextShotPosition();
    const GameAttackInfo record = BossCasterSteps::PlayerRecord(*this, 0, MasterAttackType::Energy, p.inkAtt, p.inkPen);
    BossCasterSteps::FireAt(*this, "bt_bx_captain_octopus_ink", record, at, false,
                            {[this](GameBullet& bullet, GameEntity& hit) { OnInkHit(bullet, hit); }, {}, {}});
}

void Caster_CaptainOctopus::FireCannon() {
    if (entity.Get() == nullptr) return;
    const platform::Vector2 at = NextShotPosition();
    const GameAttackInfo record =
        BossCasterSteps::PlayerRecord(*this, 0, MasterAttackType::Physics, p.cannonAtt, p.cannonPen);
    BossCasterSteps::FireAt(*this, "bt_bx_captain_octopus_cannon", record, at, false);
}

void Caster_CaptainOctopus::OnInkHit(GameBullet&, GameEntity& target) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    const int delayRatio = p.inkDelayEffect;
    const int rangeRatio = -p.inkRangeEffect;
    const float seconds = p.intDuration;
    manager->FindOrAddEffect<StatusEffect>(
        &target, "ef_ink",
        [delayRatio, rangeRatio, seconds](StatusEffect& effect) {
            effect.delayRatio = std::max(effect.delayRatio, delayRatio);
            // The ratio was negated above, so the stronger penalty is the smaller number and min
            // keeps it: -20 meeting -30 becomes -30, while -40 stays.
            effect.rangeRatio = std::min(effect.rangeRatio, rangeRatio);
            effect.remainTime = std::max(effect.remainTime, seconds);
        },
        [this](StatusEffect& effect) { Stamp(effect); });
}

void Caster_CaptainOctopus::SummonTentacle() {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    AddStandPoints(targetPoints);
    AddBuildingPoints(targetPoints, 0);
    ExceptPlayerPoints(targetPoints, 0);
    for (int i = 0; i < p.tentacle && !targetPoints.empty(); ++i) {
        // Taken out so a later tentacle does not draw the same entry. With 2 cells for 3 tentacles
        // the loop ends after 2.
        const OrvAsset::Point cell = BossCasterSteps::TakeRandomCell(targetPoints);
        auto* summoner = manager->CreateMagic<SummonMonsterMagic>(self->Team, manager->AdjustUnitCreationPosition(cell),
                                                                  "mg_tentacle");
        // A failed creation still uses up its cell and its turn.
        if (summoner == nullptr) continue;
        Stamp(*summoner);
        magics.push_back({summoner, summoner->EntityId});
    }
}

void Caster_CaptainOctopus::CreateTentacle() {
    // Taken out first: a summon may raise or remove magics.
    const std::vector<RaisedSummoner> raised = std::exchange(magics, {});
    // The member list is empty from here on, so a second event does not signal the same summoners
    // again.
    for (const RaisedSummoner& entry : raised) {
        // A pooled summoner handed out again is another magic.
        SummonMonsterMagic* summoner = entry.magic.Get();
        if (summoner != nullptr && summoner->IsValid && summoner->EntityId == entry.entityId) summoner->OnSignal();
    }
}
