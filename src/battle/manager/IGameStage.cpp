#include "battle/manager/IGameStage.h"

#include <algorithm>

#include "platform/Rounding.h"

OrvAsset::Point IGameStage::GetGridPoint(float x, float y, int gridSize) {
    const float offset = static_cast<float>(std::max(gridSize - 1, 0)) * 0.5f;
    return {platform::RoundHalfToEven(x - offset), platform::RoundHalfToEven(y - offset)};
}
