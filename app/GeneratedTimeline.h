#pragma once

#include <string>

#include "battle/stage/GameMonsterSequence.h"
#include "platform/timeline/TimelineAsset.h"

// The stage generator's waves as a timeline, for inspection in the timeline tools and for loading as
// authored waves.
namespace GeneratedTimeline {

// A timeline with a "Waves" group holding one monster generation track per distinct monster of the
// sequence, filled by SetTimeline.
platform::TimelineAsset ForSequence(const GameMonsterSequence& sequence, const std::string& name);

// Clears every output track, names the k-th monster generation track after the k-th distinct monster
// of the sequence (first appearance) and puts each clip on its monster's track: id, count, shield flag,
// start at its time, lasting its duration. False, with the reason and the asset untouched, when the
// timeline has fewer monster generation tracks than the sequence has monsters.
bool SetTimeline(platform::TimelineAsset& timeline, const GameMonsterSequence& sequence, std::string& error);

// The timeline as the JSON text the timeline loader reads.
std::string ToJsonText(const platform::TimelineAsset& timeline);

}  // namespace GeneratedTimeline
