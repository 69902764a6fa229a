/*
 * Hands out shared objects in turn, skipping those whose IsUsing is true and growing when all are
 * busy. The cursor remembers where the next search starts, so free objects are reused in rotation.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/Poolable.h"
#include "platform/device/Log.h"

namespace OrvAsset {

// The same turn-taking pool for plain objects made with their default constructor.
template <class T> class ClassicPool {
public:
    explicit ClassicPool(int size) {
        if (size < 1) {
            platform::Log::Error("[ClassicPool] Initial pool size should be at least 1.");
            size = 1;
        }
        for (int i = 0; i < size; ++i)
            pool_.push_back(std::make_shared<T>());
    }

    int Size() const { return static_cast<int>(pool_.size()); }
    // std::out_of_range outside 0 .. Size() - 1.
    const std::shared_ptr<T>& operator[](int index) const { return pool_.at(static_cast<size_t>(index)); }
    int UsingCount() const {
        int count = 0;
        for (const auto& item : pool_)
            count += item->IsUsing() ? 1 : 0;
        return count;
    }
    int Cursor() const { return index_; }

    // Goes by index up to the starting size, so objects the action adds through GetNext are not
    // visited; the action must not clear the pool.
    void ForEach(const std::function<void(T&)>& action) const {
        const size_t count = pool_.size();
        for (size_t i = 0; i < count; ++i)
            action(*pool_[i]);
    }
    void ForEachUsing(const std::function<void(T&)>& action) const {
        const size_t count = pool_.size();
        for (size_t i = 0; i < count; ++i) {
            if (pool_[i]->IsUsing()) action(*pool_[i]);
        }
    }

    // Does not mark the object as used; until the caller makes IsUsing true, a later round can
    // hand it out again.
    std::shared_ptr<T> GetNext() {
        const int count = Size();
        // Only Clear leaves the pool empty, and the modulo below needs a count above zero.
        if (count == 0) {
            pool_.push_back(std::make_shared<T>());
            index_ = 0;
            return pool_.back();
        }
        const int start = index_;
        do {
            const std::shared_ptr<T> item = pool_[static_cast<size_t>(index_)];
            index_ = (index_ + 1) % count;
            if (!item->IsUsing()) return item;
        } while (index_ != start);
        pool_.push_back(std::make_shared<T>());
        // Wraps by the old count: with three busy objects and the cursor at 1, the new one lands
        // at index 3 and the cursor moves to 2.
        index_ = (index_ + 1) % count;
        return pool_.back();
    }

    // Forgets the objects; those still held elsewhere live on.
    void Clear() {
        pool_.clear();
        index_ = 0;
    }

private:
    std::vector<std::shared_ptr<T>> pool_;
    int index_ = 0;
};

} // namespace OrvAsset
