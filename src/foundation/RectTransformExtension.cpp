/*
 * Converts positions between world, screen, canvas and rectangle-local space, and resizes
 * interface elements. The world-position helpers look for a RectTransform on the object and fall
 * back to the plain transform without one. No state is kept between calls.
 */
#include "foundation/RectTransformExtension.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"

namespace OrvAsset {

platform::Vector3 RectTransformExtension::WorldPosition(platform::Transform& t) {
    if (auto* rect = t.GetGameObject().GetComponent<platform::RectTransform>()) rect->SyncTransforms();
    return t.Position();
}

void RectTransformExtension::SetWorldPosition(platform::Transform& t, platform::Vector3 world) {
    if (auto* rect = t.GetGameObject().GetComponent<platform::RectTransform>()) {
        // The rectangle is given a local position, so the world point goes through the parent's
        // inverse transform; without a parent, local and world coordinates coincide.
        const platform::Transform* parent = t.Parent();
        rect->SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
    } else {
        t.SetPosition(world);
    }
}

bool RectTransformExtension::ContainsScreenPoint(platform::RectTransform& rect, platform::Vector2 position,
                                                 const platform::Camera* camera) {
    return platform::RectTransformUtility::RectangleContainsScreenPoint(rect, position, camera);
}

platform::Vector2 RectTransformExtension::RelativeLocalPosition(platform::RectTransform& from,
                                                                platform::RectTransform& to,
                                                                const platform::Camera* camera) {
    // Brings the transform in line with the rectangle before its position is read below.
    to.SyncTransforms();
    const platform::Rect r = to.GetRect();
    const platform::Vector2 p = to.Pivot();
    const platform::Vector2 s =
        platform::RectTransformUtility::WorldToScreenPoint(nullptr, to.GetTransform().Position());
    // With width 100, pivot 0.5 and XMin -50 the x offset is 50 - 50 = 0, leaving the pivot's own
    // screen x.
    const platform::Vector2 point{r.width * p.x + r.XMin() + s.x, p.y * r.height + r.YMin() + s.y};
    platform::Vector2 local;
    if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(from, point, camera, local))
        return {};
    return local;
}

platform::Vector2 CanvasExtension::ConvertTouchPosition(const platform::Canvas& canvas,
                                                        platform::Vector2 position) {
    const float W = float(platform::Screen::Width());
    const float H = float(platform::Screen::Height());
    const platform::Rect pixels = canvas.PixelRect();
    const float f = canvas.ScaleFactor();
    // Offset from the screen centre, scaled to canvas pixels, then divided by the scale factor: x
    // 1440 with screen and canvas 1920 wide and factor 2 gives 480 / 2 = 240.
    return {(position.x - W / 2) * pixels.width / f / W, (position.y - H / 2) * pixels.height / f / H};
}

void RectTransformExtension::SetSize(platform::RectTransform& rect, platform::Vector2 size) {
    // Axis 0 is horizontal, axis 1 vertical.
    rect.SetSizeWithCurrentAnchors(0, size.x);
    rect.SetSizeWithCurrentAnchors(1, size.y);
}

} // namespace OrvAsset
