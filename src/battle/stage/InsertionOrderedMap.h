#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// A map that walks its entries in the order their keys were first added, so that what the battle does
// with them never depends on hashes or on the keys' sort order. Lookups go through a sorted index.
template <class Key, class Value, class Compare = std::less<Key>> class InsertionOrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool contains(const Key& key) const { return index_.contains(key); }
    Value* Find(const Key& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    const Value* Find(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    // Adds the entry unless the key is there already (the first one stays); true when added.
    bool TryAdd(Key key, Value value) {
        if (index_.contains(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // The value of the key, added at the end with a default value when missing.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        TryAdd(key, Value{});
        return entries_.back().second;
    }
    void erase(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(found->second));
        index_.clear();
        for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }

private:
    std::vector<Entry> entries_;
    std::map<Key, size_t, Compare> index_;
};
