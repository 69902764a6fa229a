/*
 * Drives an orthographic camera over a bounded area from the pointer, the wheel and the scroll
 * actions. Fit sets the area and the fitted size, which then bound the moves and zooms made in
 * Update. Dragging and scrolling both go through Move, so one clamp serves them.
 */
#include "Viewer.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputMapping.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"

using namespace platform;

namespace {
constexpr float kMargin = 1.1f;
constexpr float kZoomStep = 0.9f;     // size factor per wheel notch
constexpr float kScrollSpeed = 1.5f;  // camera heights per second
}  // namespace

Camera* Viewer::GetCamera() const { return GetGameObject().GetComponent<Camera>(); }

void Viewer::Fit(Rect area) {
    area_ = area;
    const float aspect = Screen::Height() > 0 ? float(Screen::Width()) / float(Screen::Height()) : 1.0f;
    // The orthographic size is half the visible height, so the half width is turned into a height
    // through the aspect. A 10 by 10 area on a 1920 by 1080 screen gives max(5, 2.81) * 1.1 = 5.5.
    fitSize_ = std::max(area.height * 0.5f, area.width * 0.5f / std::max(aspect, 0.01f)) * kMargin;
    const Vector2 centre = area.Center();
    GetTransform().SetPosition({centre.x, centre.y, GetTransform().Position().z});
    if (Camera* camera = GetCamera()) camera->SetOrthographicSize(fitSize_);
}

void Viewer::Move(float dx, float dy) {
    Vector3 p = GetTransform().Position();
    // The centre stays over the area, so the view can never be lost.
    p.x = std::clamp(p.x + dx, area_.XMin(), area_.XMax());
    p.y = std::clamp(p.y + dy, area_.YMin(), area_.YMax());
    GetTransform().SetPosition(p);
}

void Viewer::Update() {
    Camera* camera = GetCamera();
    if (camera == nullptr || Screen::Height() <= 0) return;
    const float size = camera->OrthographicSize();
    // The map follows the pointer: one screen height of drag is two camera sizes.
    const float perPixel = 2.0f * size / float(Screen::Height());
    if (Input::IsDragging(0)) {
        // On the frame a drag begins, the whole way from the press point is applied, so motion
        // made before it counted as a drag is not lost.
        const Vector2 delta =
            Input::DragBegan(0) ? Input::MousePosition() - Input::PressPosition(0) : Input::MouseDelta();
        Move(-delta.x * perPixel, -delta.y * perPixel);
    }
    if (const float wheel = Input::MouseScrollDelta().y; wheel != 0.0f) {
        // After a fit of 5.5, one notch up gives 4.95, and the size stays between 0.55 and 16.5.
        const float zoomed = size * std::pow(kZoomStep, wheel);
        camera->SetOrthographicSize(std::clamp(zoomed, fitSize_ * 0.1f, fitSize_ * 3.0f));
    }
    Vector2 scroll;
    if (InputMapping::GetButton(kScrollUp))
        scroll.y += 1.0f;
    else if (InputMapping::GetButton(kScrollDown))
        scroll.y -= 1.0f;
    if (InputMapping::GetButton(kScrollLeft))
        scroll.x -= 1.0f;
    else if (InputMapping::GetButton(kScrollRight))
        scroll.x += 1.0f;
    // Unscaled time keeps the scrolling going while game time is slowed or stopped.
    const float step = kScrollSpeed * size * Time::UnscaledDeltaTime();
    if (scroll.x != 0.0f || scroll.y != 0.0f) Move(scroll.x * step, scroll.y * step);
}
