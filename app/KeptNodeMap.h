#pragma once

#include <map>
#include <utility>
#include <vector>

// A map by entity id whose erased nodes are kept for the next entries: the runner's tallies follow every
// entity the battle activates, bullets included, and a battle's steady coming and going then allocates
// nothing once the map has held as many entries at once. A kept node keeps its value's room (a list's
// capacity, say): Put hands out the value as its last use left it, and the caller sets every field.
template <class V> class KeptNodeMap {
public:
    using Map = std::map<int, V>;
    using iterator = typename Map::iterator;

    iterator begin() { return map_.begin(); }
    iterator end() { return map_.end(); }
    iterator find(int key) { return map_.find(key); }
    bool contains(int key) const { return map_.contains(key); }

    // The entry of key, made (from a kept node when there is one) when there is none.
    V& Put(int key) {
        const auto found = map_.find(key);
        if (found != map_.end()) return found->second;
        if (spare_.empty()) return map_.try_emplace(key).first->second;
        typename Map::node_type node = std::move(spare_.back());
        spare_.pop_back();
        node.key() = key;
        return map_.insert(std::move(node)).position->second;
    }

    iterator erase(iterator at) {
        const iterator next = std::next(at);
        spare_.push_back(map_.extract(at));
        return next;
    }

    void clear() {
        while (!map_.empty()) erase(map_.begin());
    }

private:
    Map map_;
    std::vector<typename Map::node_type> spare_;
};
