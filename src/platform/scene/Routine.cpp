/*
 * Turns co_await into waits that the frame loop can poll, and passes control between parent and
 * nested routines. An await_transform overload fills a Wait, and suspending on it calls BeginWait,
 * which stamps it and stores it in the shared RoutineState with the handle to resume. A nested
 * routine uses its parent's state, moving leaf down to itself when it starts and back to the
 * parent when it ends. An exception climbs the same chain, and one that leaves the outermost
 * routine is logged.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Engine.h"
#include "platform/device/Log.h"

namespace platform {

namespace detail {

// Only root is destroyed: a waiting parent's frame holds the NestedAwaiter that owns its child, so
// nested frames go with it and leaf must not be destroyed as well.
RoutineState::~RoutineState() {
    if (root) root.destroy();
}

void BeginWait(RoutineState& state, std::coroutine_handle<> leaf, Wait wait) {
    Engine::Clock& clock = Engine::Instance().clock_;
    wait.frame = static_cast<uint64_t>(clock.frameCount);
    wait.sequence = ++clock.waitSequence;
    wait.fixedSteps = clock.fixedSteps;
    // Durations arrive in `until`; make them points on their clock.
    if (wait.kind == WaitKind::ScaledTime) wait.until += clock.scaledTime;
    // With unscaledTime at 10.0, a wait of 2.5 seconds gets until = 12.5.
    if (wait.kind == WaitKind::RealTime) wait.until += clock.unscaledTime;
    state.leaf = leaf;
    state.wait = std::move(wait);
}

// Rethrowing is the way to reach the exception's type and message; error must not be null.
void ReportRoutineFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
}

}  // namespace detail

using detail::Wait;
using detail::WaitKind;

void RoutineHandle::Stop() {
    if (state_) Engine::Instance().StopRoutine(state_);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& promise = self.promise();
    // A nested routine hands control straight back to its parent and leaves its exception in the
    // promise, where await_resume picks it up.
    if (promise.continuation) {
        promise.state->leaf = promise.continuation;
        return promise.continuation;
    }
    if (promise.exception) detail::ReportRoutineFailure(promise.exception);
    promise.state->done = true;
    return std::noop_coroutine();
}

// The child is still suspended at its start, so its state and continuation are set before its body
// runs. Returning its handle starts it at once, in the same frame.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& childPromise = child.promise();
    childPromise.state = parent.promise().state;
    childPromise.continuation = parent;
    childPromise.state->leaf = child;
    return child;
}

// Runs in the parent, so a child's failure can be caught around the co_await. The child is null
// when an empty Routine was awaited.
void Routine::NestedAwaiter::await_resume() {
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

namespace {
Routine::WaitAwaiter MakeWait(WaitKind kind) {
    Routine::WaitAwaiter awaiter;
    awaiter.wait.kind = kind;
    return awaiter;
}
}  // namespace

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return MakeWait(WaitKind::NextFrame);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    auto a = MakeWait(WaitKind::ScaledTime);
    a.wait.until = wait.seconds;
    return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    auto a = MakeWait(WaitKind::RealTime);
    a.wait.until = wait.seconds;
    return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
    auto a = MakeWait(WaitKind::Until);
    a.wait.predicate = std::move(wait.predicate);
    return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
    auto a = MakeWait(WaitKind::While);
    a.wait.predicate = std::move(wait.predicate);
    return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return MakeWait(WaitKind::EndOfFrame);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
    return MakeWait(WaitKind::FixedUpdate);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& handle) {
    auto a = MakeWait(WaitKind::Routine);
    a.wait.routine = handle.state_;
    return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation) {
    auto a = MakeWait(WaitKind::Async);
    a.wait.async = std::move(operation);
    return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitObject& object) {
    auto a = MakeWait(WaitKind::Object);
    // Only the address is kept, so the object must outlive the wait.
    a.wait.object = &object;
    return a;
}

}  // namespace platform
