#pragma once

#include <cstdint>

#include "platform/scene/Transform.h"

namespace OrvAsset {

enum class Space : int32_t { World = 0, Self = 1 };

class TransformExtension {
public:
    // Self: local position zero, no rotation, scale one. World: world position zero, no world
    // rotation, and the local scale divided by the current world scale so the world scale is one.
    static void Reset(platform::Transform& transform, Space space);
    // At the end of the frame.
    static void DestroyAllChildren(platform::Transform& transform);
    // At once, last child first.
    static void DestroyImmediateAllChildren(platform::Transform& transform);
    // The object and every active descendant.
    static void SetLayerForAllObject(platform::Transform& transform, int layer);
};

} // namespace OrvAsset
