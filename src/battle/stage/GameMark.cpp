/*
 * Moves a mark through the phases idle, showing, shown and hiding, then back to idle. Show and
 * Hide start a phase through Play, and Update advances its clock, draws it and ends it. Free is
 * the single place where the mark goes back to its pool, whichever way it ends.
 */
#include "battle/stage/GameMark.h"

#include "battle/entities/GameEntity.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace {

// The tolerance of the engine's timed waits.
constexpr float kTimeTolerance = 1e-6f;

}  // namespace

void GameMark::Show(GameEntity* entity) {
    if (entity == nullptr) return;
    target = entity;
    // The id is kept beside the reference so that Target() can reject the same object once it
    // carries another id.
    targetId = entity->EntityId;
    hasTarget = true;
    const platform::Vector3 at = entity->GetTransform().Position();
    Show(at.x, at.y);
}

void GameMark::Show(float x, float y) {
    GetTransform().SetPosition({x, y, 0.0f});
    GetGameObject().SetActive(true);
    isUsing = true;
    Play(Phase::Showing);
}

void GameMark::Hide() {
    target = nullptr;
    hasTarget = false;
    if (!GetGameObject().ActiveInHierarchy()) {
        Free();
        return;
    }
    // A hide already under way runs on rather than popping back.
    if (phase != Phase::Hiding && isUsing) Play(Phase::Hiding);
}

GameEntity* GameMark::Target() const {
    GameEntity* entity = target.Get();
    return entity != nullptr && entity->IsValid && entity->EntityId == targetId ? entity : nullptr;
}

void GameMark::Update() {
    if (hasTarget) {
        if (const GameEntity* entity = Target()) {
            Follow(*entity);
        } else {
            Hide();
        }
    }
    if (phase != Phase::Showing && phase != Phase::Hiding) return;
    time += platform::Time::UnscaledDeltaTime();
    Draw();
    const float duration = phase == Phase::Showing ? showCurveData.duration : hideCurveData.duration;
    if (time < duration - kTimeTolerance) return;
    if (phase == Phase::Showing) {
        phase = Phase::Shown;
        return;
    }
    // Free comes before the deactivation: OnDisable calls Free again, finds isUsing already false,
    // and so the pool is told once.
    Free();
    GetGameObject().SetActive(false);
}

void GameMark::OnDisable() {
    target = nullptr;
    hasTarget = false;
    Free();
}

void GameMark::Play(Phase next) {
    phase = next;
    time = 0.0f;
    showCurveData.duration = showCurve.duration;
    hideCurveData.duration = hideCurve.duration;
    Draw();
}

void GameMark::Draw() {
    const bool showing = phase == Phase::Showing;
    const SpriteCurveData& curve = showing ? showCurve : hideCurve;
    // The linear curve turns time into a share and the sprite curve turns it back: 0.1 s of 0.4 s
    // gives 0.25, then 0.25 * 0.4 = 0.1 s on the curve.
    const float ratio = (showing ? showCurveData : hideCurveData).Evaluate(time);
    curve.Evaluate(sprite.Get(), ratio * curve.duration);
}

void GameMark::Follow(const GameEntity& entity) {
    const platform::Vector3 at = entity.GetTransform().Position();
    const platform::Vector3 now = GetTransform().Position();
    if (at.x != now.x || at.y != now.y) GetTransform().SetPosition({at.x, at.y, 0.0f});
}

void GameMark::Free() {
    phase = Phase::Idle;
    if (!isUsing) return;
    isUsing = false;
    TellPoolFree();
}
