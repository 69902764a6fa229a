#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The position of the first record of a stage (and difficulty) in one of the player's stage lists, so
// that a lookup does not walk the list. It is rebuilt when the list has changed length or storage since
// it was built (a copy of the whole record, a load), and a hit is checked against the record it names.
// The owner never changes a listed record's key in place, and tells it of each record it appends.
class StageRecordIndex {
public:
    struct Key {
        std::string id;
        bool sp = false;
        std::int32_t no = 0;
        std::int32_t df = 0;
        bool operator==(const Key&) const = default;
    };

    // keyOf(record) gives the Key of a record; -1 when the list holds none with that key.
    template <class Info, class KeyOf> int Find(const std::vector<Info>& list, const Key& key, KeyOf keyOf) const {
        if (!Matches(list)) Rebuild(list, keyOf);
        auto found = positions_.find(key);
        if (found != positions_.end() && keyOf(list[static_cast<std::size_t>(found->second)]) == key)
            return found->second;
        if (found == positions_.end()) return -1;
        // A record under the index changed: read the list again.
        Rebuild(list, keyOf);
        found = positions_.find(key);
        return found != positions_.end() ? found->second : -1;
    }

    // After a push_back on the indexed list.
    template <class Info, class KeyOf> void Appended(const std::vector<Info>& list, KeyOf keyOf) {
        if (list.empty() || size_ + 1 != list.size()) {
            size_ = kUnbuilt;
            return;
        }
        data_ = list.data();
        positions_.emplace(keyOf(list.back()), static_cast<int>(list.size()) - 1);
        size_ = list.size();
    }

private:
    static constexpr std::size_t kUnbuilt = static_cast<std::size_t>(-1);

    struct Hash {
        std::size_t operator()(const Key& key) const noexcept {
            std::size_t h = std::hash<std::string_view>{}(key.id);
            const std::uint64_t rest = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.no)) << 8) ^
                                       (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.df)) << 1) ^
                                       static_cast<std::uint64_t>(key.sp);
            return h ^ (static_cast<std::size_t>(rest * 0x9E3779B97F4A7C15ull) + (h << 6) + (h >> 2));
        }
    };

    template <class Info> bool Matches(const std::vector<Info>& list) const {
        return size_ == list.size() && data_ == static_cast<const void*>(list.data());
    }

    template <class Info, class KeyOf> void Rebuild(const std::vector<Info>& list, KeyOf keyOf) const {
        positions_.clear();
        positions_.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) positions_.emplace(keyOf(list[i]), static_cast<int>(i));
        size_ = list.size();
        data_ = list.data();
    }

    mutable std::unordered_map<Key, int, Hash> positions_;
    mutable std::size_t size_ = kUnbuilt;
    mutable const void* data_ = nullptr;
};
