#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"

namespace platform {

class GameObject;
class Scene;

// Position, z rotation (degrees, counter-clockwise) and scale of a scene object relative to its
// parent, and the place of the object in the hierarchy. A transform owns its children.
class Transform {
public:
    GameObject& GetGameObject() const { return *gameObject_; }

    Transform* Parent() const { return parent_; }
    // Moves the object under parent (null: the root of its scene). With worldPositionStays the world
    // pose is kept, otherwise the local pose. Refuses (logs, changes nothing) to create a cycle.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A child by name, or a path of names joined by "/".
    Transform* Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) {
        localPosition_ = position;
        Moved();
    }
    float LocalRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) {
        localRotationZ_ = degrees;
        Moved();
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) {
        localScale_ = scale;
        Moved();
    }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float RotationZ() const;
    void SetRotationZ(float degrees);
    // The product of the scales up the hierarchy; exact while no rotated parent is scaled unevenly.
    Vector3 LossyScale() const;
    // The object's x and y axes in world space.
    Vector2 Right() const;
    Vector2 Up() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;

    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
        float sz = 1, tz = 0;
        Affine operator*(const Affine& o) const;
        Vector3 Apply(Vector3 p) const;
        Affine Inverse() const;
    };
    Affine LocalMatrix() const;
    // Cached until this transform or one above it moves.
    const Affine& WorldMatrix() const;
    // A stale world matrix here means stale ones in the whole subtree, so a move stops at a stale child.
    void Moved() {
        if (worldValid_) Invalidate();
    }
    void Invalidate();

    explicit Transform(GameObject* owner) : gameObject_(owner) {}

    std::vector<std::unique_ptr<GameObject>>& OwnerList();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Vector3 localPosition_;
    float localRotationZ_ = 0.0f;
    Vector3 localScale_ = Vector3::One();
    mutable Affine world_;
    mutable bool worldValid_ = false;
    // Set when a child keeps a world matrix of its own (cleared when they are made stale), so a move of a
    // transform whose children hold none, such as a bullet's effects, reads none of them.
    mutable bool childWorldValid_ = false;
};

}  // namespace platform
