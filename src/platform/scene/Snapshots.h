#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

// Copies of a list taken to walk it while the walk may change the list. Each nesting level keeps its own
// reused buffer, so a steady walk allocates nothing once the buffers have grown; a walk started inside
// another gets a buffer of its own and never touches the outer one. A copy is emptied when its walk ends,
// so it holds nothing past the walk.
template <class T>
class Snapshots {
public:
    class Taken {
    public:
        Taken(const Taken&) = delete;
        Taken& operator=(const Taken&) = delete;
        ~Taken() {
            items_->clear();
            --owner_->depth_;
        }
        const std::vector<T>& Items() const { return *items_; }
        std::vector<T>& Items() { return *items_; }

    private:
        friend class Snapshots;
        Taken(Snapshots* owner, std::vector<T>* items) : owner_(owner), items_(items) {}
        Snapshots* owner_;
        std::vector<T>* items_;
    };

    Snapshots() = default;
    // A copy of the owner copies nothing from its walks.
    Snapshots(const Snapshots&) {}
    Snapshots& operator=(const Snapshots&) { return *this; }

    // The buffers are held apart from the level list, so a deeper level growing it moves no buffer an
    // outer walk still reads.
    [[nodiscard]] Taken Take(const std::vector<T>& list) {
        std::vector<T>* items = NextLevel();
        items->assign(list.begin(), list.end());
        ++depth_;
        return Taken(this, items);
    }
    // An empty list of the next level, for a walk that gathers its own items.
    [[nodiscard]] Taken TakeEmpty() {
        std::vector<T>* items = NextLevel();
        ++depth_;
        return Taken(this, items);
    }

private:
    std::vector<T>* NextLevel() {
        if (depth_ == levels_.size()) levels_.push_back(std::make_unique<std::vector<T>>());
        return levels_[depth_].get();
    }

    std::vector<std::unique_ptr<std::vector<T>>> levels_;
    std::size_t depth_ = 0;
};

}  // namespace platform
