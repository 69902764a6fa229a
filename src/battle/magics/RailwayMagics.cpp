/*
 * Runs a train between two railways, and opens and closes a wall by animation. At the start of
 * play an outgoing railway finds its partner along its own direction; a signal then marks both as
 * crossing, and the outgoing one alone moves the carriages, strikes monsters and ends the crossing
 * for both. Carriages start under the start frame and change to the destination frame halfway. The
 * wall flips its state on a signal, but its collider follows only when the animation calls
 * Refresh.
 */
#include "battle/magics/RailwayMagics.h"

#include <cmath>

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/MagicEffects.h"
#include "battle/manager/IGameStage.h"
#include "masterdata/MasterStageRules.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Rounding.h"
#include "platform/scene/Transform.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SpriteRenderer.h"

namespace {

void Show(GameCarriage* carriage, bool shown) {
    if (carriage != nullptr) carriage->GetGameObject().SetActive(shown);
}

OrvAsset::Point GridPointOf(const platform::Transform& transform) {
    const platform::Vector3 at = transform.Position();
    return IGameStage::GetGridPoint(at.x, at.y, 1);
}

} // namespace

// Railway ------------------------------------------------------------------------------------------------

void RailwayMagic::Initialize(GameManager& manager) {
    GameMagic::Initialize(manager);
    Show(head.Get(), false);
    Show(tail.Get(), false);
    Show(bodyTemplate.Get(), false);
    // The pool is built once and kept if Initialize runs again. Bodies are made under the
    // template's parent with its collider's radius, or 0.5 when it has none.
    if (!bodyPool && bodyTemplate) {
        platform::Transform* parent = bodyTemplate->GetTransform().Parent();
        float radius = 0.5f;
        if (const platform::Collider2D* shape = bodyTemplate->collider.Get()) radius = shape->WorldRadius();
        bodyPool = std::make_unique<OrvAsset::Pool<GameCarriage>>(
            OrvAsset::ObjectTemplate<GameCarriage>(
                [radius](platform::Transform* under) { return GameCarriage::Make(under, "Body", false, radius); }),
            parent, 4);
    }
    startPlay = manager.OnStartPlay().Subscribe([this] { OnStartPlay(); });
}

void RailwayMagic::OnStartPlay() {
    GameManager* manager = Manager();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    if (!IsOut || stage == nullptr) return;
    // Brings the rotation into 0 to 359: -90 stays -90 after the remainder and becomes 270, which
    // steps towards -x. Each step is the railway's local down, the way its carriages travel. An
    // angle that is not a quarter turn finds no partner.
    int degrees = platform::RoundHalfToEven(GetTransform().RotationZ()) % 360;
    if (degrees < 0) degrees += 360;
    OrvAsset::Point step{0, 0};
    switch (degrees) {
    case 0: step = {0, -1}; break;
    case 90: step = {1, 0}; break;
    case 180: step = {0, 1}; break;
    case 270: step = {-1, 0}; break;
    default: return;
    }
    const platform::Rect bounds = stage->Bounds();
    OrvAsset::Point point = GridPointOf(GetTransform());
    while (bounds.Contains(point.ToVector())) {
        // Stepping before the lookup keeps the railway from finding itself. Other magics on the
        // way fail the cast and are passed over.
        point = {point.x + step.x, point.y + step.y};
        if (auto* other = dynamic_cast<RailwayMagic*>(manager->FindMagic(point, false))) {
            targetRailway = other;
            return;
        }
    }
}

void RailwayMagic::OnSignal() {
    // A second train would restart the head of the running one.
    if (IsOut && IsCrossing) return;
    GameMagic::OnSignal();
    isCreating = true;
    isTailCreating = false;
    creation = 0.0;
    carriageIndex = 0;
    RailwayMagic* other = targetRailway.Live();
    // Without a partner IsCrossing stays false, so Process never acts on the creation state set
    // above.
    if (!IsOut || other == nullptr) return;
    const OrvAsset::Point here = GridPointOf(GetTransform());
    const OrvAsset::Point there = GridPointOf(other->GetTransform());
    // The partner was found along one axis, so the axis on which the cells differ gives the whole
    // distance.
    distance = static_cast<float>(here.x != there.x ? std::abs(here.x - there.x) : std::abs(here.y - there.y));
    // Local y falls as a carriage travels. With an offset of 2 and a distance of 10 the run goes
    // from 2 to -12, and Process changes frames below the midpoint, -5.
    positionMin = positionOffset;
    positionMax = -(distance + positionOffset);
    if (platform::Transform* frame = destination.Get()) {
        const platform::Vector3 kept = frame->Position();
        frame->SetPosition({static_cast<float>(there.x), static_cast<float>(there.y), kept.z});
    }
    OnCrossing(true);
    other->OnCrossing(true);
}

void RailwayMagic::OnCrossing(bool on) {
    IsCrossing = on;
    SetToggle(toggleCrossing, on);
    // Each end takes its own duration here, but only the outgoing one counts it down in Process,
    // where it sets how long bodies keep coming.
    RemainTime = on ? duration.FloatValue() : 0.0f;
}

void RailwayMagic::Process(float deltaTime) {
    GameMagic::Process(deltaTime);
    GameManager* manager = Manager();
    if (!IsCrossing || !IsOut || !IsValid || manager == nullptr) return;
    RemainTime -= deltaTime;
    const double travelled = moveSpeed * deltaTime;
    // creation is the distance still to travel before the next carriage is due; it goes negative
    // by the amount the train has overshot.
    creation -= travelled;
    const float switchAt = (positionMin + positionMax) * 0.5f;
    for (auto it = carriages.begin(); it != carriages.end();) {
        GameCarriage* carriage = it->Get();
        if (carriage == nullptr) {
            it = carriages.erase(it);
            continue;
        }
        if (carriage->isHead) HitUnderHead(*carriage, *manager);
        platform::Transform& transform = carriage->GetTransform();
        const platform::Vector3 local = transform.LocalPosition();
        const float y = static_cast<float>(local.y - travelled);
        // The end test applies only under the destination frame, where y is measured from the
        // partner. Under the start frame the same y would be just past the beginning of the run.
        if (!carriage->IsOnStartTransform && y < -positionOffset) {
            carriage->SetUsing(false);
            Show(carriage, false);
            it = carriages.erase(it);
            continue;
        }
        transform.SetLocalPosition({local.x, y, local.z});
        if (y < switchAt && carriage->IsOnStartTransform) {
            // The world position is kept, so the carriage does not jump; its local y is now
            // relative to the partner's tile, which is why switchAt no longer applies to it.
            transform.SetParent(destination.Get(), true);
            carriage->IsOnStartTransform = false;
        }
        ++it;
    }
    if (isCreating) {
        // Runs after the movement loop, so a new carriage is not moved twice in one step. The loop
        // makes several when a long step covers more than one gap.
        while (creation <= 0.0) {
            CreateCarriage();
            // The index has already moved on: it is 1 after the head, giving the gap to the first
            // body, and 2 or more after a body.
            const float offset = carriageIndex < 2 ? headOffset : bodyOffset;
            // An offset of 0 or less (refused by the content check) would make carriages without end.
            if (offset <= 0.0f) break;
            creation += offset;
        }
        if (RemainTime <= 0.0f) {
            isCreating = false;
            isTailCreating = true;
            // The last body already added bodyOffset, so this swaps it for the tail's gap: with
            // 0.8 left, a body gap of 1 and a tail gap of 1.5, the tail comes after 1.3. It is
            // placed in a later step at the earliest.
            creation += tailOffset - bodyOffset;
        }
    } else if (isTailCreating && creation <= 0.0) {
        isTailCreating = false;
        CreateCarriage();
    }
    if (RemainTime <= 0.0f && carriages.empty()) EndCrossing(*manager);
}

void RailwayMagic::HitUnderHead(GameCarriage& carriage, GameManager& manager) {
    const platform::Collider2D* shape = carriage.collider.Get();
    if (shape == nullptr) return;
    const platform::Vector2 up = carriage.GetTransform().Up();
    const int count = shape->Cast({-up.x, -up.y}, raycastResults, 1.0f, platform::LayerMask::GetMask({"EntityTarget"}));
    for (int i = 0; i < count; ++i) {
        GameEntity* monster = manager.GetEntity(raycastResults[static_cast<size_t>(i)].collider);
        if (monster == nullptr || !monster->IsValid || !monster->CanBeTarget() || monster->Team != TeamType::Monster) continue;
        // Small and herd monsters die outright. Others lose a share of their maximum hit points,
        // so 200 at 30 percent takes 60.
        if (MasterStageRules::IsSmallOrHerd(monster->UnitType())) {
            monster->Die(false);
            continue;
        }
        // The head casts on every step, so without this mark a large monster would be struck again
        // and again while the head passes over it.
        if (monster->GetCustomIntData(LARGE_HIT_MARK) != 0) continue;
        GameAttackInfo record = GameAttackInfo::Without(TeamType::Player, monster->position, monster->position,
                                                        MasterAttackType::Physics, 0, 0);
        record.dmg = platform::RoundHalfToEven(static_cast<double>(monster->property.hpMax) * largeMonsterHpDmg.IntValue() * 0.01);
        monster->BeHit(WeaponType::Range, record, false);
        monster->SetCollider(false, false);
        monster->SetCustomIntData(LARGE_HIT_MARK, 1);
        MagicEffects::GiveFor<StunEffect>(*this, *monster, "ef_stun", duration.FloatValue());
        // Ids are kept instead of pointers, because a monster may be gone by the time EndCrossing
        // looks it up.
        largeMonsters.push_back(monster->EntityId);
    }
}

void RailwayMagic::EndCrossing(GameManager& manager) {
    OnCrossing(false);
    if (RailwayMagic* other = targetRailway.Get()) other->OnCrossing(false);
    for (int id : largeMonsters) {
        GameEntity* monster = manager.GetEntity(id);
        if (monster == nullptr || !monster->IsValid) continue;
        monster->RemoveEffect("ef_stun");
        // Unless the mark is cleared, the next train would pass over this monster without hitting
        // it.
        monster->SetCustomIntData(LARGE_HIT_MARK, 0);
        monster->SetCollider(true, false);
    }
    largeMonsters.clear();
}

void RailwayMagic::CreateCarriage() {
    GameCarriage* carriage = nullptr;
    // isCreating is already false when Process asks for the tail, and that alone selects it here.
    if (!isCreating) {
        carriage = tail.Get();
    } else if (carriageIndex == 0) {
        carriage = head.Get();
    } else if (bodyPool) {
        carriage = bodyPool->GetNext();
    }
    if (carriage == nullptr) return;
    platform::Transform& transform = carriage->GetTransform();
    transform.SetParent(start.Get(), false);
    // Adding the overshoot keeps the gaps even at any frame rate: with positionMin 2 and creation
    // -0.2 the carriage starts at 1.8, where it would be had it appeared exactly on time.
    transform.SetLocalPosition({0.0f, static_cast<float>(positionMin + creation), 0.0f});
    transform.SetLocalRotationZ(0.0f);
    // The order falls with the index, so each carriage is drawn behind the one ahead of it.
    if (platform::SpriteRenderer* look = carriage->sprite.Get()) look->SetSortingOrder(-carriageIndex);
    carriage->IsOnStartTransform = true;
    carriage->SetUsing(true);
    Show(carriage, true);
    ++carriageIndex;
    carriages.emplace_back(carriage);
}

// Transforming wall --------------------------------------------------------------------------------------

void TransformWallMagic::RegisterAnimationEvents() {
    // Animation clips call the method by this name, so the name must match the one in their
    // events.
    platform::AnimationEvents::Register<TransformWallMagic>().Method("Refresh", &TransformWallMagic::Refresh);
}

void TransformWallMagic::Activate() {
    GameMagic::Activate();
    // The entity activation switched the collider on: a hidden wall stands open.
    SetCollider(!isHidden, false);
    if (platform::Animator* animation = animator.Get()) {
        animation->SetEnabled(true);
        animation->SetBool(animationParam, isHidden);
        // Starting at normalized time 1 shows the end of the state at once, so activation does not
        // play the change.
        animation->Play(isHidden ? hiddenState : shownState, 0, 1.0f);
    }
}

void TransformWallMagic::OnSignal() {
    GameMagic::OnSignal();
    platform::Animator* animation = animator.Get();
    // Leaving before the flip keeps isHidden in step with the collider, since without an animator
    // no event would call Refresh.
    if (animation == nullptr) return;
    isHidden = !isHidden;
    animation->SetBool(animationParam, isHidden);
}

// Reads the current state, so if a second signal comes before the event, the collider follows the
// latest one.
void TransformWallMagic::Refresh() { SetCollider(!isHidden, false); }

void TransformWallMagic::Deactivate() {
    GameMagic::Deactivate();
    if (platform::Animator* animation = animator.Get()) animation->SetEnabled(false);
}
