/*
 * Drives an Animator frame by frame and checks which clip events fire, in what order and at what
 * time, and which state it ends up in. Make builds one object from JSON, with a Receiver next to
 * the Animator. Step then advances the engine, the Animator calls the Receiver's handlers, and
 * each call is recorded with its frame and the animator's time. An optional callback lets a test
 * act on the animator from inside an event. Tests that loop over cases reset the engine before
 * they build the next object.
 */
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// One event call as the Receiver saw it. Several calls can share a frame and still differ in
// normalized time, since one long frame may cross several events.
struct Fired {
    std::string name;
    int64_t frame;
    float normalizedTime;  // of layer 0 while the event runs
};

// Stands in for the game components that clip events call.
class Receiver : public Component {
public:
    Receiver() {
        // Handlers belong to the type and not to one object, so the static registers them with the
        // first Receiver only. Handler takes a function that gets all the event's arguments;
        // Method binds a member function that takes an int or nothing.
        static const bool registered = [] {
            AnimationEvents::Register<Receiver>()
                .Handler("Mark",
                         [](Receiver& r, const AnimationEventArguments& a) {
                             // Makes a string of its own, because the record is kept after the
                             // call has ended.
                             r.Record(std::string(a.stringParameter));
                         })
                .Method("Fire", &Receiver::Fire)
                .Method("OnFinish", &Receiver::OnFinish);
            return true;
        }();
        (void)registered;
    }
    void Fire(int index) { Record("Fire(" + std::to_string(index) + ")"); }
    void OnFinish() { Record("OnFinish"); }

    std::vector<Fired> fired;
    // Optional. It runs after the event is stored, so a callback already finds its own event at
    // the end of the list.
    std::function<void(const std::string&)> onEvent;

private:
    void Record(const std::string& name) {
        const Animator* animator = GetComponent<Animator>();
        // -1 marks a call on an object without an Animator; the times these tests expect are 0 or
        // more.
        fired.push_back({name, Time::FrameCount(), animator ? animator->CurrentNormalizedTime() : -1.0f});
        // This has to stay last: the callback may destroy the object that holds this receiver, so
        // no member may be used once it returns.
        if (onEvent) onEvent(name);
    }
};

// EXPECT is used because ASSERT can't stand in a function that returns a value. After a failed
// parse the message is reported and null is returned.
std::shared_ptr<const AnimatorController> Controller(const std::string& json) {
    std::string error;
    auto controller = AnimatorControllerLibrary::Parse(json, &error);
    EXPECT_TRUE(controller) << error;
    return controller;
}

// Drops frames and times, for checks that are about the order of calls alone.
std::vector<std::string> Names(const std::vector<Fired>& fired) {
    std::vector<std::string> names;
    for (const auto& f : fired) names.push_back(f.name);
    return names;
}

using Names_ = std::vector<std::string>;

// One state "attack" (1 s, not looping) with marks at 0, 0.25, 0.5 and 1.
const char* kAttack = R"({
  "clips": {"attack": {"length": 1.0, "events": [
    {"time": 0.0, "function": "Mark", "string": "t0"},
    {"time": 0.25, "function": "Mark", "string": "t25"},
    {"time": 0.5, "function": "Mark", "string": "t50"},
    {"time": 1.0, "function": "Mark", "string": "t100"}]}},
  "layers": [{"name": "Base", "states": [{"name": "attack", "clip": "attack"}]}]
})";

class AnimatorTest : public testsupport::EngineTest {
protected:
    // Clip events reach the receiver because it sits on the same object as the animator. A second
    // call replaces both pointers but leaves the earlier object in place, hence the engine reset
    // in tests that loop over cases.
    void Make(const std::string& json) {
        GameObject* go = GameObject::Create("unit");
        receiver = go->AddComponent<Receiver>();
        animator = go->AddComponent<Animator>();
        animator->SetController(Controller(json));
    }
    // Neither pointer owns anything; both go stale once the object is destroyed.
    Animator* animator = nullptr;
    Receiver* receiver = nullptr;
};

// Input for one step. Scale and speed default to 1, so {1.0f / 60} is a plain frame at 60 fps and
// {1.0f / 60, 0.0f} is the same frame with game time stopped.
struct Frame {
    float dt;
    float timeScale = 1.0f;
    float speed = 1.0f;
};

std::vector<Frame> Repeat(int count, Frame frame) { return std::vector<Frame>(count, frame); }

std::vector<Frame> Join(std::initializer_list<std::vector<Frame>> parts) {
    std::vector<Frame> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Each event fires once, on the first frame whose animated time (dt x time scale x speed, summed here
// independently of the animator) reaches it, whatever the frame rate, speed changes and pauses.
TEST_F(AnimatorTest, EventsFireOnceEachAtTheirTimeUnderSpeedChangesAndPauses) {
    // Each list adds up to more than the clip's 1 s, or the last mark could not fire. The speed
    // case gives 20/60 x 0.5 + 40/60 x 2 = 1.5 s, and slow motion gives 800/60 x 0.08 = 1.07 s.
    const struct {
        const char* name;
        std::vector<Frame> frames;
    } cases[] = {
        {"steady 60 fps", Repeat(70, {1.0f / 60})},
        {"uneven frames", Join({Repeat(7, {0.031f}), Repeat(9, {0.007f}), Repeat(30, {0.05f})})},
        {"speed halved then doubled",
         Join({Repeat(20, {1.0f / 60, 1, 0.5f}), Repeat(40, {1.0f / 60, 1, 2.0f})})},
        {"paused by time scale",
         Join({Repeat(20, {1.0f / 60}), Repeat(30, {1.0f / 60, 0.0f}), Repeat(60, {1.0f / 60})})},
        {"paused by speed 0",
         Join({Repeat(20, {1.0f / 60}), Repeat(30, {1.0f / 60, 1, 0.0f}), Repeat(60, {1.0f / 60})})},
        {"slow motion", Repeat(800, {1.0f / 60, 0.08f})},
        {"one long frame", {{2.0f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the case without the object and the settings of the one before.
        Engine::Reset();
        Make(kAttack);

        std::vector<double> animatedAt;  // animated time reached after each frame
        double animated = 0.0;
        for (const Frame& f : c.frames) {
            // Both are set before the step so that they count for this very frame, as the sum
            // below assumes.
            Time::SetTimeScale(f.timeScale);
            animator->SetSpeed(f.speed);
            Step(1, f.dt);
            animated += static_cast<double>(f.dt) * f.timeScale * f.speed;
            animatedAt.push_back(animated);
        }
        Time::SetTimeScale(1.0f);

        ASSERT_EQ(Names(receiver->fired), (Names_{"t0", "t25", "t50", "t100"}));
        // The last of N steps ran as the current frame, so the first ran N - 1 frames earlier.
        // With 70 steps ending at frame 70 that is frame 1, and an event in frame 15 gets index
        // 14, the position of that frame in animatedAt.
        const int64_t firstFrame = Time::FrameCount() - static_cast<int64_t>(c.frames.size()) + 1;
        const double times[] = {0.0, 0.25, 0.5, 1.0};
        for (size_t i = 0; i < 4; ++i) {
            const size_t index = static_cast<size_t>(receiver->fired[i].frame - firstFrame);
            // Also catches an event from before the first step: the negative difference turns into
            // a huge unsigned number.
            ASSERT_LT(index, animatedAt.size());
            // Together with the next check this pins the event to one frame: its time is reached
            // by the end of that frame and was not reached a frame earlier. The margin allows for
            // rounding, as the sum is kept in double from float inputs.
            EXPECT_GE(animatedAt[index], times[i] - 1e-4) << receiver->fired[i].name;
            if (i > 0 && index > 0) {
                EXPECT_LT(animatedAt[index - 1], times[i] + 1e-4) << receiver->fired[i].name;
            }
            // The clip lasts 1 s, so seconds and normalized time agree. While an event runs the
            // animator stands at the event's own time, even in the single 2 s frame, and not at
            // the end of the frame.
            EXPECT_NEAR(receiver->fired[i].normalizedTime, times[i], 1e-6);
        }
    }
}

TEST_F(AnimatorTest, LoopingClipFiresOnEveryPassInOrder) {
    Make(R"({
      "clips": {"idle": {"length": 0.5, "loop": true, "events": [
        {"time": 0.1, "function": "Mark", "string": "a"}, {"time": 0.5, "function": "Mark", "string": "end"}]}},
      "layers": [{"name": "Base", "states": [{"name": "idle", "clip": "idle"}]}]
    })");
    Step(93);  // 1.55 s: passes end at 0.5, 1.0 and 1.5
    // "a" falls at 0.1, 0.6 and 1.1, the end at 0.5, 1.0 and 1.5. The "a" at 1.6 is still ahead.
    EXPECT_EQ(Names(receiver->fired), (Names_{"a", "end", "a", "end", "a", "end"}));
    receiver->fired.clear();

    Step(1, 1.0f);  // 1.55 -> 2.55: three passes touched in one frame
    // "a" at 1.6 and 2.1 and the end at 2.0 and 2.5 lie in this step and come in time order. The
    // sixth pass has begun, but its "a" at 2.6 is not reached.
    EXPECT_EQ(Names(receiver->fired), (Names_{"a", "end", "a", "end"}));
    // Normalized time is not wrapped in a loop: 5.1 means five finished passes and a tenth of the
    // sixth.
    EXPECT_NEAR(animator->CurrentNormalizedTime(), 2.55f / 0.5f, 1e-3);
}

TEST_F(AnimatorTest, ExitTimeTransitionHandsTheRestOfTheFrameToTheNextState) {
    Make(R"({
      "clips": {
        "swing": {"length": 0.5, "events": [{"time": 0.5, "function": "Mark", "string": "swing end"}]},
        "recover": {"length": 1.0, "events": [
          {"time": 0.0, "function": "Mark", "string": "recover start"},
          {"time": 0.1, "function": "Mark", "string": "recover 0.1"}]}},
      "layers": [{"name": "Base", "states": [
        {"name": "swing", "clip": "swing", "transitions": [{"to": "recover", "exitTime": 1.0}]},
        {"name": "recover", "clip": "recover"}]}]
    })");
    // The swing takes 0.5 s of this frame and fires its last event before the exit. The other 0.15
    // s goes to "recover", enough for its events at 0 and 0.1. If the remainder were lost, the new
    // state would lag behind by up to a frame.
    Step(1, 0.65f);
    EXPECT_EQ(Names(receiver->fired), (Names_{"swing end", "recover start", "recover 0.1"}));
    EXPECT_EQ(animator->CurrentStateName(), "recover");
    EXPECT_NEAR(animator->CurrentNormalizedTime(), 0.15f, 1e-5);
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreUsedUp) {
    Make(R"({
      "parameters": [{"name": "running", "type": "Bool"}, {"name": "hit", "type": "Trigger"},
                     {"name": "hp", "type": "Float", "default": 1.0}, {"name": "phase", "type": "Int"}],
      "clips": {"loop": {"length": 1.0, "loop": true}, "hurt": {"length": 0.2}},
      "layers": [{"name": "Base", "defaultState": "idle", "states": [
        {"name": "idle", "clip": "loop", "transitions": [
          {"to": "run", "conditions": [{"parameter": "running", "mode": "If"}]},
          {"to": "dying", "conditions": [{"parameter": "hp", "mode": "Less", "threshold": 0.3},
                                         {"parameter": "phase", "mode": "Equals", "threshold": 2}]}]},
        {"name": "run", "clip": "loop", "transitions": [
          {"to": "idle", "conditions": [{"parameter": "running", "mode": "IfNot"}]}]},
        {"name": "hurt", "clip": "hurt", "transitions": [{"to": "idle", "exitTime": 1.0}]},
        {"name": "dying", "clip": "loop"}],
        "anyState": [{"to": "hurt", "conditions": [{"parameter": "hit", "mode": "If"}]}]}]
    })");
    // The declared defaults satisfy no condition: "running" is false, "hp" is 1 and "phase" is 0.
    Step(2);
    EXPECT_EQ(animator->CurrentStateName(), "idle");

    animator->SetBool("running", true);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "run");

    // The transition to "hurt" is listed under anyState, so it is open from "run" although "run"
    // does not name it.
    animator->SetTrigger("hit");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "hurt");
    // Taking the transition clears the trigger. Were it left set, it would send the animator back
    // to "hurt" after the return to "idle".
    EXPECT_FALSE(animator->GetTrigger("hit"));
    Step(12);  // 0.2 s of hurt, then back through idle to run (still running)
    EXPECT_EQ(animator->CurrentStateName(), "run");

    animator->SetBool("running", false);
    animator->SetFloat("hp", 0.2f);
    // Conditions of one transition must all hold: 0.2 is below the threshold of 0.3, but that
    // alone does not lead to "dying".
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "idle");  // phase is not 2 yet
    animator->SetInteger("phase", 2);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "dying");

    // Works at once, without a step: the default state is current again and parameters go back to
    // their declared defaults, or to 0 where none is given, as for "phase".
    animator->Rebind();
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("hp"), 1.0f);
    EXPECT_EQ(animator->GetInteger("phase"), 0);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndChangeNothing) {
    Make(R"({"parameters": [{"name": "hp", "type": "Float", "default": 0.5}],
             "layers": [{"name": "Base", "states": [{"name": "s"}]}]})");
    LogCapture log;
    animator->SetBool("hp", true);
    animator->SetFloat("speed", 3.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("hp"), 0.5f);
    // One warning for setting a Float as a Bool, one for a parameter that was not declared.
    // Neither call throws.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(AnimatorTest, PlayChoosesLayerAndStartTime) {
    Make(R"({
      "clips": {
        "show": {"length": 2.0, "events": [{"time": 0.5, "function": "Mark", "string": "half"},
                                           {"time": 2.0, "function": "Mark", "string": "shown"}]},
        "blink": {"length": 1.0}},
      "layers": [{"name": "Base", "states": [{"name": "idle"}, {"name": "show", "clip": "show"}]},
                 {"name": "Face", "states": [{"name": "still"}, {"name": "blink", "clip": "blink"}]}]
    })");
    Step();
    // Without a layer, the state is looked for by name across the layers. "blink" exists in layer
    // 1 only, so layer 0 stays where it is. The change shows before the next step.
    animator->Play("blink");
    EXPECT_EQ(animator->CurrentStateName(1), "blink");
    EXPECT_EQ(animator->CurrentStateName(0), "idle");
    // A state may also be named with its layer in front, as "Layer.state".
    animator->Play("Face.still", 1);
    EXPECT_EQ(animator->CurrentStateName(1), "still");
    // States can be asked for by hash or by name, and only the given layer is searched.
    EXPECT_TRUE(animator->HasState(1, Animator::StringToHash("blink")));
    EXPECT_FALSE(animator->HasState(0, "blink"));

    // Jumping to the end skips what lies before it; the end itself still fires.
    animator->Play("show", 0, 1.0f);
    // The start time is normalized, so 1.0 is the end of the 2 s clip, well past the event at 0.5
    // s.
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 1.0f);
    Step();
    EXPECT_EQ(Names(receiver->fired), (Names_{"shown"}));

    // Playing the current state again without a time keeps its place; with one it restarts.
    receiver->fired.clear();
    animator->Play(Animator::StringToHash("show"), 0, 0.0f);
    // 20 frames are 0.33 s, short of the event at 0.5 s. If the second Play restarted the clip,
    // the next 20 frames would stop short of it too and "half" would be missing below.
    Step(20);
    const float before = animator->CurrentNormalizedTime();
    animator->Play("show");
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), before);
    Step(20);
    EXPECT_EQ(Names(receiver->fired), (Names_{"half"}));

    LogCapture log;
    animator->Play("missing");
    animator->Play("show", 5);
    // An unknown state and a layer that does not exist give one warning each, and the current
    // state goes on.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(animator->CurrentStateName(), "show");
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndEnablingStartsAfresh) {
    Make(kAttack);
    // Sixteen frames put the clip just past the mark at 0.25, with the next one at 0.5 still far
    // off.
    Step(16);  // 0.25 s
    ASSERT_EQ(Names(receiver->fired), (Names_{"t0", "t25"}));
    animator->SetEnabled(false);
    Step(60);
    EXPECT_EQ(receiver->fired.size(), 2u);

    animator->SetEnabled(true);
    // The reset happens on enabling, before any step, and the mark at 0 fires a second time.
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 0.0f);
    Step();
    EXPECT_EQ(receiver->fired.back().name, "t0");

    receiver->fired.clear();
    // From here the place is kept. One frame has been played since enabling, so 20 more bring the
    // clip to 0.35 s, and after the pause another 20 bring it to 0.68 s. A restart would have
    // given "t0" and "t25" again in place of "t50".
    animator->SetKeepStateOnDisable(true);
    Step(20);
    // Switching off the whole object must count like switching off the component.
    animator->GetGameObject().SetActive(false);
    Step(60);
    animator->GetGameObject().SetActive(true);
    Step(20);
    EXPECT_EQ(Names(receiver->fired), (Names_{"t25", "t50"}));
}

TEST_F(AnimatorTest, UnscaledAnimatorPlaysWhileTheGameIsPaused) {
    Make(kAttack);
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0.0f);
    // One frame more than the clip's 60, so rounding can't leave the mark at 1.0 just out of
    // reach.
    Step(61);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(receiver->fired.size(), 4u);
}

// What an event does to its animator decides whether the rest of the frame's events still fire.
TEST_F(AnimatorTest, EventThatStopsTheAnimatorDropsTheRestOfTheFrame) {
    // Disabling and deactivating drop the marks still due in the frame. Play drops them as well
    // and gives the new place no time in this frame: 0.99 stays until the next step, which passes
    // 1.0 and fires "t100" alone. Destroy takes effect only at the end of the frame, so there all
    // four still fire.
    const struct {
        const char* name;
        std::function<void(Animator&)> act;
        Names_ expected;
    } cases[] = {
        {"disable", [](Animator& a) { a.SetEnabled(false); }, {"t0", "t25"}},
        {"deactivate object", [](Animator& a) { a.GetGameObject().SetActive(false); }, {"t0", "t25"}},
        {"play a state: it goes on next frame",
         [](Animator& a) { a.Play("attack", 0, 0.99f); },
         {"t0", "t25", "t100"}},
        {"destroy object at end of frame",
         [](Animator& a) { Object::Destroy(&a.GetGameObject()); },
         {"t0", "t25", "t50", "t100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Make(kAttack);
        // The callback and the check work on locals, because in the last case the receiver and its
        // list are gone by the time the result is compared.
        Animator* a = animator;
        Names_ seen;
        receiver->onEvent = [a, &c, &seen](const std::string& name) {
            seen.push_back(name);
            if (name == "t25") c.act(*a);
        };
        Step(1, 2.0f);  // would cross every event
        // A further frame shows whether the animator goes on, as after Play, or stays silent.
        Step();
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(AnimatorTest, EventMayDestroyItsObjectAtOnce) {
    Make(kAttack);
    std::vector<std::string> seen;
    receiver->onEvent = [this, &seen](const std::string& name) {
        seen.push_back(name);
        // Animator and receiver are destroyed while both are still in the middle of this call. The
        // animator has to notice that and stop without touching itself again. `seen` is a local,
        // so it can still be read afterwards.
        if (name == "t25") Object::DestroyImmediate(&animator->GetGameObject());
    };
    Step(1, 2.0f);
    EXPECT_EQ(seen, (Names_{"t0", "t25"}));
    // The engine must also get through a later frame without the object.
    Step();
}

TEST_F(AnimatorTest, SpeedAndStateSpeedScaleTheClip) {
    Make(R"({
      "clips": {"cast": {"length": 1.0, "events": [{"time": 1.0, "function": "OnFinish"}]}},
      "layers": [{"name": "Base", "states": [{"name": "cast", "clip": "cast", "speed": 2.0}]}]
    })");
    animator->SetSpeed(2.0f);  // with the state's 2, the 1 s clip lasts 0.25 s
    // Speeds multiply: 14 frames are 0.233 s, which at 4 times the speed is 0.93 of the clip. The
    // 15th frame brings it to 1.0.
    Step(14);
    EXPECT_TRUE(receiver->fired.empty());
    Step(1);
    EXPECT_EQ(Names(receiver->fired), (Names_{"OnFinish"}));

    // Clips don't run backwards: a negative speed becomes 0, and so does one that is not finite,
    // which would otherwise spoil the time it is multiplied with.
    animator->SetSpeed(-1.0f);
    EXPECT_EQ(animator->Speed(), 0.0f);
    animator->SetSpeed(std::numeric_limits<float>::infinity());
    EXPECT_EQ(animator->Speed(), 0.0f);
}

}  // namespace
