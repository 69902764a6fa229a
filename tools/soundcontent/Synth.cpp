/*
 * Turns JSON recipes into mono float samples and packs samples as WAV bytes. RenderEffect and
 * RenderMusic both read a Voice per layer or track and hand it to Play, which adds the sound into
 * a shared buffer, so overlapping sounds mix by summing. Resolve runs before RenderEffect for an
 * effect that borrows another's layers, because RenderEffect itself looks only at "layers".
 * Nothing random enters: noise comes from counters that restart at 1 in each render, so the same
 * recipe gives the same samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

using Json = nlohmann::json;

namespace Synth {

namespace {

// The member initialisers double as the recipe defaults, since Read passes each one as the
// fallback for a missing key. Times are in seconds, pitches in Hz.
struct Voice {
    std::string wave = "sine";
    float pitch = 440.0f;
    float pitchEnd = 0.0f;  // 0: no slide
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
    float filter = 0.0f;  // low-pass cutoff in Hz, 0: none
    float volume = 0.5f;
    float duty = 0.5f;

    static Voice Read(const Json& json, const std::string& where) {
        Voice voice;
        voice.wave = json.value("wave", voice.wave);
        // Play treats any name it does not match as noise, so a misspelt waveform has to be
        // stopped here.
        if (voice.wave != "sine" && voice.wave != "square" && voice.wave != "saw" && voice.wave != "triangle" &&
            voice.wave != "noise")
            throw std::runtime_error(where + ".wave: expected sine, square, saw, triangle or noise");
        voice.pitch = json.value("pitch", voice.pitch);
        voice.pitchEnd = json.value("pitchEnd", voice.pitchEnd);
        voice.attack = json.value("attack", voice.attack);
        voice.decay = json.value("decay", voice.decay);
        voice.sustain = json.value("sustain", voice.sustain);
        voice.release = json.value("release", voice.release);
        voice.filter = json.value("filter", voice.filter);
        voice.volume = json.value("volume", voice.volume);
        voice.duty = json.value("duty", voice.duty);
        // Pitch must be above 0 because the slide in Play divides by it. The filter is not
        // checked: zero or less means no filter.
        if (!(voice.pitch > 0.0f) || voice.pitchEnd < 0.0f || voice.attack < 0.0f || voice.decay < 0.0f ||
            voice.release < 0.0f || voice.sustain < 0.0f || voice.volume < 0.0f)
            throw std::runtime_error(where + ": pitch above 0 and no negative times, levels or volume expected");
        return voice;
    }
};

// Plays one voice for `held` seconds (then its release) from `start` into `out`, growing it as needed.
void Play(const Voice& voice, float start, float held, uint32_t seed, std::vector<float>& out) {
    // Rounds from the absolute start time, so rounding errors do not add up from one note to the
    // next.
    const int first = int(std::lround(start * kRate));
    const float length = held + voice.release;
    const int count = int(std::lround(length * kRate));
    // Grows only, and fills with silence, so earlier sounds stay in place and the += below can mix
    // onto them.
    if (out.size() < size_t(first + count)) out.resize(size_t(first + count), 0.0f);
    double phase = 0.0;
    float filtered = 0.0f;
    // One-pole smoothing factor: 1 passes the wave unchanged, smaller values dull it. A 1000 Hz
    // cutoff at 22050 samples a second gives about 0.25.
    const float alpha = voice.filter > 0.0f
                            ? 1.0f - std::exp(-2.0f * float(M_PI) * voice.filter / float(kRate))
                            : 1.0f;
    uint32_t noise = seed * 2654435761u + 1u;
    float held_noise = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = float(i) / float(kRate);
        // The slide is exponential: equal steps in pitch per unit of time.
        const float ratio = length > 0.0f ? t / length : 0.0f;
        // The slide spans the release too. From 440 to 880 Hz it passes about 622 Hz halfway, not
        // 660.
        const float pitch = voice.pitchEnd > 0.0f ? voice.pitch * std::pow(voice.pitchEnd / voice.pitch, ratio)
                                                  : voice.pitch;
        const double before = phase;
        // Phase is accumulated in cycles, not computed from t, so a changing pitch bends the wave
        // without jumps. Wrapping keeps it in 0..1, as the waveforms below expect.
        phase += double(pitch) / kRate;
        phase -= std::floor(phase);
        float value = 0.0f;
        if (voice.wave == "sine") value = float(std::sin(2.0 * M_PI * phase));
        else if (voice.wave == "square") value = phase < voice.duty ? 1.0f : -1.0f;
        else if (voice.wave == "saw") value = float(2.0 * phase - 1.0);
        else if (voice.wave == "triangle") value = float(4.0 * std::fabs(phase - 0.5) - 1.0);
        else {
            // Noise steps at the pitch, so a low pitch rumbles and a high one hisses.
            if (phase < before) {
                // A xorshift step, taken once per wrapped cycle; the value is held in between. At
                // 440 Hz the first wrap comes at the 51st sample, and until then the noise is
                // silent.
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                held_noise = float(noise) / 2147483648.0f - 1.0f;
            }
            value = held_noise;
        }
        float envelope;
        if (t < voice.attack) envelope = t / std::max(voice.attack, 1e-6f);
        else if (t < voice.attack + voice.decay)
            envelope = 1.0f - (1.0f - voice.sustain) * (t - voice.attack) / std::max(voice.decay, 1e-6f);
        else if (t < held) envelope = voice.sustain;
        else envelope = 0.0f;
        // Release starts from the level reached at `held`, even in mid attack or decay, so a short
        // note does not click. With the default envelope and 0.03 s held, the level is 1 - 0.3 *
        // 0.025 / 0.05 = 0.85, and it fades from there to 0.
        if (t >= held) {
            const float level = held < voice.attack ? held / std::max(voice.attack, 1e-6f)
                                : held < voice.attack + voice.decay
                                    ? 1.0f - (1.0f - voice.sustain) * (held - voice.attack) / std::max(voice.decay, 1e-6f)
                                    : voice.sustain;
            envelope = level * (1.0f - (t - held) / std::max(voice.release, 1e-6f));
        }
        filtered += alpha * (value - filtered);
        out[size_t(first + i)] += filtered * std::max(envelope, 0.0f) * voice.volume;
    }
}

// Counts equal-tempered semitones from A4 = 440 Hz. Bb3 is 11 - 1 = 10 above C, then -12 + 10 - 9
// = -11, about 233 Hz.
float NoteFrequency(const std::string& note, const std::string& where) {
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') throw std::runtime_error(where + ": bad note " + note);
    int semitone = steps[note[0] - 'A'];
    size_t at = 1;
    if (note[at] == '#') ++semitone, ++at;
    else if (note[at] == 'b') --semitone, ++at;
    // An accidental may have used up the last character, as in "C#", so the length is checked
    // again before the octave digit is read.
    if (at >= note.size() || !std::isdigit(static_cast<unsigned char>(note[at])))
        throw std::runtime_error(where + ": bad note " + note);
    const int octave = note[at] - '0';
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0f * std::pow(2.0f, float(fromA4) / 12.0f);
}

}  // namespace

// Follows "like" links to the recipe at the end of the chain, multiplying the factors on the way.
// Only that last recipe's layers count. A transpose of 12 with speed 2 turns 440 Hz for 0.2 s into
// 880 Hz for 0.1 s.
Json Resolve(const Json& effects, const std::string& key) {
    Json recipe = effects.at(key);
    float pitch = 1.0f, time = 1.0f;
    for (int depth = 0; recipe.contains("like"); ++depth) {
        const std::string like = recipe["like"].get<std::string>();
        // The depth limit is what ends a circular chain: nine links are followed, a tenth throws.
        // The contains check must come before the lookup, as indexing a const Json with a missing
        // key is undefined.
        if (depth > 8 || !effects.contains(like)) throw std::runtime_error("like: no effect " + like + " to start from");
        pitch *= std::pow(2.0f, recipe.value("transpose", 0.0f) / 12.0f);
        time /= recipe.value("speed", 1.0f);
        recipe = effects[like];
    }
    if (pitch == 1.0f && time == 1.0f) return recipe;
    for (Json& layer : recipe["layers"]) {
        // The filter cutoff moves with the pitch, so a transposed sound keeps its tone colour.
        for (const char* field : {"pitch", "pitchEnd", "filter"})
            if (layer.contains(field)) layer[field] = layer[field].get<float>() * pitch;
        for (const char* field : {"start", "duration", "attack", "decay", "release"})
            if (layer.contains(field)) layer[field] = layer[field].get<float>() * time;
    }
    return recipe;
}

std::vector<float> RenderEffect(const Json& recipe) {
    const Json layers = recipe.value("layers", Json::array());
    if (!layers.is_array() || layers.empty()) throw std::runtime_error("layers: expected at least one layer");
    std::vector<float> out;
    uint32_t seed = 1;
    for (size_t i = 0; i < layers.size(); ++i) {
        const std::string where = "layers[" + std::to_string(i) + "]";
        const Voice voice = Voice::Read(layers[i], where);
        const float duration = layers[i].value("duration", 0.2f);
        if (!(duration > 0.0f)) throw std::runtime_error(where + ".duration: expected above 0");
        // Duration is the held time and the release comes on top: 0.2 s with a 0.1 s release lasts
        // 0.3 s. A new seed per layer keeps two noise layers from being identical.
        Play(voice, layers[i].value("start", 0.0f), duration, seed++, out);
    }
    return out;
}

std::vector<float> RenderMusic(const Json& recipe) {
    const float tempo = recipe.value("tempo", 100.0f);
    if (!(tempo > 0.0f)) throw std::runtime_error("tempo: expected above 0");
    const float beat = 60.0f / tempo;
    const Json tracks = recipe.value("tracks", Json::array());
    if (!tracks.is_array() || tracks.empty()) throw std::runtime_error("tracks: expected at least one track");
    std::vector<float> out;
    float longest = 0.0f;
    uint32_t seed = 1;
    for (size_t i = 0; i < tracks.size(); ++i) {
        const std::string where = "tracks[" + std::to_string(i) + "]";
        const Voice voice = Voice::Read(tracks[i], where);
        const std::string notes = tracks[i].value("notes", "");
        const int repeat = std::max(1, tracks[i].value("repeat", 1));
        float at = 0.0f;
        for (int r = 0; r < repeat; ++r) {
            size_t start = 0;
            while (start < notes.size()) {
                // With no further space, find gives npos and min turns it into the end of the
                // string. Repeated spaces yield empty tokens, skipped below.
                const size_t end = std::min(notes.find(' ', start), notes.size());
                const std::string token = notes.substr(start, end - start);
                start = end + 1;
                if (token.empty()) continue;
                const size_t colon = token.find(':');
                const float beats = colon == std::string::npos ? 1.0f : std::stof(token.substr(colon + 1));
                const std::string name = token.substr(0, colon);
                if (!(beats > 0.0f)) throw std::runtime_error(where + ": bad length in " + token);
                if (name != "R") {
                    Voice note = voice;
                    // The note replaces the track's "pitch", but "pitchEnd" stays, so with a slide
                    // every note heads for the same end pitch.
                    note.pitch = NoteFrequency(name, where);
                    // The release is taken out of the note's own time, so it fades out as the next
                    // begins. At tempo 120, "E4:0.5" lasts 0.25 s: 0.2 held plus the default 0.05
                    // release. The 0.01 s floor keeps very short notes audible, and their release
                    // then runs past the slot.
                    Play(note, at, std::max(beats * beat - note.release, 0.01f), seed++, out);
                }
                at += beats * beat;
            }
        }
        // Measured in written beats, rests included, not in samples rendered, so release tails do
        // not lengthen the loop.
        longest = std::max(longest, at);
    }
    // Tails past the end wrap to the start, so the loop has no seam.
    const size_t length = size_t(std::lround(longest * kRate));
    if (length == 0) throw std::runtime_error("tracks: no notes");
    for (size_t i = length; i < out.size(); ++i) out[i - length] += out[i];
    // Cuts off the wrapped tails, or pads with silence when the piece ends in rests.
    out.resize(length);
    return out;
}

// Peak is the largest magnitude and rms the root of the mean square: 0.6 and -0.8 give 0.8 and
// about 0.71. An empty input gives 0 for both, avoiding a division by zero.
Loudness Measure(const std::vector<float>& samples) {
    Loudness loudness;
    double sum = 0.0;
    for (const float s : samples) {
        loudness.peak = std::max(loudness.peak, std::fabs(s));
        sum += double(s) * s;
    }
    loudness.rms = samples.empty() ? 0.0f : float(std::sqrt(sum / double(samples.size())));
    return loudness;
}

std::string Wav(const std::vector<float>& samples) {
    std::string bytes;
    // Shifting writes the low byte first whatever the host's byte order, as WAV requires: 22050
    // becomes 22 56 00 00 in hex.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes += char(v >> (8 * i));
    };
    auto u16 = [&](uint16_t v) {
        bytes += char(v);
        bytes += char(v >> 8);
    };
    const uint32_t data = uint32_t(samples.size() * 2);
    bytes += "RIFF";
    // The RIFF size counts everything after this field: 4 for "WAVE", 24 for the format chunk, 8
    // for the data chunk's header, then the samples.
    u32(36 + data);
    bytes += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    bytes += "data";
    u32(data);
    // Mixed layers can sum past 1, and without the clamp they would wrap round to the opposite
    // sign in 16 bits. 0.5 becomes 16384.
    for (const float s : samples) u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    return bytes;
}

}  // namespace Synth
