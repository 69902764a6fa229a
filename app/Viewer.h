#pragma once

#include "platform/Component.h"
#include "platform/ui/Rect.h"

namespace platform {
class Camera;
}

// A stand-in for the battle camera's controls while there is no battle: on the camera's object, it
// pans when the pointer drags, zooms on the wheel and scrolls on the scroll actions (105 up, 106
// down, 107 left, 108 right of the input mapping), within reach of the area it was fitted to.
class Viewer : public platform::Component {
public:
    static constexpr int kScrollUp = 105;
    static constexpr int kScrollDown = 106;
    static constexpr int kScrollLeft = 107;
    static constexpr int kScrollRight = 108;

    // Centres the camera on the area and sizes it so the area fits with a small margin.
    void Fit(platform::Rect area);
    platform::Rect Area() const { return area_; }

protected:
    void Update() override;

private:
    platform::Camera* GetCamera() const;
    void Move(float dx, float dy);

    platform::Rect area_{-5, -5, 10, 10};
    float fitSize_ = 5.0f;
};
