#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Snapshots.h"

namespace platform {

// A listener's hold on one subscription. Releasing it (or destroying it) unsubscribes; it is safe to
// outlive the event it came from.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> release) : release_(std::move(release)) {}
    ~Subscription() { Release(); }
    Subscription(Subscription&& other) noexcept : release_(std::exchange(other.release_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Release();
            release_ = std::exchange(other.release_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Release() {
        if (release_) std::exchange(release_, nullptr)();
    }
    bool IsActive() const { return static_cast<bool>(release_); }

private:
    std::function<void()> release_;
};

// Multicast callback. Handlers run in subscription order; a handler removed while the event is
// being raised is not called afterwards, and one added meanwhile waits for the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const uint64_t id = state_->nextId++;
        state_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) state->Remove(id);
        });
    }

    void Invoke(Args... args) {
        // A snapshot, so handlers may subscribe or unsubscribe while the event is raised; the state is
        // held too, as a handler may destroy the event itself.
        const std::shared_ptr<State> state = state_;
        const auto snapshot = state->snapshots.Take(state->entries);
        for (const auto& entry : snapshot.Items()) {
            if (!state->Contains(entry.id)) continue;
            (*entry.handler)(args...);
        }
    }

    size_t Count() const { return state_->entries.size(); }
    void Clear() { state_->entries.clear(); }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Entry> entries;
        Snapshots<Entry> snapshots;
        uint64_t nextId = 1;
        void Remove(uint64_t id) {
            std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
        }
        bool Contains(uint64_t id) const {
            for (const auto& e : entries) {
                if (e.id == id) return true;
            }
            return false;
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace platform
