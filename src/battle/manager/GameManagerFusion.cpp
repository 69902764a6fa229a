/*
 * Merges nearby monsters into one new monster, and sweeps monsters and magic off the field with a
 * circle whose radius follows a curve. In a fusion, the starting unit's directed stretch ends by
 * creating the merged monster, while the partners picked from a shared list just leave. The blast
 * works through a snapshot of the entities in a coroutine; ordinary units and magic die at once,
 * while a boss gets a directed stretch of its own that ends with an object placed on the stage.
 */
#include "battle/manager/GameManager.h"

#include <algorithm>

#include "battle/entities/GameEntityCommonData.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/IGameMagic.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/IGameEffector.h"
#include "battle/manager/IGamePlayerAnimator.h"
#include "battle/manager/IGameStage.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"

// Monster fusion and the clearing blast of the lander's clear animation: both hand entities a directed
// stretch of time and finish their work when it ends.

namespace {

// An empty variant leaves the id alone; "ingame_fusion" with variant "a" becomes
// "ingame_fusion_a".
std::string WithVariant(const std::string& effectId, const std::string& variant) {
    return variant.empty() ? effectId : effectId + "_" + variant;
}

float SqrDistance(platform::Vector2 a, platform::Vector2 b) {
    return (a - b).SqrMagnitude();
}

} // namespace

// Refills the list with other monsters that can fuse and stand within range, the limit included.
// Sorting by distance matters because the caller takes partners from the front and may not need
// them all.
void GameManager::CollectFusionPartners(GameUnit& unit, EntityList& list) {
    list.clear();
    for (const auto& [id, member] : monsterUnits) {
        GameUnit* other = member.Get();
        if (other == nullptr || other == &unit || !other->CanFusion()) continue;
        if (SqrDistance(other->position, unit.position) <= MONSTER_FUSION_CHECK_RANGE_SQR) list.emplace_back(other);
    }
    SortByDistance(unit.position, list);
}

void GameManager::FusionMonster(GameUnit* unit, float timeOffset, const std::string& fxVariants) {
    if (unit == nullptr || !unit->IsValid || !unit->CanFusion() || !unit->CanBeTarget() || unit->IsFusion) return;
    CollectFusionPartners(*unit, sharedEntities);

    const float duration = BattleServices::Shell().EntityCommonData().fusionDirectingDuration;
    const std::string monsterId = unit->Id;
    const GameEntity::FusionInfo fusion(unit, fxVariants);
    const platform::Ref<GameManager> self(this);
    unit->SetTargetExcepted(true);
    GameEntity::DirectingData merge;
    // The offset delays the merge but not the partners: with a duration of 1.0 and an offset of
    // 0.2, partners leave at 1.0 and the merged monster appears at 1.2.
    merge.duration = duration + timeOffset;
    merge.action = [self, monsterId, fusion](GameEntity& source) {
        GameManager* manager = self.Get();
        if (manager == nullptr || manager->effector.Get() == nullptr) return;
        const platform::Vector3 at{source.position.x, source.position.y, 0.0f};
        if (GameUnit* fused = manager->CreateUnit(MasterData::GetMonster(monsterId), false, fusion, at, true)) {
            const platform::Vector3 there = fused->GetTransform().Position();
            manager->effector->Play(WithVariant("ingame_fusion", fusion.fxVariants), there);
        }
        // Comes after the creation because the fusion info passed to CreateUnit was built from
        // this unit. It also runs when no unit was created.
        source.Deactivate();
    };
    unit->SetDirecting(std::move(merge));

    // The configured count includes the starting unit, hence the minus one. A count of 3 takes two
    // partners out of five candidates, or one if only one is near; with none near, the unit still
    // goes through the fusion alone.
    const int partners = std::clamp(MasterData::GamePlaySetting().MonsterFusionCount() - 1, 0,
                                    static_cast<int>(sharedEntities.size()));
    for (int i = 0; i < partners; ++i) {
        GameEntity* partner = sharedEntities[static_cast<size_t>(i)].Get();
        if (partner == nullptr) continue;
        if (IGameEffector* effects = effector.Get()) {
            effects->Play(WithVariant("ingame_fusion_clear", fxVariants), {partner->position.x, partner->position.y, 0.0f});
        }
        partner->SetTargetExcepted(true);
        GameEntity::DirectingData leave;
        leave.duration = duration;
        leave.disableHighlight = true;
        // Partners leave by deactivation: they count no kill and drop no resource.
        leave.action = [](GameEntity& merged) { merged.Deactivate(); };
        partner->SetDirecting(std::move(leave));
    }
    // The list is a member reused between calls, so it is emptied rather than left holding these
    // entities.
    sharedEntities.clear();
}

void GameManager::ClearBoom(IGamePlayerAnimator& playerAnimator, platform::Vector3 position) {
    StartRoutine(ClearBoomRoutine(&playerAnimator, position));
}

platform::Routine GameManager::ClearBoomRoutine(platform::Ref<IGamePlayerAnimator> animator,
                                                platform::Vector3 position) {
    IGamePlayerAnimator* blast = animator.Get();
    if (blast == nullptr) co_return;
    for (const platform::Ref<platform::GameObject>& object : blast->boomObjects) {
        if (platform::GameObject* moved = object.Get()) moved->GetTransform().SetPosition(position);
    }
    const platform::Vector2 origin{position.x, position.y};
    const GameAttackInfo record =
        GameAttackInfo::Without(TeamType::Player, origin, origin, MasterAttackType::Physics, 0, 0);
    const int count = blast->boomBulletCount;
    for (int i = 0; i < count; ++i) {
        // Spreads the bullets over a full turn from the start angle. Multiplying before the
        // whole-number division keeps the error under one degree: with 7 bullets the last offset
        // is 2160 / 7 = 308, where 6 * (360 / 7) would give 306. A count of zero skips the loop,
        // so nothing divides by it.
        const float degrees = blast->boomBulletAngle + static_cast<float>(i * 360 / count);
        FireBullet("bt_game_clear", record, origin + RotationAngle(platform::Vector2(0.0f, 1.0f), degrees), false);
    }

    // Deaths during the sweep cannot disturb this copy, and entities that appear later are not
    // hit. It lives in the coroutine's frame, so the callback can refer to it across the wait.
    EntityList snapshot;
    ForEachEntity([&snapshot](GameEntity& entity) { snapshot.emplace_back(&entity); });
    // Copied so that the sweep no longer depends on the animator once it is running.
    const OrvAsset::FromToCurve curve = blast->boomCurve;
    co_await curve.Routine([this, &snapshot, origin](float radius) {
        bool died = false;
        for (const platform::Ref<GameEntity>& item : snapshot) {
            GameEntity* entity = item.Get();
            if (entity == nullptr || !entity->IsValid || entity->IsDead || entity->Team != TeamType::Monster) continue;
            const float distanceSqr = SqrDistance(entity->position, origin);
            // Tests the whole disc, not just its edge, so a monster that walks into an area
            // already swept is still caught at the next step.
            const bool inside = distanceSqr <= radius * radius;
            if (auto* unit = dynamic_cast<GameUnit*>(entity)) {
                if (unit->unitType == MasterUnitType::Boss) {
                    // The radius covers the boss on many steps; the directing check keeps a later
                    // one from restarting its stretch.
                    if (!unit->IsDirecting && distanceSqr < radius * radius) ClearBossAfterBlast(*unit);
                } else if (inside) {
                    unit->Die(false);
                    died = true;
                }
            } else if (auto* magic = dynamic_cast<IGameMagic*>(entity)) {
                if (magic->CanBeTarget() && !magic->IsPermanent() && inside) {
                    magic->Die(false);
                    died = true;
                }
            }
        }
        if (died) {
            // Done after the loop because erasing inside it would invalidate the iteration. Later
            // steps then have fewer entries to check.
            std::erase_if(snapshot, [](const platform::Ref<GameEntity>& item) {
                const GameEntity* entity = item.Get();
                return entity == nullptr || !entity->IsValid || entity->IsDead;
            });
        }
    });
}

void GameManager::ClearBossAfterBlast(GameUnit& boss) {
    const platform::Ref<GameManager> self(this);
    GameEntity::DirectingData after;
    after.duration = BattleServices::Shell().EntityCommonData().bossAfterDuration;
    after.action = [self](GameEntity& cleared) {
        // Comes before the checks below, so the boss leaves even if the manager or the stage is
        // gone by then.
        cleared.Deactivate();
        GameManager* manager = self.Get();
        IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
        if (stage == nullptr) return;
        const auto maker = BattleServices::Shell().LoadGameSystemPrefab("ingame_boss_after_" + stage->bossMonsterId);
        platform::GameObject* object = maker.Instantiate(&stage->GetTransform());
        if (object == nullptr) return;
        // The centre of the boss's location; a boss placed outside a location leaves it where it stood.
        platform::Vector3 at{cleared.position.x, cleared.position.y, 0.0f};
        if (cleared.LocationInfo) {
            // The point is the location's lowest cell and cells are centred on whole coordinates,
            // hence the minus 0.5. Size 3 at x = 4 covers cells 4 to 6 and gives 4 + 1.5 - 0.5 =
            // 5; size 2 gives 4.5.
            const float half = static_cast<float>(stage->GetLocationSize(static_cast<int>(cleared.LocationInfo->type))) * 0.5f;
            at = {static_cast<float>(cleared.LocationInfo->point.x) + half - 0.5f,
                  static_cast<float>(cleared.LocationInfo->point.y) + half - 0.5f, 0.0f};
        }
        object->GetTransform().SetPosition(at);
    };
    boss.SetDirecting(std::move(after));
}
