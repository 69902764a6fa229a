#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

// Sorts draw records by sorting layer index, then order, keeping the submission order of equal keys.
// The keys are worked out once per record and each record is moved once, so a frame of many records
// sorts quickly.
template <class T, class LayerOf, class OrderOf>
std::vector<T> SortedByLayerAndOrder(std::vector<T> items, LayerOf layerOf, OrderOf orderOf) {
    struct Key {
        int layer;
        int order;
        size_t index;
    };
    std::vector<Key> keys;
    keys.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) keys.push_back({layerOf(items[i]), orderOf(items[i]), i});
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const Key& k : keys) sorted.push_back(std::move(items[k.index]));
    return sorted;
}

}  // namespace platform
