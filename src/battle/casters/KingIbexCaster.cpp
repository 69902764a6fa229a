/*
 * Turns four animation events into a boss's attacks: two bullets at a random target, an earthquake
 * followed by falling missiles, and a fusion of monsters. Every handler looks up the manager and
 * the boss again and does nothing when either is gone. Earthquake starts MissileRoutine, which
 * goes on over many frames, while a rock's walls are built later, when its bullet ends. Rock and
 * missiles share targetPoints, so wall cells left there by a rock are drawn by the missiles too;
 * OnFinishCast empties it. The list targets is scratch space, cleared at the end of each method
 * that fills it.
 */
#include "battle/casters/KingIbexCaster.h"

#include <algorithm>

#include "battle/casters/CasterHelpers.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/entities/GameUnit.h"
#include "battle/magics/GameMagic.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameStage.h"
#include "foundation/CollectionExtension.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterStageRules.h"
#include "platform/animation/AnimationEvents.h"

using platform::Vector2;

Caster_KingIbex::Caster_KingIbex() {
    // The function-local static runs the registration in the first construction alone; later
    // casters skip it. The comma operator makes the value true whatever the chain returns.
    static const bool registered = (platform::AnimationEvents::Register<Caster_KingIbex, GameSkillCaster>()
                                        .Method("FireBoomerang", &Caster_KingIbex::FireBoomerang)
                                        .Method("Earthquake", &Caster_KingIbex::Earthquake)
                                        .Method("FireRock", &Caster_KingIbex::FireRock)
                                        .Method("FusionMonster", &Caster_KingIbex::FusionMonster),
                                    true);
    (void)registered;
}

void Caster_KingIbex::Configure(const std::string& skillParams) {
    GameParamCaster<KingIbexParams>::Configure(skillParams);
    // Cleared outside the manager check, so a caster configured again without a manager keeps no
    // stumps from its earlier use. Earthquake reads this list and does not search anew.
    stumps.clear();
    if (GameManager* manager = gameManager.Get()) {
        manager->FindMagics("mg_stump", stumps);
        GameManager::Filtering(entity.Get(), stumps);
    }
}

void Caster_KingIbex::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    targetPoints.clear();
}

void Caster_KingIbex::FireAtRandomTarget(const char* bulletId, int att, int pen, int firePosition,
                                         GamePlayerCastListeners::EndAction onEnd) {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    GameEntity* target = GetRandomTarget();
    if (target == nullptr) return;
    self->SetLook(target, true);
    GameAttackInfo record = AttackRecord(att, pen, firePosition);
    record.targetTeam = TeamType::Player;
    record.attType = MasterAttackType::Physics;
    GameBullet* bullet = manager->FireBullet(bulletId, record, target, false);
    // An empty onEnd, as the boomerang passes, leaves the bullet without a listener. The rock's
    // callback runs later, when the bullet ends.
    if (bullet != nullptr && onEnd) bulletListeners.Listen(*bullet, {}, std::move(onEnd));
}

void Caster_KingIbex::FireBoomerang() {
    FireAtRandomTarget("bt_bx_king_ibex_boomerang", p.booAtt, p.booPen, 0, {});
}

void Caster_KingIbex::FireRock() {
    FireAtRandomTarget("bt_bx_king_ibex_rock", p.rockAtt, p.rockPen, 1,
                       [this](GameBullet& ended) { OnDestroyRock(ended); });
}

void Caster_KingIbex::Earthquake() {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    manager->FindTargets(
        TeamType::Player, [](GameEntity& found) { return found.EntityType() == MasterEntityType::Building; },
        targets);
    GameManager::Filtering(self, targets);
    const float duration = p.quakeDuration;
    for (const platform::Ref<GameEntity>& ref : targets) {
        // Set, not raised: a second quake starts the time over.
        manager->FindOrAddEffect<NoAttackEffect>(
            ref.Get(), "ef_no_attack", [duration](NoAttackEffect& effect) { effect.remainTime = duration; },
            [this](NoAttackEffect& effect) { Stamp(effect); });
    }
    for (const platform::Ref<IGameMagic>& ref : stumps) {
        // The cast skips entries that are gone or are not a GameMagic.
        if (auto* stump = dynamic_cast<GameMagic*>(ref.Get())) stump->OnSignal();
    }
    StartRoutine(MissileRoutine());
    targets.clear();
}

platform::Routine Caster_KingIbex::MissileRoutine() {
    const int count = p.missileCount;
    for (int i = 0; i < count; ++i) {
        // An emptied list is refilled from the buildings present at that moment. Starting empty,
        // with 3 points and 8 missiles, the refills come before missiles 1, 4 and 7, so each point
        // has its turn before one is struck again.
        if (targetPoints.empty()) AddBuildingPoints(targetPoints, 1);
        // No building left to aim at: the rain is over.
        if (targetPoints.empty()) co_return;
        const size_t index =
            static_cast<size_t>(GameManager::Random(0, static_cast<int>(targetPoints.size())));
        const Vector2 target = CasterHelpers::CellPosition(targetPoints[index]);
        targetPoints.erase(targetPoints.begin() + static_cast<std::ptrdiff_t>(index));
        GameManager* manager = gameManager.Get();
        if (manager == nullptr) co_return;
        const Vector2 start = IGameCamera::TopAdjust(manager->GameCamera(), target, 0.0f);
        GameAttackInfo record = GameAttackInfo::Without(
            TeamType::Player, start, start, MasterAttackType::Physics, p.missileAtt, p.missilePen);
        Stamp(record);
        manager->FireBullet("bt_bx_king_ibex_missile", record, target, true);
        co_await platform::WaitForSeconds{p.missilePeriod};
    }
}

void Caster_KingIbex::OnDestroyRock(GameBullet& bullet) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    const platform::Vector3 at = bullet.GetTransform().Position();
    AddNearStandPoint(targetPoints, IGameStage::GetGridPoint(at.x, at.y, 1), 4);
    // Cells that cannot be built on go before the limit is applied; otherwise they would use up
    // places. With 12 buildable cells out of 20 and a rockSubCount of 5, the walls come from the
    // 12.
    std::erase_if(targetPoints, [manager](OrvAsset::Point cell) { return !manager->CanBuildAt(cell); });
    PointList walls = targetPoints;
    CasterHelpers::BattleDraw draw;
    OrvAsset::CollectionExtension::LimitAndShuffle(walls, p.rockSubCount, draw);
    targetPoints = walls;
    const MasterNeutralBuilding rockWall =
        MasterData::FindNeutralBuilding([](const MasterNeutralBuilding& found) {
            return found.Type() == MasterNeutralBuildingType::RockWall;
        });
    for (const OrvAsset::Point cell : walls) {
        manager->CreateBuilding(rockWall, MasterWallExtraType::None, TeamType::Player,
                                {CasterHelpers::CellPosition(cell).x, CasterHelpers::CellPosition(cell).y, 0.0f});
    }
}

void Caster_KingIbex::FusionMonster() {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    // The search returns the centre of the group and also fills targets with its members. Sorting
    // from that centre decides which unit stands at the front and starts the fusion; with an empty
    // group nothing is fused.
    const Vector2 centre = manager->FindDenseGroupPosition(
        TeamType::Monster, 2.0f,
        [](GameEntity& found) { return MasterStageRules::IsNormal(found.UnitType()) && found.CanFusion(); },
        targets);
    if (!targets.empty()) {
        manager->SortByDistance(centre, targets);
        if (auto* first = dynamic_cast<GameUnit*>(targets.front().Get())) {
            self->SetLook(first, true);
            manager->FusionMonster(first, fusionTimeOffset, "bx_king_ibex");
        }
    }
    targets.clear();
}
