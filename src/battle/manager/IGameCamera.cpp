#include "battle/manager/IGameCamera.h"

#include <algorithm>

#include "platform/ui/Camera.h"

namespace {

constexpr float TOP_MARGIN = 2.0f;

} // namespace

platform::Vector2 IGameCamera::TopAdjust(const platform::Camera* view, platform::Vector2 position, float offset) {
    const float raised = position.y + offset;
    if (view == nullptr) return {position.x, raised};
    const float top = view->GetTransform().Position().y + view->OrthographicSize() + TOP_MARGIN;
    return {position.x, std::max(raised, top)};
}

platform::Vector2 IGameCamera::TopAdjust(const IGameCamera* camera, platform::Vector2 position, float offset) {
    return TopAdjust(camera != nullptr ? camera->BattleCamera() : nullptr, position, offset);
}
