/*
 * Turns a cast's numbers into bullets, stuns and summoned units. The usual path is ScaledAttack
 * for the damage, AttackRecord to join it with the caster's fire position, then Fire, which hands
 * the record to the manager and ties optional callbacks to that bullet. When the entity or manager
 * they need is gone, these helpers give zero, an empty record or null, so a caller must allow for
 * a shot that was not made.
 */
#include <cstdint>

#include "battle/casters/GameSkillCaster.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/StatusEffect.h"
#include "battle/manager/GameManagerTemplates.h"
#include "masterdata/MasterData.h"
#include "platform/math/Rounding.h"

int GameSkillCaster::Scaled(int value, int ratio) {
    // The ratio is a percentage: 250 at 150 makes 37500 and then 375. The product is formed in 64
    // bits and clamped, so a huge value stops at the int limit instead of wrapping. Halves go to
    // the even neighbour: 5 at 50 is 2.5 and gives 2, while 7 at 50 is 3.5 and gives 4.
    const int product = platform::SaturateToInt(static_cast<std::int64_t>(value) * ratio);
    return platform::RoundHalfToEven(static_cast<float>(product) * 0.01f);
}

int GameSkillCaster::ScaledAttack(int ratio) const {
    const GameEntity* self = entity.Get();
    return self != nullptr ? Scaled(self->Att(), ratio) : 0;
}

int GameSkillCaster::ScaledHpMax(int ratio) const {
    const GameEntity* self = entity.Get();
    return self != nullptr ? Scaled(self->HpMax(), ratio) : 0;
}

GameAttackInfo GameSkillCaster::AttackRecord(int att, int pen, int firePosition) const {
    GameEntity* self = entity.Get();
    if (self == nullptr) return GameAttackInfo();
    return GameAttackInfo::FromAttacker(*self, self->GetFirePosition(firePosition), nullptr, att, pen);
}

GameBullet* GameSkillCaster::Fire(const std::string& bulletId, const GameAttackInfo& record, GameEntity* target,
                                  GamePlayerCastListeners::HitAction onHit, GamePlayerCastListeners::EndAction onEnd) {
    GameManager* manager = gameManager.Get();
    // No target left: nothing to aim at.
    if (manager == nullptr || target == nullptr) return nullptr;
    GameBullet* bullet = manager->FireBullet(bulletId, record, target, true);
    // The callbacks can be attached only once the bullet exists; if none was made they are dropped
    // uncalled.
    if (bullet != nullptr && (onHit || onEnd)) bulletListeners.Listen(*bullet, std::move(onHit), std::move(onEnd));
    return bullet;
}

GameBullet* GameSkillCaster::Fire(const std::string& bulletId, const GameAttackInfo& record, platform::Vector2 position,
                                  GamePlayerCastListeners::HitAction onHit, GamePlayerCastListeners::EndAction onEnd) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return nullptr;
    GameBullet* bullet = manager->FireBullet(bulletId, record, position, true);
    if (bullet != nullptr && (onHit || onEnd)) bulletListeners.Listen(*bullet, std::move(onHit), std::move(onEnd));
    return bullet;
}

GameBullet* GameSkillCaster::FireLine(const std::string& bulletId, const GameAttackInfo& record, platform::Vector2 from,
                                      platform::Vector2 to) {
    GameManager* manager = gameManager.Get();
    return manager != nullptr ? manager->FireBullet(bulletId, record, from, to, true) : nullptr;
}

void GameSkillCaster::StunOnHit(GameEntity& hit, float seconds, bool set) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    // With 3 s left on a stun, a hit of 2 s leaves 3 s when set is false and cuts it to 2 s when
    // set is true.
    manager->FindOrAddEffect<StunEffect>(
        &hit, "ef_stun",
        [seconds, set](StunEffect& effect) { effect.remainTime = set ? seconds : std::max(effect.remainTime, seconds); },
        [this](StunEffect& effect) { Stamp(effect); });
}

GameUnit* GameSkillCaster::CreateUnit(const MasterMonster& master, platform::Vector2 at) {
    GameManager* manager = gameManager.Get();
    return manager != nullptr ? manager->CreateUnit(master, false, true, {at.x, at.y, 0.0f}, true) : nullptr;
}

GamePlayerCastListeners::EndAction GameSkillCaster::HatchOnEnd(const MasterMonster& master) {
    // The action holds this caster and a reference to master, so both must outlive the bullet.
    return [this, &master](GameBullet& bullet) {
        const platform::Vector3 at = bullet.GetTransform().Position();
        CreateUnit(master, {at.x, at.y});
    };
}
