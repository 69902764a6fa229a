#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "battle/entities/BeamParts.h"
#include "battle/manager/GameComponent.h"
#include "foundation/FromTo01Curve.h"
#include "foundation/Poolable.h"
#include "foundation/PoolableAudio.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class GameObject;
class Transform;
} // namespace platform
class GameEntity;

// A chain drawn from its own position to a target entity (its hook point, else its position) or to a
// target component, reaching out along its hook curve in battle time. It lets go by itself when the
// target leaves, stops being valid (an entity that carries another id counts as gone), dies while
// isCheckTargetLive, or when the battle's systems close; released, its lines narrow along the end curve
// and it is free for its pool when endTime has run (at once without an end time).
class GameChainLine : public GameComponent, public OrvAsset::Poolable {
public:
    // Authored.
    std::string sfx;     // one-shot sound key
    std::string sfxLoop; // sound key looped while attached
    BeamParts::Lines lines;
    platform::Ref<platform::Transform> start, center, end;
    bool lookTarget = false;
    bool followTarget = true;
    float hookTime = 0.0f;
    OrvAsset::FromTo01Curve hookCurve = OrvAsset::FromTo01Curve::Default();
    bool isCheckTargetLive = false;
    float endTime = 0.2f;
    OrvAsset::FromTo01Curve endCurve = {OrvAsset::FromTo01Curve::Default().curve, 1.0f, 0.0f};
    platform::Ref<platform::GameObject> fxDeactivate;

    // "GameChainLine" for templates, made after its children: "sfx", "sfxLoop", "lines" (child paths; every
    // line below it when absent), "start", "center", "end", "fxDeactivate" (child paths), "lookTarget",
    // "followTarget", "hookTime", "hookCurve", "isCheckTargetLive", "endTime", "endCurve".
    static void RegisterComponent();

    using GameComponent::Initialize;
    // Once per copy: keeps the battle, collects the start and end effects, readies the lines and hides.
    void Initialize(GameManager& manager) override;
    // Attaches to the entity or the component and shows itself.
    void Activate(GameEntity& target);
    void Activate(GameComponent& target);
    // Releases: stops its own loop sound (not another chain's of the same clip) and shows fxDeactivate;
    // nothing when not attached.
    void Deactivate();
    // One frame of battle time.
    void Step(float deltaTime);

    bool IsUsing() const override { return isUsing; }
    // Attached to a target (not ending).
    bool IsLinked() const { return isUsing && !isDeactivated; }
    GameEntity* Target() const { return target.Get(); }
    GameComponent* TargetComponent() const { return targetComponent.Get(); }
    // The point the chain reaches for.
    platform::Vector3 EndPoint() const { return targetPosition; }

    // Hidden and free at once, without the ending.
    void Hide();

    // A fresh chain with this one's look and authored values, hidden under the parent (a pool's maker).
    GameChainLine* MakeCopy(platform::Transform* parent) const;

protected:
    void Update() override;

private:
    void Attach();
    platform::Vector3 ReadTargetPosition() const;
    void Refresh();

    platform::Ref<GameEntity> target;
    platform::Ref<GameComponent> targetComponent;
    int targetId = -1;
    bool isTargetEntity = true;
    platform::Vector3 targetPosition;
    platform::Ref<OrvAsset::PoolableAudio> loop;
    BeamParts::Particles startParticles, endParticles;
    float time = 0.0f;
    float deactivatedTime = 0.0f;
    bool isDeactivated = false;
    bool isUsing = false;
    bool particlesCollected = false;
};
