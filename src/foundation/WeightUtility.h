#pragma once

#include <concepts>
#include <iterator>
#include <ranges>
#include <utility>

#include "foundation/ClockSeededRandom.h"
#include "platform/math/Random.h"

template <class G>
concept DoubleSource = requires(G& g) {
    { g.NextDouble() } -> std::convertible_to<double>;
};

// Anything that takes part in a weighted draw. Records may derive from it; the draw itself accepts any
// element with a Weight() (or a pointer to one), so value records need no virtual table.
class IWeightValue {
public:
    virtual ~IWeightValue() = default;
    virtual float Weight() const = 0;
};

// An arbitrary value paired with its weight.
template <class T> struct WeightValue {
    T value{};
    float weight = 0.0f;

    float Weight() const { return weight; }
    bool operator==(const WeightValue&) const = default;
};

// One weighted pick from a sequence: each element's chance is proportional to its weight. Every call takes
// exactly one double from the generator (none for a null sequence), so seeded callers replay exactly.
class WeightUtility {
public:
    template <std::ranges::forward_range R> using Element = std::ranges::range_value_t<R>;

    // The chosen element, or a default-constructed one when nothing is chosen.
    template <std::ranges::forward_range R>
    static Element<R> SelectValue(const R& sequence, platform::SeededRandom* random = nullptr) {
        return Select(sequence, random).first;
    }
    template <std::ranges::forward_range R>
    static Element<R> SelectValue(const R* sequence, platform::SeededRandom* random = nullptr) {
        return sequence == nullptr ? Element<R>{} : SelectValue(*sequence, random);
    }
    template <std::ranges::forward_range R, DoubleSource G>
    static Element<R> SelectValue(const R& sequence, G& random) {
        return Select(sequence, random).first;
    }

    // The chosen position, or 0 when nothing is chosen.
    template <std::ranges::forward_range R>
    static int SelectIndex(const R& sequence, platform::SeededRandom* random = nullptr) {
        return Select(sequence, random).second;
    }
    template <std::ranges::forward_range R>
    static int SelectIndex(const R* sequence, platform::SeededRandom* random = nullptr) {
        return sequence == nullptr ? 0 : SelectIndex(*sequence, random);
    }
    template <std::ranges::forward_range R, DoubleSource G>
    static int SelectIndex(const R& sequence, G& random) {
        return Select(sequence, random).second;
    }

    // The chosen element and its position, or (default, 0) when nothing is chosen.
    template <std::ranges::forward_range R>
    static std::pair<Element<R>, int> Select(const R& sequence, platform::SeededRandom* random = nullptr) {
        if (random != nullptr) return Select(sequence, *random);
        platform::SeededRandom own = OrvAsset::ClockSeededRandom();
        return Select(sequence, own);
    }
    template <std::ranges::forward_range R>
    static std::pair<Element<R>, int> Select(const R* sequence, platform::SeededRandom* random = nullptr) {
        return sequence == nullptr ? std::pair<Element<R>, int>{Element<R>{}, 0} : Select(*sequence, random);
    }
    // Any generator with NextDouble() in [0, 1).
    template <std::ranges::forward_range R, DoubleSource G>
    static std::pair<Element<R>, int> Select(const R& sequence, G& random) {
        return Choose(sequence, random);
    }

private:
    template <class T> static float WeightOf(const T& element) {
        if constexpr (requires { element.Weight(); }) {
            return element.Weight();
        } else {
            return element->Weight();
        }
    }

    template <class R, class G> static std::pair<Element<R>, int> Choose(const R& sequence, G& random) {
        double sum = 0.0;
        for (const auto& element : sequence)
            sum += WeightOf(element);
        const auto total = static_cast<float>(sum);

        const double draw = random.NextDouble();
        const double scaled = draw * static_cast<double>(total);
        const auto threshold = static_cast<float>(scaled);

        // The running sum is kept in float while the total was summed in double, so a draw close to 1 can
        // pass the last running sum; the last element that could carry the draw takes it then.
        float running = 0.0f;
        int index = 0;
        int lastPositive = -1;
        auto lastPositiveAt = std::ranges::begin(sequence);
        for (auto it = std::ranges::begin(sequence); it != std::ranges::end(sequence); ++it, ++index) {
            const float weight = WeightOf(*it);
            running = running + weight;
            if (running >= threshold) return {*it, index};
            if (weight > 0.0f) {
                lastPositive = index;
                lastPositiveAt = it;
            }
        }
        if (lastPositive >= 0) return {*lastPositiveAt, lastPositive};
        return {Element<R>{}, 0};
    }
};
