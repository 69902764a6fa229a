#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>

#include "foundation/ClockSeededRandom.h"
#include "foundation/RandomByteSource.h"
#include "platform/math/Random.h"

namespace OrvAsset {

template <class G>
concept IntSource = requires(G& g, int n) {
    { g.Next(n) } -> std::convertible_to<int>;
};

template <class C>
concept MapLike = requires {
    typename C::key_type;
    typename C::mapped_type;
};

// Null-tolerant checks, safe lookups, insert-or-replace, random picks and shuffles over the standard
// containers. The seeded shuffles and picks draw in a fixed order, so a seed reproduces the result.
class CollectionExtension {
public:
    template <class C> static bool IsNullOrEmpty(const C* collection) {
        return collection == nullptr || std::ranges::empty(*collection);
    }
    template <class C> static bool IsNullOrEmpty(const C& collection) {
        return std::ranges::empty(collection);
    }

    // False, adding nothing, for a null element; value elements are always added.
    template <class C, class E>
    requires(!MapLike<C>) static bool TryAdd(C& collection, E&& element) {
        if (IsNull(element)) return false;
        AddTo(collection, std::forward<E>(element));
        return true;
    }

    // False, changing nothing, when the key is null or already present.
    template <MapLike M, class K, class V> static bool TryAdd(M& map, const K& key, V&& value) {
        if (IsNull(key)) return false;
        return map.try_emplace(key, std::forward<V>(value)).second;
    }

    // Replaces any entry of the key; true when there was one.
    template <MapLike M, class K, class V> static bool Overwrite(M& map, const K& key, V&& value) {
        const bool removed = map.erase(key) > 0;
        map.emplace(key, std::forward<V>(value));
        return removed;
    }

    template <class C, class E> static bool TryRemove(C& collection, const E& element) {
        if (IsNull(element)) return false;
        if constexpr (requires { typename C::key_type; }) {
            return collection.erase(element) > 0;
        } else {
            auto it = std::ranges::find(collection, element);
            if (it == std::ranges::end(collection)) return false;
            collection.erase(it);
            return true;
        }
    }

    // Appends in order (a set ignores duplicates); false for a null sequence.
    template <class C, std::ranges::input_range S> static bool TryAddRange(C& collection, const S* sequence) {
        return sequence != nullptr && TryAddRange(collection, *sequence);
    }
    template <class C, std::ranges::input_range S> static bool TryAddRange(C& collection, const S& sequence) {
        for (const auto& element : sequence)
            AddTo(collection, element);
        return true;
    }

    // The element at the index clamped into the list; the default value for a null or empty list.
    template <std::ranges::random_access_range L> static auto Clamped(const L* list, int index) {
        using T = std::ranges::range_value_t<L>;
        return list == nullptr ? T{} : Clamped(*list, index);
    }
    template <std::ranges::random_access_range L> static auto Clamped(const L& list, int index) {
        using T = std::ranges::range_value_t<L>;
        const int count = Count(list);
        if (count == 0) return T{};
        const int clamped = index < 0 ? 0 : (index >= count ? count - 1 : index);
        return T(std::ranges::begin(list)[clamped]);
    }

    // The element at the index; the default value for a null list or an index outside it.
    template <std::ranges::random_access_range L>
    requires(!MapLike<L>) static auto TryGet(const L* list, int index) {
        using T = std::ranges::range_value_t<L>;
        return list == nullptr ? T{} : TryGet(*list, index);
    }
    template <std::ranges::random_access_range L>
    requires(!MapLike<L>) static auto TryGet(const L& list, int index) {
        using T = std::ranges::range_value_t<L>;
        if (index < 0 || index >= Count(list)) return T{};
        return T(std::ranges::begin(list)[index]);
    }

    // The value under the key; the default value when the key is absent.
    template <MapLike M, class K> static typename M::mapped_type TryGet(const M& map, const K& key) {
        auto it = map.find(key);
        return it == map.end() ? typename M::mapped_type{} : it->second;
    }

    template <class L, class V> static void Fill(L& list, const V& value) {
        for (auto& element : list)
            element = value;
    }

    // Cuts the list to count elements when 0 <= count < size; otherwise leaves it.
    template <class L> static void Limit(L& list, int count) {
        if (count < 0 || count >= Count(list)) return;
        list.erase(std::next(list.begin(), count), list.end());
    }

    // Shuffles and cuts only when 0 <= count < size; otherwise nothing is drawn.
    template <class L>
    static void LimitAndShuffle(L& list, int count, platform::SeededRandom* random = nullptr) {
        if (count < 0 || count >= Count(list)) return;
        SimpleShuffle(list, random);
        Limit(list, count);
    }
    template <class L, IntSource G> static void LimitAndShuffle(L& list, int count, G& random) {
        if (count < 0 || count >= Count(list)) return;
        SimpleShuffle(list, random);
        Limit(list, count);
    }

    // For n from the size down to 2: i = next integer below n, swap i and n - 1. Draws size - 1 integers,
    // bounds size, size - 1, ..., 2, so equal seeds give equal orders.
    template <std::ranges::random_access_range L>
    static void SimpleShuffle(L& list, platform::SeededRandom* random = nullptr) {
        if (Count(list) < 2) return;
        if (random != nullptr) return SimpleShuffle(list, *random);
        platform::SeededRandom own = ClockSeededRandom();
        SimpleShuffle(list, own);
    }
    // Any generator with Next(n) in [0, n).
    template <std::ranges::random_access_range L, IntSource G> static void SimpleShuffle(L& list, G& random) {
        const int count = Count(list);
        auto begin = std::ranges::begin(list);
        for (int n = count; n > 1; --n) {
            const int i = random.Next(n);
            using std::swap;
            swap(begin[i], begin[n - 1]);
        }
    }

    // An unbiased shuffle from unpredictable bytes: for n from the size down to 2, draw until the value is
    // below n * (range div n), take it mod n and swap with n - 1. One byte per draw while n fits in a byte,
    // four bytes per draw beyond, so that lists of any length finish.
    template <std::ranges::random_access_range L>
    static void Shuffle(L& list, RandomByteSource* source = nullptr) {
        const int count = Count(list);
        if (count < 2) return;
        SystemRandomBytes system;
        if (source == nullptr) source = &system;
        auto begin = std::ranges::begin(list);
        for (int n = count; n > 1; --n) {
            const int i = UnbiasedBelow(*source, static_cast<uint32_t>(n));
            using std::swap;
            swap(begin[i], begin[n - 1]);
        }
    }

    // The element at a random position from the engine's shared generator; the default value, with no draw,
    // for an empty list.
    template <std::ranges::random_access_range L> static auto Random(const L& list) {
        using T = std::ranges::range_value_t<L>;
        const int count = Count(list);
        if (count == 0) return T{};
        return T(std::ranges::begin(list)[platform::Random::Range(0, count)]);
    }
    template <std::ranges::random_access_range L, IntSource G> static auto Random(const L& list, G& random) {
        using T = std::ranges::range_value_t<L>;
        const int count = Count(list);
        if (count == 0) return T{};
        return T(std::ranges::begin(list)[random.Next(count)]);
    }

    // A random position from the engine's shared generator. The list must not be empty.
    template <std::ranges::sized_range L> static int RandomIndex(const L& list) {
        return platform::Random::Range(0, Count(list));
    }

private:
    template <class C> static int Count(const C& collection) {
        return static_cast<int>(std::ranges::size(collection));
    }

    // Pointers, smart pointers and engine references can be null; values cannot.
    template <class E> static bool IsNull(const E& element) {
        if constexpr (std::is_pointer_v<E> || std::is_null_pointer_v<E>) {
            return element == nullptr;
        } else if constexpr (requires {
                                 element.operator->();
                                 static_cast<bool>(element);
                             }) {
            return !static_cast<bool>(element);
        } else {
            return false;
        }
    }

    template <class C, class E> static void AddTo(C& collection, E&& element) {
        if constexpr (requires { collection.push_back(std::forward<E>(element)); }) {
            collection.push_back(std::forward<E>(element));
        } else {
            collection.insert(std::forward<E>(element));
        }
    }

    static int UnbiasedBelow(RandomByteSource& source, uint32_t n) {
        if (n <= 255) {
            const uint32_t limit = n * (255 / n);
            std::array<uint8_t, 1> byte{};
            do {
                source.GetBytes(byte);
            } while (byte[0] >= limit);
            return static_cast<int>(byte[0] % n);
        }
        const uint32_t limit = n * (UINT32_MAX / n);
        std::array<uint8_t, 4> bytes{};
        uint32_t value = 0;
        do {
            source.GetBytes(bytes);
            value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                    static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
        } while (value >= limit);
        return static_cast<int>(value % n);
    }
};

} // namespace OrvAsset
