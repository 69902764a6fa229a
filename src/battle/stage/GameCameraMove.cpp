/*
 * Moves the battle camera over the map and keeps its view within two rectangles of the manager.
 * Scroll and the running adjust both go through Move, which damps travel beyond the inner
 * rectangle and stops it at the outer one. StepRestore then draws the view back inside the inner
 * rectangle once nothing moves it. Adjust starts a routine that brings a point into view, and a
 * Move from elsewhere cancels that routine.
 */
#include <cmath>

#include "battle/manager/GameManager.h"
#include "battle/stage/GameCamera.h"
#include "foundation/ShellServices.h"
#include "platform/scene/Transform.h"

namespace {

// Points into the manager itself, so the result must not outlive it.
const platform::Rect* InnerLimit(const GameManager* manager) {
    return manager != nullptr ? &manager->CameraInnerLimitRange : nullptr;
}

} // namespace

void GameCamera::Scroll(platform::Vector2 delta) { Move(delta * (gameScrollSpeed * scrollSpeed)); }

void GameCamera::Move(platform::Vector2 delta) {
    // The adjust routine raises isAdjustMove around its own calls; without the flag its first step
    // would stop the routine it runs in.
    if (!isAdjustMove && adjustRoutine) {
        adjustRoutine.Stop();
        adjustRoutine = OrvAsset::SafeCoroutine();
    }
    platform::Vector3 position = GetTransform().Position();
    const GameManager* manager = Manager();
    if (isClearAnimation || manager == nullptr) {
        position.x += delta.x;
        position.y += delta.y;
    } else {
        const platform::Rect& inner = manager->CameraInnerLimitRange;
        const platform::Rect& outer = manager->CameraOuterLimitRange;
        const platform::Vector2 e = Extends;
        // The overshoot past the inner limit, in world units, is the damping's exponent, on both axes.
        if (position.x < inner.XMin() + e.x) {
            // With a restrictFactor of 0.5, a view 2 units past the limit moves at 0.25 of the
            // delta. Being outside on both axes multiplies the two factors.
            delta = delta * std::pow(restrictFactor, inner.XMin() + e.x - position.x);
        } else if (position.x > inner.XMax() - e.x) {
            delta = delta * std::pow(restrictFactor, position.x - inner.XMax() + e.x);
        }
        if (position.y < inner.YMin() + e.y) {
            delta = delta * std::pow(restrictFactor, inner.YMin() + e.y - position.y);
        } else if (position.y > inner.YMax() - e.y) {
            delta = delta * std::pow(restrictFactor, position.y - inner.YMax() + e.y);
        }
        position.x += delta.x;
        position.y += delta.y;
        // The limits hold the view's edges, not its centre: an outer XMin of -20 with an extent of
        // 8 stops the centre at -12.
        if (position.x < outer.XMin() + e.x) {
            position.x = outer.XMin() + e.x;
        } else if (position.x > outer.XMax() - e.x) {
            position.x = outer.XMax() - e.x;
        }
        if (position.y < outer.YMin() + e.y) {
            position.y = outer.YMin() + e.y;
        } else if (position.y > outer.YMax() - e.y) {
            position.y = outer.YMax() - e.y;
        }
    }
    PlaceAt(position);
    // Drops the offset that StepLargeShaking builds up on the upper pivot.
    if (platform::Transform* upper = upperPivot.Get()) upper->SetLocalPosition({});
}

// Covers a share dt * restoreSpeed of the remaining distance, so the return slows as it nears the
// limit: 3 units out, with dt 0.02 and speed 5, it moves 0.3.
void GameCamera::StepRestore(float dt) {
    if (IsMoving || isClearAnimation) return;
    const platform::Rect* inner = InnerLimit(Manager());
    if (inner == nullptr) return;
    const platform::Vector2 e = Extends;
    platform::Vector3 position = GetTransform().Position();
    if (position.x < inner->XMin() + e.x) {
        position.x += dt * restoreSpeed * (inner->XMin() + e.x - position.x);
    } else if (position.x > inner->XMax() - e.x) {
        position.x += dt * restoreSpeed * (inner->XMax() - e.x - position.x);
    }
    PlaceAt(position);
    if (position.y < inner->YMin() + e.y) {
        position.y += dt * restoreSpeed * (inner->YMin() + e.y - position.y);
    } else if (position.y > inner->YMax() - e.y) {
        position.y += dt * restoreSpeed * (inner->YMax() - e.y - position.y);
    }
    PlaceAt(position);
}

void GameCamera::Adjust(platform::Vector3 position) { Adjust(platform::Vector2{position.x, position.y}); }

// Finds the shortest move that puts the target screenAdjust inside the view's edge. With the
// centre at 0, extent 10 and margin 2, a target at 11 lies beyond 8, so the centre goes to 3 and
// the right edge to 13.
void GameCamera::Adjust(platform::Vector2 target) {
    const platform::Vector3 at = GetTransform().Position();
    const platform::Vector2 p{at.x, at.y};
    const platform::Vector2 e = Extends;
    const platform::Vector2 m = screenAdjust;
    platform::Vector2 wanted = p;
    if (target.x < p.x - e.x + m.x) {
        wanted.x = target.x + e.x - m.x;
    } else if (target.x > p.x + e.x - m.x) {
        wanted.x = target.x - e.x + m.x;
    }
    if (target.y < p.y - e.y + m.y) {
        wanted.y = target.y + e.y - m.y;
    } else if (target.y > p.y + e.y - m.y) {
        wanted.y = target.y - e.y + m.y;
    }
    if (wanted.x == p.x && wanted.y == p.y) return;
    // The running adjust gives way: two would pull the view against each other.
    if (adjustRoutine) adjustRoutine.Stop();
    // On the persistent host, so a deactivated battle object does not cut the move short.
    adjustRoutine = ShellServices::Main(AdjustRoutine(p, wanted));
}

platform::Routine GameCamera::AdjustRoutine(platform::Vector2 from, platform::Vector2 wanted) {
    // The curve's callback can come after the camera is gone, so it checks this reference before
    // each step.
    const platform::Ref<GameCamera> self(this);
    co_await adjustCurve.UnscaledRoutine([self, from, wanted](float v) {
        GameCamera* moved = self.Get();
        if (moved == nullptr) return;
        const platform::Vector2 goal = from + (wanted - from) * v;
        // The step is measured from where the camera is now, so whatever Move damped or clamped
        // earlier is made up for as far as the limits let it.
        const platform::Vector3 now = moved->GetTransform().Position();
        moved->isAdjustMove = true;
        moved->Move({goal.x - now.x, goal.y - now.y});
        moved->isAdjustMove = false;
    });
}

platform::Vector2 GameCamera::TopAdjust(platform::Vector2 position, float offset) const {
    return IGameCamera::TopAdjust(this, position, offset);
}
