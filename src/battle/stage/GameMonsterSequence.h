#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/manager/IGameStage.h"
#include "battle/stage/GameMonsterGenerationClip.h"
#include "battle/stage/GameMonsterGenerationData.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Event.h"

namespace platform {
class TimelineAsset;
}

// A stage's waves: the clips as authored or built and, once readied, the single generations they expand
// to, raised one by one as the sequence's own clock passes them.
//
// Order of use: construct, fill Clips() or Load, Ready, subscribe OnGenerate, then Process every frame.
// Rewind restarts the same generations; Ready rebuilds them from the clips.
class GameMonsterSequence final : public IGameMonsterSequence {
public:
    using OnGenerateEvent = platform::Event<const GameMonsterGenerationData&>;

    explicit GameMonsterSequence(float duration = 0.0f);
    // Loads the clips of the timeline for the difficulty (an empty sequence when there is none).
    GameMonsterSequence(float duration, const platform::TimelineAsset* timeline, MasterDifficultyType difficulty);
    // A deep copy without the subscribers.
    GameMonsterSequence(const GameMonsterSequence& other);
    GameMonsterSequence& operator=(const GameMonsterSequence&) = delete;

    std::unique_ptr<IGameMonsterSequence> Clone() const override;
    void ForEachClip(const std::function<void(const ClipInfo&)>& visit) const override;

    // The stage's time limit in seconds.
    float Duration() const { return duration; }
    std::vector<GameMonsterGenerationClip>& Clips() { return clips; }
    const std::vector<GameMonsterGenerationClip>& Clips() const { return clips; }
    const std::vector<GameMonsterGenerationData>& GenerationList() const { return generationList; }
    float Time() const { return time; }
    int GenerationIndex() const { return generationIndex; }

    // Each due generation, in list order.
    [[nodiscard]] platform::Subscription OnGenerate(OnGenerateEvent::Handler handler) {
        return onGenerate.Subscribe(std::move(handler));
    }

    // Replaces the clips with the monster generation clips of the timeline's unmuted tracks; on Easy each
    // count becomes the ceiling of the master's Easy ratio times it. Sorted by time, equal times in
    // timeline order.
    void Load(const platform::TimelineAsset* timeline, MasterDifficultyType difficulty);
    // Expands the clips into generations (sorted by time, equal times in clip order) and resets the clock.
    void Ready();
    // Advances the clock and raises every generation it has reached, within this call.
    void Process(float deltaTime);
    // Clock and index back to the start; the generations stay.
    void Rewind();

private:
    float duration = 0.0f;
    std::vector<GameMonsterGenerationClip> clips;
    std::vector<GameMonsterGenerationData> generationList;
    float time = 0.0f;
    int generationIndex = 0;
    OnGenerateEvent onGenerate;
};
