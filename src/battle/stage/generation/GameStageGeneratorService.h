#pragma once

#include "battle/manager/IGameStageGenerator.h"

// The stage generator as the battle manager asks for it: generated stages and stronghold phase waves.
class GameStageGeneratorService final : public IGameStageGenerator {
public:
    void Generate(const GameStageGenerationParam& param, platform::Transform& parent, Callback onGenerated) override;
    std::unique_ptr<IGameMonsterSequence> BuildMonsterSequence(const GameStageGenerationParam& param,
                                                               std::int32_t seed) override;
};
