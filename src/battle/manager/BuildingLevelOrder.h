#pragma once

#include <string>
#include <string_view>
#include <utility>

// Orders (building id, level) keys by id, then level, and finds them by a view of the id: a lookup with a
// long id would otherwise copy it into a key on every call (the build ring asks twice a button a frame).
struct BuildingLevelOrder {
    using is_transparent = void;
    using View = std::pair<std::string_view, int>;

    static View ViewOf(const std::pair<std::string, int>& key) { return {key.first, key.second}; }
    static View ViewOf(const View& key) { return key; }
    template <class A, class B> bool operator()(const A& a, const B& b) const { return ViewOf(a) < ViewOf(b); }
};
