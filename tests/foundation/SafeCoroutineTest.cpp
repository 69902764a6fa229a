/*
 * Checks the handle that follows a routine started on a host component. Starting runs the
 * routine's first step at once, and the handle then reports whether it is finished and whether
 * others must keep waiting for it. These two answers can differ: when the host is switched off the
 * waiting ends although the handle is not marked finished. The fixture starts a second routine on
 * a separate waiter object, so that the end of a wait can be seen even when the host is gone.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "FakeShell.h"
#include "foundation/SafeCoroutine.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"

using namespace OrvAsset;
using namespace platform;

namespace {

class Host : public Component {};

class SafeCoroutineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
        waiter = GameObject::Create("waiter")->AddComponent<Host>();
    }
    // Waits on the handle, then notes the frame in which the wait ended.
    RoutineHandle WaitOn(SafeCoroutine handle) {
        // The lambda captures the handle by copy, and copies share one state, so this waits for
        // the same routine as the caller's handle.
        return waiter->StartRoutine(RoutineOf([this, handle]() mutable -> Routine {
            co_await handle;
            releasedAt = Time::FrameCount();
        }));
    }
    Host* host = nullptr;
    Host* waiter = nullptr;
    int64_t releasedAt = -1;
};

// Counts before it yields, so n steps are followed by the end n frames after the start. With n at
// 0 it never suspends and is over on starting. The counter is held by reference and must outlive
// the routine.
Routine Frames(int n, int& steps) {
    for (int i = 0; i < n; ++i) {
        ++steps;
        co_await NextFrame{};
    }
}

TEST_F(SafeCoroutineTest, RunningFinishedAndStoppedStates) {
    int steps = 0;
    SafeCoroutine running = BehaviourExtension::StartSafeCoroutine(host, Frames(3, steps));
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(running.IsUsing());
    EXPECT_TRUE(running.KeepWaiting());
    WaitOn(running);
    Step(3);
    EXPECT_TRUE(running.IsFinished());
    EXPECT_FALSE(running.IsUsing());
    EXPECT_FALSE(running.KeepWaiting());
    EXPECT_EQ(releasedAt, 3); // the same frame: the routine ran earlier in the pass

    SafeCoroutine instant(host, Frames(0, steps));
    EXPECT_TRUE(instant.IsFinished());
    EXPECT_FALSE(instant.KeepWaiting());
    // Stopping a handle that has already finished is allowed.
    instant.Stop();

    SafeCoroutine stopped(host, Frames(100, steps));
    SafeCoroutine copy = stopped;
    copy.Stop();
    EXPECT_TRUE(stopped.IsFinished());
    const int before = steps;
    Step(2);
    EXPECT_EQ(steps, before);

    EXPECT_FALSE(SafeCoroutine().KeepWaiting());
    EXPECT_THROW(SafeCoroutine(host, Routine()), std::invalid_argument);
}

TEST_F(SafeCoroutineTest, StopFromInsideEndsInThatStep) {
    SafeCoroutine handle;
    int after = 0;
    handle = SafeCoroutine(host, RoutineOf([&handle, &after]() -> Routine {
                               // This yield is needed: it lets the assignment to handle complete,
                               // so that the Stop below reaches the running routine and not an
                               // empty handle.
                               co_await NextFrame{};
                               handle.Stop();
                               co_await NextFrame{};
                               ++after;
                           }));
    Step(3);
    EXPECT_TRUE(handle.IsFinished());
    EXPECT_EQ(after, 0);

    // The same from the first step, which runs inside Set before the engine's handle is held.
    SafeCoroutine first;
    // Set starts the routine on the very handle the lambda refers to. With an assignment as above,
    // first would still be empty while the first step runs.
    first.Set(host, RoutineOf([&first, &after]() -> Routine {
        first.Stop();
        co_await NextFrame{};
        ++after;
    }));
    Step(3);
    EXPECT_TRUE(first.IsFinished());
    EXPECT_EQ(after, 0);
}

TEST_F(SafeCoroutineTest, WaitersAreReleasedWhenTheHostGoesAway) {
    int steps = 0;
    SafeCoroutine deactivated(host, Frames(100, steps));
    WaitOn(deactivated);
    Step(1);
    host->GetGameObject().SetActive(false);
    Step(1);
    EXPECT_EQ(releasedAt, 2);
    EXPECT_FALSE(deactivated.IsFinished()); // the engine stopped it; the handle was not told

    // Switched off and on again within one frame: the routine never resumes, so no waiter may hang on it.
    host->GetGameObject().SetActive(true);
    SafeCoroutine toggled(host, Frames(100, steps));
    releasedAt = -1;
    WaitOn(toggled);
    host->GetGameObject().SetActive(false);
    host->GetGameObject().SetActive(true);
    Step(1);
    EXPECT_EQ(releasedAt, 3);
    EXPECT_FALSE(toggled.KeepWaiting());

    auto* other = GameObject::Create("other")->AddComponent<Host>();
    SafeCoroutine destroyed(other, Frames(100, steps));
    releasedAt = -1;
    WaitOn(destroyed);
    // Destroy takes effect at the end of the frame, so in frame 4 the host still exists and the
    // waiter keeps waiting. It is released in frame 5.
    Object::Destroy(&other->GetGameObject());
    Step(1);
    EXPECT_EQ(releasedAt, -1); // destroyed at the end of that frame
    Step(1);
    EXPECT_EQ(releasedAt, 5);
    // The handle may still be stopped after its host is gone.
    destroyed.Stop();
}

TEST_F(SafeCoroutineTest, ARoutineThatThrowsEndsItsHandleAndReleasesItsWaiters) {
    LogCapture log;
    SafeCoroutine failing(host, RoutineOf([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("broken step");
    }));
    WaitOn(failing);
    // The exception does not come out of Step; it ends the routine and reaches the log as an
    // error.
    Step(3);
    EXPECT_TRUE(failing.IsFinished());
    EXPECT_EQ(releasedAt, 1); // the frame in which it failed
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken step"));
}

TEST_F(SafeCoroutineTest, AnInactiveHostStartsNothingAndTheHandleIsFinished) {
    host->GetGameObject().SetActive(false);
    int steps = 0;
    LogCapture log;
    SafeCoroutine handle(host, Frames(5, steps));
    // Not even the first step ran, and the host being inactive is not logged.
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(handle.IsFinished());
    EXPECT_TRUE(log.Lines().empty());
    host->GetGameObject().SetActive(true);
    EXPECT_FALSE(handle.KeepWaiting()); // still finished once the host wakes
    WaitOn(handle);
    Step(1);
    // Waiting on a finished handle still costs the waiter one frame: it began at frame 0 and goes
    // on in frame 1.
    EXPECT_EQ(releasedAt, 1);
    EXPECT_FALSE(SafeCoroutine(nullptr, Frames(1, steps)).KeepWaiting());
}

TEST_F(SafeCoroutineTest, YieldedWaitsAndNestedRoutinesActAsOnTheHost) {
    std::vector<int64_t> marks;
    SafeCoroutine handle(host, RoutineOf([&marks]() -> Routine {
                             co_await WaitForSeconds{0.5f};
                             marks.push_back(Time::FrameCount());
                             co_await RoutineOf([&marks]() -> Routine {
                                 co_await NextFrame{};
                                 marks.push_back(Time::FrameCount());
                             });
                             marks.push_back(Time::FrameCount());
                         }));
    Step(40);
    // Half a second is 30 frames, and the inner routine yields one more. The outer routine resumes
    // in the same frame 31 in which the inner one ends, so nesting adds no frame.
    EXPECT_EQ(marks, (std::vector<int64_t>{30, 31, 31}));
    EXPECT_TRUE(handle.IsFinished());
}

TEST_F(SafeCoroutineTest, SetWaitsWhileAnyHandleWaits) {
    int steps = 0;
    SafeCoroutine a(host, Frames(0, steps));
    SafeCoroutine b(host, Frames(2, steps));
    SafeCoroutine c(host, Frames(0, steps));
    SafeCoroutineSet set({a, b, c});
    // Only b is unfinished here, and one such handle is enough to hold the set.
    EXPECT_TRUE(set.KeepWaiting());
    Step(2);
    EXPECT_FALSE(set.KeepWaiting());
    EXPECT_FALSE(SafeCoroutineSet({}).KeepWaiting());
}

} // namespace
