/*
 * Carries out a boss's four attacks, mostly as routines that wait between steps: dropped tables,
 * thrown knives, an advancing flame and a wrap that moves small monsters elsewhere. The wrap lifts
 * the monsters along a curve, deactivates them, creates new units from the same master ids and
 * lowers those onto free cells. Its records live in the routine itself, and WrapFinisher restores
 * whatever they still hold when the routine ends. By contrast, targetPoints, targets and
 * targetPositions are members shared by the attacks, so they serve as scratch lists, and
 * OnFinishCast may empty targetPoints while a routine waits.
 */
#include "battle/casters/MasterChefCaster.h"

#include <algorithm>
#include <cmath>

#include "battle/casters/CasterHelpers.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/AreaMagics.h"
#include "battle/magics/GameMagic.h"
#include "battle/manager/IGameStage.h"
#include "foundation/CollectionExtension.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterStageRules.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/render/RenderRecorder.h"

using platform::Vector2;

namespace {

constexpr int kWrapOrder = 2;
// The distance within which cells around the player are ruled out for the drop.
constexpr int kFarFromCore = 12;
// Sides of the square that FindLandingCell searches, from the first try to the last.
constexpr int kLandingSideMin = 4;
constexpr int kLandingSideMax = 12;


Vector2 PositionOf(const platform::Ref<platform::Transform>& transform) {
    const platform::Transform* t = transform.Get();
    if (t == nullptr) return {};
    const platform::Vector3 at = t->Position();
    return {at.x, at.y};
}

void ShowEffect(const platform::Ref<platform::Animator>& effect, Vector2 at, const char* state) {
    platform::Animator* animator = effect.Get();
    if (animator == nullptr) return;
    platform::GameObject& object = animator->GetGameObject();
    // Moved before it is shown, so the effect does not appear for a moment at its previous place.
    object.GetTransform().SetPosition({at.x, at.y, 0.0f});
    object.SetActive(true);
    animator->Play(state);
}

void HideEffect(const platform::Ref<platform::Animator>& effect) {
    if (platform::Animator* animator = effect.Get()) animator->GetGameObject().SetActive(false);
}

void Restore(GameManager* manager, GameEntity& monster) {
    // The grid point must be refreshed first: the monster was moved along a curve, and the last
    // step clears the build block at the cell it now stands on.
    monster.UpdateGridPoint();
    monster.SetTargetExcepted(false);
    monster.SetCollider(true, false);
    monster.ResetBodyConstraints();
    monster.RestoreLayer();
    if (manager != nullptr) manager->ClearBuildBlocked(monster.gridPoint);
}

// However a wrap ends, every monster it still carries is the same entity put back: targetable, with its
// collider, body and layer; a wrap stopped with the boss would otherwise leave them out of reach.
struct WrapFinisher {
    // The records are held by reference, so the finisher has to be declared after them. Locals are
    // destroyed in reverse order, and the list is then still alive when the destructor walks it.
    platform::Ref<GameManager> battle;
    std::vector<Caster_MasterChef::WrapInfo>& infos;
    ~WrapFinisher() {
        for (const Caster_MasterChef::WrapInfo& info : infos) {
            if (GameEntity* monster = info.Live()) Restore(battle.Get(), *monster);
        }
        infos.clear();
    }
};

// The counterpart of Restore: whatever is switched off here has to be switched back on there.
void Carry(GameEntity& monster) {
    monster.SetTargetExcepted(true);
    monster.SetCollider(false, false);
    monster.SetLayer(platform::RenderRecorder::SortingLayerIndex("Default"), kWrapOrder);
}

}  // namespace

Caster_MasterChef::Caster_MasterChef() {
    static const bool registered = (platform::AnimationEvents::Register<Caster_MasterChef, GameSkillCaster>()
                                        .Method("StartSummon", &Caster_MasterChef::StartSummon)
                                        .Method("FireKnife", &Caster_MasterChef::FireKnife)
                                        .Method("Flame", &Caster_MasterChef::Flame)
                                        .Method("Wrap", &Caster_MasterChef::Wrap),
                                    true);
    (void)registered;
}

void Caster_MasterChef::Configure(const std::string& skillParams) {
    GameParamCaster<MasterChefParams>::Configure(skillParams);
    const GameEntity* self = entity.Get();
    // Seeding from the entity's number makes the knife shuffle repeatable for the same entity; the
    // other draws in these attacks use different generators.
    random = platform::SeededRandom(self != nullptr ? self->EntityId : 0);
    HideEffect(wrapPick);
    HideEffect(wrapDrop);
}

void Caster_MasterChef::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    targetPoints.clear();
}

void Caster_MasterChef::OnEndPick() { HideEffect(wrapPick); }
void Caster_MasterChef::OnEndDrop() { HideEffect(wrapDrop); }

void Caster_MasterChef::StartSummon() { StartRoutine(StartSummonRoutine()); }

platform::Routine Caster_MasterChef::StartSummonRoutine() {
    AddStandPoints(targetPoints);
    if (targetPoints.empty()) co_return;
    const int count = p.summonCount;
    // The drops share the duration evenly: 6 tables in 3 seconds fall 0.5 seconds apart. The test
    // keeps a count of 0 from dividing by zero.
    const float period = count > 0 ? p.summonDuration / static_cast<float>(count) : 0.0f;
    for (int i = 0; i < count; ++i) {
        // The cast's end empties the list under the drop: it ends there.
        if (targetPoints.empty()) break;
        const size_t index =
            static_cast<size_t>(GameManager::Random(0, static_cast<int>(targetPoints.size())));
        const Vector2 at = CasterHelpers::CellPosition(targetPoints[index]);
        GameAttackInfo record =
            GameAttackInfo::Without(TeamType::Player, at, at, MasterAttackType::Physics, 0, 0);
        Stamp(record);
        // Cells are used up only while more remain than the full count. With 5 drops and 6 cells,
        // the first drop removes its cell and the other 4 draw from the remaining 5, where repeats
        // are possible. The list thus does not run dry by itself.
        if (count < static_cast<int>(targetPoints.size()))
            targetPoints.erase(targetPoints.begin() + static_cast<std::ptrdiff_t>(index));
        if (GameManager* manager = gameManager.Get()) {
            if (GameBullet* bullet = manager->FireBullet("bt_bx_master_chef_summon", record, at, true)) {
                bulletListeners.Listen(*bullet, {}, [this](GameBullet& ended) { OnSummon(ended); });
            }
        }
        co_await platform::WaitForSeconds{period};
    }
    targetPoints.clear();
}

void Caster_MasterChef::OnSummon(GameBullet& bullet) {
    GameManager* manager = gameManager.Get();
    const GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    // The table appears where the bullet ended and belongs to the boss's own team, although the
    // bullet was aimed at the player's.
    manager->CreateMagic<IGameMagic>(self->Team, bullet.GetTransform().Position(), "mg_table");
}

void Caster_MasterChef::FireKnife() {
    AddBuildingPoints(targetPoints, 1);
    if (targetPoints.empty()) return;
    // One building point is chosen as the centre, then the list is reused for the cells around it,
    // which is why it is cleared in between.
    const OrvAsset::Point centre = OrvAsset::CollectionExtension::Random(targetPoints);
    targetPoints.clear();
    AddNearPoint(targetPoints, centre, 3);
    OrvAsset::CollectionExtension::SimpleShuffle(targetPoints, &random);
    GameAttackInfo record = AttackRecord(p.knifeAtt, p.knifePen, 0);
    record.targetTeam = TeamType::Player;
    record.attType = MasterAttackType::Physics;
    // Each call throws a third of the configured number, rounded down: 10 gives 3 knives, and 2
    // gives none.
    const int knives = p.knifeCount / 3;
    for (int i = 0; i < knives; ++i) {
        // The index wraps round when the knives outnumber the cells: with 7 cells, the eighth
        // knife takes the first cell again. The random offset then keeps the two from sharing an
        // exact aim.
        const Vector2 cell = CasterHelpers::CellPosition(targetPoints[static_cast<size_t>(i) % targetPoints.size()]);
        const Vector2 aim{cell.x + GameManager::Random(-0.5f, 0.5f),
                          cell.y + GameManager::Random(-0.5f, 0.5f)};
        Fire("bt_bx_master_chef_knife", record, aim,
             [this](GameBullet& bullet, GameEntity& hit) { OnHitKnife(bullet, hit); });
    }
}

void Caster_MasterChef::OnHitKnife(GameBullet& bullet, GameEntity& target) {
    (void)bullet;
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    const float stun = p.knifeStun;
    manager->FindOrAddEffect<StunEffect>(&target, "ef_stun", [this, stun](StunEffect& effect) {
        Stamp(effect);
        // A knife does not shorten a stun: with 3 seconds left and a knifeStun of 2, it stays at
        // 3.
        effect.remainTime = std::max(effect.remainTime, stun);
    });
}

void Caster_MasterChef::Flame() { StartRoutine(FlameRoutine()); }

platform::Routine Caster_MasterChef::FlameRoutine() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr || entity.Get() == nullptr) co_return;
    const OrvAsset::Point g = GridPoint();
    // The flame starts three columns to the left of the boss and moves one column left per period,
    // up to and including the edge of the play range.
    int x = g.x - 3;
    const int width = p.flameWidth;
    // Centres the band on the drawn row: a width of 3 covers one row on either side, while a width
    // of 4 covers two below and one above.
    const int y = g.y + flameRange.random() - static_cast<int>(std::floor(static_cast<float>(width) / 2.0f));
    const int left = static_cast<int>(manager->PlayRange.x);
    const int dmg = p.flameDmg;
    const auto duration = static_cast<float>(p.flameDuration);
    while (x >= left) {
        const IGameStage* stage = manager->Stage.Get();
        for (int k = 0; k < width; ++k) {
            const OrvAsset::Point cell{x, y + k};
            // A cell that is not ground is skipped, but the flame goes on to the columns behind
            // it.
            if (stage == nullptr || !stage->IsGroundTile(cell)) continue;
            CreateMagic<AreaDamageMagic>(CasterHelpers::CellPosition(cell), "mg_bx_master_chef_flame",
                                         [dmg, duration](AreaDamageMagic& flame) {
                                             flame.dmg = dmg;
                                             flame.RemainTime = duration;
                                         });
        }
        --x;
        co_await platform::WaitForSeconds{flameForwardPeriod};
        // The battle may have gone during the wait, so the pointer from before it must not be used
        // again.
        manager = gameManager.Get();
        if (manager == nullptr) co_return;
    }
}

void Caster_MasterChef::Wrap() { StartRoutine(WrapRoutine()); }

std::optional<OrvAsset::Point> Caster_MasterChef::FindLandingCell(OrvAsset::Point drop) {
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr) return std::nullopt;
    // Searches a square with the drop cell as its lowest corner, growing only towards higher
    // coordinates: side 4 covers offsets 0 to 3, or 16 cells. The first size with a standable cell
    // wins, which keeps the landing close. The shared targetPoints serves as scratch and is empty
    // again on every return past the manager check.
    for (int side = kLandingSideMin; side <= kLandingSideMax; ++side) {
        for (int j = 0; j < side; ++j) {
            for (int k = 0; k < side; ++k) {
                const OrvAsset::Point cell{drop.x + j, drop.y + k};
                if (manager->CanStandAt(cell)) targetPoints.push_back(cell);
            }
        }
        if (!targetPoints.empty()) {
            const OrvAsset::Point landing = OrvAsset::CollectionExtension::Random(targetPoints);
            targetPoints.clear();
            return landing;
        }
    }
    return std::nullopt;
}

platform::Routine Caster_MasterChef::WrapRoutine() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr || entity.Get() == nullptr) co_return;
    targetPositions.clear();
    manager->ForEachEntity([this](GameEntity& found) {
        if (found.Team == TeamType::Monster && MasterStageRules::IsSmallOrHerd(found.UnitType()) &&
            found.CanBeTarget()) {
            targetPositions.push_back(found.position);
        }
    });
    if (targetPositions.empty()) co_return;
    // A random monster's position, not the monster itself, becomes the centre; the search below
    // then gathers everything in range around it.
    const Vector2 pick = OrvAsset::CollectionExtension::Random(targetPositions);
    targetPositions.clear();
    ShowEffect(wrapPick, pick, "pick");

    manager->FindTargets(pick, static_cast<float>(p.wrapRange), TeamType::Monster, targets);
    // Filtering comes before the limit so that unsuitable monsters take no places. It also removes
    // null references, on which the loop below relies when it uses each monster unchecked.
    std::erase_if(targets, [](const platform::Ref<GameEntity>& ref) {
        const GameEntity* found = ref.Get();
        return found == nullptr || !MasterStageRules::IsSmallOrHerd(found->UnitType()) || found->IsFusion;
    });
    CasterHelpers::BattleDraw draw;
    OrvAsset::CollectionExtension::LimitAndShuffle(targets, p.wrapCount, draw);
    const Vector2 pickEnd = PositionOf(wrapPickTarget);
    // The routine's own records: a second wrap started meanwhile carries its own.
    std::vector<WrapInfo> wrapInfos;
    for (const platform::Ref<GameEntity>& ref : targets) {
        GameEntity* monster = ref.Get();
        const Vector2 start = monster->position;
        // The tag is stored as the master id because it must outlive the monster, which is
        // deactivated before its replacement is created. The curve rises from the start through a
        // control point above it to the pick target.
        wrapInfos.push_back({monster->idTag,
                             monster,
                             monster->EntityId,
                             {start, {start.x, start.y + wrapBezierControl}, pickEnd}});
    }
    targets.clear();
    // Set up before the first monster is changed, so that every way out of the routine from here
    // on, early returns included, goes through the restore.
    WrapFinisher finisher{manager, wrapInfos};
    for (const WrapInfo& info : wrapInfos) {
        if (GameEntity* monster = info.Live()) Carry(*monster);
    }

    co_await platform::WaitForSeconds{pickDelay};
    co_await pickCurve.Routine([&wrapInfos](float, float v) {
        for (const WrapInfo& info : wrapInfos) {
            if (GameEntity* monster = info.Live()) monster->MovePosition(info.bezier.At(v));
        }
    });
    for (WrapInfo& info : wrapInfos) {
        if (GameEntity* monster = info.Live()) monster->Deactivate();
        // Emptied records tell the finisher to leave the deactivated monsters alone. The id stays
        // in the record for the second half.
        info.entity = nullptr;
        info.entityNumber = -1;
    }

    AddGroundPoints(targetPoints);
    ExceptPlayerPoints(targetPoints, kFarFromCore);
    const OrvAsset::Point drop = OrvAsset::CollectionExtension::Random(targetPoints);
    targetPoints.clear();
    ShowEffect(wrapDrop, CasterHelpers::CellPosition(drop), "drop");
    co_await platform::WaitForSeconds{dropDelay};

    // Both are looked up again, as the boss or the battle may have vanished during the waits.
    manager = gameManager.Get();
    const GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) co_return;
    GameEntity::FusionInfo fused;
    fused.isFusion = true;
    for (WrapInfo& info : wrapInfos) {
        const MasterMonster master = MasterData::GetMonster(info.entityId);
        if (master.ByteBuffer() == nullptr) continue;
        // The units are created at the boss's position and carried at once, so they cannot be
        // targeted before the curve brings them down.
        GameUnit* unit =
            manager->CreateUnit(master, false, fused, {self->position.x, self->position.y, 0.0f}, true);
        if (unit == nullptr) continue;
        info.entity = unit;
        info.entityNumber = unit->EntityId;
        Carry(*unit);
    }
    const Vector2 dropEnd = PositionOf(wrapDropTarget);
    for (WrapInfo& info : wrapInfos) {
        GameEntity* monster = info.Live();
        if (monster == nullptr) continue;
        const std::optional<OrvAsset::Point> landing = FindLandingCell(drop);
        // A unit without a place to land is taken out again, and its record is emptied so that it
        // is neither moved nor restored.
        if (!landing) {
            monster->Deactivate();
            info.entity = nullptr;
            info.entityNumber = -1;
            continue;
        }
        const Vector2 start = CasterHelpers::CellPosition(*landing);
        info.bezier = {start, {start.x, start.y + wrapBezierControl}, dropEnd};
    }
    co_await dropCurve.Routine([&wrapInfos](float, float v) {
        for (const WrapInfo& info : wrapInfos) {
            // The curve is stored from the landing cell up to the drop target, so it is run
            // backwards: v 0 is the target, 0.25 reads the curve at 0.75, and 1 is the landing
            // cell.
            if (GameEntity* monster = info.Live()) monster->MovePosition(info.bezier.At(1.0f - v));
        }
    });
    // The finisher lands and restores them.
}

// Receives the animation events of the wrap's effects and passes them to the chef, which hides the
// effect that has finished. An event that arrives after the chef is gone is ignored.
MasterChefEffectRelay::MasterChefEffectRelay() {
    static const bool registered = (platform::AnimationEvents::Register<MasterChefEffectRelay>()
                                        .Method("OnEndPick", &MasterChefEffectRelay::OnEndPick)
                                        .Method("OnEndDrop", &MasterChefEffectRelay::OnEndDrop),
                                    true);
    (void)registered;
}

void MasterChefEffectRelay::OnEndPick() {
    if (Caster_MasterChef* chef = caster.Get()) chef->OnEndPick();
}

void MasterChefEffectRelay::OnEndDrop() {
    if (Caster_MasterChef* chef = caster.Get()) chef->OnEndDrop();
}
