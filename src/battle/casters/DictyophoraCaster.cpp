/*
 * Turns named animation events into the boss's three attacks: nets on player entities, nets on
 * fellow monsters, and missiles at cells near player buildings. The two net attacks follow one
 * path: gather candidates, filter them, cut the list to a random few and fire one bullet at each,
 * with the effects added later in the bullet's hit callback. The missile instead aims at a map
 * position and has no callback here. The cells left to aim at and the shot count live on between
 * missiles of a cast and are reset when the cast finishes.
 */
#include "battle/casters/DictyophoraCaster.h"

#include <algorithm>
#include <cmath>

#include "battle/casters/CasterHelpers.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/entities/StatusEffect.h"
#include "foundation/CollectionExtension.h"
#include "platform/animation/AnimationEvents.h"

Caster_Dictyophora::Caster_Dictyophora() {
    // The static makes the registration run once, at the first construction, however many bosses
    // are built later. The comma expression is there to give the variable a value.
    static const bool registered = (platform::AnimationEvents::Register<Caster_Dictyophora, GameSkillCaster>()
                                        .Method("FireBlockNet", &Caster_Dictyophora::FireBlockNet)
                                        .Method("FireShieldNet", &Caster_Dictyophora::FireShieldNet)
                                        .Method("FireMissile", &Caster_Dictyophora::FireMissile),
                                    true);
    (void)registered;
}

// Without this reset the next cast would go on with the thinned cell list of the last one, missing
// buildings that have changed since.
void Caster_Dictyophora::OnFinishCast() {
    GameParamCaster::OnFinishCast();
    targetPoints.clear();
    fireIndex = 0;
}

void Caster_Dictyophora::FireBlockNet() {
    const GameManager* manager = gameManager.Get();
    const GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    manager->FindTargets(TeamType::Player, targets);
    GameManager::Filtering(self, targets);
    // blockRatio is a percentage and the result is rounded up: 30 with 7 targets gives 2.1, so 3
    // are netted. Any ratio above 0 therefore nets at least one target if there is one.
    const int netted = static_cast<int>(std::ceil(p.blockRatio * static_cast<float>(targets.size()) * 0.01f));
    CasterHelpers::BattleDraw draw;
    OrvAsset::CollectionExtension::LimitAndShuffle(targets, netted, draw);
    // Moves the picks out of the shared list, so the loop stays valid even if firing fills targets
    // again.
    const EntityList kept = std::exchange(targets, {});
    for (const platform::Ref<GameEntity>& ref : kept) {
        Fire("bt_bx_dictyophora_block_net", AttackRecord(0, 0, 0), ref.Get(),
             [this](GameBullet& bullet, GameEntity& hit) { OnHitBlockNet(bullet, hit); });
    }
}

void Caster_Dictyophora::OnHitBlockNet(GameBullet&, GameEntity& target) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    const float seconds = p.blockDuration;
    // The longer time wins: with a duration of 5, an effect with 3 seconds left goes to 5 and one
    // with 8 left keeps 8.
    const auto longer = [seconds](auto& effect) { effect.remainTime = std::max(effect.remainTime, seconds); };
    const auto stamp = [this](auto& effect) { Stamp(effect); };
    manager->FindOrAddEffect<StatusEffect>(&target, "ef_dictyophora_block_net", longer, stamp);
    manager->FindOrAddEffect<NoAttackEffect>(&target, "ef_no_attack", longer, stamp);
    manager->FindOrAddEffect<NoRepairEffect>(&target, "ef_no_repair", longer, stamp);
}

void Caster_Dictyophora::FireShieldNet() {
    const GameManager* manager = gameManager.Get();
    const GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    manager->FindTargets(TeamType::Monster, targets);
    GameManager::Filtering(self, targets);
    // Done before the limit, so neither the boss nor a dead reference uses up one of the
    // shieldCount places.
    std::erase_if(targets, [self](const platform::Ref<GameEntity>& ref) { return ref.Get() == nullptr || ref.Get() == self; });
    CasterHelpers::BattleDraw draw;
    OrvAsset::CollectionExtension::LimitAndShuffle(targets, p.shieldCount, draw);
    const EntityList kept = std::exchange(targets, {});
    for (const platform::Ref<GameEntity>& ref : kept) {
        Fire("bt_bx_dictyophora_shield_net", AttackRecord(0, 0, 1), ref.Get(),
             [this](GameBullet& bullet, GameEntity& hit) { OnHitShieldNet(bullet, hit); });
    }
}

void Caster_Dictyophora::OnHitShieldNet(GameBullet&, GameEntity& target) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    const float seconds = p.shieldDuration;
    const int shield = p.shield;
    const auto stamp = [this](StatusEffect& effect) { Stamp(effect); };
    manager->FindOrAddEffect<StatusEffect>(
        &target, "ef_dictyophora_shield_net",
        [seconds](StatusEffect& effect) { effect.remainTime = std::max(effect.remainTime, seconds); }, stamp);
    manager->FindOrAddEffect<StatusEffect>(
        &target, "ef_shield_add",
        [seconds, shield](StatusEffect& effect) {
            // Shields do not add up: 150 on top of 200 leaves 200. Strength and time are raised
            // separately, so a weaker shield can still lengthen a stronger one.
            effect.shield = std::max(effect.shield, shield);
            effect.remainTime = std::max(effect.remainTime, seconds);
        },
        stamp);
}

void Caster_Dictyophora::FireMissile() {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    // Gathers cells for the first missile of a cast and again once the list has been used up.
    if (fireIndex == 0 || targetPoints.empty()) AddBuildingPoints(targetPoints, 1);
    const OrvAsset::Point target =
        targetPoints.empty() ? OrvAsset::Point::zero
                             : targetPoints[static_cast<size_t>(GameManager::Random(0, static_cast<int>(targetPoints.size())))];
    // Takes the cells around this target out of the list, which moves the next missile elsewhere.
    ExceptInnerPoints(targetPoints, target, 2);
    GameAttackInfo record = GameAttackInfo::Without(TeamType::Player, self->GetFirePosition(2), nullptr,
                                                    MasterAttackType::Energy, p.missileAtt, p.missilePen);
    Stamp(record);
    manager->FireBullet("bt_bx_dictyophora_missile", record,
                        platform::Vector2{static_cast<float>(target.x), static_cast<float>(target.y)}, false);
    ++fireIndex;
}
