/*
 * Moves monster units to another cell by jump, burrow or glide. Jumping and gliding first check in
 * Cast that a distant enough target and a free cell exist, then search again when the move begins,
 * since the cells may have changed by then. CasterMoves::Except comes before a move and Restore
 * after it, so the two must stay paired. The point lists are scratch space: they are emptied after
 * a search and carry no choice from one step to the next.
 */
#include "battle/casters/JumpCasters.h"

#include "battle/casters/CasterMoves.h"
#include "battle/entities/GameBullet.h"
#include "platform/animation/AnimationEvents.h"

using platform::Vector2;

template <class P> JumpCaster<P>::JumpCaster() {
    static const bool registered = (platform::AnimationEvents::Register<JumpCaster<P>, GameSkillCaster>()
                                        .Method("Jump", &JumpCaster<P>::Jump),
                                    true);
    (void)registered;
}

template <class P> void JumpCaster<P>::AddJumpPoints() {
    const OrvAsset::Point g = this->GridPoint();
    this->AddNearStandPoint(targetPoints, g, this->p.max);
    // With min 2 and max 4, cells up to 4 away are gathered and those up to 1 away removed,
    // leaving distances 2 to 4.
    GameSkillCaster::ExceptInnerPoints(targetPoints, g, this->p.min - 1);
}

template <class P> bool JumpCaster<P>::Cast(const std::string& stateName, std::function<void()> onFinish) {
    if (this->TargetAtLeast(static_cast<float>(this->p.min)) == nullptr) return false;
    targetPoints.clear();
    AddJumpPoints();
    this->ExceptBuildingPoints(targetPoints);
    const bool any = !targetPoints.empty();
    targetPoints.clear();
    if (!any) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

template <class P> void JumpCaster<P>::Jump() {
    GameEntity* self = this->entity.Get();
    targetPoints.clear();
    if (self == nullptr) return;
    AddJumpPoints();
    if (targetPoints.empty()) return;
    // Placed after the last early return, so a jump with no cell to go to never leaves the unit
    // excepted.
    CasterMoves::Except(*self);
    const Vector2 start = self->position;
    const Vector2 end =
        CasterMoves::CellPosition(CasterMoves::PickCell(targetPoints)) + CasterMoves::SubCellOffset(*self, this->GridPoint());
    targetPoints.clear();
    self->SetLook(end, true);
    const OrvAsset::FromTo01Curve height = yCurve;
    const platform::Ref<GameEntity> unit(self);
    // The callbacks hold the unit's Ref and a copy of the height curve, not the caster. r moves
    // along the straight line and k drives the height: from (2, 1) to (6, 1), r at 0.5 with a
    // height of 1.5 gives (4, 2.5).
    this->StartRoutine(jumpCurve.Routine(
        [unit, start, end, height](float r, float k) {
            GameEntity* jumper = unit.Get();
            if (jumper == nullptr || !jumper->IsValid) return;
            jumper->MovePosition({start.x + (end.x - start.x) * r, start.y + (end.y - start.y) * r + height.Evaluate(k)});
        },
        [unit] {
            if (GameEntity* jumper = unit.Get(); jumper != nullptr && jumper->IsValid) CasterMoves::Restore(*jumper);
        }));
}

// The member bodies live in this source file, so a parameter type used elsewhere needs its
// instantiation here or linking fails.
template class JumpCaster<JumpParams>;
template class JumpCaster<ShacklesParams>;

Caster_Shackles::Caster_Shackles() {
    static const bool registered = (platform::AnimationEvents::Register<Caster_Shackles, GameSkillCaster>()
                                        .Method("Slam", &Caster_Shackles::Slam),
                                    true);
    (void)registered;
}

void Caster_Shackles::Slam() {
    const GameEntity* self = entity.Get();
    if (self == nullptr) return;
    Fire("bt_mo_shackles_slam", AttackRecord(ScaledAttack(p.attRatio), p.pen, 1), self->position,
         [this](GameBullet& bullet, GameEntity& hit) { OnBulletHit(bullet, hit); });
}

void Caster_Shackles::OnBulletHit(GameBullet& bullet, GameEntity& hit) {
    (void)bullet;
    StunOnHit(hit, p.stun, false);
}

BurrowCaster::BurrowCaster() {
    static const bool registered = (platform::AnimationEvents::Register<BurrowCaster, GameSkillCaster>()
                                        .Method("Burrow", &BurrowCaster::Burrow)
                                        .Method("ShowUp", &BurrowCaster::ShowUp),
                                    true);
    (void)registered;
}

void BurrowCaster::Burrow() {
    if (GameEntity* self = entity.Get()) CasterMoves::Except(*self);
}

void BurrowCaster::ShowUp() {
    GameEntity* self = entity.Get();
    GameManager* manager = gameManager.Get();
    if (self == nullptr || manager == nullptr) return;
    const OrvAsset::Point g = GridPoint();
    targetPoints.clear();
    AddNearStandPoint(targetPoints, g, p.distance);
    if (!targetPoints.empty()) {
        // The unit lands around the reachable cell nearest the player, not necessarily on it. With
        // distance 3 and that cell 3 to the right, the block of half-width 2 spans 1 to 5 and is
        // cut back to 1 to 3.
        const OrvAsset::Point c = CasterMoves::NearestCell(targetPoints, CasterMoves::PlayerPosition(*manager));
        AddNearStandPoint(selectedPoints, c, 2);
        ExceptOuterPoints(selectedPoints, g, p.distance);
        if (!selectedPoints.empty()) {
            self->MovePosition(CasterMoves::CellPosition(CasterMoves::PickCell(selectedPoints)) +
                               CasterMoves::SubCellOffset(*self, g));
        }
    }
    targetPoints.clear();
    selectedPoints.clear();
    // Reached even when no cell was found; the unit then comes back without having been moved.
    CasterMoves::Restore(*self);
}

bool GlideCaster::Cast(const std::string& stateName, std::function<void()> onFinish) {
    if (TargetAtLeast(static_cast<float>(p.distance)) == nullptr) return false;
    targetPoints.clear();
    AddNearStandPoint(targetPoints, GridPoint(), p.distance);
    ExceptBuildingPoints(targetPoints);
    const bool any = !targetPoints.empty();
    targetPoints.clear();
    if (!any) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void GlideCaster::OnStartCast() {
    isFirstCasted = true;
    GameEntity* self = entity.Get();
    GameManager* manager = gameManager.Get();
    if (IsCasting() || self == nullptr || manager == nullptr) {
        GameSkillCaster::OnStartCast();
        return;
    }
    const OrvAsset::Point g = GridPoint();
    targetPoints.clear();
    AddNearStandPoint(targetPoints, g, p.distance);
    bool moves = false;
    Vector2 start;
    Vector2 end;
    if (!targetPoints.empty()) {
        const OrvAsset::Point c = CasterMoves::NearestCell(targetPoints, CasterMoves::PlayerPosition(*manager));
        AddNearStandPoint(selectedPoints, c, NearHalfWidth());
        ExceptOuterPoints(selectedPoints, g, p.distance + 1);
        if (!selectedPoints.empty()) {
            CasterMoves::Except(*self);
            start = self->position;
            end = CasterMoves::CellPosition(CasterMoves::PickCell(selectedPoints)) + CasterMoves::SubCellOffset(*self, g);
            self->SetLook(end, true);
            moves = true;
        }
    }
    targetPoints.clear();
    // The search fills selectedPoints without clearing it first, so each call has to leave it
    // empty.
    selectedPoints.clear();
    GameSkillCaster::OnStartCast();
    // Without a dash no finish callback is set up here, and the cast runs on as the base class
    // started it.
    if (!moves) return;
    OrvAsset::FromToCurve move = moveCurve.Copy();
    // Working on a copy keeps this dash's duration out of moveCurve. A dash of (3, 4) is 5 long,
    // so at speed 2 its duration is 2.5.
    move.duration = (end - start).Magnitude() / moveSpeed;
    const platform::Ref<GameEntity> unit(self);
    StartRoutine(move.Routine(
        [unit, start, end](float v) {
            GameEntity* mover = unit.Get();
            if (mover == nullptr || !mover->IsValid) return;
            mover->MovePosition(start + (end - start) * v);
        },
        [this, unit] {
            if (GameEntity* mover = unit.Get(); mover != nullptr && mover->IsValid) CasterMoves::Restore(*mover);
            // Outside the check above, so the cast is finished even when the unit is gone.
            OnFinishCast();
        }));
}
