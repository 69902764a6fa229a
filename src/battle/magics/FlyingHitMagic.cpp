/*
 * Moves a signalled object from cell centre to cell centre until its running time is used up, then
 * fires an explosion bullet and dies. Before the signal the frame step does only the base class's
 * work. While it runs, each frame first looks for targets if it has travelled far enough, then
 * moves, then counts down the time. Movement always heads for one stored cell centre and chooses
 * the next cell only on arriving there, so direction and target cell have to change together. Hits
 * are limited by a table of touch times, which is emptied on activation and deactivation.
 */
#include "battle/magics/FlyingHitMagic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/MagicEffects.h"
#include "battle/manager/IGameStage.h"
#include "platform/scene/Transform.h"
#include "playerdata/Common.h"

namespace {

// The turn table: per heading, the two side directions tried in order (first with chance 1/2, else
// reversed) and the way back.
struct TurnRow {
    DirectionType heading;
    DirectionType first, second, back;
};
constexpr std::array<TurnRow, 4> TURNS = {{
    {DirectionType::Up, DirectionType::Left, DirectionType::Right, DirectionType::Down},
    {DirectionType::Down, DirectionType::Left, DirectionType::Right, DirectionType::Up},
    {DirectionType::Left, DirectionType::Up, DirectionType::Down, DirectionType::Right},
    {DirectionType::Right, DirectionType::Up, DirectionType::Down, DirectionType::Left},
}};

OrvAsset::Point GridPointOf(platform::Vector2 at) { return IGameStage::GetGridPoint(at.x, at.y, 1); }

// The pivot's z rotation that points its up axis along the direction.
float PivotAngle(DirectionType direction) {
    switch (direction) {
    case DirectionType::Down: return 180.0f;
    case DirectionType::Left: return 90.0f;
    case DirectionType::Right: return -90.0f;
    // Up shares the default with a missing direction: both leave the pivot unturned.
    default: return 0.0f;
    }
}

} // namespace

void FlyingHitMagic::Initialize(GameManager& manager) {
    AreaMagic::Initialize(manager);
    // Read here and not on activation, because by then a used copy holds the true that its last
    // run set.
    templateFormless = isFormless;
}

void FlyingHitMagic::Activate() {
    // A pooled copy waits holding its cell again, as its template does.
    isFormless = templateFormless;
    AreaMagic::Activate();
    SetToggle(toggleActivated, false);
    isActivated = false;
    hitTimeMap.clear();
}

void FlyingHitMagic::Deactivate() {
    AreaMagic::Deactivate();
    SetToggle(toggleActivated, false);
    isActivated = false;
    hitTimeMap.clear();
}

void FlyingHitMagic::OnSignal() {
    AreaMagic::OnSignal();
    SetToggle(toggleActivated, true);
    RemainTime = duration.FloatValue();
    isActivated = true;
    const platform::Vector3 at = GetTransform().Position();
    // The first target is the centre of the cell it stands in, so a run that begins off centre
    // lines up with the grid before it follows the random direction.
    nextPosition = GridPointOf({at.x, at.y}).ToVector();
    prevCheckPosition = nextPosition;
    direction = GameManager::RandomDirection();
    SetCollider(false, false);
    SetTargetExcepted(true);
    isFormless = true;
    // A step of no length uses up no running time, but an object already on its centre picks its
    // first cell and turns its pivot at once.
    Process(0.0f);
}

void FlyingHitMagic::Process(float deltaTime) {
    AreaMagic::Process(deltaTime);
    GameManager* manager = Manager();
    if (!isActivated || !IsValid || IsDead || manager == nullptr) return;
    CheckHits(*manager);
    // Tested again because the hits just dealt could have ended this magic.
    if (!IsValid || IsDead) return;
    Move(*manager, deltaTime);
    RemainTime -= deltaTime;
    if (RemainTime > 0.0f) return;
    // Cleared before the explosion, so a further call of Process during or after it cannot explode
    // a second time.
    isActivated = false;
    Boom(*manager);
    Die(true);
}

void FlyingHitMagic::CheckHits(GameManager&) {
    const platform::Vector3 at = GetTransform().Position();
    const platform::Vector2 now{at.x, at.y};
    const platform::Vector2 moved{now.x - prevCheckPosition.x, now.y - prevCheckPosition.y};
    // Compares squares to spare a root: 0.2 units from the last check gives 0.04 and is skipped,
    // 0.3 gives 0.09 and is checked. An object that stands still makes no checks.
    if (moved.SqrMagnitude() < CHECK_DISTANCE_SQR) return;
    prevCheckPosition = now;
    FindTargets(GetTargetTeam());
    for (const auto& entry : targets) {
        if (GameEntity* entity = entry.Get()) Hit(*entity);
    }
    targets.clear();
}

void FlyingHitMagic::Move(GameManager& manager, float deltaTime) {
    // The cap keeps a long frame from jumping: speed 4 over 0.2 s would be 0.8 and becomes 0.5.
    const float step = std::min(speed * deltaTime, MAX_STEP);
    const platform::Vector3 at = GetTransform().Position();
    const platform::Vector2 gap{nextPosition.x - at.x, nextPosition.y - at.y};
    const float length = gap.Magnitude();
    const platform::Vector2 unit = length > 1e-5f ? platform::Vector2{gap.x / length, gap.y / length} : platform::Vector2{};
    // Short of the centre it only moves; the blocked test and any turn wait until the step reaches
    // the centre.
    if (step * step < length * length) {
        MovePosition({at.x + unit.x * step, at.y + unit.y * step});
        return;
    }
    MovePosition(nextPosition);
    const OrvAsset::Point point = GridPointOf(nextPosition);
    OrvAsset::Point next = Common::GetNext(point, direction);
    if (!manager.CanStandAt(next)) {
        direction = Turn(manager, point);
        next = Common::GetNext(point, direction);
    }
    if (manager.CanStandAt(next)) {
        nextPosition = next.ToVector();
        // The rest of the step goes on the way it arrived.
        const platform::Vector2 here = point.ToVector();
        // With 0.1 left to the centre and a step of 0.3 it ends 0.2 beyond it, even after a turn;
        // the next frame measures its way from there, so it slants back to the new line.
        if (step - length > 0.0f) MovePosition({here.x + unit.x * (step - length), here.y + unit.y * (step - length)});
    } else {
        // Boxed in: wait on the cell, trying another way each time.
        direction = GameManager::RandomDirection();
    }
    TurnPivot();
}

DirectionType FlyingHitMagic::Turn(const GameManager& manager, OrvAsset::Point point) const {
    const auto row = std::find_if(TURNS.begin(), TURNS.end(), [this](const TurnRow& r) { return r.heading == direction; });
    if (row == TURNS.end()) return direction;
    // Heading up with a draw of 0.3, it tries left, then right, and goes down if both are blocked.
    const bool firstSide = GameManager::Random() < 0.5f;
    const DirectionType a = firstSide ? row->first : row->second;
    const DirectionType b = firstSide ? row->second : row->first;
    if (manager.CanStandAt(Common::GetNext(point, a))) return a;
    if (manager.CanStandAt(Common::GetNext(point, b))) return b;
    // The way back is returned untested; Move checks the cell itself and treats a blocked one as
    // boxed in.
    return row->back;
}

void FlyingHitMagic::TurnPivot() {
    if (platform::Transform* turned = pivot.Get()) turned->SetRotationZ(PivotAngle(direction));
}

void FlyingHitMagic::Hit(GameEntity& target) {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    const float now = manager->StageTime;
    const auto found = hitTimeMap.find(target.EntityId);
    // With a period of 0.5, a target hit at 10.0 and touched at 10.3 and 10.6 is not hit again,
    // since 10.3 + 0.5 is still past 10.6; it needs a gap longer than 0.5.
    const bool hits = found == hitTimeMap.end() || found->second + hitPeriod < now;
    // Touched again either way: a target staying in reach waits a full period between two checks.
    hitTimeMap[target.EntityId] = now;
    if (!hits) return;
    GameAttackInfo record = GameAttackInfo::Without(GetTargetTeam(), target.position, target.position, hitAttType, hitDmg.IntValue(), 9999);
    record.actorType = ActorType;
    record.actorId = ActorId;
    target.BeHit(WeaponType::General, record, false);
    const float time = stun.FloatValue();
    if (time > 0.0f) {
        // Set, not merged: the stun replaces a longer one.
        MagicEffects::Give<StunEffect>(*this, target, "ef_stun", [time](StunEffect& effect) { effect.remainTime = time; });
    }
}

void FlyingHitMagic::Boom(GameManager& manager) {
    // Without a bullet name the run ends with no explosion, and Process still lets the object die.
    if (boomBulletId.empty()) return;
    GameAttackInfo record = GameAttackInfo::Without(GetTargetTeam(), position, position, boomAttType, boomDmg.IntValue(), 9999);
    record.actorType = ActorType;
    record.actorId = ActorId;
    record.knockBack = knockBack.IntValue();
    record.knockBackOnPoint = true;
    manager.FireBullet(boomBulletId, record, position, true, hooks.Join(*this));
}

// Leaves hitTimeMap alone, so a target struck during the run can be stunned here again however
// recent that was; a time of 0 gives no stun.
void FlyingHitMagic::OnBulletHit(GameBullet&, GameEntity& target) {
    const float time = stun.FloatValue();
    if (time <= 0.0f) return;
    MagicEffects::Give<StunEffect>(*this, target, "ef_stun", [time](StunEffect& effect) { effect.remainTime = time; });
}
