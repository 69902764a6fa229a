#pragma once

#include <cstddef>
#include <vector>

namespace platform {

// Where a component stands in the enabled list of its kind; only the list reads and writes it.
class EnabledListSlot {
public:
    EnabledListSlot() = default;
    // A copy is in no list until it is enabled itself.
    EnabledListSlot(const EnabledListSlot&) {}
    EnabledListSlot& operator=(const EnabledListSlot&) { return *this; }

private:
    template <class T> friend class EnabledList;
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t enabledSlot_ = kNone;
};

// The components of one kind that are enabled on active objects, in the order they became so: a
// component adds itself in OnEnable and removes itself in OnDisable. The back ends walk these lists
// instead of the whole hierarchy. A removal leaves a hole, closed (in order) when the list is read or
// when holes make up half of it, so thousands of items turning off in a frame cost no walk each.
template <class T> class EnabledList {
public:
    static const std::vector<T*>& Items() {
        Compact();
        return State().items;
    }
    static void Add(T* item) {
        Remove(item);
        Lists& lists = State();
        item->enabledSlot_ = lists.items.size();
        lists.items.push_back(item);
    }
    static void Remove(T* item) {
        const size_t slot = item->enabledSlot_;
        Lists& lists = State();
        if (slot >= lists.items.size() || lists.items[slot] != item) return;
        lists.items[slot] = nullptr;
        item->enabledSlot_ = EnabledListSlot::kNone;
        if (++lists.holes * 2 > lists.items.size()) Compact();
    }

private:
    struct Lists {
        std::vector<T*> items;
        size_t holes = 0;
    };
    static Lists& State() {
        static Lists lists;
        return lists;
    }
    static void Compact() {
        Lists& lists = State();
        if (lists.holes == 0) return;
        size_t kept = 0;
        for (T* item : lists.items) {
            if (item == nullptr) continue;
            item->enabledSlot_ = kept;
            lists.items[kept++] = item;
        }
        lists.items.resize(kept);
        lists.holes = 0;
    }
};

}  // namespace platform
