/*
 * Derives the view's half size from the battle camera and screen, and uses it to lift positions
 * above the visible area.
 */
#include "battle/manager/IGameCamera.h"

#include <algorithm>

#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"

namespace {

constexpr float TOP_MARGIN = 2.0f;

} // namespace

platform::Vector2 IGameCamera::TopAdjust(const IGameCamera* camera, platform::Vector2 position, float offset) {
    const platform::Camera* view = camera != nullptr ? camera->BattleCamera() : nullptr;
    const float raised = position.y + offset;
    // A null camera also ends here, so the line below can dereference it.
    if (view == nullptr) return {position.x, raised};
    // With the view at y 5, half height 10 and the margin, top is 17: a raised y of 12 becomes 17,
    // 20 stays.
    const float top = view->GetTransform().Position().y + camera->ViewExtends().y + TOP_MARGIN;
    return {position.x, std::max(raised, top)};
}

platform::Vector2 IGameCamera::ViewExtends() const {
    const platform::Camera* view = BattleCamera();
    if (view == nullptr) return {};
    const float size = view->OrthographicSize();
    const int width = platform::Screen::Width();
    const int height = platform::Screen::Height();
    // Size 5 on a 1920 x 1080 screen gives about 8.9 by 5; a zero height counts as square,
    // avoiding a division by zero.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    return {size * aspect, size};
}
