/*
 * Helpers that act on a transform and the objects below it: resetting its pose, destroying its
 * children and setting layers down the tree. They keep no state.
 */
#include "foundation/TransformExtension.h"

#include "platform/scene/GameObject.h"

namespace OrvAsset {

void TransformExtension::Reset(platform::Transform& t, Space space) {
    if (space == Space::Self) {
        t.SetLocalPosition({});
        t.SetLocalRotationZ(0.0f);
        t.SetLocalScale(platform::Vector3::One());
    } else if (space == Space::World) {
        t.SetPosition({});
        t.SetRotationZ(0.0f);
        const platform::Vector3 lossy = t.LossyScale();
        t.SetLocalScale({1.0f / lossy.x, 1.0f / lossy.y, 1.0f / lossy.z});
    }
}

void TransformExtension::DestroyAllChildren(platform::Transform& t) {
    // Destruction waits for the end of the frame, so ChildCount does not shrink during the loop
    // and counting upwards reaches every child.
    for (int i = 0; i < t.ChildCount(); ++i)
        platform::Object::Destroy(&t.GetChild(i)->GetGameObject());
}

void TransformExtension::DestroyImmediateAllChildren(platform::Transform& t) {
    // A child's OnDestroy may take siblings with it, so the index is checked each time round.
    for (int i = t.ChildCount() - 1; i >= 0; --i) {
        if (platform::Transform* child = t.GetChild(i)) platform::Object::DestroyImmediate(&child->GetGameObject());
    }
}

void TransformExtension::SetLayerForAllObject(platform::Transform& t, int layer) {
    t.GetGameObject().SetLayer(layer);
    for (int i = 0; i < t.ChildCount(); ++i) {
        platform::Transform& child = *t.GetChild(i);
        // An inactive child is skipped with its whole subtree. The starting object gets the layer
        // even when inactive, but then none of its descendants do.
        if (child.GetGameObject().ActiveInHierarchy()) SetLayerForAllObject(child, layer);
    }
}

} // namespace OrvAsset
