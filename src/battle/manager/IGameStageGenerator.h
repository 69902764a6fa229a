#pragma once

#include "battle/stage/generation/GameStageGenerationParam.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class Transform;
}
class IGameStage;
class IGameMonsterSequence;

// Builds a stage map from a seed over several frames. Only one generation runs at a time.
class IGameStageGenerator {
public:
    using Callback = std::function<void(IGameStage* stage)>;

    virtual ~IGameStageGenerator() = default;
    // Calls back with the built stage (null when it could not be built) under parent.
    virtual void Generate(const GameStageGenerationParam& param, platform::Transform& parent,
                          Callback onGenerated) = 0;
    // The readied waves of a stronghold phase (param.phase set), drawn from a generator seeded with
    // `seed`; null when this generator builds none.
    virtual std::unique_ptr<IGameMonsterSequence> BuildMonsterSequence(const GameStageGenerationParam& param,
                                                                       std::int32_t seed);
};
