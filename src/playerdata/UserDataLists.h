#pragma once

#include <algorithm>
#include <string>
#include <vector>

// Lookups of saved records by their id or guid, compared ordinally, shared by the economy
// operations. An empty key finds nothing.
struct UserDataLists {
    template <class Info, class Key>
    static Info* Find(std::vector<Info>& list, Key Info::*key, const std::string& value) {
        if (value.empty()) return nullptr;
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const Info& info) { return info.*key == value; });
        return found != list.end() ? &*found : nullptr;
    }

    template <class Info, class Key>
    static const Info* Find(const std::vector<Info>& list, Key Info::*key, const std::string& value) {
        return Find(const_cast<std::vector<Info>&>(list), key, value);
    }

    // Removes the first record with that key; false when there is none.
    template <class Info, class Key>
    static bool Remove(std::vector<Info>& list, Key Info::*key, const std::string& value) {
        Info* found = Find(list, key, value);
        if (!found) return false;
        list.erase(list.begin() + (found - list.data()));
        return true;
    }
};
