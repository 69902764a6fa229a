/*
 * Runs one stage generation as a coroutine that does a step, waits a frame while the run reports
 * Paused, and ends by handing over the data or null. GenerateData creates the shared state, starts
 * the coroutine and covers the case where it never began. The wave building is passed on to
 * MonsterSequenceBuilder.
 */
#include "battle/stage/generation/GameStageGenerator.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "battle/stage/generation/GenerationRun.h"
#include "battle/stage/generation/MonsterSequenceBuilder.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "platform/scene/Routine.h"

namespace {

struct RunState {
    GenerationRun run;
    GameStageGenerator::DataCallback onGenerate;
    bool started = false;
    bool calledBack = false;

    // run is declared before onGenerate, so it is built first and tests callback before the move
    // takes it. Swapping the two members would break that test.
    RunState(const GameStageGenerationParam& param, GameStageGenerator::DataCallback callback)
        : run(param, static_cast<bool>(callback)), onGenerate(std::move(callback)) {}

    void CallBack(std::unique_ptr<GameStageData> data) {
        if (calledBack) return;
        calledBack = true;
        if (onGenerate) onGenerate(std::move(data));
    }
};

// The coroutine keeps its own reference to the state, so the state outlives GenerateData across
// the frame pauses.
platform::Routine RunGeneration(std::shared_ptr<RunState> state) {
    state->started = true;
    while (true) {
        // Starts as Failed, so an exception from Advance is logged and then ends the run with
        // null.
        GenerationRun::Progress progress = GenerationRun::Progress::Failed;
        try {
            progress = state->run.Advance();
        } catch (const std::exception& error) {
            GlobalLogger::LogError(LogCategory::Game, "Stage generation of planet " +
                                                          state->run.param.planetId +
                                                          " failed: " + error.what());
        }
        if (progress == GenerationRun::Progress::Paused) {
            co_await platform::NextFrame{};
            continue;
        }
        state->CallBack(progress == GenerationRun::Progress::Finished ? state->run.TakeData() : nullptr);
        co_return;
    }
}

}  // namespace

void GameStageGenerator::GenerateData(const GameStageGenerationParam& param, DataCallback onGenerate) {
    auto state = std::make_shared<RunState>(param, std::move(onGenerate));
    ShellServices::Main(RunGeneration(state));
    // Without a host to run on the run never starts; the caller still hears of it.
    if (!state->started) state->CallBack(nullptr);
}

std::unique_ptr<GameMonsterSequence> GameStageGenerator::BuildMonsterSequence(const GameStageGenerationParam& param,
                                                                            GenerationRandom* rand) {
    return MonsterSequenceBuilder::Build(param, rand);
}
