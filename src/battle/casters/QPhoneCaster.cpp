/*
 * Runs a boss whose attacks are started by animation events and carried on over time by routines.
 * One sends buffs to other monsters, two drop bullets that hatch monsters on free cells, and one
 * sprays shots around a player building. The drops and the gun share one cell list, which can
 * change whenever a routine is suspended, so they check it again before each draw. The buff
 * routine works on a list of its own.
 */
#include "battle/casters/QPhoneCaster.h"

#include <algorithm>

#include "battle/casters/CasterHelpers.h"
#include "battle/casters/SpreadVolley.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/StatusEffect.h"
#include "foundation/CollectionExtension.h"
#include "platform/scene/Time.h"
#include "platform/animation/AnimationEvents.h"

using platform::Vector2;

namespace {


}  // namespace

// Registration happens once for the class, on the first construction, through the local static.
Caster_QPhone::Caster_QPhone() {
    static const bool registered = (platform::AnimationEvents::Register<Caster_QPhone, GameSkillCaster>()
                                        .Method("FireBuff", &Caster_QPhone::FireBuff)
                                        .Method("Summon", &Caster_QPhone::Summon)
                                        .Method("Delivery", &Caster_QPhone::Delivery)
                                        .Method("FireGun", &Caster_QPhone::FireGun),
                                    true);
    (void)registered;
}

void Caster_QPhone::Configure(const std::string& skillParams) {
    GameParamCaster<QPhoneParams>::Configure(skillParams);
    // Looked up once and kept as members, because the drop routines hold pointers to them for as
    // long as they run.
    masterAngryEmoji = MasterData::GetMonster(std::string("mo_angry_emoji"));
    masterPhone = MasterData::GetMonster(std::string("mo_phone"));
}

void Caster_QPhone::FireBuff() { StartRoutine(FireBuffRoutine()); }

void Caster_QPhone::Summon() {
    // The braces fill a DropKind that the routine takes by value, so it outlives this call. Here
    // one attack record serves all shots.
    StartRoutine(
        DropRoutine({1, p.summonCount, p.summonDuration, "bt_bx_q_phone_down", &masterAngryEmoji, false}));
}

void Caster_QPhone::Delivery() {
    // Same routine as Summon, but with a wider margin of 2 around the player's points and a new
    // record for each shot.
    StartRoutine(
        DropRoutine({2, p.deliveryCount, p.deliveryDuration, "bt_bx_q_phone_delivery", &masterPhone, true}));
}

void Caster_QPhone::FireGun() { StartRoutine(FireGunRoutine()); }

platform::Routine Caster_QPhone::FireBuffRoutine() {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) co_return;
    // The routine's own list: the shared scratch list serves other attacks meanwhile.
    EntityList chosen;
    manager->FindTargets(TeamType::Monster, chosen);
    GameManager::Filtering(self, chosen);
    // The boss is a monster too, so it is removed before the draw and never takes up one of the
    // buffCount places.
    std::erase_if(chosen, [self](const platform::Ref<GameEntity>& ref) { return ref.Get() == self; });
    CasterHelpers::BattleDraw draw;
    OrvAsset::CollectionExtension::LimitAndShuffle(chosen, p.buffCount, draw);
    // Ids are stored beside the chosen monsters, index for index, because a reference alone cannot
    // show that an entity object has been reused for another monster.
    std::vector<int> ids;
    for (const platform::Ref<GameEntity>& ref : chosen)
        ids.push_back(ref.Get() != nullptr ? ref.Get()->EntityId : -1);
    // Spreads the shots over buffFiring: 3 s for 4 monsters gives one every 0.75 s. The empty case
    // avoids dividing by zero.
    const float period = chosen.empty() ? 0.0f : p.buffFiring / static_cast<float>(chosen.size());
    GameAttackInfo record = NoAttackRecord(0);
    record.targetTeam = TeamType::Monster;
    // The hit callbacks run later, so they carry their own copy of the values.
    const QPhoneParams params = p;
    for (size_t i = 0; i < chosen.size(); ++i) {
        GameEntity* target = chosen[i].Get();
        // A monster that died or was handed out again meanwhile is passed by (the draw is still made).
        if (target != nullptr && (!target->IsValid || target->EntityId != ids[i])) target = nullptr;
        // An even chance for each monster between the attack and speed buff and the healing one.
        if (GameManager::Random() < 0.5f) {
            Fire("bt_bx_q_phone_thumb", record, target, [this, params](GameBullet&, GameEntity& hit) {
                if (GameManager* battle = gameManager.Get()) {
                    battle->FindOrAddEffect<StatusEffect>(
                        &hit, "ef_bx_q_phone_thumb",
                        [params](StatusEffect& effect) {
                            // The larger value wins for each field separately, so a second hit can
                            // extend the buff but never weaken it.
                            effect.att = std::max(effect.att, params.buffAtt);
                            effect.move = std::max(effect.move, params.buffMove);
                            effect.remainTime = std::max(effect.remainTime, params.buffDuration);
                        },
                        [this](StatusEffect& effect) { Stamp(effect); });
                }
            });
        } else {
            Fire("bt_bx_q_phone_heart", record, target, [this, params](GameBullet&, GameEntity& hit) {
                if (GameManager* battle = gameManager.Get()) {
                    battle->FindOrAddEffect<StatusEffect>(
                        &hit, "ef_bx_q_phone_heart",
                        [params](StatusEffect& effect) {
                            effect.hpRecover = std::max(effect.hpRecover, params.buffRecover);
                            effect.remainTime = std::max(effect.remainTime, params.buffDuration);
                        },
                        [this](StatusEffect& effect) { Stamp(effect); });
                }
            });
        }
        co_await platform::WaitForSeconds{period};
    }
}

// Fires count bullets at random cells, evenly spaced over the duration. With 8 shots in 4 s it
// waits 0.5 s after each; a count of zero fires nothing.
platform::Routine Caster_QPhone::DropRoutine(DropKind kind) {
    AddStandPoints(targetPoints);
    ExceptPlayerPoints(targetPoints, kind.keepFree);
    if (targetPoints.empty()) co_return;
    const float period = kind.count > 0 ? kind.duration / static_cast<float>(kind.count) : 0.0f;
    GameAttackInfo record = NoAttackRecord(kind.recordPerShot ? 0 : 1);
    for (int shot = 0; shot < kind.count; ++shot) {
        // Another routine or the cast's end may have emptied the shared list: the drop ends there.
        if (targetPoints.empty()) break;
        const size_t index =
            static_cast<size_t>(GameManager::Random(0, static_cast<int>(targetPoints.size())));
        const OrvAsset::Point target = targetPoints[index];
        // A used cell is removed only while more cells than shots remain. With 5 shots and 7
        // cells, two are removed, and the last three shots draw from the same five and may repeat.
        // The list therefore never runs empty through this line.
        if (kind.count < static_cast<int>(targetPoints.size()))
            targetPoints.erase(targetPoints.begin() + static_cast<std::ptrdiff_t>(index));
        // A record of its own lets each shot carry its target cell as position; otherwise the one
        // made before the loop is reused.
        if (kind.recordPerShot) {
            record = NoAttackRecord(0);
            record.position = CasterHelpers::CellPosition(target);
        }
        Fire(kind.bulletId, record, CasterHelpers::CellPosition(target), {}, HatchOnEnd(*kind.master));
        co_await platform::WaitForSeconds{period};
    }
    targetPoints.clear();
}

// Picks one building cell as the centre, then swaps the list for the cells near it, so the whole
// burst stays around that building.
platform::Routine Caster_QPhone::FireGunRoutine() {
    AddBuildingPoints(targetPoints, 1);
    if (targetPoints.empty()) co_return;
    const OrvAsset::Point centre = OrvAsset::CollectionExtension::Random(targetPoints);
    targetPoints.clear();
    AddNearPoint(targetPoints, centre, 1);
    float elapsed = 0.0f;
    SpreadVolley volley(p.gunCount, p.gunDuration);
    while (elapsed < p.gunDuration) {
        // An inner loop, because a long frame can make several shots due at once.
        while (volley.TakeNext(elapsed)) {
            // The list may have been emptied during the wait for the next frame; the burst then
            // ends early.
            if (targetPoints.empty()) co_return;
            const OrvAsset::Point target = OrvAsset::CollectionExtension::Random(targetPoints);
            GameAttackInfo record = AttackRecord(p.gunAtt, p.gunPen, 2);
            record.targetTeam = TeamType::Player;
            record.attType = MasterAttackType::Physics;
            Fire("bt_bx_q_phone_camera", record, CasterHelpers::CellPosition(target));
        }
        elapsed += platform::Time::DeltaTime();
        co_await platform::NextFrame{};
    }
    targetPoints.clear();
}
