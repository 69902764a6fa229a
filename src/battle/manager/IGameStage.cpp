#include "battle/manager/IGameStage.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "foundation/ShellServices.h"
#include "platform/math/Rounding.h"

namespace {

// Half to even, as the engine's conversion gives it: a value without an int (NaN, infinite, too large)
// becomes INT_MIN rather than undefined behaviour.
int32_t GridCoordinate(float value) {
    const double exact = value;
    if (!(exact >= -2147483648.5 && exact < 2147483647.5)) return INT32_MIN;
    return platform::RoundHalfToEven(exact);
}

// A drop without an animation: touch-down at once, over in the next frame. It reads nothing of the stage,
// so the stage may go while it waits.
platform::Routine TouchDownAtOnce(std::function<void()> onTouchDown) {
    if (onTouchDown) onTouchDown();
    co_await platform::NextFrame{};
}

// A finish without an animation: over in the next frame.
platform::Routine EndNextFrame(std::function<void()> onEnd) {
    co_await platform::NextFrame{};
    if (onEnd) onEnd();
}

} // namespace

platform::Routine IGameStage::LandAnimation(OrvAsset::Point, std::function<void()> onTouchDown) {
    return TouchDownAtOnce(std::move(onTouchDown));
}

OrvAsset::SafeCoroutine IGameStage::FinishAnimation(GameResultType, std::function<void()> onEnd) {
    return ShellServices::Main(EndNextFrame(std::move(onEnd)));
}

OrvAsset::Point IGameStage::GetGridPoint(float x, float y, int gridSize) {
    const float offset = static_cast<float>(std::max(gridSize - 1, 0)) * 0.5f;
    return {GridCoordinate(x - offset), GridCoordinate(y - offset)};
}

bool IGameStage::LocationInfo::Equals(const LocationInfo* other) const {
    if (other == nullptr) return false;
    return other == this || other->point == point;
}
