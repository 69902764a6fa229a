/*
 * Implements three monster skills: a buff bullet for an ally, a cloud at the caster's own position
 * and a thrown torch. The buff and torch casters search in Cast and refuse to start when nothing
 * is found; their animation event later draws from that kept list and clears it. The cloud needs
 * no target, and its caster switches its collider around the cast instead. Bullet callbacks hold a
 * copy of the parameters taken when the shot was fired.
 */
#include "battle/casters/AreaCasters.h"

#include <algorithm>

#include "battle/entities/GameBullet.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/AreaMagics.h"
#include "battle/manager/GameManagerTemplates.h"
#include "platform/animation/AnimationEvents.h"

using platform::AnimationEvents;
using platform::Vector2;

Caster_Dizuvi::Caster_Dizuvi() {
    static const bool registered =
        (AnimationEvents::Register<Caster_Dizuvi, GameSkillCaster>().Method("FireBuff", &Caster_Dizuvi::FireBuff), true);
    (void)registered;
}

bool Caster_Dizuvi::Cast(const std::string& stateName, std::function<void()> onFinish) {
    // The Dizuvi itself counts, so a lone one still casts.
    if (FindAllies(static_cast<float>(p.range), true).empty()) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void Caster_Dizuvi::FireBuff() {
    const GameEntity* self = entity.Get();
    DropReusedTargets();
    // Cast let the caster count as a target, but it must not be aimed at, so it goes before the
    // list is split.
    std::erase_if(targets, [self](const platform::Ref<GameEntity>& ref) { return ref.Get() == self; });
    morphos.clear();
    // The predicate sorts as it removes: a Dizuvi is copied to morphos before its entry leaves
    // targets. With one Dizuvi and two other monsters found, the draw below is between those two.
    std::erase_if(targets, [this](const platform::Ref<GameEntity>& ref) {
        const GameEntity* ally = ref.Get();
        if (ally == nullptr || ally->idTag != "mo_dizuvi") return false;
        morphos.push_back(ref);
        return true;
    });
    GameEntity* aim = !targets.empty() ? RandomOf(targets) : RandomOf(morphos);
    // A lone Dizuvi has nothing to buff: no bullet flies without a target.
    if (aim != nullptr) {
        const DizuviParams params = p;
        GameAttackInfo record = NoAttackRecord();
        record.targetTeam = TeamType::Monster;
        Fire("bt_dizuvi_buff", record, aim, [this, params](GameBullet&, GameEntity& hit) {
            GameManager* manager = gameManager.Get();
            if (manager == nullptr) return;
            manager->FindOrAddEffect<StatusEffect>(
                &hit, "ef_dizuvi_buff",
                [&params](StatusEffect& effect) {
                    // Values are raised, never lowered or summed: an effect with def 10 and 2
                    // seconds left that meets def 6 for 5 seconds becomes def 10 for 5 seconds.
                    effect.def = std::max(effect.def, params.def);
                    effect.move = std::max(effect.move, params.move);
                    effect.remainTime = std::max(effect.remainTime, params.duration);
                },
                [this](StatusEffect& effect) { Stamp(effect); });
        });
    }
    targets.clear();
    morphos.clear();
}


Caster_Rafflesia::Caster_Rafflesia() {
    static const bool registered = (AnimationEvents::Register<Caster_Rafflesia, GameSkillCaster>().Method(
                                        "PoisonCloud", &Caster_Rafflesia::PoisonCloud),
                                    true);
    (void)registered;
}

void Caster_Rafflesia::OnStartCast() {
    GameSkillCaster::OnStartCast();
    if (GameEntity* self = entity.Get()) self->SetCollider(false, false);
}

void Caster_Rafflesia::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    // Pairs with OnStartCast; without it the collider would stay off after the cast.
    if (GameEntity* self = entity.Get()) self->SetCollider(true, false);
}

void Caster_Rafflesia::PoisonCloud() {
    const GameEntity* self = entity.Get();
    if (self == nullptr) return;
    // Worked out once and stored in the magic as a plain number, so later changes to the caster's
    // attack do not alter this cloud.
    const int dmg = ScaledAttack(p.dmgRatio);
    const float duration = p.duration;
    CreateMagic<AreaDamageMagic>(self->position, "mg_poison_cloud", [dmg, duration](AreaDamageMagic& magic) {
        magic.dmg = dmg;
        magic.RemainTime = duration;
    });
}

Caster_ScoutRat::Caster_ScoutRat() {
    static const bool registered = (AnimationEvents::Register<Caster_ScoutRat, GameSkillCaster>().Method(
                                        "ThrowTorch", &Caster_ScoutRat::ThrowTorch),
                                    true);
    (void)registered;
}

bool Caster_ScoutRat::Cast(const std::string& stateName, std::function<void()> onFinish) {
    const GameEntity* self = entity.Get();
    const GameManager* manager = gameManager.Get();
    if (self == nullptr || manager == nullptr) return false;
    // Emptied first so that the check below judges this search alone, not leftovers from a cast
    // that never reached ThrowTorch.
    targets.clear();
    manager->FindTargets(self->position, static_cast<float>(p.range), self->GetTargetTeam(), targets);
    if (targets.empty()) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void Caster_ScoutRat::ThrowTorch() {
    const GameEntity* aim = RandomKeptTarget();
    if (aim != nullptr) {
        // Ids longer than a string's own room, built once rather than at every throw.
        static const std::string kTorchBullet = "bt_mo_scout_rat_torch";
        static const std::string kTorchMagic = "mg_scout_rat_torch";
        const ScoutRatParams params = p;
        // Aimed at a position, not at the entity, so the torch does not follow a target that walks
        // on.
        Fire(kTorchBullet, NoAttackRecord(), aim->position, {}, [this, params](GameBullet& bullet) {
            const platform::Vector3 at = bullet.GetTransform().Position();
            // Scaled when the torch ends its flight, so the caster's attack at that moment counts,
            // not the one at the throw.
            const int dmg = ScaledAttack(params.dps);
            CreateMagic<AreaDamageMagic>({at.x, at.y}, kTorchMagic, [dmg, params](AreaDamageMagic& magic) {
                magic.dmg = dmg;
                magic.RemainTime = static_cast<float>(params.duration);
            });
        });
    }
    targets.clear();
}

