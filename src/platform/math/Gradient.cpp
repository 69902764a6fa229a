/*
 * Samples colour and alpha from two separately timed key lists and joins the results. SetKeys
 * sorts both lists, and the search in Sample relies on that order.
 */
#include "platform/math/Gradient.h"

#include <algorithm>

namespace platform {

namespace {

// The value of keyed channel(s) at time: each key is (time, value); Fixed picks the key at or after.
template <class Key, class Value, class Read, class Mix>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Read read,
             Mix mix) {
    if (keys.empty()) return fallback;
    // Times outside the keys hold the nearest end's value, in both modes.
    if (time <= keys.front().time) return read(keys.front());
    if (time >= keys.back().time) return read(keys.back());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        // With keys at 0, 0.5 and 1, time 0.3 takes the key at 0.5 here; blending instead gives t
        // = 0.3 / 0.5 = 0.6 between the first two.
        if (mode == GradientMode::Fixed) return read(keys[i]);
        const float span = keys[i].time - keys[i - 1].time;
        const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
        return mix(read(keys[i - 1]), read(keys[i]), t);
    }
    return read(keys.back());
}

} // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // Stable, so keys sharing a time stay in the order given.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color c = Sample(
        colorKeys_, time, mode_, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
    // Replaces the alpha that came with the colour keys; without alpha keys it is 1.
    c.a = Sample(
        alphaKeys_, time, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return a + (b - a) * t; });
    return c;
}

} // namespace platform
