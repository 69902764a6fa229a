#pragma once

#include "battle/manager/FlatIdMap.h"
#include "platform/scene/Ref.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The entities of one kind and team by id, walked in insertion order (ids run upwards, so this is id order
// until they wrap) and looked up by id in constant time; the index is never walked, so no walk follows a
// hash. A removal leaves a gap that the walks skip and Compact closes, so an entity may leave during a walk.
// Walks are contiguous, since the queries walk these sets for every search. An entry read in a walk stays
// valid until the map next changes. The version counts the changes of what a walk meets (indexes built
// from a map compare it to see whether they are current).
template <class T> class EntityTeamMap {
public:
    struct Entry {
        int id = -1;  // -1: a gap
        platform::Ref<T> entity;
    };

    class Iterator {
    public:
        Iterator(const EntityTeamMap* map, size_t index, bool sentinel = false)
            : map_(map), index_(index), sentinel_(sentinel) {
            if (!sentinel_) Skip();
        }
        const Entry& operator*() const { return map_->entries_[index_]; }
        const Entry* operator->() const { return &map_->entries_[index_]; }
        Iterator& operator++() {
            ++index_;
            Skip();
            return *this;
        }
        // The end is where the entries end now, so an entry added during a walk is reached.
        bool operator==(const Iterator& other) const {
            if (sentinel_ || other.sentinel_) return AtEnd() && other.AtEnd();
            return index_ == other.index_;
        }

    private:
        bool AtEnd() const { return sentinel_ || index_ >= map_->entries_.size(); }
        void Skip() {
            while (index_ < map_->entries_.size() && map_->entries_[index_].id < 0) ++index_;
        }
        const EntityTeamMap* map_;
        size_t index_;
        bool sentinel_;
    };

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, 0, true); }

    // Adds the entity under its id, or replaces the one registered under it.
    void Insert(int id, T* entity) {
        ++version_;
        const auto [found, added] = index_.TryEmplace(id, entries_.size());
        if (!added) {
            entries_[*found].entity = entity;
            return;
        }
        entries_.push_back({id, entity});
    }
    bool Erase(int id) {
        const size_t* found = index_.Find(id);
        if (found == nullptr) return false;
        ++version_;
        entries_[*found] = Entry();
        index_.Erase(id);
        return true;
    }
    bool Contains(int id) const { return index_.Contains(id); }
    std::uint64_t Version() const { return version_; }
    size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }
    void clear() {
        ++version_;
        entries_.clear();
        index_.clear();
    }
    // Forgets the entries whose entity was destroyed.
    void EraseDestroyed() {
        for (Entry& entry : entries_) {
            if (entry.id >= 0 && !entry.entity) {
                ++version_;
                index_.Erase(entry.id);
                entry = Entry();
            }
        }
    }
    // Closes the gaps once they outnumber the entries; only between walks.
    void Compact() {
        if (entries_.size() - index_.size() <= index_.size()) return;
        size_t kept = 0;
        for (Entry& entry : entries_) {
            if (entry.id < 0) continue;
            index_[entry.id] = kept;
            entries_[kept++] = std::move(entry);
        }
        entries_.resize(kept);
    }

private:
    std::vector<Entry> entries_;
    FlatIdMap<int, size_t> index_;
    std::uint64_t version_ = 0;
};
