/*
 * Turns timeline clips into a time-ordered list of single monster generations and raises them as
 * an internal clock passes their times. Data moves in one direction: Load fills the clips, Ready
 * spreads each one into generations, and Process walks that list with an index that moves only
 * forward. Changed clips therefore have no effect on Process until Ready runs again.
 */
#include "battle/stage/GameMonsterSequence.h"

#include <algorithm>

#include "battle/stage/MonsterGenTrack.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "platform/math/Rounding.h"
#include "platform/timeline/TimelineAsset.h"

GameMonsterSequence::GameMonsterSequence(float duration) : duration(duration) {}

GameMonsterSequence::GameMonsterSequence(float duration, const platform::TimelineAsset* timeline,
                                         MasterDifficultyType difficulty)
    : duration(duration) {
    Load(timeline, difficulty);
}

// The event is left out of the initialiser list, so the copy begins with no handlers. The clock
// and index are copied, so a copy of a half-run sequence carries on from the same point until
// Ready or Rewind is called.
GameMonsterSequence::GameMonsterSequence(const GameMonsterSequence& other)
    : duration(other.duration), clips(other.clips), generationList(other.generationList), time(other.time),
      generationIndex(other.generationIndex) {}

std::unique_ptr<IGameMonsterSequence> GameMonsterSequence::Clone() const {
    return std::make_unique<GameMonsterSequence>(*this);
}

void GameMonsterSequence::ForEachClip(const std::function<void(const ClipInfo&)>& visit) const {
    for (const GameMonsterGenerationClip& clip : clips) {
        visit({clip.location, clip.id, clip.count, clip.isShield, static_cast<double>(clip.time)});
    }
}

void GameMonsterSequence::Load(const platform::TimelineAsset* timeline, MasterDifficultyType difficulty) {
    // Cleared before the null test, so a null timeline leaves no clips from an earlier load.
    clips.clear();
    if (timeline == nullptr) return;
    const float easyRatio = MasterData::GameDifficultySetting().EasyMonsterCountRatio();
    for (const platform::TimelineTrack* track : timeline->GetOutputTracks()) {
        if (timeline->IsMuted(*track)) continue;
        for (const platform::TimelineClip& clip : track->clips) {
            if (clip.kind != MonsterGenBehaviour::CLIP_KIND) continue;
            MonsterGenBehaviour behaviour;
            try {
                platform::FromJson(clip.fields, behaviour);
            } catch (const platform::JsonError& error) {
                GlobalLogger::LogError(LogCategory::Game, "[GameMonsterSequence] " + timeline->name + ", clip \"" +
                                                              clip.displayName + "\": " + error.what());
                // A clip whose fields cannot be read drops only itself; the rest of the track
                // still loads.
                continue;
            }
            GameMonsterGenerationClip wave;
            // Start and length become whole seconds, with halves going to the even neighbour: 2.5
            // becomes 2 and 3.5 becomes 4.
            wave.time = platform::RoundHalfToEven(static_cast<float>(clip.start));
            wave.duration = platform::RoundHalfToEven(static_cast<float>(clip.duration));
            wave.location = behaviour.outLocation;
            wave.id = behaviour.id;
            wave.isShield = behaviour.isShield;
            wave.count = behaviour.count;
            if (difficulty == MasterDifficultyType::Easy) {
                const float scaled = easyRatio * static_cast<float>(behaviour.count);
                // Rounding up keeps small waves alive under a positive ratio: at 0.5, a count of 5
                // gives 3 and a count of 1 still gives 1.
                wave.count = platform::CeilToInt(scaled);
            }
            clips.push_back(std::move(wave));
        }
    }
    std::stable_sort(clips.begin(), clips.end(),
                     [](const GameMonsterGenerationClip& a, const GameMonsterGenerationClip& b) { return a.time < b.time; });
}

void GameMonsterSequence::Ready() {
    time = 0.0f;
    generationIndex = 0;
    generationList.clear();
    for (const GameMonsterGenerationClip& clip : clips) {
        const int n = clip.count;
        // Skips empty waves and also keeps the divisions by n below away from zero.
        if (n < 1) continue;
        const float share = static_cast<float>(clip.value) / static_cast<float>(n);
        const int value = platform::CeilToInt(share);
        const float clipDuration = static_cast<float>(clip.duration);
        for (int i = 0; i < n; ++i) {
            // Dividing by n rather than n - 1 leaves the last generation short of the clip's end:
            // 4 monsters over 8 seconds get offsets 0, 2, 4 and 6.
            const float fraction = static_cast<float>(i) / static_cast<float>(n);
            const float offset = fraction * clipDuration;
            generationList.push_back({static_cast<float>(clip.time) + offset, clip.location, clip.id, clip.isShield,
                                      value, clipDuration, offset});
        }
    }
    std::stable_sort(generationList.begin(), generationList.end(),
                     [](const GameMonsterGenerationData& a, const GameMonsterGenerationData& b) { return a.time < b.time; });
}

void GameMonsterSequence::Process(float deltaTime) {
    time += deltaTime;
    while (generationIndex >= 0 && static_cast<size_t>(generationIndex) < generationList.size()) {
        // A copy: a subscriber may rebuild the list while it handles this one.
        const GameMonsterGenerationData generation = generationList[static_cast<size_t>(generationIndex)];
        // The list must be sorted for this early exit to be right. A generation due exactly now is
        // still raised, and a long frame raises several in one call.
        if (generation.time > time) break;
        onGenerate.Invoke(generation);
        ++generationIndex;
    }
}

void GameMonsterSequence::Rewind() {
    time = 0.0f;
    generationIndex = 0;
}
