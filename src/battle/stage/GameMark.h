#pragma once

#include "foundation/FromToCurve.h"
#include "foundation/Poolable.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "shell/text/SpriteCurveData.h"

class GameEntity;
namespace platform {
class SpriteRenderer;
}

// A pooled mark on the field (a chosen cell, a target, a selection, a focus): it pops in along its show
// curve and out along its hide curve, both in real time so they run while the battle is paused. A mark
// on an entity follows it and fades out by itself once the entity is gone; a mark without one keeps its
// state until it is hidden.
class GameMark : public platform::Component, public OrvAsset::Poolable {
public:
    static constexpr bool kTellsPoolWhenFree = true;

    platform::Ref<platform::SpriteRenderer> sprite;
    SpriteCurveData showCurve;
    SpriteCurveData hideCurve;
    // Linear 0 to 1; their durations are the sprite curves' own, taken at each show and hide.
    OrvAsset::FromToCurve showCurveData = OrvAsset::FromToCurve::DefaultLinear();
    OrvAsset::FromToCurve hideCurveData = OrvAsset::FromToCurve::DefaultLinear();

    // Nothing for a missing entity.
    void Show(GameEntity* entity);
    void Show(GameEntity& entity) { Show(&entity); }
    void Show(float x, float y);
    void Show(platform::Vector3 position) { Show(position.x, position.y); }
    // Forgets the target; an active mark plays its hide curve and then goes, an inactive one is free at once.
    void Hide();

    bool IsUsing() const override { return isUsing; }
    bool IsShowing() const { return phase == Phase::Showing; }
    bool IsHiding() const { return phase == Phase::Hiding; }
    // The entity marked while it is still the one marked (the same entity id, still valid).
    GameEntity* Target() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    enum class Phase { Idle, Showing, Shown, Hiding };

    void Play(Phase next);
    void Draw();
    void Follow(const GameEntity& entity);
    void Free();

    platform::Ref<GameEntity> target;
    int targetId = -1;
    bool hasTarget = false;
    Phase phase = Phase::Idle;
    float time = 0.0f;
    bool isUsing = false;
};
