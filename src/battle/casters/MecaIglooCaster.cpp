/*
 * Runs the brick, snowball and freezing attacks of a boss as handlers called by animation events.
 * Each attack has two stages: a bullet is fired with a listener, and the spot where it ends
 * decides what follows, be it monsters, a second bullet, or a slowed building and a buff area.
 * Bricks and the freezing rain draw cells from the same targetPoints list, while bricks and
 * snowballs count through the same fireIndex. Configure must run before a brick ends, since it
 * looks up the monster to raise, and OnFinishCast resets list and counter for the next cast.
 */
#include "battle/casters/MecaIglooCaster.h"

#include <algorithm>

#include "battle/casters/BossCasterSteps.h"
#include "battle/entities/GameBullet.h"
#include "battle/casters/CasterHelpers.h"
#include "battle/casters/SpreadVolley.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/AreaMagics.h"
#include "battle/manager/IGameStage.h"
#include "foundation/CollectionExtension.h"
#include "platform/animation/AnimationEvents.h"

using namespace BossCasterSteps;
using platform::Vector2;

Caster_MecaIgloo::Caster_MecaIgloo() {
    // The static initialiser runs once, on the first construction, so later casters do not
    // register the handlers again; the comma operator drops the registration's result and yields
    // true.
    static const bool registered = (platform::AnimationEvents::Register<Caster_MecaIgloo, GameSkillCaster>()
                                        .Method("FireBrick", &Caster_MecaIgloo::FireBrick)
                                        .Method("FireSnowball", &Caster_MecaIgloo::FireSnowball)
                                        .Method("FireFreezing", &Caster_MecaIgloo::FireFreezing),
                                    true);
    (void)registered;
}

void Caster_MecaIgloo::Configure(const std::string& skillParams) {
    GameParamCaster::Configure(skillParams);
    masterSnowball = MasterData::GetMonster("mo_snowball");
}

void Caster_MecaIgloo::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    targetPoints.clear();
    fireIndex = 0;
}

void Caster_MecaIgloo::FireBrick() {
    // Cells are gathered at the first throw of a cast and again once earlier draws have used them
    // up, so the draw below has a fresh list to work on.
    if (fireIndex == 0 || targetPoints.empty()) AddBuildingPoints(targetPoints, 1);
    const OrvAsset::Point target = RandomCell(targetPoints);
    // Takes the cells around the chosen one out as well, so a draw from what is left lands
    // elsewhere.
    ExceptInnerPoints(targetPoints, target, 2);
    const GameAttackInfo record = PlayerRecord(*this, 0, MasterAttackType::Physics, p.brickAtt, p.brickPen);
    FireAt(*this, "bt_bx_meca_igloo_brick", record, CellPosition(target), false,
           {{}, [this](GameBullet& bullet) { OnDestroyBrick(bullet); }, {}});
    ++fireIndex;
}

void Caster_MecaIgloo::OnDestroyBrick(GameBullet& bullet) {
    GameManager* manager = gameManager.Get();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    if (stage == nullptr) return;
    const platform::Vector3 at = bullet.GetTransform().Position();
    AddNearPoint(targetPoints, IGameStage::GetGridPoint(at.x, at.y, 1), p.brickSummonRange);
    std::erase_if(targetPoints, [stage](OrvAsset::Point cell) { return !stage->IsGroundTile(cell); });
    CasterHelpers::BattleDraw draw;
    OrvAsset::CollectionExtension::SimpleShuffle(targetPoints, draw);
    // The clamp to zero comes before the cast, as a negative count would turn into a huge size_t.
    // With 3 asked for and 2 ground cells left, the loop runs twice.
    const size_t count = std::min(static_cast<size_t>(std::max(p.brickSummonCount, 0)), targetPoints.size());
    for (size_t i = 0; i < count; ++i) {
        const platform::Vector3 spot = manager->AdjustUnitCreationPosition(targetPoints[i]);
        CreateUnit(masterSnowball, {spot.x, spot.y});
    }
}

void Caster_MecaIgloo::FireSnowball() {
    GameManager* manager = gameManager.Get();
    const GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    // The rows are rebuilt only while fireIndex is 0; OnFinishCast does not clear them, so the
    // counter must be back at 0 before a new cast or the old remainder stays in use.
    if (fireIndex == 0) {
        yRangeOnCast.clear();
        const OrvAsset::MinMaxInt rows = manager->GetStageYRange(self, 1);
        for (int y = rows.min; y <= rows.max; ++y) yRangeOnCast.push_back(y);
    }
    int row = 0;
    if (!yRangeOnCast.empty()) {
        row = yRangeOnCast[static_cast<size_t>(GameManager::Random(0, static_cast<int>(yRangeOnCast.size())))];
        // Removes the drawn row and both neighbours, so throws keep at least two rows apart: from
        // rows 0 to 5, drawing 2 leaves 0, 4 and 5. Once none is left, further throws go to row 0.
        std::erase_if(yRangeOnCast, [row](int y) { return y >= row - 1 && y <= row + 1; });
    }
    const GameAttackInfo record = PlayerRecord(*this, 1, MasterAttackType::Physics, 0, 0);
    const OrvAsset::Point cell{GridPoint().x + snowballXOffset, row};
    FireAt(*this, "bt_bx_meca_igloo_snowball_throw", record, CellPosition(cell), false,
           {{}, [this](GameBullet& bullet) { OnDestroySnowball(bullet); }, {}});
    ++fireIndex;
}

// Second stage of the throw. The thrown bullet carries zero attack and penetration, so the
// configured values enter here, in a record placed where it ended. The target one unit towards
// smaller x at the same height gives the new bullet a level course.
void Caster_MecaIgloo::OnDestroySnowball(GameBullet& bullet) {
    const platform::Vector3 at = bullet.GetTransform().Position();
    const GameAttackInfo record =
        PlayerRecordAt(*this, {at.x, at.y}, MasterAttackType::Physics, p.snowballAtt, p.snowballPen, true);
    FireAt(*this, "bt_bx_meca_igloo_snowball", record, Vector2{at.x - 1.0f, at.y}, false,
           {[this](GameBullet& rolled, GameEntity& hit) { OnHitSnowball(rolled, hit); }, {}, {}});
}

void Caster_MecaIgloo::OnHitSnowball(GameBullet& bullet, GameEntity& target) {
    (void)bullet;
    StunOnHit(target, p.snowballStun, true);
}

void Caster_MecaIgloo::FireFreezing() { StartRoutine(FireFreezingRoutine()); }

platform::Routine Caster_MecaIgloo::FireFreezingRoutine() {
    AddGroundPoints(targetPoints);
    ExceptInnerPoints(targetPoints, GridPoint(), 4);
    if (targetPoints.empty()) co_return;
    const int count = p.freezingCount;
    const std::optional<float> period = SpreadVolley::Period(count, p.freezingDuration);
    if (!period) co_return;
    // One record serves the whole rain, whereas the manager is fetched again for each shot because
    // it may be gone after a wait.
    const GameAttackInfo record = PlayerRecord(*this, 2, MasterAttackType::Energy, p.freezingAtt, p.freezingPen);
    for (int shot = 0; shot < count; ++shot) {
        // The cast's end empties the list: a shot due after that ends the rain.
        if (targetPoints.empty()) co_return;
        const OrvAsset::Point cell = TakeShotCell(targetPoints, count);
        if (GameManager* manager = gameManager.Get()) {
            GameBullet* bullet = manager->FireBullet("bt_bx_meca_igloo_freezing", record, CellPosition(cell), true);
            if (bullet != nullptr) {
                bulletListeners.Listen(*bullet, {}, [this](GameBullet& ended) { OnDestroyFreezing(ended); });
            }
        }
        co_await platform::WaitForSeconds{*period};
    }
}

void Caster_MecaIgloo::OnDestroyFreezing(GameBullet& bullet) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    const platform::Vector3 at = bullet.GetTransform().Position();
    const OrvAsset::Point cell = IGameStage::GetGridPoint(at.x, at.y, 1);
    // The lambdas below capture this copy by value, so the settings they apply do not depend on
    // the caster's own p.
    const MecaIglooParams params = p;
    GameBuilding* building = manager->FindBuilding(cell, true);
    if (building != nullptr && building->IsValid) {
        manager->FindOrAddEffect<StatusEffect>(
            building, "ef_debuff_delay",
            [params](StatusEffect& effect) {
                // Taking the larger value keeps a repeated hit from weakening a running effect:
                // with 3 seconds left and a configured 2, it stays at 3.
                effect.delayRatio = std::max(effect.delayRatio, params.freezingDelay);
                effect.remainTime = std::max(effect.remainTime, params.freezingDelayDuration);
            },
            [this](StatusEffect& effect) { Stamp(effect); });
    }
    // The area is created whether or not a building was hit. Its two times are separate settings:
    // duration takes the buff's, RemainTime the magic's.
    CreateMagic<AreaBuffMagic>(CellPosition(cell), "mg_meca_igloo_freezing", [params](AreaBuffMagic& area) {
        area.buffMoveValue = params.freezingBuffMove;
        area.duration = params.freezingBuffDuration;
        area.RemainTime = params.freezingMagicDuration;
    });
}
