#pragma once

#include <cstddef>
#include <vector>

// A stable sort that keeps its scratch room between calls, so sorting a list again allocates
// nothing; it stays sound with a comparison that is not a strict weak order (icon keys that answer 1
// both ways), where std::sort may not.
template <class V, class Less> void StableMergeSort(std::vector<V>& values, std::vector<V>& scratch, Less less) {
    const size_t n = values.size();
    if (n < 2) return;
    if (scratch.size() < n) scratch.resize(n);
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            const size_t mid = lo + width < n ? lo + width : n;
            const size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
            size_t a = lo, b = mid, out = lo;
            // The right run goes first only when it is strictly less, which keeps equal keys in order.
            while (a < mid && b < hi) scratch[out++] = less(values[b], values[a]) ? values[b++] : values[a++];
            while (a < mid) scratch[out++] = values[a++];
            while (b < hi) scratch[out++] = values[b++];
        }
        for (size_t i = 0; i < n; ++i) values[i] = scratch[i];
    }
}
