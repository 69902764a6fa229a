#pragma once

#include <memory>
#include <vector>

#include "foundation/Poolable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace OrvAsset {

// The handle of a routine started on a host component, and at the same time something a routine can
// wait on: the wait ends once the routine has finished or been stopped, or as soon as its host is
// destroyed or inactive, so no waiter hangs on a routine whose host went away. Copies share the
// routine. A default-made handle is empty ("none"): it never waits and is never in use.
class SafeCoroutine : public platform::WaitObject, public Poolable {
public:
    SafeCoroutine() = default;
    // Throws std::invalid_argument naming "routine" for an empty routine.
    SafeCoroutine(platform::Component* host, platform::Routine routine);

    // Binds the routine to the host and runs its first step at once. A missing or inactive host
    // starts nothing and leaves the handle finished. The handle then names this routine only:
    // copies taken before keep naming the earlier one.
    void Set(platform::Component* host, platform::Routine routine);
    // Ends the routine (at its next wait when called from inside it) and marks the handle finished.
    void Stop();

    bool KeepWaiting() override;
    bool IsUsing() const override { return state_ && state_->isUsing; }
    bool IsFinished() const { return state_ && state_->finished; }
    explicit operator bool() const { return state_ != nullptr; }
    bool operator==(const SafeCoroutine& other) const { return state_ == other.state_; }

private:
    struct State {
        platform::Ref<platform::Component> host;
        platform::RoutineHandle engine;
        bool finished = false;
        bool isUsing = false;
    };
    static void Finish(State& state);
    static platform::Routine Wrap(std::weak_ptr<State> state, platform::Routine routine);

    std::shared_ptr<State> state_;
};

// Waits until none of its handles keeps waiting; an empty set never waits.
class SafeCoroutineSet : public platform::WaitObject {
public:
    explicit SafeCoroutineSet(std::vector<SafeCoroutine> safeCoroutines)
        : safeCoroutines_(std::move(safeCoroutines)) {}
    bool KeepWaiting() override;

private:
    std::vector<SafeCoroutine> safeCoroutines_;
};

class BehaviourExtension {
public:
    static SafeCoroutine StartSafeCoroutine(platform::Component* host, platform::Routine routine) {
        return SafeCoroutine(host, std::move(routine));
    }
};

} // namespace OrvAsset
