/*
 * Drives monsters that slip out of reach, either once hp runs low or at moments set by an
 * animation. The low-hp casters poll in OnProcess, latch isCasted so the move happens once per
 * Configure, and start their state directly. CasterMoves::Except puts the unit out of reach and
 * CasterMoves::Restore brings it back, so the two calls must stay paired. The ghost is led by
 * animation events instead: Hide opens the pair, and ShowUp picks a cell, moves the unit there and
 * closes it.
 */
#include "battle/casters/RelocateCasters.h"

#include <algorithm>
#include <cmath>

#include "battle/casters/CasterMoves.h"
#include "battle/manager/IGameStage.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"

namespace {

constexpr float kFoxHpRatio = 0.5f;

// Plays a state straight away, outside the bag: no cast is marked as running.
void PlayDirect(GameSkillCaster& caster, const char* state) {
    if (platform::Animator* machine = caster.animator.Get()) machine->Rebind();
    caster.Cast(state, nullptr);
}

} // namespace

// The function-local static makes the registration run once, at the first construction. The string
// is what an animation event uses to reach Jump.
Caster_ArcticFox::Caster_ArcticFox() {
    static const bool registered = (platform::AnimationEvents::Register<Caster_ArcticFox, GameSkillCaster>()
                                        .Method("Jump", &Caster_ArcticFox::Jump),
                                    true);
    (void)registered;
}

void Caster_ArcticFox::Configure(const std::string& skillParams) {
    GameParamCaster::Configure(skillParams);
    isCasted = false;
}

void Caster_ArcticFox::OnProcess(float deltaTime) {
    (void)deltaTime;
    const GameEntity* self = entity.Get();
    // A ratio of exactly 0.5 already triggers the leap, since only higher values return here.
    if (isCasted || self == nullptr || !IsAbleCast() || self->HpRatio() > kFoxHpRatio) return;
    isCasted = true;
    PlayDirect(*this, JUMP_STATE);
}

void Caster_ArcticFox::OnStartCast() {
    GameSkillCaster::OnStartCast();
    // A cast started by another route also uses up the leap.
    isCasted = true;
}

void Caster_ArcticFox::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    if (GameEntity* self = entity.Get()) CasterMoves::Restore(*self);
}

void Caster_ArcticFox::Jump() {
    if (GameEntity* self = entity.Get()) CasterMoves::Except(*self);
}

void Caster_Cactus::Configure(const std::string& skillParams) {
    GameParamCaster::Configure(skillParams);
    // Divided rather than multiplied by 0.01, so that a threshold of 30 meets a ratio of exactly 0.3.
    p.hpRatio /= 100.0f;
    isCasted = false;
}

void Caster_Cactus::OnProcess(float deltaTime) {
    (void)deltaTime;
    GameEntity* self = entity.Get();
    if (isCasted || self == nullptr || !IsAbleCast() || self->HpRatio() > p.hpRatio) return;
    isCasted = true;
    // Applied before the state starts, so the cactus is out of reach at once, while the fox waits
    // for its Jump event.
    CasterMoves::Except(*self);
    PlayDirect(*this, HIDE_STATE);
}

void Caster_Cactus::OnStartCast() {
    GameSkillCaster::OnStartCast();
    if (GameEntity* self = entity.Get()) self->ChangeBehaviour(GameEntity::BehaviourType::Move, false);
}

void Caster_Cactus::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    if (GameEntity* self = entity.Get()) CasterMoves::Restore(*self);
}

Caster_Ghost::Caster_Ghost() {
    static const bool registered = (platform::AnimationEvents::Register<Caster_Ghost, GameSkillCaster>()
                                        .Method("Hide", &Caster_Ghost::Hide)
                                        .Method("ShowUp", &Caster_Ghost::ShowUp),
                                    true);
    (void)registered;
}

void Caster_Ghost::Hide() {
    if (GameEntity* self = entity.Get()) CasterMoves::Except(*self);
}

void Caster_Ghost::ShowUp() {
    GameEntity* self = entity.Get();
    if (self == nullptr) return;
    const platform::Vector2 pos = self->position;
    const OrvAsset::Point g = GridPoint();
    targetPoints.clear();
    AddNearStandPoint(targetPoints, g, p.distance);
    const GameEntity* toward = self->behaviourTarget.IsEntityValid() ? self->behaviourTarget.entity.Get() : nullptr;
    if (toward == nullptr) toward = self;
    const platform::Vector2 c = toward->position - pos;
    const float d = c.Magnitude();
    // With a distance of 3, a target 1.2 away gives 2 and one 10 away gives 3. Without a valid
    // target the unit measures to itself, gets 0 and keeps the whole neighbourhood.
    const int f = std::min(static_cast<int>(std::ceil(d)), p.distance);
    finalPoints.clear();
    if (f < 1) {
        finalPoints = targetPoints;
    } else {
        const platform::Vector2 m = pos + c.Normalized() * static_cast<float>(f);
        AddNearStandPoint(movedPoints, IGameStage::GetGridPoint(m.x, m.y, 1), p.distance);
        // Walking targetPoints keeps its scan order in the intersection.
        for (const OrvAsset::Point cell : targetPoints) {
            if (std::find(movedPoints.begin(), movedPoints.end(), cell) != movedPoints.end()) finalPoints.push_back(cell);
        }
        movedPoints.clear();
    }
    // With no shared cell the ghost reappears in the cell it already occupies.
    const OrvAsset::Point chosen = finalPoints.empty() ? g : CasterMoves::PickCell(finalPoints);
    finalPoints.clear();
    targetPoints.clear();
    self->MovePosition(CasterMoves::CellPosition(chosen) + CasterMoves::SubCellOffset(*self, g));
    CasterMoves::Restore(*self);
}
