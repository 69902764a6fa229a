#pragma once

#include "foundation/Poolable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Collider2D;
class SpriteRenderer;
class Transform;
} // namespace platform

// One carriage of a railway's train: its look and its collider, whether it is the head, whether it still
// rolls in the frame of the track end it started from, and whether it is on the track.
class GameCarriage : public platform::Component, public OrvAsset::Poolable {
public:
    bool isHead = false;
    platform::Ref<platform::SpriteRenderer> sprite;
    platform::Ref<platform::Collider2D> collider;
    bool IsOnStartTransform = false;

    // The front carriage, the only one that hits.
    bool IsHead() const { return isHead; }
    platform::SpriteRenderer* Sprite() const { return sprite.Get(); }
    platform::Collider2D* Collider() const { return collider.Get(); }

    bool IsUsing() const override { return isUsing; }
    void SetUsing(bool value) { isUsing = value; }

    // A carriage object under the parent: a sprite and a collider of the radius, hidden.
    static GameCarriage* Make(platform::Transform* parent, const char* name, bool isHead, float radius);

private:
    bool isUsing = false;
};
