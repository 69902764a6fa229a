#pragma once

#include "platform/scene/Component.h"
#include "platform/math/Vector3.h"

namespace platform {

// An orthographic camera looking down the z axis from its object's position: it shows
// OrthographicSize world units above and below its centre, and as much sideways as the screen's
// aspect allows.
class Camera : public Component {
public:
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }

    // Screen pixels (origin bottom left) of a world point; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // The first camera on an active object tagged "MainCamera", or null.
    static Camera* Main();

private:
    float orthographicSize_ = 5.0f;
};

} // namespace platform
