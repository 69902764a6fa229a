#pragma once

#include <optional>
#include <vector>

#include "foundation/ClockSeededRandom.h"
#include "foundation/MinMaxInt.h"
#include "foundation/WeightUtility.h"

// Extra kinds drawn for a generated stage: how many (a range) and which, by weight.
template <class T> struct GameStageGenerationExtra {
    OrvAsset::MinMaxInt count;
    // None draws nothing, whatever the count.
    std::optional<std::vector<WeightValue<T>>> values;

    // count drawn inclusively, then that many weighted picks; a value may come more than once.
    template <class G> std::vector<T> GetValues(G& generator) const {
        std::vector<T> picked;
        if (!values) return picked;
        const int n = count.Random(generator);
        for (int i = 0; i < n; ++i) picked.push_back(WeightUtility::SelectValue(*values, generator).value);
        return picked;
    }
    std::vector<T> GetValues() const {
        platform::SeededRandom own = OrvAsset::ClockSeededRandom();
        return GetValues(own);
    }

    bool operator==(const GameStageGenerationExtra&) const = default;
};
