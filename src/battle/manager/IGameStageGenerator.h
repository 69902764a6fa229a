#pragma once

#include "battle/stage/generation/GameStageGenerationParam.h"

#include <functional>

namespace platform {
class Transform;
}
class IGameStage;

// Builds a stage map from a seed over several frames. Only one generation runs at a time.
class IGameStageGenerator {
public:
    using Callback = std::function<void(IGameStage* stage)>;

    virtual ~IGameStageGenerator() = default;
    // Calls back with the built stage (null when it could not be built) under parent.
    virtual void Generate(const GameStageGenerationParam& param, platform::Transform& parent,
                          Callback onGenerated) = 0;
};
