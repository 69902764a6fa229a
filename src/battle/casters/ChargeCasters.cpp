/*
 * Runs straight-line charges frame by frame and the throws the goat makes on its way. A subclass's
 * Cast fixes the direction, the animation's Dash event starts the movement, and Process advances
 * it until a ray meets something. The stop then arms both the blow and the pause that ends the
 * cast. The goat hooks into the steps to stun small monsters ahead of it and send them flying.
 */
#include "battle/casters/ChargeCasters.h"

#include <algorithm>

#include "battle/casters/CasterHelpers.h"
#include "battle/casters/CasterMoves.h"
#include "battle/entities/StatusEffect.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGameStage.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"
#include "platform/animation/AnimationEvents.h"

using platform::Vector2;

namespace {

constexpr float kThrowStun = 2.0f;
// Compared with a squared length, so it stands for a distance of 1e-5.
constexpr float kSameSpot = 1e-10f;

} // namespace

template <class P> ChargeCaster<P>::ChargeCaster() {
    // A static local of a template constructor exists once per parameter type, so Dash is
    // registered once for each instantiation, when its first caster is built.
    static const bool registered = (platform::AnimationEvents::Register<ChargeCaster<P>, GameSkillCaster>()
                                        .Method("Dash", &ChargeCaster<P>::Dash),
                                    true);
    (void)registered;
}

template <class P> bool ChargeCaster<P>::Process(float deltaTime) {
    const bool result = GameSkillCaster::Process(deltaTime);
    if (!result) this->OnFinishCast();
    GameEntity* self = this->entity.Get();
    GameManager* manager = this->gameManager.Get();
    if (self == nullptr || manager == nullptr) return result;
    // Checked before the movement below, so a blow armed by a stop goes off on the next frame,
    // from the place where the unit came to rest.
    if (fire) {
        fire = false;
        const GameAttackInfo record = this->AttackRecord(this->ScaledAttack(this->p.attRatio), this->p.pen, 1);
        this->Fire(BulletId(), record, record.position);
    }
    if (isDash) {
        const float step = dashSpeed * deltaTime;
        // The ray covers just this frame's step, for example 0.2 at speed 10 and a frame of 0.02,
        // so a long frame looks further ahead instead of jumping over an obstacle.
        const platform::RaycastHit2D hit = manager->RaycastFront(self, direction, step);
        if (!hit) {
            self->SetLook(self->position + direction, true);
            self->Translate(direction * step);
            OnDashStep(step);
        } else {
            self->MovePosition(hit.point);
            fire = true;
            isDash = false;
            dashDelayTime = StopDelay();
        }
    }
    // Runs in the same frame as the stop, so that frame's time already counts towards the pause.
    // Only a pause above zero gets here, and one shorter than a frame would finish the cast before
    // the blow is fired.
    if (dashDelayTime > 0.0f) {
        dashDelayTime -= deltaTime;
        if (dashDelayTime <= 0.0f) {
            OnChargeEnd();
            this->OnFinishCast();
        }
    }
    return result;
}

// The member bodies are in this source file, so a new parameter type needs its own instantiation
// here or its casters will not link.
template class ChargeCaster<ChargeParams>;
template class ChargeCaster<GoatParams>;

// The target only decides whether the cast may begin. The charge itself follows the direction
// stored here and does not turn if the target moves.
bool Caster_Beetle::Cast(const std::string& stateName, std::function<void()> onFinish) {
    GameEntity* self = entity.Get();
    GameManager* manager = gameManager.Get();
    if (self == nullptr || manager == nullptr) return false;
    direction = self->Direction();
    target = manager->FindFrontTarget(self, direction, TeamType::Player, false, p.range);
    if (target.Get() == nullptr) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

// Clears the charge along with the cast, so a cast that ends early leaves no movement or pending
// blow for later frames.
void Caster_Beetle::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    target = nullptr;
    fire = false;
    isDash = false;
    dashDelayTime = 0.0f;
}

bool Caster_Gazelle::Cast(const std::string& stateName, std::function<void()> onFinish) {
    GameEntity* self = entity.Get();
    GameManager* manager = gameManager.Get();
    if (self == nullptr || manager == nullptr) return false;
    direction = self->Direction();
    target = manager->FindFrontTarget(self, direction, true, p.range);
    if (target.Get() == nullptr) return false;
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void Caster_Gazelle::OnProcess(float deltaTime) {
    (void)deltaTime;
    if (isFirstCasted || !IsAbleCast()) return;
    // Set before the attempt, so a cast that is refused is not tried again on the next frame.
    isFirstCasted = true;
    GameSkillCaster::Cast();
}

void Caster_Gazelle::OnStartCast() {
    GameSkillCaster::OnStartCast();
    // A cast begun by any other route also uses up the immediate first one.
    isFirstCasted = true;
}

bool Caster_Goat::Cast(const std::string& stateName, std::function<void()> onFinish) {
    GameEntity* self = entity.Get();
    GameManager* manager = gameManager.Get();
    if (self == nullptr || manager == nullptr) return false;
    manager->FindTargets(self->position, p.range, targets);
    // The goat must not pick itself, and references whose entity has gone are dropped before the
    // random choice.
    std::erase_if(targets, [self](const platform::Ref<GameEntity>& ref) {
        const GameEntity* found = ref.Get();
        return found == nullptr || found == self;
    });
    GameEntity* chosen = RandomOf(targets);
    targets.clear();
    if (chosen == nullptr) return false;
    const Vector2 toward = chosen->position - self->position;
    // Two units on the same spot give no usable direction, so a random one is taken instead.
    direction = toward.SqrMagnitude() < kSameSpot ? CasterHelpers::RandomDirection() : toward.Normalized();
    return GameSkillCaster::Cast(stateName, std::move(onFinish));
}

void Caster_Goat::Stop() {
    GameSkillCaster::Stop();
    isDash = false;
    throwSet.clear();
}

// Process calls this after the move, so the search starts from the position already reached.
// Larger monsters are left alone.
void Caster_Goat::OnDashStep(float step) {
    GameEntity* self = entity.Get();
    GameManager* manager = gameManager.Get();
    if (self == nullptr || manager == nullptr) return;
    EntityList met;
    manager->FindFrontTargets(self, direction, TeamType::Monster, false, step, met);
    for (const platform::Ref<GameEntity>& ref : met) {
        if (GameEntity* small = ref.Get(); small != nullptr && MasterData::IsSmallOrHerd(small->UnitType())) {
            Throw(*small);
        }
    }
}

void Caster_Goat::Throw(GameEntity& thrown) {
    GameManager* manager = gameManager.Get();
    // The insert comes last, so an invalid monster is not recorded. It fails for an id already in
    // the set, which limits a monster to one throw per charge.
    if (manager == nullptr || !thrown.IsValid || !throwSet.insert(thrown.EntityId).second) return;
    manager->FindOrAddEffect<StunEffect>(&thrown, "ef_stun", [](StunEffect& effect) { effect.remainTime = kThrowStun; },
                                         [this](StunEffect& effect) { Stamp(effect); });
    ShellServices::Play("sfx_mo_goat_dash_throw");
    const OrvAsset::Point at = IGameStage::GetGridPoint(thrown.position.x, thrown.position.y, 1);
    AddNearStandPoint(points, at, p.throwRange);
    // With no cell to stand on in range, the monster comes down in its own cell.
    const OrvAsset::Point landing = points.empty() ? at : CasterMoves::PickCell(points);
    points.clear();
    // The offset within the cell is kept: a monster at (3.2, 5.1) in cell (3, 5) thrown to cell
    // (6, 5) lands at (6.2, 5.1).
    CasterMoves::Flight flight{manager, &thrown, thrown.position,
                               CasterMoves::CellPosition(landing) + CasterMoves::SubCellOffset(thrown, at),
                               pCurve, yCurve, rCurve, flyTime, 0.0f, {}};
    // Off for the flight; Fly turns the colliders on again at the landing. Unlike Except, this
    // leaves the monster targetable.
    thrown.SetCollider(false, false);
    thrown.ClearKnockBackAndForce();
    flight.angle = CasterMoves::RotationDegrees(thrown);
    CasterMoves::StartFlight(std::move(flight));
}
