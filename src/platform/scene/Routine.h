#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/scene/Object.h"
#include "platform/scene/RecycledBlocks.h"

namespace platform {

class Component;
class AsyncOperation;
class Routine;

// A wait object polled once per frame while a routine waits on it.
class WaitObject {
public:
    virtual ~WaitObject() = default;
    virtual bool KeepWaiting() = 0;
};

// What a routine can wait on. Every wait but a nested routine ends at the earliest in the next
// frame, so a routine can never spin inside one frame.
struct NextFrame {};
struct WaitForSeconds {
    float seconds;  // scaled time: frozen while the time scale is 0
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

namespace detail {

enum class WaitKind { None, NextFrame, ScaledTime, RealTime, Until, While, EndOfFrame, FixedUpdate, Routine, Async, Object };

struct RoutineState;

struct Wait {
    WaitKind kind = WaitKind::None;
    uint64_t frame = 0;       // frame in which the wait began
    uint64_t sequence = 0;    // order in which waits began, across the whole frame
    uint64_t fixedSteps = 0;  // fixed steps run when the wait began
    double until = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> routine;
    std::shared_ptr<AsyncOperation> async;
    WaitObject* object = nullptr;
};

struct RoutineState {
    Component* host = nullptr;
    ObjectHandle hostHandle;
    std::coroutine_handle<> root;  // owned: destroyed when the routine finishes or is stopped
    std::coroutine_handle<> leaf;  // innermost nested routine, the one to resume
    Wait wait;
    bool done = false;
    bool stopRequested = false;
    int running = 0;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState();
};

void BeginWait(RoutineState& state, std::coroutine_handle<> leaf, Wait wait);
void ReportRoutineFailure(std::exception_ptr error);

}  // namespace detail

// A started routine. Copies share the routine; an empty handle counts as done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

    bool IsDone() const { return !state_ || state_->done; }
    bool IsValid() const { return static_cast<bool>(state_); }
    void Stop();
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class Routine;
    friend class Component;
    std::shared_ptr<detail::RoutineState> state_;
};

// A frame routine: a C++20 coroutine that the frame loop resumes. Started through
// Component::StartRoutine, which runs its first step at once.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() const noexcept {}
    };

    struct WaitAwaiter {
        detail::Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle self) {
            detail::BeginWait(*self.promise().state, self, std::move(wait));
        }
        void await_resume() const noexcept {}
    };

    // Owns the nested routine's frame for as long as the parent waits on it.
    struct NestedAwaiter {
        Handle child;
        explicit NestedAwaiter(Handle h) : child(h) {}
        NestedAwaiter(NestedAwaiter&& other) noexcept : child(std::exchange(other.child, nullptr)) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(NestedAwaiter&&) = delete;
        ~NestedAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        // Frames come from the recycled blocks: a routine started every frame allocates nothing once warm.
        static void* operator new(std::size_t size) { return recycledblocks::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { recycledblocks::Give(frame, size); }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitForSeconds wait);
        WaitAwaiter await_transform(WaitForSecondsRealtime wait);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(WaitWhile wait);
        WaitAwaiter await_transform(WaitForEndOfFrame);
        WaitAwaiter await_transform(WaitForFixedUpdate);
        WaitAwaiter await_transform(const RoutineHandle& handle);
        WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> operation);
        WaitAwaiter await_transform(WaitObject& object);
        NestedAwaiter await_transform(Routine&& child) { return NestedAwaiter(child.Release()); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool IsEmpty() const { return !handle_; }
    // Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(handle_, nullptr); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Keeps a callable (a lambda with captures) alive for as long as the routine it makes runs, so
// the routine never reads the captures of a destroyed temporary lambda.
template <class F>
Routine RoutineOf(F make) {
    co_await make();
}

}  // namespace platform
