/*
 * Checks how an animation event finds its methods by name. Classes register methods under a text,
 * and Send calls the matching ones on the components of one object and returns how many it called.
 * The component classes here register in their constructors, so adding one to an object is enough
 * to make it a receiver. The caster and sound classes note each call in a shared list, which the
 * tests compare for order and arguments. The last test reaches the events through an Animator
 * playing a clip.
 */
#include "platform/animation/AnimationEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/device/Log.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// Shared by the components and the tests, and emptied in SetUp so that one test's entries do not
// run into the next one's.
std::vector<std::string> calls;

// A caster-like hierarchy: the base's operations reach every subclass.
class CasterBase : public Component {
public:
    CasterBase() {
        // A function-local static is initialised once, at the first construction, so further
        // instances do not register the names again.
        static const bool registered = [] {
            AnimationEvents::Register<CasterBase>()
                .Method("Shake", &CasterBase::Shake)
                .Method("PlaySound", &CasterBase::PlaySound)
                .Method("OnFinishCast", &CasterBase::OnFinishCast)
                .Method("Hide", &CasterBase::Hide);
            return true;
        }();
        (void)registered;
    }
    // to_string writes six decimals, so 0.5 becomes "0.500000" and the first three characters give
    // "0.5".
    void Shake(float power) { calls.push_back("Shake(" + std::to_string(power).substr(0, 3) + ")"); }
    void PlaySound(const std::string& key) { calls.push_back("PlaySound(" + key + ")"); }
    // Calling through a pointer to a virtual member picks the override, so CamelCaster's version
    // runs although only the base registers this name.
    virtual void OnFinishCast() { calls.push_back("base OnFinishCast"); }
    void Hide() { calls.push_back("base Hide"); }
};

class CamelCaster : public CasterBase {
public:
    CamelCaster() {
        // The base constructor has run by now, so CasterBase is registered before this class names
        // it as its base.
        static const bool registered = [] {
            AnimationEvents::Register<CamelCaster, CasterBase>()
                .Method("FireCannon", &CamelCaster::FireCannon)
                .Method("FireHat", &CamelCaster::FireHat)
                .Method("Hide", &CamelCaster::Hide);
            return true;
        }();
        (void)registered;
    }
    void FireCannon(int index) { calls.push_back("FireCannon(" + std::to_string(index) + ")"); }
    // Registration has to accept a string_view parameter and a method that returns a value; the
    // call still counts as one.
    bool FireHat(std::string_view number) {
        calls.push_back("FireHat(" + std::string(number) + ")");
        return true;
    }
    void OnFinishCast() override { calls.push_back("camel OnFinishCast"); }
    // A pointer to the base's Hide would run the base version, so this class registers the name
    // itself. Its entry replaces the inherited one: Send reports 1 call, not 2.
    void Hide() { calls.push_back("camel Hide"); }  // hides the base's, not virtual
};

// A subclass that registers nothing still receives what its bases registered.
class QuietCamel : public CamelCaster {};

class SoundPlayer : public Component {
public:
    SoundPlayer() {
        static const bool registered = [] {
            // The registered text decides, not the name of the method: an event called PlaySound
            // ends up in Play.
            AnimationEvents::Register<SoundPlayer>().Method("PlaySound", &SoundPlayer::Play);
            return true;
        }();
        (void)registered;
    }
    void Play(std::string key) { calls.push_back("SoundPlayer(" + key + ")"); }
};

class AnimationEventsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

TEST_F(AnimationEventsTest, CallsByNameWithTheArgumentTheMethodTakes) {
    GameObject* go = GameObject::Create("boss");
    go->AddComponent<QuietCamel>();
    AnimationEventArguments args;
    args.intParameter = 2;
    args.floatParameter = 0.5f;
    args.stringParameter = "sfx_boom";
    // One argument set carries an int, a float and a text, and the parameter type selects among
    // them: FireCannon gets 2, Shake 0.5, FireHat the text, and OnFinishCast nothing.
    for (const char* name : {"FireCannon", "Shake", "PlaySound", "FireHat", "OnFinishCast", "Hide"}) {
        EXPECT_EQ(AnimationEvents::Send(*go, name, args), 1) << name;
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"FireCannon(2)", "Shake(0.5)", "PlaySound(sfx_boom)",
                                               "FireHat(sfx_boom)", "camel OnFinishCast", "camel Hide"}));
    EXPECT_EQ(AnimationEvents::Send(*go, "Jump", args), 0);
    EXPECT_FALSE(AnimationEvents::HasReceiver(*go, "Jump"));
}

TEST_F(AnimationEventsTest, EveryComponentOfTheObjectThatHasTheMethodIsCalled) {
    GameObject* go = GameObject::Create("unit");
    go->AddComponent<CasterBase>();
    go->AddComponent<SoundPlayer>();
    GameObject::Create("child", &go->GetTransform())->AddComponent<SoundPlayer>();  // not on the object
    go->GetComponent<SoundPlayer>()->SetEnabled(false);                             // disabled still hears
    // The two calls are the caster and the disabled player on the object itself, in the order they
    // were added; the child's player would have made it three.
    EXPECT_EQ(AnimationEvents::Send(*go, "PlaySound", {0, 0.0f, "hit"}), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"PlaySound(hit)", "SoundPlayer(hit)"}));
}

TEST_F(AnimationEventsTest, ReceiverDestroyedByAnEarlierOneIsSkipped) {
    class Killer : public Component {
    public:
        Killer() {
            static const bool registered = [] {
                AnimationEvents::Register<Killer>().Handler(
                    "PlaySound", [](Killer& k, const AnimationEventArguments&) {
                        // The player disappears while Send is still working through the receivers,
                        // so Send must notice that it is gone before calling it. Killer has to be
                        // added first, or the player would already have been called.
                        Object::DestroyImmediate(k.GetComponent<SoundPlayer>());
                    });
                return true;
            }();
            (void)registered;
        }
    };
    GameObject* go = GameObject::Create("unit");
    go->AddComponent<Killer>();
    go->AddComponent<SoundPlayer>();
    // The one call counted is Killer's own, and it writes nothing to the list.
    EXPECT_EQ(AnimationEvents::Send(*go, "PlaySound"), 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AnimationEventsTest, ClipEventWithoutReceiverIsReported) {
    GameObject* go = GameObject::Create("alert");
    Animator* animator = go->AddComponent<Animator>();
    animator->SetController(AnimatorControllerLibrary::Parse(R"({
      "clips": {"alert": {"length": 0.1, "events": [{"time": 0.1, "function": "OnFinish"}]}},
      "layers": [{"name": "Base", "states": [{"name": "alert", "clip": "alert"}]}]})"));
    // The capture has to exist before the steps, because the error is logged while the clip
    // advances.
    LogCapture log;
    // The event lies at 0.1, the very end of the clip, so the steps must carry playback that far
    // for it to fire.
    Step(10);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "AnimationEvent 'OnFinish' on animation 'alert' of 'alert' has no receiver"));
    // One passing of the event gives one report; the remaining steps must not repeat it.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
