/*
 * Grabs small monsters with curved tentacles and throws them onto free cells. Process keeps the
 * schedule and picks a monster, then SkillRoutine carries one grab through reach, hold, swing and
 * rewind, redrawing the curve at each step. During the swing Throw hands the monster to a flight
 * that outlasts the routine's control of it. Grabs can overlap, so a routine works on its own
 * reference, while target, targetLanded and routine describe the latest grab only. The monster can
 * vanish between steps, which is why Holds is asked again before it is touched.
 */
#include "battle/casters/SpaghettiCaster.h"

#include <algorithm>
#include <cmath>

#include "battle/casters/CasterHelpers.h"
#include "battle/casters/CasterMoves.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGameStage.h"
#include "foundation/MathUtil.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/physics/Collider2D.h"

using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;

// Not clamped: a range of 1 to 3 gives 2 at 0.5 and 3.4 at 1.2, so a curve that overshoots carries
// the control points with it.
float At(const OrvAsset::MinMaxFloat& range, float v) { return range.min + (range.max - range.min) * v; }

Vector3 PositionOf(const platform::Ref<platform::Transform>& transform) {
    const platform::Transform* t = transform.Get();
    return t != nullptr ? t->Position() : Vector3{};
}

void Place(const platform::Ref<platform::Transform>& transform, Vector3 at) {
    if (platform::Transform* t = transform.Get()) t->SetPosition(at);
}

// The unit vector from one point towards another in x and y (measured in three dimensions), turned
// counter-clockwise by the angle.
Vector2 Bend(Vector3 from, Vector3 to, float degrees) {
    const Vector3 d{to.x - from.x, to.y - from.y, to.z - from.z};
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Nearly coincident points give a zero vector instead of a division by zero, and StandBack
    // then returns its point unmoved. A depth difference shortens the result: from (0, 0, 0) to
    // (3, 0, 4) the length is 5 and the vector (0.6, 0).
    const Vector2 flat = length <= CasterHelpers::kNearZero ? Vector2{} : Vector2{d.x / length, d.y / length};
    return GameManager::RotationAngle(flat, degrees);
}

// A point standing back m from another along the bend, at that point's depth.
Vector3 StandBack(Vector3 from, Vector2 bend, float m) { return {from.x - bend.x * m, from.y - bend.y * m, from.z}; }

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Turns a cap so that its up axis points along the direction.
void Aim(platform::Transform& cap, Vector3 along) {
    // atan2 measures from the x axis while the up axis already stands at 90 degrees, hence the
    // subtraction: (0, 1) gives 0 and (1, 0) gives -90.
    cap.SetRotationZ(std::atan2(along.y, along.x) * 180.0f / kPi - 90.0f);
}

} // namespace

void Caster_Spaghetti::Configure(const std::string& skillParams) {
    GameParamCaster::Configure(skillParams);
    for (SplineInfo& info : splineInfos) {
        SetLine(info, false);
        if (platform::LineRenderer* line = info.line.Get()) {
            // The curve is computed from world positions, so the line must not apply its own
            // transform to them.
            line->SetUseWorldSpace(true);
            // A line of 8 segments needs 9 points; a negative split counts as 0.
            line->SetPositionCount(std::max(info.lineSplit, 0) + 1);
        }
    }
    nextActivationTime = 0.0f;
}

void Caster_Spaghetti::SetLine(SplineInfo& info, bool on) {
    if (platform::LineRenderer* line = info.line.Get()) line->SetEnabled(on);
    if (platform::Transform* cap = info.lineStart.Get()) cap->GetGameObject().SetActive(on);
    if (platform::Transform* cap = info.lineEnd.Get()) cap->GetGameObject().SetActive(on);
}

void Caster_Spaghetti::SetLine(SplineInfo& info, float ratio) {
    platform::LineRenderer* line = info.line.Get();
    const GameEntity* self = entity.Get();
    // A split of at least 1 avoids dividing by zero below and guarantees the two points that the
    // caps take their direction from.
    if (line == nullptr || info.lineSplit < 1) return;
    const float unitY = self != nullptr ? self->position.y : 0.0f;
    const float depth = line->GetTransform().LocalPosition().z;
    for (int i = 0; i <= info.lineSplit; ++i) {
        // The points are spread over the first part of the curve only. With 8 segments and a ratio
        // of 0.5 the parameter runs from 0 to 0.5 in steps of 0.0625, which makes the line grow or
        // shrink from its start.
        Vector3 point = bezier.Evaluate(static_cast<float>(i) * ratio / static_cast<float>(info.lineSplit));
        // Lower points are drawn in front.
        point.z = depth - 3.0f * (point.y - unitY);
        line->SetPosition(i, point);
    }
    // Read back after the loop so that the caps sit on the drawn ends; the neighbouring points
    // supply their directions.
    const Vector3 first = line->GetPosition(0);
    const Vector3 second = line->GetPosition(1);
    const Vector3 last = line->GetPosition(info.lineSplit);
    const Vector3 beforeLast = line->GetPosition(info.lineSplit - 1);
    if (platform::Transform* cap = info.lineStart.Get()) {
        cap->SetPosition(first);
        Aim(*cap, {second.x - first.x, second.y - first.y, second.z - first.z});
    }
    if (platform::Transform* cap = info.lineEnd.Get()) {
        cap->SetPosition(last);
        Aim(*cap, {last.x - beforeLast.x, last.y - beforeLast.y, last.z - beforeLast.z});
    }
}

void Caster_Spaghetti::Draw(SplineInfo& info, Vector3 a, Vector3 b, Vector3 c, Vector3 d, float ratio) {
    // The member is shared by overlapping grabs. That works because it is overwritten and
    // evaluated within this one call, with no suspension between.
    bezier = {a, b, c, d};
    Place(info.splineControl1, b);
    Place(info.splineControl2, c);
    Place(info.splineEnd, d);
    SetLine(info, ratio);
}

// Returns false on every path: a grab runs as a routine beside the caster's other work and is not
// reported as a cast.
bool Caster_Spaghetti::Process(float deltaTime) {
    (void)deltaTime;
    GameEntity* self = entity.Get();
    GameManager* manager = gameManager.Get();
    if (self == nullptr || manager == nullptr) return false;
    if (self->IsStunned() || nextActivationTime > manager->StageTime) return false;
    // Requiring an enabled collider also passes over monsters already in a tentacle, since
    // SkillRoutine switches theirs off.
    manager->FindTargets(self->position, p.range, TeamType::Monster,
                         [](GameEntity& found) {
                             const platform::Collider2D* main = found.collider.Get();
                             return MasterData::IsSmallOrHerd(found.UnitType()) && main != nullptr && main->Enabled();
                         },
                         targets);
    GameManager::Filtering(self, targets);
    GameEntity* chosen = RandomOf(targets);
    targets.clear();
    if (chosen == nullptr) {
        // Both delays are added to the previous due time, not to the current one, so time spent
        // stunned is caught up by attempts in successive calls.
        nextActivationTime += RETRY_TIME;
        return false;
    }
    nextActivationTime += GameManager::Random(p.periodMin, p.periodMax);
    // Set before the routine starts, because Forget and the landing callback compare their monster
    // with target.
    target = chosen;
    targetLanded = false;
    routine = StartRoutine(SkillRoutine(target));
    return false;
}

bool Caster_Spaghetti::Holds(const MagicRef<GameEntity>& grabbed) const { return grabbed.Live() != nullptr; }

// Clears target only while it still names this monster; a later grab may have replaced it, and
// that one must stay tracked.
void Caster_Spaghetti::Forget(const MagicRef<GameEntity>& grabbed) {
    if (target.Get() != nullptr && target.Get() == grabbed.Get()) target = MagicRef<GameEntity>();
}

// The reference is taken by value so that it lives in the coroutine frame across suspensions. The
// lambdas below capture frame locals by reference, which holds because the routine waits for them
// to finish.
platform::Routine Caster_Spaghetti::SkillRoutine(MagicRef<GameEntity> grabbed) {
    if (splineInfos.empty()) co_return;
    // This reference points into splineInfos, so the vector must not be resized while a routine is
    // suspended.
    SplineInfo& info = splineInfos[static_cast<size_t>(splineIndex) % splineInfos.size()];
    splineIndex = (splineIndex + 1) % static_cast<int>(splineInfos.size());
    GameManager* manager = gameManager.Get();
    if (Holds(grabbed) && manager != nullptr) {
        GameEntity& held = *grabbed.Live();
        // The landing callback in Throw removes this effect. NO_MOVE_TIME has to outlast reach,
        // hold, swing and flight if the monster is to stay still until then.
        manager->FindOrAddEffect<NoMoveEffect>(&held, "ef_no_move",
                                               [](NoMoveEffect& effect) { effect.remainTime = NO_MOVE_TIME; });
        held.SetCollider(false, false);
        SetLine(info, true);
        // Reach.
        co_await info.catchCurve.Routine([&](float v) {
            if (!Holds(grabbed)) {
                SetLine(info, false);
                Forget(grabbed);
                return;
            }
            // Both ends are read afresh at each step, as the spaghetti and the monster may have
            // moved.
            const Vector3 a = PositionOf(info.splineStart);
            const Vector3 t = grabbed.Live()->GetTransform().Position();
            const Vector2 bend = Bend(a, t, info.catchControlRotation);
            // v sets both the curve's end and the part of it that is drawn. For a monster 10 away,
            // 0.5 puts the end at 5 and draws the curve's first half.
            Draw(info, a, StandBack(a, bend, At(info.catchControl1Distance, v)),
                 StandBack(t, bend, At(info.catchControl2Distance, v)), Lerp(a, t, std::clamp(v, 0.0f, 1.0f)), v);
        });
        // Hold.
        float heldFor = 0.0f;
        while (heldFor < info.catchDelay && Holds(grabbed)) {
            const Vector3 a = PositionOf(info.splineStart);
            const Vector3 t = grabbed.Live()->GetTransform().Position();
            const Vector2 bend = Bend(a, t, info.catchControlRotation);
            // The maximum distances equal At(range, 1), so the hold continues the pose in which a
            // reach ending at 1 leaves the tentacle.
            Draw(info, a, StandBack(a, bend, info.catchControl1Distance.max), StandBack(t, bend, info.catchControl2Distance.max),
                 t, 1.0f);
            co_await platform::NextFrame{};
            heldFor += platform::Time::DeltaTime();
        }
    }
    // Catches a monster lost in any step so far; past this point it can be read once without
    // another check.
    if (!Holds(grabbed)) {
        SetLine(info, false);
        Forget(grabbed);
        co_return;
    }
    // Swing.
    const Vector2 noise2 = CasterHelpers::RandomDirection() * info.throwTargetNoise;
    const Vector3 noise{noise2.x, noise2.y, 0.0f};
    // The swing turns from the smaller angle to the larger, whichever field holds it. With -20 and
    // 40, a v of 0.5 gives 10, and the rewind stays at 40.
    const float lo = std::min(info.catchControlRotation, info.throwControlRotation);
    const float hi = std::max(info.catchControlRotation, info.throwControlRotation);
    // Fixed before the swing, since interpolating from the monster's current position would
    // compound the moves made below.
    const Vector3 s = grabbed.Live()->GetTransform().Position();
    bool thrown = false;
    co_await info.throwCurve.Routine([&](float v) {
        if (!Holds(grabbed)) {
            if (platform::LineRenderer* line = info.line.Get()) line->SetEnabled(false);
            Forget(grabbed);
            return;
        }
        const Vector3 a = PositionOf(info.splineStart);
        const Vector3 aim = PositionOf(info.throwTarget);
        const Vector3 e = Lerp(s, {aim.x + noise.x, aim.y + noise.y, aim.z + noise.z}, std::clamp(v, 0.0f, 1.0f));
        const Vector2 bend = Bend(a, e, lo + (hi - lo) * v);
        // After the throw the flight owns the position, so the tentacle stops moving the monster.
        if (!thrown) grabbed.Live()->MovePosition({e.x, e.y});
        Draw(info, a, StandBack(a, bend, At(info.throwControl1Distance, v)), StandBack(e, bend, At(info.throwControl2Distance, v)),
             e, 1.0f);
        // The curve must reach throwTiming or no throw happens. The flag is set first, so a curve
        // that dips and rises again throws once.
        if (!thrown && v >= info.throwTiming) {
            thrown = true;
            Throw(*grabbed.Live());
        }
    });
    // Rewind.
    if (Holds(grabbed)) {
        // A copy, so that the authored throwCurve keeps its own duration.
        OrvAsset::FromToCurve rewind = info.throwCurve;
        rewind.duration = info.rewindDuration;
        bool lost = false;
        co_await rewind.Routine([&](float v) {
            if (lost) return;
            if (!Holds(grabbed)) {
                SetLine(info, false);
                Forget(grabbed);
                lost = true;
                return;
            }
            // Runs the reach backwards: at v 0.25 the end lies at 0.75 of the way and 0.75 of the
            // curve is drawn.
            const float w = 1.0f - v;
            const Vector3 a = PositionOf(info.splineStart);
            const Vector3 aim = PositionOf(info.throwTarget);
            const Vector3 e{aim.x + noise.x, aim.y + noise.y, aim.z + noise.z};
            const Vector2 bend = Bend(a, e, hi);
            Draw(info, a, StandBack(a, bend, info.throwControl1Distance.max * w),
                 StandBack(e, bend, info.throwControl2Distance.max * w), Lerp(a, e, std::clamp(w, 0.0f, 1.0f)), w);
        });
        if (lost) co_return;
    }
    // A monster lost during the swing also leads here, and its caps are hidden only now.
    SetLine(info, false);
}

void Caster_Spaghetti::Throw(GameEntity& thrown) {
    GameManager* manager = gameManager.Get();
    const GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr || !thrown.IsValid) return;
    ShellServices::Play(sfx);
    const OrvAsset::Point g = GridPoint();
    const OrvAsset::Point own = IGameStage::GetGridPoint(thrown.position.x, thrown.position.y, 1);
    const Vector2 offset = CasterMoves::SubCellOffset(thrown, own);
    points.clear();
    for (int i = -p.throwMax; i <= p.throwMax; ++i) {
        // Both offsets must clear the inner band, which leaves four corner blocks. With throwMin 1
        // and throwMax 3, (2, -3) qualifies but (0, 3) does not.
        if (OrvAsset::MathUtil::IsInRange(i, -p.throwMin, p.throwMin)) continue;
        for (int j = -p.throwMax; j <= p.throwMax; ++j) {
            if (OrvAsset::MathUtil::IsInRange(j, -p.throwMin, p.throwMin)) continue;
            const OrvAsset::Point cell{g.x + i, g.y + j};
            if (manager->CanStandAt(cell)) points.push_back(cell);
        }
    }
    // Without a free cell the monster lands in the spaghetti's own cell.
    const OrvAsset::Point landing = points.empty() ? g : CasterMoves::PickCell(points);
    points.clear();
    thrown.ClearKnockBackAndForce();
    MagicRef<GameEntity> flying(&thrown);
    // The flight may outlast the caster, so the callback holds a reference it can test instead of
    // a bare pointer.
    const platform::Ref<Caster_Spaghetti> caster(this);
    CasterMoves::StartFlight({manager, flying, thrown.position, CasterMoves::CellPosition(landing) + offset, pCurve, yCurve,
                              rCurve, flyTime, CasterMoves::RotationDegrees(thrown), [caster, flying](GameEntity& landed) {
                                  landed.RemoveEffect("ef_no_move");
                                  Caster_Spaghetti* owner = caster.Get();
                                  if (owner != nullptr && owner->target.Get() == flying.Get()) owner->targetLanded = true;
                              }});
}

void Caster_Spaghetti::Invalidate() {
    Stop();
    isReady = false;
    // Stopped before the monster is dealt with, so that no further step moves it or redraws the
    // line.
    if (routine.IsValid()) routine.Stop();
    routine = platform::RoutineHandle();
    // Only a monster still held or in flight leaves with the spaghetti; a landed one stays.
    if (GameEntity* held = target.Live(); held != nullptr && !targetLanded) held->Deactivate();
    target = MagicRef<GameEntity>();
}
