#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/records/JsonRecord.h"
#include "platform/scene/Ref.h"

class GameStage;

// The two custom track kinds of a stage's timeline asset. Only their data and their mixers' frame rule
// exist: nothing in the game starts playback, so the mixers run only where a caller evaluates them.

// The template of a monster generation clip ("MonsterGenClip" on a "MonsterGenTrack"); its authored
// fields are the clip's fields. A new clip lasts 5 s.
struct MonsterGenBehaviour {
    static constexpr std::string_view TRACK_KIND = "MonsterGenTrack";
    static constexpr std::string_view CLIP_KIND = "MonsterGenClip";
    static constexpr double DEFAULT_CLIP_DURATION = 5.0;

    // The stage the track feeds; none in authored content, which cannot name a live stage.
    platform::Ref<GameStage> stage;
    std::string outLocation;
    std::string id;
    int count = 1;
    bool isShield = false;

    static constexpr auto JsonFields() {
        using B = MonsterGenBehaviour;
        return std::make_tuple(platform::JsonField("outLocation", &B::outLocation), platform::JsonField("id", &B::id),
                               platform::JsonField("count", &B::count),
                               platform::JsonField("isShield", &B::isShield));
    }
};

// The mixer of a monster generation track: it fires each clip's monsters one by one as the clip's local
// time reaches them, and one late monster when a clip is left before its last one fired.
class MonsterGenMixerBehaviour {
public:
    // One clip of the track as the player evaluates it in a frame.
    struct Input {
        float weight = 0.0f;
        const MonsterGenBehaviour* behaviour = nullptr;
        double duration = 0.0;     // the clip's length D
        double time = 0.0;         // its local time T
        double previousTime = 0.0; // its local time at the previous evaluation P
    };
    // A generation the frame fires: the stage's timeline event takes the clip's length and local time.
    struct Firing {
        const MonsterGenBehaviour* behaviour = nullptr;
        double duration = 0.0;
        double time = 0.0;
    };

    // Shared by every clip of the track.
    int invokeCount = 0;
    bool isLastInvoked = false;

    // One evaluation: the firings in input order. Each firing counts, with or without a stage.
    std::vector<Firing> ProcessFrame(const std::vector<Input>& inputs);
    // Passes each firing whose behaviour has a stage to that stage's timeline event.
    static void Deliver(const std::vector<Firing>& firings);
    // The player's graph stopped.
    void OnGraphStop() {
        invokeCount = 0;
        isLastInvoked = false;
    }
};

// The template of a magic signal clip ("MagicSignalClip" on a "MagicSignalTrack"). A new clip lasts 10 s.
struct MagicSignalBehaviour {
    static constexpr std::string_view TRACK_KIND = "MagicSignalTrack";
    static constexpr std::string_view CLIP_KIND = "MagicSignalClip";
    static constexpr double DEFAULT_CLIP_DURATION = 10.0;

    platform::Ref<GameStage> stage;
    std::string id;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("id", &MagicSignalBehaviour::id));
    }
};

// Notes that a signal clip was reached and does nothing else: signals trigger nothing on the stage.
class MagicSignalMixerBehaviour {
public:
    struct Input {
        float weight = 0.0f;
        const MagicSignalBehaviour* behaviour = nullptr;
    };

    bool isInvoked = false;

    void ProcessFrame(const std::vector<Input>& inputs);
};
