/*
 * Checks the library that turns controller JSON into animator data, from single strings up to the
 * bundled animation files. The first tests hand text to Parse and look at the resulting structure
 * or at the message it leaves. The next one writes files to a temporary folder, points Storage at
 * it and goes through Load, which remembers both hits and misses. The last two use the data path
 * as it stands without that override, so they rely on the storage reset after each test. There a
 * Reporter sits beside an Animator and collects the names of clip events while frames are stepped.
 */
#include "platform/animation/AnimatorControllerLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "support/TempFolder.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class AnimatorControllerLibraryTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // One test points Storage at a temporary folder local to its body. Undoing that here, and
        // not at the end of the test, also covers a test that stops early at a failed ASSERT.
        Storage::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(AnimatorControllerLibraryTest, ReadsEveryPartOfAController) {
    std::string error;
    // The order of the input matters. The events of "shoot" are listed latest first, the default
    // state is the second one, and "shoot" leads to "idle" before "idle" is declared, so a state
    // name can only be resolved once the whole list of states is known.
    auto controller = AnimatorControllerLibrary::Parse(R"({
      "name": "turret",
      "parameters": [{"name": "hp", "type": "Float", "default": 0.75}, {"name": "level", "type": "Int", "default": 3},
                     {"name": "close", "type": "Bool", "default": true}, {"name": "fire", "type": "Trigger"}],
      "clips": {"shoot": {"length": 0.4, "events": [
                  {"time": 0.3, "function": "FireCannon", "int": 2},
                  {"time": 0.1, "function": "PlaySound", "string": "sfx_shot", "float": 1.5}]},
                "idle": {"length": 1, "loop": true}},
      "layers": [{"name": "Base", "defaultState": "idle", "states": [
                   {"name": "shoot", "clip": "shoot", "speed": 1.5,
                    "transitions": [{"to": "idle", "exitTime": 1, "offset": 0.25}]},
                   {"name": "idle", "clip": "idle"}],
                  "anyState": [{"to": "shoot", "canTransitionToSelf": true,
                                "conditions": [{"parameter": "fire", "mode": "If"},
                                               {"parameter": "level", "mode": "Greater", "threshold": 1}]}]}]
    })",
                                                       &error);
    // ASSERT and not EXPECT, since the lines below dereference the controller. The parser's
    // message is printed with the failure.
    ASSERT_TRUE(controller) << error;
    EXPECT_EQ(controller->name, "turret");
    ASSERT_EQ(controller->parameters.size(), 4u);
    EXPECT_FLOAT_EQ(controller->parameters[0].defaultFloat, 0.75f);
    EXPECT_EQ(controller->parameters[1].defaultInt, 3);
    EXPECT_TRUE(controller->parameters[2].defaultBool);
    EXPECT_EQ(controller->parameters[3].type, AnimatorParameterType::Trigger);

    const AnimatorLayer& layer = controller->layers.at(0);
    // States are referred to by position: "idle" is second in the list, hence 1. The any-state
    // transition to "shoot" further down gives 0 in the same way.
    EXPECT_EQ(layer.defaultState, 1);
    const AnimatorState& shoot = layer.states.at(0);
    EXPECT_FLOAT_EQ(shoot.speed, 1.5f);
    ASSERT_EQ(shoot.clip->events.size(), 2u);
    EXPECT_EQ(shoot.clip->events[0].functionName, "PlaySound");  // sorted by time
    EXPECT_EQ(shoot.clip->events[0].stringParameter, "sfx_shot");
    EXPECT_FLOAT_EQ(shoot.clip->events[0].floatParameter, 1.5f);
    // The event with the int was written first but lies at 0.3 s, so sorting puts it second.
    EXPECT_EQ(shoot.clip->events[1].intParameter, 2);
    // The JSON has no such flag; giving an "exitTime" is what sets it.
    EXPECT_TRUE(shoot.transitions.at(0).hasExitTime);
    EXPECT_FLOAT_EQ(shoot.transitions[0].offset, 0.25f);
    // Looping is declared on the clip, and the state answers for the clip it plays.
    EXPECT_TRUE(layer.states[1].Loops());
    const AnimatorTransition& any = layer.anyStateTransitions.at(0);
    EXPECT_EQ(any.destination, 0);
    EXPECT_TRUE(any.canTransitionToSelf);
    EXPECT_EQ(any.conditions.at(1).mode, AnimatorConditionMode::Greater);
}

// A broken text must give no controller, and a message that leads to the spot by a path of keys
// and indices, such as layers[0].states[1].name for the second of two states that share a name.
TEST_F(AnimatorControllerLibraryTest, RefusesBrokenControllersSayingWhere) {
    // Wraps state objects in a controller with a Bool "b", a Float "f" and a one-second clip "c",
    // then closes the brackets left open. Whatever is passed lands in layer 0, so error paths
    // start with layers[0]. Several states can be passed at once, separated by commas.
    const auto layerWith = [](const std::string& states) {
        return R"({"parameters": [{"name": "b", "type": "Bool"}, {"name": "f", "type": "Float"}],
                   "clips": {"c": {"length": 1}}, "layers": [{"name": "L", "states": [)" +
               states + "]}]}";
    };
    const struct {
        std::string text;
        // A fragment to be found anywhere in the message. Some cases give only the place and
        // others only the reason, which leaves the rest of the wording free to change.
        const char* error;
    } cases[] = {
        {"[1, 2]", "expected object"},
        {"{\"layers\": [", "malformed JSON"},
        {R"({"clips": {"c": {"length": 777008e526712}}})", "malformed JSON"},  // overflows a double
        {R"({"parameters": [{"name": "x", "type": "Vector"}]})",
         "parameters[0].type: unknown parameter type 'Vector'"},
        {R"({"parameters": [{"name": "x", "type": "Int", "default": 1.5}]})",
         "parameters[0].default: expected an integer"},
        {R"({"parameters": [{"name": "x", "type": "Bool"}, {"name": "x", "type": "Int"}]})",
         "declared twice"},
        {R"({"clips": {"c": {"length": -1}}})", "clips.c.length: must be 0 or more"},
        {R"({"clips": {"c": {"length": 1, "events": [{"time": 2, "function": "F"}]}}})",
         "clips.c.events[0].time: outside the clip"},
        {R"({"clips": {"c": {"length": 1, "events": [{"time": 0.5}]}}})", "clips.c.events[0].function"},
        {layerWith(R"({"name": "s", "clip": "missing"})"), "layers[0].states[0].clip: no clip 'missing'"},
        {layerWith(R"({"name": "s"}, {"name": "s"})"), "layers[0].states[1].name: state name used twice"},
        {layerWith(R"({"name": "s", "transitions": [{"to": "t", "exitTime": 1}]})"),
         "layers[0].states[0].transitions[0].to: no state 't'"},
        {layerWith(R"({"name": "s", "transitions": [{"to": "s"}]})"), "needs conditions or an exit time"},
        {layerWith(
             R"({"name": "s", "transitions": [{"to": "s", "conditions": [{"parameter": "f", "mode": "If"}]}]})"),
         "conditions[0].mode: mode 'If' does not fit a number parameter"},
        {layerWith(
             R"({"name": "s", "transitions": [{"to": "s", "conditions": [{"parameter": "q", "mode": "If"}]}]})"),
         "conditions[0].parameter: no parameter 'q'"},
        {layerWith(R"({"name": "s", "speed": -1})"), "layers[0].states[0].speed"},
        {R"({"layers": [{"name": "L", "defaultState": "x", "states": [{"name": "s"}]}]})",
         "layers[0].defaultState"},
        {R"({"layers": [{"name": "L", "states": [{"name": "s", "clip": 3}]}]})",
         "layers[0].states[0].clip: expected string"},
        {R"({"clips": {"c": {"length": 1, "curves": [{"property": "rotation", "keys": [[0, 1]]}]}}})",
         "clips.c.curves[0].property: unknown property 'rotation'"},
        {R"({"clips": {"c": {"length": 1, "curves": [{"property": "field.", "keys": [[0, 1]]}]}}})",
         "clips.c.curves[0].property"},
        {R"({"clips": {"c": {"length": 1, "curves": [{"property": "alpha", "keys": []}]}}})",
         "clips.c.curves[0].keys: a curve needs a key"},
        {R"({"clips": {"c": {"length": 1, "curves": [{"property": "alpha", "keys": [[0, 1, 2]]}]}}})",
         "clips.c.curves[0].keys[0]: a key is"},
        {R"({"clips": {"c": {"length": 1, "curves": [{"property": "alpha", "keys": [[0.5, 1], [0.5, 0]]}]}}})",
         "clips.c.curves[0].keys[1]: keys must rise in time"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The cases have no names, so the text itself is printed to tell which one failed. EXPECT
        // lets the remaining cases run.
        EXPECT_EQ(AnimatorControllerLibrary::Parse(c.text, &error), nullptr) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  gave: " << error;
    }
}

TEST_F(AnimatorControllerLibraryTest, LoadsByPathOnceAndRemembersMisses) {
    TempFolder content;
    std::filesystem::create_directories(content / "animation");
    WriteRawFile(content / "animation/door.json",
                 R"({"layers": [{"name": "L", "states": [{"name": "shut"}]}]})");
    WriteRawFile(content / "animation/bad.json", R"({"layers": 5})");
    // Load takes a path relative to this folder and without the extension: "animation/door" stands
    // for animation/door.json.
    Storage::SetApplicationDataPath(content.Path());

    auto door = AnimatorControllerLibrary::Load("animation/door");
    ASSERT_TRUE(door);
    // The file gives no "name", so the controller is called after the last part of its path.
    EXPECT_EQ(door->name, "door");
    // Compares pointers: a second request hands out the same shared controller, not an equal one
    // parsed anew.
    EXPECT_EQ(AnimatorControllerLibrary::Load("animation/door"), door);

    // Capturing starts after the good loads, so the count below covers just the three failing
    // ones.
    LogCapture log;
    EXPECT_EQ(AnimatorControllerLibrary::Load("animation/bad"), nullptr);
    EXPECT_EQ(AnimatorControllerLibrary::Load("animation/none"), nullptr);
    EXPECT_EQ(AnimatorControllerLibrary::Load("animation/none"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animator controller 'animation/bad': layers: expected array"));
    // Three failed loads give two errors, one for the bad file and one for the first try at
    // "none". The second try is answered from the remembered miss and logs nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// The bundled animations that a battle waits on must report their moments by themselves, or a headless
// battle would stall.
class Reporter : public Component {
public:
    // Only events with these names reach the heard list. A new name has to be added here before a
    // case can expect it.
    static inline const char* kNames[] = {"OnPlayerAnimationLanding",
                                          "OnPlayerAnimationEscape",
                                          "OnBoomEnd",
                                          "OnClearBoom",
                                          "OnClearAnimationFly",
                                          "OnClearAnimationEnd",
                                          "OnFinish",
                                          "OnDrop",
                                          "OnAction",
                                          "OnScreenCovered",
                                          "OnScreenChanged",
                                          "OnFinishDestroyingAnim",
                                          "PlaySound"};
    Reporter() {
        // The initializer of a local static runs once per process, while the test below builds a
        // Reporter for each case. Without it the same handlers would be registered again every
        // time.
        static const bool registered = [] {
            auto registration = AnimationEvents::Register<Reporter>();
            for (const char* name : kNames) {
                // The lambda keeps just the pointer, which stays valid because the names are
                // string literals.
                registration.Handler(
                    name, [name](Reporter& r, const AnimationEventArguments&) { r.heard.push_back(name); });
            }
            return true;
        }();
        (void)registered;
    }
    // In the order of firing, repeats included.
    std::vector<std::string> heard;
};

TEST_F(AnimatorControllerLibraryTest, BundledAnimationsReportTheMomentsABattleWaitsFor) {
    const struct {
        const char* path;
        const char* state;  // empty: the default state
        // The whole sequence is compared, so a report that comes twice or in the wrong order fails
        // just as a missing one does.
        std::vector<std::string> reports;
    } cases[] = {
        {"animation/ingame_player_anim", "landing", {"OnPlayerAnimationLanding"}},
        {"animation/ingame_player_anim", "escape", {"OnPlayerAnimationEscape"}},
        {"animation/ingame_player_anim", "boom", {"OnBoomEnd"}},
        {"animation/ingame_clear_anim", "", {"OnClearBoom", "OnClearAnimationFly", "OnClearAnimationEnd"}},
        {"animation/ingame_boss_alert", "", {"OnFinish"}},
        {"animation/ingame_drop_box", "", {"OnDrop", "OnFinish"}},
        {"animation/ingame_drop_item", "", {"OnAction", "OnFinish"}},
        {"animation/ingame_landing_screen", "", {"OnScreenCovered", "OnScreenChanged"}},
        {"animation/ingame_pirate_ship", "destroy", {"PlaySound", "OnFinishDestroyingAnim"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.state);
        GameObject* go = GameObject::Create("animated");
        Reporter* reporter = go->AddComponent<Reporter>();
        Animator* animator = go->AddComponent<Animator>();
        animator->SetController(AnimatorControllerLibrary::Load(c.path));
        ASSERT_TRUE(animator->Controller());
        // The start time is given because Play without one keeps the place of a state that is
        // already current.
        if (*c.state) animator->Play(c.state, 0, 0.0f);
        // Nothing here calls the handlers by hand, so what is heard comes from the clips and the
        // transitions alone. The span must be long enough for the slowest case to get to its last
        // report.
        Step(600);  // 10 s
        EXPECT_EQ(reporter->heard, c.reports);
        // Destroyed at once and not at the end of a frame, so no object of one case is still
        // animating in the next.
        Object::DestroyImmediate(go);
    }
}

TEST_F(AnimatorControllerLibraryTest, EveryBundledControllerLoads) {
    const auto files = Storage::ListFiles(Storage::ApplicationDataPath() + "/animation");
    // The first check covers a folder that can't be listed. The second covers an empty one, with
    // which the loop below would pass without loading anything.
    ASSERT_TRUE(files);
    ASSERT_FALSE(files->empty());
    for (const std::string& file : *files) {
        // Strips folder and extension, so ".../door.json" is loaded as "animation/door". Nothing
        // is filtered here by extension, so each listed file needs a controller under its name.
        const std::string name = std::filesystem::path(file).stem().string();
        EXPECT_TRUE(AnimatorControllerLibrary::Load("animation/" + name)) << file;
    }
}

}  // namespace
