/*
 * Builds, installs and feeds the monster sequences behind the stage's waves. A sequence is built
 * on first request and kept in its slot, while an installed one fills both slots and becomes the
 * one the frame step runs. Generations reach OnGenerate by two paths: the installed sequence's
 * subscription, or straight from a timeline event.
 */
#include "battle/stage/GameStage.h"

#include "battle/stage/MonsterGenTrack.h"
#include "foundation/GlobalLogger.h"
#include "platform/timeline/TimelinePlayer.h"

GameMonsterSequence* GameStage::GetMonsterSequence(MasterDifficultyType difficulty) {
    const bool easy = difficulty == MasterDifficultyType::Easy;
    // Every difficulty but Easy shares the second slot.
    std::shared_ptr<GameMonsterSequence>& slot = easy ? monsterSequenceNormal : monsterSequenceHard;
    if (slot) return slot.get();
    const auto* player = GetGameObject().GetComponent<platform::TimelinePlayer>();
    const platform::TimelineAsset* timeline = player != nullptr ? player->Asset().get() : nullptr;
    const float duration = static_cast<float>(timeLimit);
    slot = timeline != nullptr
               ? std::make_shared<GameMonsterSequence>(duration, timeline, easy ? MasterDifficultyType::Easy : difficulty)
               : std::make_shared<GameMonsterSequence>(duration);
    return slot.get();
}

void GameStage::SetMonsterSequence(std::unique_ptr<IGameMonsterSequence> sequence) {
    if (sequence == nullptr) {
        // The typed empty pointer picks the other overload; a bare nullptr would fit both.
        SetMonsterSequence(std::shared_ptr<GameMonsterSequence>());
        return;
    }
    auto* waves = dynamic_cast<GameMonsterSequence*>(sequence.get());
    if (waves == nullptr) {
        GlobalLogger::LogError(LogCategory::Game, "[GameStage] A wave sequence of another kind cannot run on the stage.");
        return;
    }
    // Given up only after the cast has succeeded; on failure the unique_ptr still owns the
    // sequence and destroys it, and the current one stays installed.
    sequence.release();
    SetMonsterSequence(std::shared_ptr<GameMonsterSequence>(waves));
}

void GameStage::SetMonsterSequence(std::shared_ptr<GameMonsterSequence> sequence) {
    // Dropped first, so the old sequence no longer reaches this stage, even when the new one is
    // null.
    onGenerateSubscription.Release();
    monsterSequenceNormal = sequence;
    monsterSequenceHard = sequence;
    currentMonsterSequence = sequence;
    if (sequence == nullptr) return;
    const platform::Ref<GameStage> self(this);
    onGenerateSubscription = sequence->OnGenerate([self](const GameMonsterGenerationData& generation) {
        if (GameStage* stage = self.Get()) stage->OnGenerate(generation);
    });
}

void GameStage::OnTimelineEvent(double duration, double time, const MonsterGenBehaviour& behaviour) {
    GameMonsterGenerationData generation;
    generation.location = behaviour.outLocation;
    generation.id = behaviour.id;
    generation.isShield = behaviour.isShield;
    generation.clipDuration = static_cast<float>(duration);
    generation.clipTime = static_cast<float>(time);
    OnGenerate(generation);
}
