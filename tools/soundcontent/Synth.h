#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Sounds made from text: an effect is layers of one waveform each (sine, square, saw, triangle or
// noise) with an attack-decay-sustain-release envelope, a pitch slide and a one-pole low-pass
// filter; music is tracks of notes ("C4:1 E4:0.5 R:0.5", beats at the piece's tempo) played by such a
// voice, the piece as long as its longest track so that it loops on a whole bar.
namespace Synth {

constexpr int kRate = 22050;

// An effect written as {"like": other key, "transpose": semitones, "speed": factor} is the other key's
// layers moved in pitch and time; the result is a plain recipe. Throws for a missing or looping "like".
nlohmann::json Resolve(const nlohmann::json& effects, const std::string& key);

// Mono samples in -1..1. Throws std::runtime_error naming the field for a recipe that cannot be
// played (unknown waveform, bad note, no layers or tracks).
std::vector<float> RenderEffect(const nlohmann::json& recipe);
std::vector<float> RenderMusic(const nlohmann::json& recipe);

struct Loudness {
    float peak = 0.0f;
    float rms = 0.0f;
};
Loudness Measure(const std::vector<float>& samples);

// 16-bit mono PCM WAV bytes.
std::string Wav(const std::vector<float>& samples);

}  // namespace Synth
