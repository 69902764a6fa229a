/*
 * Adapts the static stage generator to the interface, adding what its callers expect.
 */
#include "battle/stage/generation/GameStageGeneratorService.h"

#include <utility>

#include "battle/stage/GameStage.h"
#include "battle/stage/generation/GameStageGenerator.h"
#include "battle/stage/generation/GenerationRandom.h"

void GameStageGeneratorService::Generate(const GameStageGenerationParam& param, platform::Transform& parent,
                                         Callback onGenerated) {
    // Calling an empty std::function throws, so an empty callback is wrapped in one that does
    // nothing.
    GameStageGenerator::Generate(param, parent, [onGenerated = std::move(onGenerated)](GameStage* stage) {
        if (onGenerated) onGenerated(stage);
    });
}

std::unique_ptr<IGameMonsterSequence> GameStageGeneratorService::BuildMonsterSequence(
    const GameStageGenerationParam& param, std::int32_t seed) {
    GenerationRandom rand(seed);
    std::unique_ptr<GameMonsterSequence> sequence = GameStageGenerator::BuildMonsterSequence(param, &rand);
    // The generator hands the waves over filled but not readied, so this has to come before they
    // are returned.
    sequence->Ready();
    return sequence;
}
