/*
 * Flies a pooled bullet from firing to removal and deals its hits. Fire copies the attack record,
 * fixes the target and duration and places the bullet; Process then advances the time, and Refresh
 * moves the bullet or beam according to its type. Hits pass through HitTarget, which strikes an
 * entity at most once per firing, and some types deal them from within Refresh. Destroy just marks
 * the end: ProcessDestroyed plays the effects and waits out the dead time before Remove, and
 * OnRemoved clears the state for the next firing. SetFiringIndex belongs after Fire, because it
 * bends the target points that Fire stores.
 */
#include "battle/entities/GameBullet.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "battle/entities/GameBulletAuthoring.h"
#include "battle/entities/GameEntity.h"
#include "battle/entities/GameSharedHitEntitySet.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameCamera.h"
#include "foundation/MathUtil.h"
#include "foundation/ShellServices.h"
#include "platform/scene/GameObject.h"
#include "platform/records/TextFormat.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {

constexpr float kDegrees = 57.29577951f;
// Compared with squared lengths, so it stands for a distance of 0.00001, the same limit that Unit
// uses.
constexpr float kTiny = 1e-10f;

bool ApproximatelyZero(float value) {
    return OrvAsset::MathUtil::Approximately(value, 0.0f);
}

platform::Vector2 Unit(platform::Vector2 v) {
    const float length = v.Magnitude();
    // A vector too short to have a direction gives zero instead of dividing by almost nothing, so
    // a bullet aimed at its own start gets no direction.
    if (length < 0.00001f) return {};
    return {v.x / length, v.y / length};
}

// The turn about the view axis that brings the up axis onto the direction, in degrees 0..360.
float HeadingOf(platform::Vector2 direction) {
    // Up gives 0, left gives 90, down 180, and right -90, which becomes 270. Leftward headings
    // therefore lie between 0 and 180, which ApplyFlip relies on.
    float z = std::atan2(-direction.x, direction.y) * kDegrees;
    if (z < 0.0f) z += 360.0f;
    return z;
}

platform::Vector2 Turned(platform::Vector2 v, float degrees) {
    return GameManager::RotationAngle(v, degrees);
}

platform::Vector2 At(const platform::Transform& transform) {
    const platform::Vector3 p = transform.Position();
    return {p.x, p.y};
}

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

platform::MinMaxCurve GameBullet::DefaultLaserWidth() {
    // Eases from full width at time 0 to nothing at time 1; Fire reads the curve at 0 and
    // ProcessDestroyed reads it by the time since the end.
    return platform::MinMaxCurve::OfCurve(platform::Curve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f));
}

void GameBullet::Awake() {
    ResetEvents();
    GameBulletAuthoring::FindParts(*this);
}

void GameBullet::ResetEvents() {
    // The silent listeners stay first from one firing to the next, so a pooled bullet's reset allocates nothing.
    if (silentListeners.size() == 3) {
        onRefresh.ClearAllBut(silentListeners[0]);
        onHit.ClearAllBut(silentListeners[1]);
        onDestroy.ClearAllBut(silentListeners[2]);
        return;
    }
    silentListeners.clear();
    onRefresh.Clear();
    onHit.Clear();
    onDestroy.Clear();
    // The order of these three must match the indexes used in the early branch above: 0 for
    // refresh, 1 for hit, 2 for destroy.
    silentListeners.push_back(onRefresh.Subscribe([](GameBullet&) {}));
    silentListeners.push_back(onHit.Subscribe([](GameBullet&, GameEntity&) {}));
    silentListeners.push_back(onDestroy.Subscribe([](GameBullet&) {}));
}

void GameBullet::Initialize(GameManager& manager) {
    GameComponent::Initialize(manager);
    // Covers a bullet whose listeners are not set up yet; those that Awake made are kept.
    if (silentListeners.empty()) ResetEvents();
    if (platform::ParticleSystem* fire = fxFire.Get()) {
        fire->GetGameObject().SetActive(false);
        // The resting poses are read once, before any firing moves the effects. The fire effect's
        // turn is kept relative to its parent, while the hit effect's is a world turn, since
        // ProcessDestroyed sets it without regard to the heading.
        fireEffectLocalPosition = fire->GetTransform().LocalPosition();
        fireEffectLocalRotation = fire->GetTransform().LocalRotationZ();
    }
    if (platform::ParticleSystem* hit = fxHit.Get()) {
        hit->GetGameObject().SetActive(false);
        hitEffectLocalPosition = hit->GetTransform().LocalPosition();
        hitEffectRotation = hit->GetTransform().RotationZ();
    }
    bodyParticles.clear();
    if (platform::Transform* display = displayRoot.Get()) {
        for (platform::ParticleSystem* particle :
             display->GetGameObject().GetComponentsInChildren<platform::ParticleSystem>(true)) {
            // Particles that do not play on awake are left out, so ShowBody neither starts nor
            // stops them.
            if (particle->PlayOnAwake()) bodyParticles.emplace_back(particle);
        }
    }
    for (const platform::Ref<platform::LineRenderer>& line : laserLines) {
        // RefreshLaser writes the end points in world coordinates.
        if (platform::LineRenderer* l = line.Get()) l->SetUseWorldSpace(true);
    }
    GetGameObject().SetActive(false);
}

// Firing ---------------------------------------------------------------------------------------------------

void GameBullet::Fire(const AttackInfo& record, GameEntity* aimed, platform::Vector2 aimPosition,
                      platform::Vector2 end, bool noFeedback) {
    SetUsing(true);
    IsValid = true;
    IsNoFeedback = noFeedback;
    attackInfo = record;
    // The record is the bullet's own copy by now, so these two changes do not touch the caller's.
    attackInfo.bullet = this;
    attackInfo.knockBackOnPoint = knockBackOnPoint;
    if (aimed == nullptr) {
        isTargetWall = false;
        target = nullptr;
        targetId = -1;
        targetPosition = aimPosition;
        endPosition = end;
        targetPositionOffset = {};
    } else {
        target = aimed;
        isTargetWall = aimed->NeutralBuildingType() != MasterNeutralBuildingType::None;
        // Aiming at the ground lowers the point by the target's radius: an entity at (4, 3) with
        // radius 0.5 is aimed at (4, 2.5). The offset is kept because Guided bullets add it again
        // to the target's moving position.
        targetPositionOffset = targetGround ? platform::Vector2{0.0f, -aimed->radius} : platform::Vector2{};
        // Remembered so that IsTargetValid can tell when the entity object has come to carry
        // another id.
        targetId = aimed->EntityId;
        targetPosition = {aimed->position.x + targetPositionOffset.x, aimed->position.y + targetPositionOffset.y};
        endPosition = targetPosition;
    }
    const platform::Vector2 start = attackInfo.position;
    const float distance = platform::Vector2(targetPosition.x - start.x, targetPosition.y - start.y).Magnitude();
    switch (type) {
    case MasterBulletType::Guided:
    // Flight time plus the minimum: distance 6 at speed 12 with minTime 0.1 takes 0.6 seconds. A
    // speed of 0 gives no duration at all, and Refresh then jumps to the goal.
    case MasterBulletType::Point: duration = speed > 0.0f ? distance / speed + minTime : 0.0f; break;
    case MasterBulletType::GuidedLaser: duration = std::max(minTime, 0.0f); break;
    case MasterBulletType::PointLaser: {
        // The time depends on the length of the sweep over the ground, not on the distance from
        // the shooter: a sweep of 4 at speed 8 lasts 0.5 seconds unless minTime is longer.
        const float sweep = platform::Vector2(aimPosition.x - end.x, aimPosition.y - end.y).Magnitude();
        duration = speed > 0.0f ? std::max(sweep / speed, minTime) : std::max(0.0f, minTime);
        break;
    }
    // Such a bullet flies on past its target, so this is just an upper bound; leaving the bullet
    // range ends it sooner.
    case MasterBulletType::Direction: duration = 30.0f; break;
    case MasterBulletType::Fixed:
        duration = 0.0f;
        // With the goal on the start, Refresh finds no way to go and leaves the bullet in place.
        targetPosition = endPosition = start;
        break;
    default: duration = 0.0f; break;
    }
    if (type == MasterBulletType::GuidedLaser || type == MasterBulletType::PointLaser) {
        const float width = laserLineWidthCurve.Evaluate(0.0f);
        for (const platform::Ref<platform::LineRenderer>& line : laserLines) {
            if (platform::LineRenderer* l = line.Get()) l->SetWidthMultiplier(width);
        }
    }
    time = boomTimeCounter = hitTimeCounter = 0.0f;
    duration = std::min(duration, GameManager::BULLET_MAX_DURATION);
    // Drawn once per firing and reused by each Refresh, so the curved path does not change from
    // frame to frame.
    factorSet = GameBulletData::FactorSet::Draw(start, targetPosition, attackInfo.index);

    platform::Transform& transform = GetTransform();
    transform.SetPosition({start.x, start.y, attackInfo.z});
    ApplyRotation(transform, attackInfo.rotationZ);
    prevPosition = start;
    IsDestroyed = false;
    OffSfxHit = false;
    hitEntitySet.Clear();
    destroyTime = 0.0f;
    // The resets above must come first: GuidedLaser and DirectionLaser bullets hit and call
    // Destroy within this call, and clearing IsDestroyed or the hit set afterwards would undo
    // that.
    Refresh(0.0f, 0.0f);

    // Frozen in world space, so later moves of the bullet can put the fire effect back at this
    // point.
    firePoint = transform.TransformPoint(fireEffectLocalPosition);
    fireRotation = attackInfo.rotationZ + fireEffectLocalRotation;

    GameManager* manager = Manager();
    if (manager != nullptr) manager->OnCreateBullet(*this);
    ShowBody(true);
    GetGameObject().SetActive(true);
    if (platform::ParticleSystem* hit = fxHit.Get()) hit->GetGameObject().SetActive(false);
    if (platform::ParticleSystem* fire = fxFire.Get()) {
        fire->GetTransform().SetPosition(firePoint);
        fire->GetTransform().SetRotationZ(fireRotation);
        fire->GetGameObject().SetActive(true);
        fire->Play();
    }
    if (!sfxFire.empty()) ShellServices::Play(sfxFire);
    if (cameraShakeOnFire > 0.0f) ShakeCamera(cameraShakeOnFire);
    // With no valid attacker, or one of another team, SlowDown keeps the value it had; OnRemoved
    // sets it to 0 after a firing.
    if (manager != nullptr && attackInfo.IsAttackerValid()) {
        const GameEntity& attacker = *attackInfo.attacker;
        if (attacker.Team == GameEntityTypes::TeamType::Player) SlowDown = manager->PlayerBulletSlowDown;
        if (attacker.Team == GameEntityTypes::TeamType::Monster) SlowDown = manager->MonsterBulletSlowDown;
    }
}

void GameBullet::SetFiringTransform(platform::Transform* fire) {
    if (fire == nullptr) return;
    const platform::Vector3 at = fire->Position();
    // The path is worked out from this start, so changing it moves the whole flight and not just
    // the picture.
    attackInfo.position = {at.x, at.y};
    attackInfo.z = at.z;
    attackInfo.rotationZ = fire->RotationZ();
    platform::Transform& transform = GetTransform();
    transform.SetPosition(at);
    ApplyRotation(transform, fire->RotationZ());
    firePoint = transform.TransformPoint(fireEffectLocalPosition);
    fireRotation = fire->RotationZ() + fireEffectLocalRotation;
    if (platform::ParticleSystem* effect = fxFire.Get()) {
        effect->GetTransform().SetPosition(firePoint);
        effect->GetTransform().SetRotationZ(fireRotation);
    }
    // The jump to the new muzzle must not count as motion, or the next heading would point along
    // the jump.
    prevPosition = {at.x, at.y};
    // A step of 0 works out the pose for the present time without moving a Direction bullet on.
    // The laser and Direction types still run their hit test.
    Refresh(time, 0.0f);
}

void GameBullet::SetFiringIndex(int index) {
    // Set before the early returns, so Process does not apply index 0 over a choice already made.
    firingIndexSet = true;
    // These types take their goal from the target entity, so bending the stored points does not
    // suit them.
    if (type == MasterBulletType::Guided || type == MasterBulletType::GuidedLaser) return;
    if (!useFiringPositionCurve && !useFiringDirectionCurve) return;
    // Index 2 of a maximum of 4 gives 0.5; a maximum below 1 gives 0, which avoids the division.
    // An index above the maximum is not clamped.
    const float ratio = maxFiringIndex < 1 ? 0.0f : static_cast<float>(index) / static_cast<float>(maxFiringIndex);
    const platform::Vector2 origin = attackInfo.position;
    const platform::Vector2 toTarget{targetPosition.x - origin.x, targetPosition.y - origin.y};
    const platform::Vector2 d = Unit(toTarget);
    if (useFiringPositionCurve) {
        const float shift = firingPositionCurve.Evaluate(ratio);
        // Both points move by the same amount along the aim, so a PointLaser keeps the length and
        // direction of its sweep.
        targetPosition = {targetPosition.x + d.x * shift, targetPosition.y + d.y * shift};
        endPosition = {endPosition.x + d.x * shift, endPosition.y + d.y * shift};
    }
    if (useFiringDirectionCurve) {
        // The curve holds degrees and the rotation takes a part of a full turn: 90 becomes 0.25.
        float a = firingDirectionCurve.Evaluate(ratio) / 360.0f;
        if (nonLinearFiringDirectionCurve) {
            const float aim = toTarget.Magnitude();
            // Dividing by the aim distance narrows the spread for far targets: 0.25 at distance 5
            // becomes 0.05. The distance is the one from before the position shift.
            a = aim > 0.0f ? a / aim : 0.0f;
        }
        // Turns about the firing position, so the distance from the muzzle stays the same while
        // the direction changes.
        const auto turn = [&](platform::Vector2 p) {
            const platform::Vector2 r = GameManager::RotationRatio({p.x - origin.x, p.y - origin.y}, a);
            return platform::Vector2{origin.x + r.x, origin.y + r.y};
        };
        targetPosition = turn(targetPosition);
        endPosition = turn(endPosition);
    }
}

void GameBullet::SetSharedHitEntitySet(std::shared_ptr<GameSharedHitEntitySet> set) {
    // The old set is released before the new one is assigned, so the bullet id is not left
    // registered with a set it no longer uses. Passing null just detaches the bullet.
    if (sharedHitEntitySet) sharedHitEntitySet->Release(BulletId);
    sharedHitEntitySet = std::move(set);
    if (sharedHitEntitySet) sharedHitEntitySet->Assign(BulletId);
}

// Frames ---------------------------------------------------------------------------------------------------

void GameBullet::Process(float deltaTime) {
    // The curves must be applied once per firing even if no index was given; OnRemoved clears the
    // flag.
    if (!firingIndexSet) SetFiringIndex(0);
    if (!IsDestroyed) {
        if (cameraShakeOnLive > 0.0f) ShakeCamera(cameraShakeOnLive);
        // A SlowDown of 0.3 runs the flight at 0.7 of its speed, 1 or more stops it, and a
        // negative value does not speed it up. The delays before a hit and the dead time below use
        // the unslowed frame time.
        const float step = deltaTime * std::clamp(1.0f - SlowDown, 0.0f, 1.0f);
        time += step;
        bool ended = false;
        if (type == MasterBulletType::Direction) {
            platform::Vector2 clamped;
            const GameManager* manager = Manager();
            // Tested where the bullet stood before this frame's move, so it still makes one move
            // and one hit test after leaving the range. Without a manager it counts as inside.
            const bool inside = manager == nullptr || manager->IsInBulletRange(At(GetTransform()), clamped);
            Refresh(time, step);
            ended = time >= duration || !inside;
        } else if (type == MasterBulletType::Guided) {
            bool within = false;
            if (IsTargetValid()) {
                const GameEntity& aimed = *target;
                const platform::Vector2 at = At(GetTransform());
                const platform::Vector2 goal{aimed.position.x + targetPositionOffset.x,
                                             aimed.position.y + targetPositionOffset.y};
                // Squared distances are compared to spare a root. Touching the target's radius
                // ends the flight early, even if time is left.
                within = platform::Vector2(goal.x - at.x, goal.y - at.y).SqrMagnitude() <= aimed.RadiusSqr;
            }
            Refresh(time, step);
            ended = time >= duration || within;
        } else {
            Refresh(time, step);
            ended = time >= duration;
        }
        // Refresh may already have destroyed the bullet, as a laser does; a second Hit must not
        // follow.
        if (ended && !IsDestroyed) {
            // This way out skips ProcessDestroyed, so there is no hit effect, hit sound or dead
            // time, and onDestroy has to be raised here.
            if (type == MasterBulletType::Guided && hitDelay > 0.0f && !IsTargetValid()) {
                // Its target died during the delay: it ends without a hit.
                Raise(onDestroy, *this);
                Remove();
                return;
            }
            if (type == MasterBulletType::Guided) {
                // The flight time stays past its end while the delay runs, so this branch is
                // reached again on later frames and the counter grows. With a hitDelay of 0 the
                // hit falls on the arrival frame.
                hitTimeCounter += deltaTime;
                if (hitTimeCounter >= hitDelay) Hit();
            } else if (type == MasterBulletType::Point || type == MasterBulletType::Fixed) {
                // A fuse that starts burning on arrival; a Fixed bullet has no flight, so its fuse
                // starts on the first frame.
                boomTimeCounter += deltaTime;
                if (boomTimeCounter >= boomTime) Hit();
            } else {
                Hit();
            }
        }
        // A bullet destroyed in this frame goes straight on, so its effects start without waiting
        // for the next one.
        if (!IsDestroyed) return;
    }
    ProcessDestroyed(deltaTime);
}

void GameBullet::ProcessDestroyed(float deltaTime) {
    // Destroy sets exactly 0, which marks the first pass: the effects, the sound and onDestroy
    // belong to it, and the time added below keeps later passes out.
    if (destroyTime == 0.0f) {
        if (platform::Collider2D* area = selector.Get()) area->GetGameObject().SetActive(false);
        ShowBody(false);
        if (platform::ParticleSystem* hit = fxHit.Get()) {
            if (fixedHitFX) {
                const platform::Vector3 at = GetTransform().Position();
                // The authored offset is added without turning it by the bullet's heading, so the
                // effect looks the same whichever way the shot came.
                hit->GetTransform().SetPosition(
                    {at.x + hitEffectLocalPosition.x, at.y + hitEffectLocalPosition.y, at.z + hitEffectLocalPosition.z});
                float rotation = hitEffectRotation;
                if (fixedFlipHitFX) {
                    const float fromX = attackInfo.IsAttackerValid() ? attackInfo.attacker->position.x : attackInfo.position.x;
                    // Turned half about the vertical axis: mirrored left to right.
                    const platform::Vector3 scale = hit->GetTransform().LocalScale();
                    // A shot from the right gets a negative x scale. Taking the absolute value
                    // first matters because the effect is reused: its scale may still be mirrored
                    // from an earlier firing.
                    hit->GetTransform().SetLocalScale({fromX > at.x ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
                }
                hit->GetTransform().SetRotationZ(rotation);
            }
            hit->GetGameObject().SetActive(true);
            hit->Play();
        }
        if (!OffSfxHit && !sfxHit.empty()) ShellServices::Play(sfxHit);
        Raise(onDestroy, *this);
    }
    destroyTime += deltaTime;
    if (type == MasterBulletType::GuidedLaser || type == MasterBulletType::PointLaser ||
        type == MasterBulletType::DirectionLaser) {
        // The beam stays visible after its end and takes its width from the time since then, so a
        // falling curve makes it fade.
        const float width = laserLineWidthCurve.Evaluate(destroyTime);
        for (const platform::Ref<platform::LineRenderer>& line : laserLines) {
            if (platform::LineRenderer* l = line.Get()) l->SetWidthMultiplier(width);
        }
    }
    // With a deadTime of 0 the bullet is removed in the same call that started its effects.
    if (destroyTime >= deadTime) Remove();
}

void GameBullet::Destroy() {
    // A repeated call must not set destroyTime back to 0, or the effects and onDestroy would run
    // again.
    if (IsDestroyed) return;
    IsDestroyed = true;
    destroyTime = 0.0f;
}

// Moving and aiming --------------------------------------------------------------------------------------

namespace {

// A heading is already within a turn: fmod would give it back as it is.
float WithinTurn(float rotationZ) {
    // For example -30 becomes 330 and 725 becomes 5; fmod keeps the sign, hence the correction
    // below.
    float z = rotationZ >= 0.0f && rotationZ < 360.0f ? rotationZ : std::fmod(rotationZ, 360.0f);
    if (z < 0.0f) z += 360.0f;
    return z;
}

// A local turn written only when its bits change, as SetRotationZ does: a kept world matrix below holds.
void SetLocalTurn(platform::Transform& transform, float local) {
    const float held = transform.LocalRotationZ();
    if (std::memcmp(&held, &local, sizeof held) != 0) transform.SetLocalRotationZ(local);
}

} // namespace

void GameBullet::ApplyRotation(platform::Transform& transform, float rotationZ) const {
    const float z = WithinTurn(rotationZ);
    transform.SetRotationZ(z);
    // ApplyFlip needs the turn already brought into 0 to 360, since it compares it with 180.
    ApplyFlip(transform, z);
}

void GameBullet::ApplyFlip(platform::Transform& transform, float z) const {
    // A leftward heading is mirrored so the artwork stays upright.
    const bool flipped = useFlip && z >= 0.0f && z <= 180.0f;
    // Set only when it changes: a set scale makes the bullet's world matrix and its effects' stale.
    const platform::Vector3 scale{flipped ? -1.0f : 1.0f, 1.0f, 1.0f};
    const platform::Vector3 held = transform.LocalScale();
    if (held.x != scale.x || held.y != scale.y || held.z != scale.z) transform.SetLocalScale(scale);
}

void GameBullet::SetPositionAndRotation(platform::Vector2 at, float rotationZ, float depthOffset) {
    platform::Transform& transform = GetTransform();
    transform.SetPosition({at.x, at.y, attackInfo.z + depthOffset});
    ApplyRotation(transform, rotationZ);
    if (platform::ParticleSystem* fire = fxFire.Get()) {
        // Placed after the bullet, because moving the bullet carries an effect attached to it
        // along.
        fire->GetTransform().SetPosition(firePoint);
        fire->GetTransform().SetRotationZ(fireRotation);
    }
}

void GameBullet::SetHeading(platform::Vector2 at, platform::Vector2 direction, float depthOffset) {
    platform::ParticleSystem* fire = fxFire.Get();
    const float length = direction.Magnitude();
    platform::Transform& transform = GetTransform();
    const platform::Transform* parent = transform.Parent();
    // The fire effect stays where the shot left the muzzle while the bullet flies on. Under a parent that
    // only moves, its place within the bullet follows from the heading's cosine and sine, which the direction
    // gives, so a flying bullet works out no world matrix of its own and no inverse of it (the effect is
    // drawn, never hit, so its rounding is its own).
    if (fire == nullptr || !(length > 0.0f) || parent == nullptr) {
        // A direction of length 0 has no cosine or sine to divide out, and it ends up with a
        // heading of 0 here.
        SetPositionAndRotation(at, HeadingOf(direction), depthOffset);
        return;
    }
    // The parent's turn is read once here and used for the bullet's and the effect's local turns, the same
    // sums SetRotationZ works out up the chain for each of them.
    const float parentTurn = parent->RotationZ();
    const platform::Vector3 parentScale = parent->LossyScale();
    platform::Transform& effect = fire->GetTransform();
    // The short way holds just for a parent that neither turns nor scales; any other goes through
    // the full transform calls.
    if (parentTurn != 0.0f || parentScale.x != 1.0f || parentScale.y != 1.0f || parentScale.z != 1.0f) {
        SetPositionAndRotation(at, HeadingOf(direction), depthOffset);
        return;
    }
    const platform::Vector3 place{at.x, at.y, attackInfo.z + depthOffset};
    transform.SetPosition(place);
    const float z = WithinTurn(HeadingOf(direction));
    SetLocalTurn(transform, z - parentTurn);
    ApplyFlip(transform, z);
    // The heading turns the up axis onto the direction: its cosine is the direction's y, its sine minus its x.
    const float cs = direction.y / length;
    const float sn = -direction.x / length;
    const platform::Vector3 offset{firePoint.x - place.x, firePoint.y - place.y, firePoint.z - place.z};
    const float flip = transform.LocalScale().x < 0.0f ? -1.0f : 1.0f;
    // This turns the world offset back by the heading and undoes the mirroring. Flying right, the
    // direction (1, 0) gives cosine 0 and sine -1; a muzzle 3 units behind has offset (-3, 0) and
    // comes out as (0, -3), straight behind along the bullet's own up axis.
    effect.SetLocalPosition({(cs * offset.x + sn * offset.y) * flip, -sn * offset.x + cs * offset.y, offset.z});
    if (effect.Parent() == &transform) {
        // Taking off the bullet's own turn keeps the effect at the angle it was fired at.
        SetLocalTurn(effect, fireRotation - (parentTurn + transform.LocalRotationZ()));
    } else {
        effect.SetRotationZ(fireRotation);
    }
}

void GameBullet::RefreshLaser(platform::Vector2 start, platform::Vector2 end, float z) {
    const float heading = HeadingOf({end.x - start.x, end.y - start.y});
    if (platform::Transform* s = laserStart.Get()) {
        s->SetPosition({start.x, start.y, z});
        s->SetRotationZ(fixedLaserStart ? 0.0f : heading);
    }
    if (platform::Transform* e = laserEnd.Get()) {
        e->SetPosition({end.x, end.y, z});
        e->SetRotationZ(fixedLaserEnd ? 0.0f : heading);
    }
    for (const platform::Ref<platform::LineRenderer>& line : laserLines) {
        platform::LineRenderer* l = line.Get();
        // Two points are the least a beam needs. Just the first and last are moved, so points
        // between them stay as they are.
        if (l == nullptr || l->PositionCount() < 2) continue;
        const float depth = z + l->GetTransform().Position().z;
        l->SetPosition(0, {start.x, start.y, depth});
        l->SetPosition(l->PositionCount() - 1, {end.x, end.y, depth});
    }
}

void GameBullet::Refresh(float atTime, float step) {
    const platform::Vector2 start = attackInfo.position;
    platform::Vector2 goal = targetPosition;
    const float z = attackInfo.z;
    // Progress from 0 to 1, held at 1 after the end; a bullet without duration counts as arrived.
    const float r = duration > 0.0f ? std::min(atTime / duration, 1.0f) : 1.0f;
    if (type == MasterBulletType::Guided && IsTargetValid()) {
        goal = {target->position.x + targetPositionOffset.x, target->position.y + targetPositionOffset.y};
        // Storing the goal lets the bullet fly on to the last known place once its target is no
        // longer valid.
        targetPosition = goal;
    }
    switch (type) {
    case MasterBulletType::Guided:
    case MasterBulletType::Point:
    case MasterBulletType::Fixed: {
        const platform::Vector2 at = At(GetTransform());
        if (duration <= 0.0f) {
            const platform::Vector2 toGoal{goal.x - at.x, goal.y - at.y};
            // Already there: nothing to move and no direction to turn to, as with a Fixed bullet.
            if (toGoal.SqrMagnitude() < kTiny) break;
            const platform::Vector2 dir = Unit(toGoal);
            platform::Vector2 place = goal;
            if (type == MasterBulletType::Guided && IsTargetValid()) {
                // The bullet stops at the target's edge, not its centre: with radius 0.5 and a
                // distance of 3 it travels 2.5. The minimum keeps it from being put behind its
                // present place when it is already inside the radius.
                const float back = std::min(target->radius, toGoal.Magnitude());
                place = {goal.x - back * dir.x, goal.y - back * dir.y};
            }
            if (fixedRotationCurve) {
                SetPositionAndRotation(place, rotationCurve.Evaluate(1.0f), 0.0f);
            } else {
                SetHeading(place, dir, 0.0f);
            }
            break;
        }
        // At time zero the bullet keeps the position and rotation it was fired with.
        if (ApproximatelyZero(atTime)) break;
        float depth = 0.0f;
        platform::Vector2 place{start.x + (goal.x - start.x) * r, start.y + (goal.y - start.y) * r};
        if (const GameBulletData* curve = data.get()) {
            float out = 0.0f;
            place = curve->Evaluate(factorSet, start, goal, r, out);
            // The third value of the curve goes into z with its sign turned, so it alters the
            // depth and not the position on the plane.
            depth = -out;
        }
        if (fixedRotationCurve) {
            SetPositionAndRotation(place, rotationCurve.Evaluate(r), depth);
        } else {
            platform::Vector2 motion{place.x - prevPosition.x, place.y - prevPosition.y};
            // Too little motion gives no usable heading, so the bullet faces the goal instead.
            if (motion.SqrMagnitude() < kTiny) motion = {goal.x - place.x, goal.y - place.y};
            SetHeading(place, motion, depth);
        }
        break;
    }
    case MasterBulletType::GuidedLaser:
    case MasterBulletType::PointLaser: {
        platform::Vector2 end = goal;
        if (type == MasterBulletType::PointLaser) {
            if (ApproximatelyZero(duration)) {
                end = endPosition;
            } else {
                const float u = atTime / duration;
                const platform::Vector2 sweep{endPosition.x - goal.x, endPosition.y - goal.y};
                // With two distinct points, the beam's end runs from the target point to the end
                // point, and the move curve gives the fraction: 0.5 is halfway.
                if (sweep.SqrMagnitude() >= kTiny) {
                    const float m = moveCurve.Evaluate(u);
                    end = {goal.x + sweep.x * m, goal.y + sweep.y * m};
                } else {
                    platform::Vector2 base;
                    if (fixedRotationCurve) {
                        base = goal.x > attackInfo.linePosition.x ? platform::Vector2{1.0f, 0.0f}
                                                                  : platform::Vector2{-1.0f, 0.0f};
                    } else {
                        // With one point, the end swings about the goal instead. The direction
                        // from the line position to the goal is turned by the rotation curve, and
                        // here the move curve gives a distance in world units, not a fraction.
                        base = Unit({goal.x - attackInfo.linePosition.x, goal.y - attackInfo.linePosition.y});
                    }
                    const platform::Vector2 turned = Turned(base, rotationCurve.Evaluate(u));
                    const float m = moveCurve.Evaluate(u);
                    end = {goal.x + turned.x * m, goal.y + turned.y * m};
                }
            }
        }
        RefreshLaser(start, end, z);
        Raise(onRefresh, *this);
        if (type == MasterBulletType::GuidedLaser) {
            // Hit ends in Destroy, so this type is settled by its first Refresh, which Fire itself
            // runs.
            Hit();
        } else {
            // Tested at each Refresh along the sweep; the hit set keeps an entity from being
            // struck again as the beam passes over it.
            HitRange(end);
            // Destroying here comes before the end check in Process, so no closing Hit follows.
            if (duration <= atTime) Destroy();
        }
        prevPosition = At(GetTransform());
        return;
    }
    case MasterBulletType::Direction: {
        const platform::Vector2 d = Unit({goal.x - start.x, goal.y - start.y});
        const platform::Vector2 at = At(GetTransform());
        // Moves on from the present place instead of between start and goal, so it passes the
        // aimed point: speed 10 and a step of 0.02 add 0.2.
        const platform::Vector2 place{at.x + d.x * speed * step, at.y + d.y * speed * step};
        SetHeading(place, d, 0.0f);
        Raise(onRefresh, *this);
        const int attempts = HitRange(place);
        // The count includes entities that HitTarget turned down, so touching one that a shared
        // set has already used up still ends the bullet.
        if (attempts > 0 && destroyOnHitTarget) Destroy();
        prevPosition = place;
        return;
    }
    case MasterBulletType::DirectionLaser: {
        const platform::Vector2 d = Unit({goal.x - start.x, goal.y - start.y});
        const platform::Vector2 end{start.x + d.x * 50.0f, start.y + d.y * 50.0f};
        RefreshLaser(start, end, z);
        Raise(onRefresh, *this);
        // The aimed wall is struck directly because the team test in the loop below may leave it
        // out. If the loop finds it as well, the hit set stops a second strike.
        if (isTargetWall && IsTargetValid()) HitTarget(target.Get());
        // The beam is 50 units long, so its box is centred 25 units along it; range is half its
        // width.
        const int count = platform::Physics2D::OverlapBox(
            {start.x + d.x * 25.0f, start.y + d.y * 25.0f}, {range * 2.0f, 50.0f}, HeadingOf(d), hitBuffer,
            GameManager::LAYERMASK_ENTITYTARGET_OBJECT_GROUND_WALL);
        const GameManager* manager = Manager();
        for (int i = 0; i < count && manager != nullptr; ++i) {
            GameEntity* entity = manager->GetEntity(hitBuffer[static_cast<size_t>(i)]);
            if (entity != nullptr && entity->IsValid && entity->CanBeTarget() && CanHitTeam(*entity)) HitTarget(entity);
        }
        // The whole beam is dealt in one Refresh, and what remains is its fading in
        // ProcessDestroyed.
        Destroy();
        return;
    }
    default: break;
    }
    Raise(onRefresh, *this);
    // Kept for the next Refresh, which takes the heading from the motion since this point.
    prevPosition = At(GetTransform());
}

// Hits -------------------------------------------------------------------------------------------------------

bool GameBullet::CanHitTeam(const GameEntity& entity) const {
    // Hitting all still leaves out entities without a team.
    return attackInfo.isTargetAll ? entity.Team != GameEntityTypes::TeamType::None
                                  : entity.Team == attackInfo.targetTeam;
}

void GameBullet::Hit() {
    const platform::Vector2 at = At(GetTransform());
    switch (type) {
    case MasterBulletType::Guided:
    case MasterBulletType::GuidedLaser:
        // With a range the hit is an area around the bullet and needs no living target. Without
        // one just the target is struck, and if it is no longer valid the bullet ends without
        // hitting anything.
        if (range > 0.0f || range2 > 0.0f) {
            HitRange(at);
        } else if (IsTargetValid()) {
            HitTarget(target.Get());
        }
        break;
    case MasterBulletType::Point:
    case MasterBulletType::PointLaser:
    case MasterBulletType::Direction:
    case MasterBulletType::DirectionLaser:
    case MasterBulletType::Fixed: HitRange(at); break;
    default: break;
    }
    if (cameraShakeOnHit > 0.0f) ShakeCamera(cameraShakeOnHit);
    Destroy();
}

int GameBullet::HitRange(platform::Vector2 point) {
    const GameManager* manager = Manager();
    if (manager == nullptr) return 0;
    const int mask = GameManager::LAYERMASK_ENTITYTARGET_OBJECT_GROUND_WALL;
    int count = 0;
    // The shape is chosen in this order: a point for a single target, then an authored collider,
    // then a circle, then a box.
    if (IsSingleTarget()) {
        count = platform::Physics2D::OverlapPoint(point, hitBuffer, mask);
    } else if (const platform::Collider2D* area = selector.Get()) {
        count = platform::Physics2D::OverlapCollider(*area, hitBuffer, mask);
    } else if (range2 <= 0.0f) {
        count = platform::Physics2D::OverlapCircle(point, std::max(range, range2), hitBuffer, mask);
    } else {
        // Both ranges are half sizes: 1 and 0.5 make a box of 2 by 1, turned with the bullet.
        count = platform::Physics2D::OverlapBox(point, {range * 2.0f, range2 * 2.0f}, GetTransform().RotationZ(),
                                                hitBuffer, mask);
    }
    // Copied first: a hit may start other queries that reuse the buffer.
    auto copied = foundHits.TakeEmpty();
    std::vector<platform::Collider2D*>& found = copied.Items();
    found.assign(hitBuffer.begin(), hitBuffer.begin() + count);
    int attempts = 0;
    GameEntity* nearestWall = nullptr;
    float nearestWallSqr = std::numeric_limits<float>::max();
    for (platform::Collider2D* collider : found) {
        GameEntity* entity = manager->GetEntity(collider);
        if (entity == nullptr) continue;
        // When the shot was aimed at a wall, walls are gathered without the team test, but just
        // the one nearest to the point is kept, so a blast does not strike the whole row.
        if (isTargetWall && entity->NeutralBuildingType() != MasterNeutralBuildingType::None) {
            const float sqr = platform::Vector2(entity->position.x - point.x, entity->position.y - point.y).SqrMagnitude();
            if (sqr < nearestWallSqr) {
                nearestWallSqr = sqr;
                nearestWall = entity;
            }
        }
        // A wall that passes this test too is struck here; the later call for the nearest wall is
        // then refused by the hit set, though it still adds to the count.
        if (entity->IsValid && entity->CanBeTarget() && CanHitTeam(*entity)) {
            HitTarget(entity);
            ++attempts;
        }
    }
    if (nearestWall != nullptr) {
        HitTarget(nearestWall);
        ++attempts;
    }
    return attempts;
}

bool GameBullet::HitTarget(GameEntity* entity) {
    // Insert records the entity, so it must come last: one that cannot be targeted now is not
    // recorded and can still be hit later.
    if (entity == nullptr || !entity->CanBeTarget() || !hitEntitySet.Insert(entity->EntityId)) return false;
    // An entity refused here stays in the bullet's own set, so the shared set is not asked about
    // it again.
    if (sharedHitEntitySet && !sharedHitEntitySet->Check(entity)) return false;
    // Subscribers are called before the hit is applied to the entity.
    Raise(onHit, *this, *entity);
    entity->BeHit(GetWeaponType(), attackInfo, IsNoFeedback);
    return true;
}

// Removal ------------------------------------------------------------------------------------------------

void GameBullet::Remove() {
    // The bullet is out of play from here but not yet free for reuse; that comes with SetUsing in
    // OnRemoved.
    IsValid = false;
    if (GameManager* manager = Manager()) manager->OnRemoveBullet(*this);
    ShowBody(false);
    GetGameObject().SetActive(false);
}

void GameBullet::OnRemoved() {
    SlowDown = 0.0f;
    attackInfo.Clear();
    target = nullptr;
    firingIndexSet = false;
    targetId = -1;
    targetPosition = endPosition = {};
    // Gives up the bullet's place in the shared set, which other bullets may go on using.
    if (sharedHitEntitySet) sharedHitEntitySet->Release(BulletId);
    sharedHitEntitySet = nullptr;
    hitEntitySet.Clear();
    // A subscriber added after one firing is not called for the next.
    ResetEvents();
    // Comes last, so the bullet is not marked free while state of the old firing is left in it.
    SetUsing(false);
}

void GameBullet::ShowBody(bool shown) {
    for (const platform::Ref<platform::GameObject>& body : bodies) Show(body, shown);
    for (const platform::Ref<platform::ParticleSystem>& particle : bodyParticles) {
        if (platform::ParticleSystem* p = particle.Get()) {
            if (shown) {
                p->Play();
            } else {
                p->Stop();
            }
        }
    }
}

void GameBullet::ShakeCamera(float power) const {
    const GameManager* manager = Manager();
    if (IGameCamera* camera = manager != nullptr ? manager->GameCamera() : nullptr) camera->Shake(power);
}

// Queries -----------------------------------------------------------------------------------------------

bool GameBullet::IsTargetValid() const {
    const GameEntity* aimed = target.Get();
    // A dying target stays valid through its death animation, but is no target any more.
    return aimed != nullptr && aimed->IsValid && !aimed->IsDead && aimed->EntityId == targetId &&
           !aimed->IsTargetExcepted;
}

void GameBullet::CollectFrameReads(BulletRegistry::Reads& reads) const {
    // Its own fields first: a bullet in its dead time reads only those (see the order in the class).
    for (const void* field : {static_cast<const void*>(this), static_cast<const void*>(&IsValid),
                              static_cast<const void*>(&time), static_cast<const void*>(&firingIndexSet)}) {
        reads.Add(field);
    }
    // Marks where the first group ends, so a reader can stop there for a bullet in its dead time.
    reads.ownCount = reads.count;
    for (const void* field : {static_cast<const void*>(&target), static_cast<const void*>(&targetPosition),
                              static_cast<const void*>(&data), static_cast<const void*>(&fxFire),
                              static_cast<const void*>(&duration), static_cast<const void*>(&factorSet),
                              static_cast<const void*>(&onRefresh), static_cast<const void*>(&silentListeners),
                              static_cast<const void*>(&attackInfo.position), static_cast<const void*>(&attackInfo.z)}) {
        reads.Add(field);
    }
    // Every line an object spans: one that does not start a line spreads over one more.
    const auto addSpan = [&reads](const void* object, std::size_t bytes) {
        const char* at = static_cast<const char*>(object);
        // Steps of 64 bytes can miss the last line. A 100-byte object starting 40 bytes into a
        // line gives offsets 0 and 64, which touch two lines; its last byte lies in a third, which
        // the next line adds.
        for (std::size_t offset = 0; offset < bytes; offset += 64) reads.Add(at + offset);
        reads.Add(at + bytes - 1);
    };
    // The component's own part holds the way to its transform.
    addSpan(static_cast<const platform::Component*>(this), sizeof(platform::Component));
    addSpan(&GetTransform(), sizeof(platform::Transform));
    if (const platform::ParticleSystem* fire = fxFire.Get()) {
        addSpan(static_cast<const platform::Component*>(fire), sizeof(platform::Component));
        addSpan(&fire->GetTransform(), sizeof(platform::Transform));
    }
    if (const GameEntity* aimed = target.Get()) {
        for (const void* field : {static_cast<const void*>(&aimed->IsValid), static_cast<const void*>(&aimed->IsDead),
                                  static_cast<const void*>(&aimed->EntityId), static_cast<const void*>(&aimed->IsTargetExcepted),
                                  static_cast<const void*>(&aimed->position), static_cast<const void*>(&aimed->RadiusSqr)}) {
            reads.Add(field);
        }
    }
    reads.handles = {fxFire.Handle(), target.Handle()};
}

GameBullet::WeaponType GameBullet::GetWeaponType() const {
    // The general flag wins over the shape of the hit.
    if (isGeneralType) return WeaponType::General;
    return IsSingleTarget() ? WeaponType::Single : WeaponType::Range;
}

std::string GameBullet::ToString() const {
    const GameEntity* aimed = target.Get();
    return platform::Format("[GameBullet] {0}({1}), AttackInfo: ({2}), Target: ({3}), TargetPosition: {4}",
                            GetGameObject().Name(), BulletId, attackInfo.ToString(),
                            aimed != nullptr ? aimed->ToString() : std::string("None"),
                            platform::Format("({0}, {1})", targetPosition.x, targetPosition.y));
}
