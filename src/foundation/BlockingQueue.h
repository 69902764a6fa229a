#pragma once

#include <list>
#include <mutex>
#include <utility>

namespace OrvAsset {

// A first-in first-out queue safe to use from several threads; each operation holds the lock throughout.
// Pull never waits: on an empty queue it gives the default value.
template <class T> class BlockingQueue {
public:
    void Push(T element) {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(element));
        ++count_;
    }

    T Pull() {
        std::lock_guard lock(mutex_);
        if (count_ < 1) return T{};
        T element = std::move(queue_.front());
        queue_.pop_front();
        --count_;
        return element;
    }

    int Count() const {
        std::lock_guard lock(mutex_);
        return count_;
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        queue_.clear();
        count_ = 0;
    }

private:
    mutable std::mutex mutex_;
    std::list<T> queue_;
    int count_ = 0;
};

} // namespace OrvAsset
