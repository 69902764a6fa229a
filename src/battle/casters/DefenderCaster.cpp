/*
 * Drives a support boss through five animation events: row lasers, an aimed laser, a recovery
 * field, and the start and end of an enhancement beam. The attacks that search for entities
 * collect them in the inherited targets list and empty it before they return, so the next search
 * does not see old entries. Beam lines come from a pool that is built once in Configure.
 * StartEnhanceLaser ties a line to each chosen monster, and EndEnhanceLaser later reads the lines
 * to learn whose effect to remove.
 */
#include "battle/casters/DefenderCaster.h"

#include <algorithm>

#include "battle/casters/CasterHelpers.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/AreaMagics.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/manager/IGameStage.h"
#include "foundation/CollectionExtension.h"
#include "foundation/WeightUtility.h"
#include "platform/animation/AnimationEvents.h"

using platform::Vector2;

namespace {

// Written to the remaining time of the enhancement, which bounds it even if the end event does not
// come.
constexpr float kEnhanceSeconds = 10.0f;
constexpr float kGroupRadius = 2.0f;

OrvAsset::Point CellOf(const GameEntity& entity) {
    return IGameStage::GetGridPoint(entity.position.x, entity.position.y, 1);
}

} // namespace

Caster_Defender::Caster_Defender() {
    static const bool registered = (platform::AnimationEvents::Register<Caster_Defender, GameSkillCaster>()
                                        .Method("FireMultiLasers", &Caster_Defender::FireMultiLasers)
                                        .Method("FireAimLaser", &Caster_Defender::FireAimLaser)
                                        .Method("CreateRecoverField", &Caster_Defender::CreateRecoverField)
                                        .Method("StartEnhanceLaser", &Caster_Defender::StartEnhanceLaser)
                                        .Method("EndEnhanceLaser", &Caster_Defender::EndEnhanceLaser),
                                    true);
    (void)registered;
}

void Caster_Defender::Configure(const std::string& skillParams) {
    GameParamCaster::Configure(skillParams);
    GameChainLine* line = enhanceLine.Get();
    GameManager* manager = gameManager.Get();
    // An existing pool is kept, so configuring again leaves its lines alone. Without an authored
    // line or a manager no pool is made, which is why the beam methods test for it.
    if (enhanceLinePool || line == nullptr || manager == nullptr) return;
    // The authored line serves only as the model for copies, so it is hidden.
    line->GetGameObject().SetActive(false);
    // The pool keeps these callbacks as long as it lives, so they hold references that are looked
    // up on each call instead of raw pointers.
    const platform::Ref<GameChainLine> source = line;
    const platform::Ref<GameManager> battle = manager;
    enhanceLinePool = std::make_unique<OrvAsset::Pool<GameChainLine>>(
        OrvAsset::ObjectTemplate<GameChainLine>([source](platform::Transform* under) -> GameChainLine* {
            const GameChainLine* original = source.Get();
            return original != nullptr ? original->MakeCopy(under) : nullptr;
        }),
        line->GetTransform().Parent(), 1, [battle](GameChainLine& made) {
            if (GameManager* owner = battle.Get()) made.Initialize(*owner);
        });
}

// Builds a record without a target, since the callers pass the aim to the firing call. Without an
// entity a default record is returned, but both callers have checked for that before.
GameAttackInfo Caster_Defender::EnergyRecord(int firePosition, int att, int pen) const {
    GameEntity* self = entity.Get();
    if (self == nullptr) return GameAttackInfo();
    GameAttackInfo record =
        GameAttackInfo::FromAttacker(*self, self->GetFirePosition(firePosition), nullptr, MasterAttackType::Energy, att, pen);
    record.actorType = self->ActorType;
    record.actorId = self->ActorId;
    return record;
}

void Caster_Defender::FireMultiLasers() {
    const GameEntity* target = GetRandomTarget();
    if (target == nullptr || entity.Get() == nullptr) return;
    const OrvAsset::Point t = CellOf(*target);
    const OrvAsset::Point b = GridPoint();
    // The start is held at or beyond a column measured from the boss. With b.x 2, multiLaserMinX 3
    // and multiLaserFrom -4, a target at x 10 gives max(5, 6) = 6, while one at x 7 gives max(5,
    // 3) = 5.
    const int startX = std::max(b.x + multiLaserMinX, t.x + p.multiLaserFrom);
    const int endX = t.x + p.multiLaserTo;
    for (int index = 0; index < 3; ++index) {
        // The rows lie two cells apart with the target's row in the middle: for t.y 5 they are 3,
        // 5 and 7. The index also picks the fire position, so each laser leaves from its own one.
        const float y = static_cast<float>(t.y - 2 + 2 * index);
        FireLine("bt_bx_defender_multi_laser", EnergyRecord(index, p.multiLaserAtt, p.multiLaserPen),
                 {static_cast<float>(startX), y}, {static_cast<float>(endX), y});
    }
}

void Caster_Defender::FireAimLaser() {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    const IGamePlayer* player = manager->Player.Get();
    GameEntity* core = player != nullptr ? player->CoreEntity() : nullptr;
    // The core is the fallback: it is kept out of the draw below and stays chosen when no other
    // building is a candidate.
    GameEntity* chosen = core;
    manager->ForEachEntity([this, core](GameEntity& found) {
        if (found.Team == TeamType::Player && found.EntityType() == MasterEntityType::Building && &found != core) {
            targets.push_back(&found);
        }
    });
    GameManager::Filtering(self, targets);
    candidates.clear();
    for (const platform::Ref<GameEntity>& ref : targets) {
        const GameEntity* building = ref.Get();
        if (building == nullptr) continue;
        const Vector2 d = building->position - self->position;
        // The weight falls with the square of the distance: a building at distance 2 weighs 1/4
        // and one at distance 4 weighs 1/16, so the nearer is four times as likely.
        candidates.push_back({ref, 1.0f / std::max(d.x * d.x + d.y * d.y, MIN_SQR_DISTANCE)});
    }
    if (!candidates.empty()) {
        CasterHelpers::BattleDraw draw;
        chosen = WeightUtility::SelectValue(candidates, draw).target.Get();
    }
    Fire("bt_bx_defender_aim_laser", EnergyRecord(3, p.aimLaserAtt, p.aimLaserPen), chosen);
    candidates.clear();
    // The search above appends without clearing first, so entries left here would become
    // candidates of the next aimed laser.
    targets.clear();
}

void Caster_Defender::CreateRecoverField() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr || entity.Get() == nullptr) return;
    const IGamePlayer* player = manager->Player.Get();
    const GameEntity* core = player != nullptr ? player->CoreEntity() : nullptr;
    // The field goes to the core's position, or to the origin without a core, unless a monster
    // group is found.
    Vector2 at = core != nullptr ? core->position : Vector2{};
    const Vector2 group = manager->FindDenseGroupPosition(
        TeamType::Monster, kGroupRadius,
        [](GameEntity& found) {
            const MasterUnitType type = found.UnitType();
            return type == MasterUnitType::Small || type == MasterUnitType::Large || type == MasterUnitType::Herd;
        },
        targets);
    // The search reports its group through targets, so an empty list means that its returned
    // position is not to be used.
    if (!targets.empty()) at = group;
    targets.clear();
    // The field is created by the bullet's callback, at the spot captured now. Monsters that walk
    // on in the meantime do not move it.
    Fire("bt_mg_defender_recover", AttackRecord(0, 0, 4), at, {}, [this, at](GameBullet&) {
        const Params params = p;
        CreateMagic<AreaRecoverMagic>(at, "mg_defender_recover", [params](AreaRecoverMagic& field) {
            field.hpRecover = params.recoverHp;
            field.RemainTime = static_cast<float>(params.recoverDuration);
        });
    });
}

void Caster_Defender::StartEnhanceLaser() {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    manager->FindTargets(TeamType::Monster, targets);
    GameManager::Filtering(self, targets);
    // The boss does not enhance itself. Lost references go before the limit is applied, so they
    // cannot use up one of the enhanceCount places.
    std::erase_if(targets, [self](const platform::Ref<GameEntity>& ref) { return ref.Get() == nullptr || ref.Get() == self; });
    CasterHelpers::BattleDraw draw;
    OrvAsset::CollectionExtension::LimitAndShuffle(targets, p.enhanceCount, draw);
    const Params params = p;
    for (const platform::Ref<GameEntity>& ref : targets) {
        GameEntity* monster = ref.Get();
        if (monster == nullptr) continue;
        // The first callback writes all the values and the full time, so a monster that still
        // carries the effect is refreshed under the same id.
        manager->FindOrAddEffect<StatusEffect>(
            monster, ENHANCE_EFFECT,
            [params](StatusEffect& effect) {
                effect.delayRatio = params.enhanceDelayRatio;
                effect.move = params.enhanceMove;
                effect.hpRecover = params.enhanceRecover;
                effect.remainTime = kEnhanceSeconds;
            },
            [this](StatusEffect& effect) { Stamp(effect); });
        // The line is only the visible beam and the link used at the end; the effect has been
        // given already and does not depend on a line being available.
        if (enhanceLinePool) {
            if (GameChainLine* line = enhanceLinePool->GetNext()) line->Activate(*monster);
        }
    }
    targets.clear();
}

void Caster_Defender::EndEnhanceLaser() {
    if (!enhanceLinePool) return;
    enhanceLinePool->ForEach([](GameChainLine& line) {
        // Lines without a valid target are skipped here but still deactivated. The target is read
        // before the line is switched off.
        if (GameEntity* target = line.Target(); target != nullptr && target->IsValid) target->RemoveEffect(ENHANCE_EFFECT);
        line.Deactivate();
    });
}
