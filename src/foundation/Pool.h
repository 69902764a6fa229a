#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "foundation/Poolable.h"
#include "platform/scene/GameObject.h"
#include "platform/device/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

namespace OrvAsset {

// A real-time instant shared by pools that grow in turns.
struct PoolSharedTimer {
    float time = 0.0f;
};

// Copies of a template component, handed out in turn to whichever is not busy; the pool grows by
// one when all are busy. Handing out does not mark an item busy: the item does that itself when it
// starts (and frees itself when it ends). Items destroyed from outside (a scene unloaded) are never
// handed out again.
template <class T> class Pool {
public:
    using Init = std::function<void(T&)>;
    // Items that tell the pool when they become free are found through its free set.
    static constexpr bool kTracked = requires { requires T::kTellsPoolWhenFree; };

    // Throws std::invalid_argument naming "baseObj" without a template.
    Pool(ObjectTemplate<T> baseObj, platform::Transform* parent, int size, Init initializationFunction = {})
        : baseObj_(std::move(baseObj)), initializationFunction_(std::move(initializationFunction)) {
        if (!baseObj_) throw std::invalid_argument("baseObj");
        if (parent != nullptr) parent_ = &parent->GetGameObject();
        if (size < 1) {
            platform::Log::Error("[Pool] Initial pool size should be at least 1.");
            size = 1;
        }
        IncreaseSize(size);
    }

    int Size() const { return static_cast<int>(pool_.size()); }
    // Null for an item destroyed from outside; std::out_of_range outside 0 .. Size() - 1.
    T* operator[](int index) const { return pool_.at(static_cast<size_t>(index)).Get(); }
    int UsingCount() const {
        int count = 0;
        for (const auto& item : pool_) {
            if (item && item->IsUsing()) ++count;
        }
        return count;
    }
    int Cursor() const { return index_; }

    // Items added by the action are not visited.
    // Items added meanwhile wait for the next walk; an action that clears the pool ends it.
    void ForEach(const std::function<void(T&)>& action) const {
        const size_t count = pool_.size();
        for (size_t i = 0; i < count && i < pool_.size(); ++i) {
            if (T* item = pool_[i].Get()) action(*item);
        }
    }
    void ForEachUsing(const std::function<void(T&)>& action) const {
        const size_t count = pool_.size();
        for (size_t i = 0; i < count && i < pool_.size(); ++i) {
            T* item = pool_[i].Get();
            if (item != nullptr && item->IsUsing()) action(*item);
        }
    }

    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // The first item at or after the cursor, circularly, that exists and is not busy; the cursor moves
    // past it. With none, a new item, and the cursor moves one past where it was.
    T* GetNext() {
        const int count = Size();
        if constexpr (kTracked) {
            if (count >= 1) {
                if (T* item = NextTracked(static_cast<size_t>(index_), static_cast<size_t>(count))) return item;
            }
        } else if (count >= 1) {
            const int start = index_;
            do {
                T* item = pool_[static_cast<size_t>(index_)].Get();
                index_ = (index_ + 1) % count;
                if (item != nullptr && !item->IsUsing()) return item;
            } while (index_ != start);
        }
        T* made = Make();
        index_ = count == 0 ? 0 : (index_ + 1) % count;
        return made;
    }

    void IncreaseSize(int size) {
        for (int i = 0; i < size; ++i)
            Make();
    }

    void Clear() {
        for (auto& item : pool_) {
            if (T* t = item.Get()) platform::Object::Destroy(&t->GetGameObject());
        }
        pool_.clear();
        if constexpr (kTracked) freeSet_->Clear();
        index_ = 0;
    }

    // Grows by one copy per period of real time until the pool holds targetSize items. The pool
    // must outlive the routine.
    platform::Routine AutoIncreaseRoutine(int targetSize, float period, float startDelay = 0.0f) {
        if (startDelay > 0.0f) co_await platform::WaitForSecondsRealtime{startDelay};
        while (Size() < targetSize) {
            IncreaseSize(1);
            co_await platform::WaitForSecondsRealtime{period};
        }
    }
    // The same, taking turns with the other pools on the shared timer: about one copy between them
    // per period.
    platform::Routine AutoIncreaseRoutine(int targetSize, float period, PoolSharedTimer& sharedTimer,
                                          float startDelay = 0.0f) {
        if (startDelay > 0.0f) co_await platform::WaitForSecondsRealtime{startDelay};
        while (Size() < targetSize) {
            const float now = platform::Time::RealtimeSinceStartup();
            if (sharedTimer.time <= now) {
                IncreaseSize(1);
                sharedTimer.time = now + period;
            }
            co_await platform::WaitForSecondsRealtime{period};
        }
    }

private:
    T* Make() {
        platform::GameObject* parent = parent_.Get();
        T* item = baseObj_.Instantiate(parent ? &parent->GetTransform() : nullptr);
        if (item == nullptr) return nullptr;
        if (initializationFunction_) initializationFunction_(*item);
        pool_.emplace_back(item);
        if constexpr (kTracked) {
            item->JoinPool(freeSet_, pool_.size() - 1);
            freeSet_->Add();
        }
        return item;
    }

    // Walks the marked slots only, unmarking those found busy or destroyed: a busy item marks itself
    // again when it becomes free, and a destroyed one never comes back.
    T* NextTracked(size_t start, size_t count) {
        for (size_t from = start, end = count, turn = 0; turn < 2; from = 0, end = start, ++turn) {
            for (size_t slot = freeSet_->FindFrom(from, end); slot != PoolFreeSet::npos;
                 slot = freeSet_->FindFrom(slot + 1, end)) {
                T* item = pool_[slot].Get();
                if (item != nullptr && !item->IsUsing()) {
                    index_ = static_cast<int>((slot + 1) % count);
                    return item;
                }
                freeSet_->Unmark(slot);
            }
        }
        return nullptr;
    }

    ObjectTemplate<T> baseObj_;
    platform::Ref<platform::GameObject> parent_;
    Init initializationFunction_;
    std::vector<platform::Ref<T>> pool_;
    std::shared_ptr<PoolFreeSet> freeSet_ = kTracked ? std::make_shared<PoolFreeSet>() : nullptr;
    int index_ = 0;
};

} // namespace OrvAsset
