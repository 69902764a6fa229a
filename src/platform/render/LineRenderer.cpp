/*
 * Keeps a line's points behind index checks, converts them to world space on request, and has the
 * renderer listed for Drawn from OnEnable until OnDisable.
 */
#include "platform/render/LineRenderer.h"

#include "platform/scene/EnabledList.h"
#include "platform/scene/Transform.h"

namespace platform {

// Shrinking drops points from the end; growing from 2 to 4 keeps the first two.
void LineRenderer::SetPositionCount(int count) {
    positions_.resize(count < 0 ? 0 : static_cast<size_t>(count));
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions_[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < PositionCount()) positions_[static_cast<size_t>(index)] = position;
}

// Local points are transformed anew on each call, so the result reflects the transform at that
// moment.
std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace_) return positions_;
    std::vector<Vector3> world;
    world.reserve(positions_.size());
    for (const Vector3& p : positions_) world.push_back(GetTransform().TransformPoint(p));
    return world;
}

const std::vector<LineRenderer*>& LineRenderer::Drawn() { return EnabledList<LineRenderer>::Items(); }

void LineRenderer::OnEnable() { EnabledList<LineRenderer>::Add(this); }

void LineRenderer::OnDisable() { EnabledList<LineRenderer>::Remove(this); }

}  // namespace platform
