#pragma once

#include <cstddef>
#include <memory>

#include "foundation/PoolFreeSet.h"

namespace OrvAsset {

// Anything kept in a pool. The pools only read IsUsing; each item sets and clears it itself.
// An item whose class sets kTellsPoolWhenFree calls TellPoolFree whenever IsUsing turns false, so
// its pool hands out free items without asking every busy one; the others are asked in turn.
class Poolable {
public:
    static constexpr bool kTellsPoolWhenFree = false;

    Poolable() = default;
    // A copy belongs to no pool.
    Poolable(const Poolable&) {}
    Poolable& operator=(const Poolable&) { return *this; }
    virtual ~Poolable() = default;
    virtual bool IsUsing() const = 0;

    // Called by the pool that made the item.
    void JoinPool(std::shared_ptr<PoolFreeSet> freeSet, size_t slot) {
        freeSet_ = std::move(freeSet);
        slot_ = slot;
    }

protected:
    void TellPoolFree() const {
        if (freeSet_) freeSet_->Mark(slot_);
    }

private:
    std::shared_ptr<PoolFreeSet> freeSet_;
    size_t slot_ = 0;
};

} // namespace OrvAsset
