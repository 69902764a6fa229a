/*
 * Drives coroutines through the engine frame by frame and checks when each one resumes, ends or is
 * stopped. A test starts routines on the shared host component, advances time with Step, and
 * compares the host's trace, whose entries carry the frame number in which they were written.
 * Frame 0 is the time before the first Step, so a mark made inside StartRoutine reads "@0".
 * Handles tell whether a routine is done, and a guard object inside a routine tells whether its
 * frame is gone.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// Carries the routines and records their progress; an entry such as "b@1" means that b was reached
// in frame 1.
class Host : public Component {
public:
    std::vector<std::string> trace;
    void Mark(std::string s) { trace.push_back(std::move(s) + "@" + std::to_string(Time::FrameCount())); }
};

// Sets a flag when the routine's frame is destroyed, so a test sees that a stopped routine is
// really gone and did not just stall.
struct FrameGuard {
    std::shared_ptr<bool> destroyed;
    ~FrameGuard() {
        if (destroyed) *destroyed = true;
    }
};

class RoutineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the object made next needs the engine it prepares.
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(RoutineTest, FirstStepRunsAtOnceAndNextFrameWaitsOneFrame) {
    // The lambda captures nothing and gets its host as a parameter: parameters are copied into the
    // coroutine's frame, whereas captures stay in the lambda object and must outlive the routine.
    auto routine = [](Host* h) -> Routine {
        h->Mark("a");
        co_await NextFrame{};
        h->Mark("b");
        co_await NextFrame{};
        h->Mark("c");
    };
    RoutineHandle handle = host->StartRoutine(routine(host));
    EXPECT_EQ(host->trace, (Lines{"a@0"}));
    Step(3);
    EXPECT_EQ(host->trace, (Lines{"a@0", "b@1", "c@2"}));
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealTimeWaitsDoNot) {
    auto scaled = [](Host* h) -> Routine {
        co_await WaitForSeconds{0.5f};
        h->Mark("scaled");
    };
    auto real = [](Host* h) -> Routine {
        co_await WaitForSecondsRealtime{0.5f};
        h->Mark("real");
    };
    host->StartRoutine(scaled(host));
    host->StartRoutine(real(host));
    Time::SetTimeScale(0.0f);
    // Real time reaches 0.5 s after five steps of 0.1 s, in frame 5, while scaled time stands
    // still for all 60.
    Step(60, 0.1f);
    EXPECT_EQ(host->trace, (Lines{"real@5"}));
    Time::SetTimeScale(1.0f);
    // Four steps give 0.4 s of scaled time, still short of 0.5; the fifth, frame 65, completes the
    // wait.
    Step(4, 0.1f);
    EXPECT_EQ(host->trace.size(), 1u);
    Step(1, 0.1f);
    EXPECT_EQ(host->trace, (Lines{"real@5", "scaled@65"}));
}

TEST_F(RoutineTest, NestedRoutinesRunInlineAndResumeTheirParent) {
    auto inner = [](Host* h) -> Routine {
        h->Mark("inner-start");
        co_await WaitForSeconds{0.1f};
        h->Mark("inner-end");
    };
    auto outer = [&inner](Host* h) -> Routine {
        h->Mark("outer-start");
        co_await inner(h);
        h->Mark("outer-end");
    };
    RoutineHandle handle = host->StartRoutine(outer(host));
    EXPECT_EQ(host->trace, (Lines{"outer-start@0", "inner-start@0"}));
    // The wait of 0.1 s ends with the fifth step of 0.02 s. The parent goes on in that same frame,
    // not one later, and the sixth step adds nothing.
    Step(6, 0.02f);
    EXPECT_EQ(host->trace, (Lines{"outer-start@0", "inner-start@0", "inner-end@5", "outer-end@5"}));
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(RoutineTest, ExceptionInNestedRoutineEndsTheWholeRoutineWithAnError) {
    auto inner = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    // The inner routine throws only after a wait, so the error surfaces during a Step and not out
    // of StartRoutine. It has to end the parent too, which therefore never reaches its mark.
    auto outer = [&inner](Host* h) -> Routine {
        co_await inner();
        h->Mark("never");
    };
    LogCapture log;
    RoutineHandle handle = host->StartRoutine(outer(host));
    Step();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_TRUE(host->trace.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST_F(RoutineTest, HostDeactivatedOrDestroyedMidWaitStopsTheRoutine) {
    auto waiting = [](std::shared_ptr<bool> destroyed) -> Routine {
        // A local of the coroutine lives in its frame, so the guard fires when the frame is
        // destroyed, even though the wait of ten seconds never ends.
        FrameGuard guard{std::move(destroyed)};
        co_await WaitForSeconds{10.0f};
    };
    auto deactivated = std::make_shared<bool>(false);
    RoutineHandle first = host->StartRoutine(waiting(deactivated));
    Step();
    host->GetGameObject().SetActive(false);
    // Read without a Step in between: deactivating the object destroys the frame at once.
    EXPECT_TRUE(*deactivated);
    EXPECT_TRUE(first.IsDone());
    host->GetGameObject().SetActive(true);
    Step(2);
    EXPECT_TRUE(first.IsDone()) << "a stopped routine does not come back with its host";

    // Disabling only the component keeps the routine, as engines do.
    auto kept = std::make_shared<bool>(false);
    RoutineHandle second = host->StartRoutine(waiting(kept));
    host->SetEnabled(false);
    Step();
    EXPECT_FALSE(second.IsDone());

    // This takes the host with it, so only the shared flag and the handle are read afterwards.
    Object::Destroy(&host->GetGameObject());
    Step();
    EXPECT_TRUE(*kept);
    EXPECT_TRUE(second.IsDone());
}

TEST_F(RoutineTest, StartingOnAnInactiveHostLogsAndIsDoneAtOnce) {
    host->GetGameObject().SetActive(false);
    LogCapture log;
    bool ran = false;
    auto routine = [](bool* flag) -> Routine {
        *flag = true;
        co_return;
    };
    RoutineHandle handle = host->StartRoutine(routine(&ran));
    // Calling the lambda only creates the routine; its body would first run inside StartRoutine,
    // which refuses here.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, StopByHandleAndStopFromInside) {
    // Declared before the routine so that its address can be passed in. It is assigned only when
    // StartRoutine returns, after the first step has run, so the routine may use it only after its
    // first wait.
    RoutineHandle self;
    auto selfStopping = [](Host* h, RoutineHandle* me) -> Routine {
        h->Mark("before");
        co_await NextFrame{};
        me->Stop();
        h->Mark("rest-of-step");  // a stop takes effect at the routine's next wait
        co_await NextFrame{};
        h->Mark("never");
    };
    self = host->StartRoutine(selfStopping(host, &self));
    Step(3);
    EXPECT_EQ(host->trace, (Lines{"before@0", "rest-of-step@1"}));
    EXPECT_TRUE(self.IsDone());

    auto forever = []() -> Routine {
        while (true) co_await NextFrame{};
    };
    RoutineHandle handle = host->StartRoutine(forever());
    Step();
    host->StopRoutine(handle);
    EXPECT_TRUE(handle.IsDone());
    handle.Stop();  // again: harmless
}

TEST_F(RoutineTest, PredicatesEndOfFrameHandlesAndWaitObjects) {
    class Gate : public WaitObject {
    public:
        bool open = false;
        bool KeepWaiting() override { return !open; }
    };
    class LateMarker : public Component {
    public:
        Host* target = nullptr;
        // Marks the late update of each frame, so the trace shows which waits end before it and
        // which after.
        void LateUpdate() override { target->Mark("late"); }
    };
    int counter = 0;
    Gate gate;
    // This lambda captures by reference, which works because it and the locals it names stay in
    // scope for every Step below.
    auto waits = [&](Host* h) -> Routine {
        co_await WaitUntil{[&] { return counter >= 2; }};
        h->Mark("until");
        co_await WaitWhile{[&] { return counter < 3; }};
        h->Mark("while");
        co_await gate;
        h->Mark("gate");
        co_await WaitForEndOfFrame{};
        h->Mark("end-of-frame");
    };
    host->GetGameObject().AddComponent<LateMarker>()->target = host;
    RoutineHandle waiter = host->StartRoutine(waits(host));
    auto waitOnOther = [&](Host* h) -> Routine {
        co_await waiter;
        h->Mark("joined");
    };
    host->StartRoutine(waitOnOther(host));

    // Each frame opens one wait. In frame 1 the counter of 2 ends WaitUntil but still holds
    // WaitWhile; 3 releases that in frame 2, and the gate opens in frame 3. The end-of-frame wait
    // then finishes after that frame's late update, so the joining routine sees the waiter done
    // only in frame 4.
    counter = 2;
    Step();  // frame 1
    counter = 3;
    Step();  // frame 2
    gate.open = true;
    Step();  // frame 3
    Step();  // frame 4
    EXPECT_EQ(host->trace, (Lines{"until@1", "late@1", "while@2", "late@2", "gate@3", "late@3",
                                  "end-of-frame@3", "joined@4", "late@4"}));
}

TEST_F(RoutineTest, FixedStepWaitsAndHookFollowScaledTime) {
    int fixedSteps = 0;
    Subscription sub = Engine::Instance().FixedStep().Subscribe([&](float dt) {
        EXPECT_FLOAT_EQ(dt, 0.02f);
        ++fixedSteps;
    });
    auto routine = [](Host* h) -> Routine {
        co_await WaitForFixedUpdate{};
        h->Mark("fixed");
    };
    host->StartRoutine(routine(host));
    // A frame of 0.05 s holds two fixed steps of 0.02 s, with 0.01 s left over. The routine waits
    // for just one of them, so it marks once.
    Step(1, 0.05f);
    EXPECT_EQ(fixedSteps, 2);
    EXPECT_EQ(host->trace, (Lines{"fixed@1"}));
    Time::SetTimeScale(0.0f);
    Step(10, 0.05f);
    EXPECT_EQ(fixedSteps, 2) << "no physics while the game is paused";
}

TEST_F(RoutineTest, RoutineOfKeepsLambdaCapturesAlive) {
    auto text = std::make_shared<std::string>("kept");
    // The closure is a temporary that dies at the end of this statement, while the body reads its
    // captures a frame later. RoutineOf has to keep it alive until then.
    host->StartRoutine(RoutineOf([text, h = host]() -> Routine {
        co_await NextFrame{};
        h->Mark(*text);
    }));
    // Drops the test's own reference, leaving the captured one as the string's only owner.
    text.reset();
    Step();
    EXPECT_EQ(host->trace, (Lines{"kept@1"}));
}

// A resumed routine, and a wait's predicate, may start so many routines that the engine's list of them
// moves: the routine being resumed, the ones still waiting and the new ones all run on as if it had not.
TEST_F(RoutineTest, RoutinesStartedWhileOthersResumeOrAreAskedRunOnWhenTheListMoves) {
    auto child = [](Host* h, int n) -> Routine {
        co_await NextFrame{};
        // Only every fiftieth child leaves a mark, which keeps the expected trace short: 0, 50,
        // 100 and 150 out of 200.
        if (n % 50 == 0) h->Mark("child" + std::to_string(n));
    };
    auto parent = [&child](Host* h) -> Routine {
        co_await NextFrame{};
        for (int n = 0; n < 200; ++n) h->StartRoutine(child(h, n));
        h->Mark("parent");
    };
    // The predicate holds one pointer, which a std::function keeps without a heap block of its own.
    struct Asked {
        Host* host;
        int calls;
        decltype(child)* start;
        // Asked in frames 1 and 2, it starts 200 children each time and says yes on the second
        // call. Their numbers begin at 1000 to tell them from the parent's, and they mark one
        // frame after their start, hence child1000 at both 2 and 3.
        bool Ask() {
            for (int n = 0; n < 200; ++n) host->StartRoutine((*start)(host, 1000 + n));
            return ++calls >= 2;
        }
    } asked{host, 0, &child};
    auto asker = [&asked](Host* h) -> Routine {
        co_await WaitUntil{[a = &asked] { return a->Ask(); }};
        h->Mark("asker");
    };
    RoutineHandle first = host->StartRoutine(parent(host));
    RoutineHandle second = host->StartRoutine(asker(host));
    Step(3);
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
    // The asker was listed before every child, so it resumes first in the frame its wait ends.
    EXPECT_EQ(host->trace, (Lines{"parent@1", "asker@2", "child0@2", "child50@2", "child100@2", "child150@2",
                                  "child1000@2", "child1050@2", "child1100@2", "child1150@2", "child1000@3",
                                  "child1050@3", "child1100@3", "child1150@3"}));
}

}  // namespace
