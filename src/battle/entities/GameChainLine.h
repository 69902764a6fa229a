#pragma once

#include <string>

#include "battle/manager/GameComponent.h"
#include "foundation/Poolable.h"
#include "foundation/PoolableAudio.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class LineRenderer;
class Transform;
} // namespace platform
class GameEntity;

// A chain drawn from its own position to an entity's hook point (the entity's position when it has none).
// Active from Activate until Deactivate; it then fades for endTime seconds and becomes free for reuse. It
// lets go by itself when its target stops being valid (or carries another id) or the battle systems close.
// Its line, when it has one, is a LineRenderer on its object.
class GameChainLine : public GameComponent, public OrvAsset::Poolable {
public:
    // Authored.
    float endTime = 0.2f;
    std::string sfxStart; // one-shot sound key
    std::string sfxLoop;  // sound key looped while linked

    using GameComponent::Initialize;
    // Once: keeps the manager, puts its line in world space and hides itself.
    void Initialize(GameManager& manager) override;
    // Links to the entity, restarts its time and sounds and shows itself.
    void Activate(GameEntity& target);
    // Stops its loop and starts fading; nothing when not linked.
    void Deactivate();
    // One frame of real time: follows the target while linked, frees itself once faded.
    void Step(float deltaTime);

    bool IsUsing() const override { return isUsing; }
    // Linked to a target (not fading).
    bool IsLinked() const { return isLinked; }
    GameEntity* Target() const { return target.Get(); }
    // The point the line ends at: the target's hook point, else its position.
    platform::Vector3 EndPoint() const { return endPoint; }

    // Hidden and free at once, without fading.
    void Hide();

    // A fresh line with this one's authored values, hidden under the parent (a pool's maker).
    GameChainLine* MakeCopy(platform::Transform* parent) const;

protected:
    void Update() override;

private:
    void Follow();

    platform::Ref<GameEntity> target;
    int targetId = -1;
    platform::Ref<platform::LineRenderer> line;
    platform::Ref<OrvAsset::PoolableAudio> loop;
    platform::Vector3 endPoint;
    float time = 0.0f;
    float fadeTime = 0.0f;
    bool isUsing = false;
    bool isLinked = false;
};
