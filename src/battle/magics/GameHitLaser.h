#pragma once

#include <array>

#include <nlohmann/json_fwd.hpp>

#include "battle/entities/BeamParts.h"
#include "foundation/FromTo01Curve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit2D.h"

class GameEntity;
class GameManager;

namespace platform {
class GameObject;
class Transform;
} // namespace platform

// A straight beam owned by an entity. Fired in one of four fixed directions from its start, it stops at the
// first collider that is not its owner's, draws its lines to that point and, every 0.25 s of battle time,
// reports the entity it hits (or none). Deactivated, its lines narrow along the end curve before it hides.
class GameHitLaser : public platform::Component {
public:
    enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };
    static constexpr float MAX_DISTANCE = 32.0f;
    static constexpr float HIT_PERIOD = 0.25f;
    static constexpr int MAX_HITS = 8;

    // Authored.
    Direction direction = Direction::Right;
    BeamParts::Lines lines;
    platform::Ref<platform::Transform> start; // the laser itself when missing
    platform::Ref<platform::Transform> end;
    float radius = 0.1f;
    float startTime = 0.0f;
    OrvAsset::FromTo01Curve startCurve = OrvAsset::FromTo01Curve::Default();
    float endTime = 0.0f;
    OrvAsset::FromTo01Curve endCurve = {OrvAsset::FromTo01Curve::Default().curve, 1.0f, 0.0f};

    // "GameHitLaser" for templates, made after its children: "direction" ("Left", "Right", "Up", "Down"),
    // "radius", "lines" (child paths; every line below it when absent), "start", "end" (child paths),
    // "startTime", "startCurve", "endTime", "endCurve" (curve records).
    static void RegisterComponent();
    static platform::Vector2 DirectionVector(Direction direction);

    GameHitLaser();

    // Binds the battle and the owner, collects the start and end effects once and hides the laser.
    void Initialize(GameManager& manager, GameEntity& owner);
    // Starts firing; the time to the next report carries over from the last firing.
    void Activate();
    // Stops the effects and starts the ending phase.
    void Deactivate();
    // One frame of battle time.
    void Step(float deltaTime);

    bool IsActive() const { return GetGameObject().ActiveSelf() && !isDeactivated; }
    bool IsDeactivated() const { return isDeactivated; }
    platform::Event<GameEntity*>& OnHit() { return onHit; }
    // Where the beam ends now.
    platform::Vector3 EndPoint() const { return endPoint; }

protected:
    void Update() override;

private:
    void Refresh(bool reportHit, float deltaTime);

    platform::Ref<GameManager> gameManager;
    platform::Ref<GameEntity> entity;
    BeamParts::Particles startParticles, endParticles;
    std::array<platform::RaycastHit2D, MAX_HITS> results{};
    platform::Event<GameEntity*> onHit;
    // The do-nothing listener the hit event starts with.
    platform::Subscription silentListener;
    platform::Vector3 endPoint;
    float time = 0.0f;
    float deactivatedTime = 0.0f;
    float hitTime = 0.0f;
    bool isDeactivated = false;
    bool particlesCollected = false;
};
