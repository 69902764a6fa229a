/*
 * Checks that the scene runtime survives code that destroys, loads, reparents or throws from
 * inside the hook, handler, update or routine it is running. Hooked components append label.hook
 * to the shared events list and then run an action supplied by the test. Tests that check hook
 * order use Take to drop the records of the setup where there are some, then compare the next Take
 * with the exact sequence. Object counts and captured error lines show what was freed and which
 * calls were refused.
 */
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/device/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// Kept outside the components because the records must outlive them: OnDestroy writes here while
// its component is going away.
std::vector<std::string> events;
using Lines = std::vector<std::string>;

// A component whose hooks record themselves and then run whatever the case asks of them.
class Hooked : public Component {
public:
    using Action = std::function<void(Hooked&)>;
    explicit Hooked(std::string label) : label(std::move(label)) {}

    std::string label;
    // An empty action just records. On an active object AddComponent runs Awake before it returns,
    // so an onAwake assigned afterwards would come too late; tests that need one deactivate the
    // object first or build it inside a scene or template builder, where waking waits for the
    // builder.
    Action onAwake, onEnable, onDisable, onDestroy;

protected:
    void Awake() override { Run("Awake", onAwake); }
    void OnEnable() override { Run("OnEnable", onEnable); }
    void OnDisable() override { Run("OnDisable", onDisable); }
    void OnDestroy() override { Run("OnDestroy", onDestroy); }

private:
    void Run(const char* hook, const Action& action) {
        // Recorded before the action, which may destroy this component; after the call to copy no
        // member may be touched.
        events.push_back(label + "." + hook);
        if (!action) return;
        const Action copy = action;  // the action may free this component and its members
        copy(*this);
    }
};

class EngineRobustnessTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
    }
    static Lines Take() { return std::exchange(events, {}); }
};

// Each case builds a small tree, destroys or toggles part of it from inside a hook, and lists every
// hook that must run. Under the sanitizers a hook running on freed memory fails the case outright.
TEST_F(EngineRobustnessTest, ObjectsDestroyedFromInsideHooksRunEveryHookOnce) {
    struct Case {
        const char* name;
        std::function<void()> run;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"a component's OnDestroy destroys its own object",
         [] {
             GameObject* go = GameObject::Create("a");
             auto* one = go->AddComponent<Hooked>("one");
             go->AddComponent<Hooked>("two");
             // The object is destroyed while one is already on its way out, so the inner call has
             // to pass over one and take down two; otherwise one's hooks would run twice.
             one->onDestroy = [](Hooked& h) { Object::DestroyImmediate(&h.GetGameObject()); };
             Take();
             Object::DestroyImmediate(one);
         },
         {"one.OnDisable", "one.OnDestroy", "two.OnDisable", "two.OnDestroy"}},
        {"a child's OnDestroy destroys its parent",
         [] {
             GameObject* parent = GameObject::Create("p");
             parent->AddComponent<Hooked>("p");
             GameObject* child = GameObject::Create("c", &parent->GetTransform());
             auto* c1 = child->AddComponent<Hooked>("c1");
             child->AddComponent<Hooked>("c2");
             GameObject::Create("g", &child->GetTransform())->AddComponent<Hooked>("g");
             // Destroying the child disables its whole subtree first (c1, c2, g) and then runs the
             // OnDestroy hooks. The parent goes during the first of these, so its own hooks fall
             // between c1 and c2, and the child's hooks must not start over.
             c1->onDestroy = [](Hooked& h) {
                 GameObject* p = &h.GetTransform().Parent()->GetGameObject();
                 const Ref<GameObject> ref(p);
                 Object::DestroyImmediate(p);
                 events.push_back(ref ? "parent still resolves" : "parent gone");
             };
             Take();
             Object::DestroyImmediate(child);
         },
         {"c1.OnDisable", "c2.OnDisable", "g.OnDisable", "c1.OnDestroy", "p.OnDisable", "p.OnDestroy",
          "parent gone", "c2.OnDestroy", "g.OnDestroy"}},
        {"an OnDisable destroys its own component while the object is deactivated",
         [] {
             GameObject* go = GameObject::Create("a");
             // The component goes away while SetActive is still disabling its neighbours; a must
             // not get a second OnDisable and b must still be reached.
             go->AddComponent<Hooked>("a")->onDisable = [](Hooked& h) { Object::DestroyImmediate(&h); };
             go->AddComponent<Hooked>("b");
             Take();
             go->SetActive(false);
             Object::DestroyImmediate(go);
         },
         {"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}},
        {"an OnDisable activates its object again",
         [] {
             GameObject* go = GameObject::Create("a");
             auto* a = go->AddComponent<Hooked>("a");
             go->AddComponent<Hooked>("b");
             a->onDisable = [](Hooked& h) {
                 // Clearing the action stops the final destruction from activating the object
                 // again. Overwriting it while it runs is possible because Run calls a copy.
                 h.onDisable = nullptr;
                 h.GetGameObject().SetActive(true);
             };
             Take();
             go->SetActive(false);
             // Index 1 is b, added second. The object became active again before b was disabled,
             // so b has no record until the destruction.
             events.push_back(go->GetComponents<Hooked>()[1]->IsActiveAndEnabled() ? "b enabled"
                                                                                   : "b disabled");
             Object::DestroyImmediate(go);
         },
         {"a.OnDisable", "a.OnEnable", "b enabled", "a.OnDisable", "b.OnDisable", "a.OnDestroy",
          "b.OnDestroy"}},
        {"an Awake destroys its own component while the object is activated",
         [] {
             GameObject* go = GameObject::Create("a");
             // An inactive object postpones Awake until SetActive(true), which leaves time to
             // assign onAwake. Having never been enabled, a then goes from Awake to OnDestroy
             // without OnDisable.
             go->SetActive(false);
             go->AddComponent<Hooked>("a")->onAwake = [](Hooked& h) { Object::DestroyImmediate(&h); };
             go->AddComponent<Hooked>("b");
             go->SetActive(true);
             Object::DestroyImmediate(go);
         },
         {"a.Awake", "a.OnDestroy", "b.Awake", "b.OnEnable", "b.OnDisable", "b.OnDestroy"}},
        {"an Awake destroys its own object while it is activated",
         [] {
             GameObject* go = GameObject::Create("a");
             go->SetActive(false);
             go->AddComponent<Hooked>("a")->onAwake = [](Hooked& h) {
                 Object::DestroyImmediate(&h.GetGameObject());
             };
             // b has not woken when the object goes, so none of its hooks may run, not even
             // OnDestroy.
             go->AddComponent<Hooked>("b");
             go->SetActive(true);
         },
         {"a.Awake", "a.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        events.clear();
        // Measured after Reset, so that objects left by an earlier case do not shift the starting
        // point.
        const size_t baseline = Object::LiveCount();
        c.run();
        EXPECT_EQ(Take(), c.expected);
        EXPECT_EQ(Object::LiveCount(), baseline)
            << "everything destroyed is freed by the time the call returns";
        EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 0);
    }
}

TEST_F(EngineRobustnessTest, SingleLoadWhileAnotherSceneIsActiveKeepsTheActiveSceneValid) {
    SceneManager::RegisterScene("Extra", [](Scene&) {});
    SceneManager::RegisterScene("Game", [](Scene&) {});
    // A root of the first scene leaves a spark behind when it goes, the way effects outlive their source.
    GameObject::Create("Lobby")->AddComponent<Hooked>("lobby")->onDestroy = [](Hooked&) {
        GameObject::Create("Spark")->AddComponent<Hooked>("spark");
    };
    ASSERT_TRUE(SceneManager::SetActiveScene(SceneManager::LoadScene("Extra", LoadSceneMode::Additive)));
    std::vector<std::string> activeWhileUnloading;
    Subscription sub = SceneManager::SceneUnloaded().Subscribe(
        [&](const std::string&) { activeWhileUnloading.push_back(SceneManager::GetActiveScene().Name()); });
    Take();

    Scene* game = SceneManager::LoadScene("Game", LoadSceneMode::Single);
    ASSERT_NE(game, nullptr);
    // One entry for each unloaded scene, the first one and Extra. Both must already see Game, so
    // the new scene has to become active before the old ones are reported as gone.
    EXPECT_EQ(activeWhileUnloading, (Lines{"Game", "Game"}));
    ASSERT_EQ(game->RootCount(), 1) << "what the old scenes leave behind lands in the new one";
    GameObject* spark = game->GetRootGameObjects()[0];
    EXPECT_EQ(spark->Name(), "Spark");
    EXPECT_TRUE(spark->ActiveInHierarchy());
    EXPECT_EQ(Take(), (Lines{"lobby.OnDisable", "lobby.OnDestroy", "spark.Awake", "spark.OnEnable"}));
}

TEST_F(EngineRobustnessTest, SceneRootsWakeWhateverTheirNeighboursDoInAwake) {
    SceneManager::RegisterScene("Game", [](Scene&) {
        // The usual duplicate guard: the second manager removes itself at once.
        GameObject::Create("Manager")->AddComponent<Hooked>("first");
        // The action can be assigned after AddComponent because objects built here wake once the
        // builder has returned. Destroyed in Awake, second gets no OnEnable and so no OnDisable.
        GameObject::Create("Manager")->AddComponent<Hooked>("second")->onAwake = [](Hooked& h) {
            Object::DestroyImmediate(&h.GetGameObject());
        };
        GameObject::Create("Hud")->AddComponent<Hooked>("hud");
        // Kept across scene changes from the moment it is built.
        GameObject* keeper = GameObject::Create("Keeper");
        keeper->AddComponent<Hooked>("keeper");
        // Moves the keeper to the persistent scene before it has woken, so waking must not depend
        // on the object still being a root of Game.
        DontDestroyOnLoad(*keeper);
    });
    SceneManager::LoadScene("Game", LoadSceneMode::Additive);
    EXPECT_EQ(Take(), (Lines{"first.Awake", "first.OnEnable", "second.Awake", "second.OnDestroy", "hud.Awake",
                             "hud.OnEnable", "keeper.Awake", "keeper.OnEnable"}));
    ASSERT_EQ(SceneManager::PersistentScene().RootCount(), 1);
    EXPECT_TRUE(SceneManager::PersistentScene().GetRootGameObjects()[0]->ActiveInHierarchy());
}

TEST_F(EngineRobustnessTest, AnInstanceThatDestroysItselfInAwakeIsReturnedAsNull) {
    Templates::Register("UI/Test/Duplicate", [](GameObject& root) {
        root.AddComponent<Hooked>("duplicate")->onAwake = [](Hooked& h) {
            Object::DestroyImmediate(&h.GetGameObject());
        };
    });
    // The instance is gone when Instantiate returns, so the caller must get null and not a pointer
    // to freed memory.
    EXPECT_EQ(Templates::Instantiate("UI/Test/Duplicate", nullptr), nullptr);
    EXPECT_EQ(Take(), (Lines{"duplicate.Awake", "duplicate.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 0);
    Templates::Clear();

    struct SelfDestroying : Component {
        void Awake() override { Object::DestroyImmediate(&GetGameObject()); }
    };
    // The same rule for AddComponent: on an active object Awake runs inside the call and takes the
    // new component with it.
    EXPECT_EQ(GameObject::Create("Duplicate")->AddComponent<SelfDestroying>(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 0);
}

TEST_F(EngineRobustnessTest, EventOwnerDestroyedByAHandlerWhileRaised) {
    struct Button {
        Event<int> clicked;
    };
    auto button = std::make_unique<Button>();
    std::vector<int> calls;
    Subscription closes = button->clicked.Subscribe([&](int v) {
        calls.push_back(v);
        // Destroys the Event while its Invoke is on the stack. The second handler must still get
        // the same value, hence 1 and then 10.
        button.reset();
    });
    Subscription counts = button->clicked.Subscribe([&](int v) { calls.push_back(v * 10); });
    Event<int>& clicked = button->clicked;
    clicked.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 10})) << "the raise finishes on its own snapshot";
    // The subscriptions outlive the event, so releasing them must work without it.
    closes.Release();
    counts.Release();
}

TEST_F(EngineRobustnessTest, StepCalledFromInsideAFrameIsRefused) {
    class Hasty : public Component {
    public:
        Routine Run() {
            co_await NextFrame{};
            // Runs when the routine resumes inside the outer frame. The call must return without
            // starting a frame, after which the routine ends normally, so FrameCount is 1 and the
            // handle is done.
            Engine::Instance().Step(1.0f / 60.0f);
        }
    };
    auto quick = []() -> Routine { co_await NextFrame{}; };
    auto* host = GameObject::Create("host")->AddComponent<Hasty>();
    // A routine that ends before the nested call, and one behind it, so a nested frame that tidies
    // the routine list pulls it from under the outer frame.
    host->StartRoutine(quick());
    RoutineHandle hasty = host->StartRoutine(host->Run());
    host->StartRoutine(quick());
    LogCapture log;
    Step();
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Step"));
    EXPECT_TRUE(hasty.IsDone());
}

TEST_F(EngineRobustnessTest, ReparentingToTheRootInsideADetachedTreeIsRefused) {
    auto root = GameObject::CreateDetached("Template");
    GameObject* child = GameObject::Create("Part", &root->GetTransform());
    LogCapture log;
    // A null parent would make Part a root of its own. While the tree is detached the call returns
    // false, keeps the parent and logs an error that names the object.
    EXPECT_FALSE(child->GetTransform().SetParent(nullptr));
    EXPECT_EQ(child->GetTransform().Parent(), &root->GetTransform());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Part"));
    GameObject::Attach(std::move(root), nullptr);
    EXPECT_TRUE(child->GetTransform().SetParent(nullptr)) << "once attached it may leave";
}

TEST_F(EngineRobustnessTest, ExitingWithLiveObjectsTearsDownCleanly) {
    // The block runs in a child process. std::exit destroys static objects but does not unwind the
    // stack, so the fixture gets no chance to clean up and the engine goes down with live objects.
    EXPECT_EXIT(
        {
            GameObject* go = GameObject::Create("Left at exit");
            go->AddComponent<Hooked>("left");
            GameObject::Create("Child", &go->GetTransform());
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(EngineRobustnessTest, AWaitThatThrowsEndsItsRoutineAndNotTheFrame) {
    class Late : public Component {
    public:
        int lateUpdates = 0;

    protected:
        void LateUpdate() override { ++lateUpdates; }
    };
    class Gate : public WaitObject {
    public:
        bool KeepWaiting() override { throw std::runtime_error("gate broke"); }
    };
    auto* late = GameObject::Create("late")->AddComponent<Late>();
    Gate gate;
    int polls = 0;
    RoutineHandle predicate = late->StartRoutine(RoutineOf([&polls]() -> Routine {
        co_await WaitUntil{[&polls]() -> bool {
            if (++polls == 2) throw std::runtime_error("predicate broke");
            return false;
        }};
    }));
    RoutineHandle object = late->StartRoutine(RoutineOf([&gate]() -> Routine { co_await gate; }));
    RoutineHandle bystander = late->StartRoutine(RoutineOf([]() -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
    }));
    LogCapture log;
    EXPECT_NO_THROW(Step(2));
    EXPECT_TRUE(predicate.IsDone());
    EXPECT_TRUE(object.IsDone());
    EXPECT_TRUE(bystander.IsDone());
    // Both frames must get as far as LateUpdate, although waits threw during them.
    EXPECT_EQ(late->lateUpdates, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "predicate broke"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "gate broke"));
}

TEST_F(EngineRobustnessTest, ASceneBuilderThatThrowsLeavesTheScenesConsistent) {
    SceneManager::RegisterScene("Broken", [](Scene&) {
        GameObject::Create("Half")->AddComponent<Hooked>("half");
        throw std::runtime_error("layout broke");
    });
    SceneManager::RegisterScene("Title", [](Scene&) {});
    // A synchronous load passes the exception to its caller, yet the scene stays loaded and Half
    // has gone through Awake and OnEnable.
    EXPECT_THROW(SceneManager::LoadScene("Broken", LoadSceneMode::Additive), std::runtime_error);
    ASSERT_NE(SceneManager::GetSceneByName("Broken"), nullptr);
    EXPECT_TRUE(SceneManager::GetSceneByName("Broken")->IsLoaded()) << "what was built stays, awake";
    EXPECT_EQ(Take(), (Lines{"half.Awake", "half.OnEnable"}));

    SceneManager::LoadScene("Title", LoadSceneMode::Single);
    GameObject* later = GameObject::Create("Later");
    EXPECT_EQ(later->GetScene(), SceneManager::GetSceneByName("Title"));
    EXPECT_TRUE(later->ActiveInHierarchy());

    LogCapture log;
    auto operation = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
    // An asynchronous load has no caller waiting to catch the exception, so it is logged and the
    // operation still finishes. The two scenes counted are Title and one Broken.
    EXPECT_NO_THROW(Step(2));
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "layout broke"));
    EXPECT_EQ(SceneManager::SceneCount(), 2) << "loaded once, not again on every frame";
}

}  // namespace

namespace {

// Game code written for engines that free scene objects at the end of the frame touches itself
// after a synchronous scene change; the frame keeps the memory until it ends.
TEST_F(EngineRobustnessTest, AnUpdateThatLoadsASceneOverItselfMayStillTouchItself) {
    class SceneChanger : public Component {
    public:
        int after = 0;
        Ref<SceneChanger>* self = nullptr;
        bool stillAlive = true;

    protected:
        void Update() override {
            // The Single load destroys this component while its own Update is still on the stack.
            SceneManager::LoadScene("Next", LoadSceneMode::Single);
            stillAlive = static_cast<bool>(*self);
            after = 1;  // a member write after this object was destroyed
        }
    };
    SceneManager::RegisterScene("Next", [](Scene&) {});
    auto* changer = GameObject::Create("changer")->AddComponent<SceneChanger>();
    Ref<SceneChanger> ref(changer);
    changer->self = &ref;
    const size_t before = Object::LiveCount();
    Step();
    EXPECT_FALSE(ref);
    // Next builds nothing, so the count drops once the frame has ended and freed the changer and
    // its object.
    EXPECT_LT(Object::LiveCount(), before);
}

}  // namespace
