#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Camera;
class Canvas;
class RectTransform;
class Transform;
} // namespace platform

namespace OrvAsset {

class RectTransformExtension {
public:
    // Left and bottom edges included, right and top excluded; false when the point cannot be
    // brought into the rectangle's plane.
    static bool ContainsScreenPoint(platform::RectTransform& rect, platform::Vector2 position,
                                    const platform::Camera* camera);
    // The point of to's pivot, seen in from's local space; zero when it cannot be projected.
    static platform::Vector2 RelativeLocalPosition(platform::RectTransform& from, platform::RectTransform& to,
                                                   const platform::Camera* camera);
    // Gives the element this size, keeping its anchors: the size delta makes up what their span lacks.
    static void SetSize(platform::RectTransform& rect, platform::Vector2 size);
    // An object's world position, an interface element's brought in line with its rectangle first.
    static platform::Vector3 WorldPosition(platform::Transform& t);
    // Moves an object to a world position; an interface element moves through its rectangle, which
    // is the truth of its place.
    static void SetWorldPosition(platform::Transform& t, platform::Vector3 world);
};

class CanvasExtension {
public:
    // A screen point in canvas units relative to the screen centre.
    static platform::Vector2 ConvertTouchPosition(const platform::Canvas& canvas, platform::Vector2 position);
};

} // namespace OrvAsset
