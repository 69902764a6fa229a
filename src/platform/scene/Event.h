#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/InlineFunction.h"
#include "platform/scene/RecycledBlocks.h"
#include "platform/scene/Snapshots.h"

namespace platform {

namespace detail {

// What a subscription leaves when it is released: the state of one event.
class SubscriptionTarget {
public:
    virtual void Remove(uint64_t id) = 0;

protected:
    ~SubscriptionTarget() = default;
};

}  // namespace detail

// A listener's hold on one subscription. Releasing it (or destroying it) unsubscribes; it is safe to
// outlive the event it came from. It holds the event's state weakly, with no callback of its own.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::SubscriptionTarget> target, uint64_t id)
        : target_(std::move(target)), id_(id), active_(true) {}
    ~Subscription() { Release(); }
    Subscription(Subscription&& other) noexcept
        : target_(std::move(other.target_)), id_(other.id_), active_(std::exchange(other.active_, false)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Release();
            target_ = std::move(other.target_);
            id_ = other.id_;
            active_ = std::exchange(other.active_, false);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Release() {
        if (!std::exchange(active_, false)) return;
        if (auto target = std::exchange(target_, {}).lock()) target->Remove(id_);
    }
    bool IsActive() const { return active_; }

private:
    template <class... Args>
    friend class Event;

    std::weak_ptr<detail::SubscriptionTarget> target_;
    uint64_t id_ = 0;
    bool active_ = false;
};

// Room for a handler's captures in its slot: a few pointers and an action of the subscriber's own (a
// std::function) are kept in place; larger captures go to the heap.
inline constexpr std::size_t kEventHandlerRoom = 48;

// Multicast callback. Handlers run in subscription order; a handler removed while the event is
// being raised is not called afterwards, and one added meanwhile waits for the next raise.
// Handler slots and the event's state come from the recycled blocks, so a steady stream of
// subscriptions (a pooled bullet's hooks on every firing) allocates nothing once the first have gone.
template <class... Args>
class Event {
public:
    using Handler = InlineFunction<void(Args...), kEventHandlerRoom>;

    Event() : state_(std::allocate_shared<State>(RecycledAllocator<State>{})) { state_->count = &count_; }
    // The state may outlive the event (a subscription or a running raise holds it).
    ~Event() { state_->count = nullptr; }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const uint64_t id = state_->nextId++;
        state_->entries.push_back({id, std::allocate_shared<Handler>(RecycledAllocator<Handler>{}, std::move(handler))});
        state_->Counted();
        return Subscription(std::weak_ptr<detail::SubscriptionTarget>(state_), id);
    }

    void Invoke(Args... args) {
        // The event's own count: an event no one listens to is raised without reading its state.
        if (count_ == 0) return;
        if (state_->entries.size() == 1) {
            // One handler needs no snapshot: one added meanwhile is not called, and after the call nothing
            // of the event is read, so the handler may remove itself or destroy the event. It is held, as
            // its removal would free it while it runs.
            const std::shared_ptr<Handler> handler = state_->entries.front().handler;
            if (*handler) (*handler)(args...);
            return;
        }
        // A snapshot, so handlers may subscribe or unsubscribe while the event is raised; the state is
        // held too, as a handler may destroy the event itself.
        const std::shared_ptr<State> state = state_;
        const auto snapshot = state->snapshots.Take(state->entries);
        for (const auto& entry : snapshot.Items()) {
            if (!state->Contains(entry.id) || !*entry.handler) continue;
            (*entry.handler)(args...);
        }
    }

    size_t Count() const { return count_; }
    void Clear() {
        state_->entries.clear();
        state_->Counted();
    }
    // Drops every handler but the one kept holds (when it is one of this event's), which keeps its place.
    void ClearAllBut(const Subscription& kept) {
        const bool ours = kept.active_ && !kept.target_.owner_before(state_) && !state_.owner_before(kept.target_);
        const uint64_t keptId = ours ? kept.id_ : 0;
        std::erase_if(state_->entries, [keptId](const Entry& e) { return e.id != keptId; });
        state_->Counted();
    }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State final : detail::SubscriptionTarget {
        std::vector<Entry> entries;
        Snapshots<Entry> snapshots;
        uint64_t nextId = 1;
        // The event's copy of the handler count, kept beside the event so a raise of none reads no state;
        // null once the event is gone.
        size_t* count = nullptr;
        void Counted() {
            if (count != nullptr) *count = entries.size();
        }
        void Remove(uint64_t id) override {
            std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
            Counted();
        }
        bool Contains(uint64_t id) const {
            for (const auto& e : entries) {
                if (e.id == id) return true;
            }
            return false;
        }
    };
    std::shared_ptr<State> state_;
    size_t count_ = 0;
};

}  // namespace platform
