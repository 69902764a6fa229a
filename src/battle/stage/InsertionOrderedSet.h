#pragma once

#include <functional>
#include <set>
#include <vector>

// A set that walks its elements in the order they were first added.
template <class T, class Compare = std::less<T>> class InsertionOrderedSet {
public:
    size_t size() const { return elements_.size(); }
    bool empty() const { return elements_.empty(); }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }
    bool contains(const T& value) const { return index_.contains(value); }
    // True when the value was not there yet.
    bool insert(const T& value) {
        if (!index_.insert(value).second) return false;
        elements_.push_back(value);
        return true;
    }
    void clear() {
        elements_.clear();
        index_.clear();
    }

private:
    std::vector<T> elements_;
    std::set<T, Compare> index_;
};
