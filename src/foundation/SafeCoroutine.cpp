#include "foundation/SafeCoroutine.h"

#include <exception>
#include <stdexcept>

#include "platform/scene/GameObject.h"
#include "platform/scene/RecycledBlocks.h"

namespace OrvAsset {

SafeCoroutine::SafeCoroutine(platform::Component* host, platform::Routine routine) {
    Set(host, std::move(routine));
}

void SafeCoroutine::Set(platform::Component* host, platform::Routine routine) {
    if (routine.IsEmpty()) throw std::invalid_argument("routine");
    auto state = std::allocate_shared<State>(platform::RecycledAllocator<State>{});
    state->host = host;
    state_ = state;
    if (host == nullptr || !host->GetGameObject().ActiveInHierarchy()) {
        // Nothing will ever run it: finished now, so a waiter is not held until the host wakes.
        Finish(*state);
        return;
    }
    state->isUsing = true;
    platform::RoutineHandle handle = host->StartRoutine(Wrap(state, std::move(routine)));
    if (!state->finished) {
        state->engine = handle;
    } else if (!handle.IsDone()) {
        // Stopped from inside its first step, before the engine handle was held.
        handle.Stop();
    }
}

platform::Routine SafeCoroutine::Wrap(std::weak_ptr<State> weak, platform::Routine routine) {
    // A nested routine runs inline, so its waits act exactly as if it ran on the host directly.
    std::exception_ptr failure;
    try {
        co_await std::move(routine);
    } catch (...) {
        // A routine ended by an error has ended all the same: its waiters must not hang on it.
        failure = std::current_exception();
    }
    if (auto state = weak.lock()) {
        state->engine = {};
        Finish(*state);
    }
    if (failure) std::rethrow_exception(failure);
}

void SafeCoroutine::Finish(State& state) {
    if (state.engine.IsValid() && state.host) state.engine.Stop();
    state.host.Reset();
    state.engine = {};
    state.finished = true;
    state.isUsing = false;
}

void SafeCoroutine::Stop() {
    if (state_) Finish(*state_);
}

bool SafeCoroutine::KeepWaiting() {
    if (!state_ || state_->finished) return false;
    // Stopped by the engine with its host switched off: it never resumes, even once the host is back.
    if (state_->engine.IsValid() && state_->engine.IsDone()) return false;
    platform::Component* host = state_->host.Get();
    return host != nullptr && host->GetGameObject().ActiveInHierarchy();
}

bool SafeCoroutineSet::KeepWaiting() {
    for (SafeCoroutine& handle : safeCoroutines_) {
        if (handle.KeepWaiting()) return true;
    }
    return false;
}

} // namespace OrvAsset
