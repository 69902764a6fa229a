/*
 * Drives the scene engine frame by frame and checks which component hooks run, in what order and
 * with what state visible to them. Most components append a line to one shared log, while some
 * sample engine state into their own vectors. A test changes objects, runs frames with Step, then
 * calls Take, which returns the log and empties it, so each expectation covers only what happened
 * since the previous Take. Setup lines that do not matter must therefore be taken and dropped
 * before the frame under test.
 */
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

std::vector<std::string> events;

class Recorder : public Component {
public:
    explicit Recorder(std::string label = "r") : label_(std::move(label)) {}

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* hook) { events.push_back(label_ + "." + hook); }
    std::string label_;
};

class LifecycleTest : public testsupport::EngineTest {
protected:
    // The log is a namespace-level variable and outlives a test, so lines that one test never took
    // would otherwise show up in the next.
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
    }
    // Leaves an empty vector behind, so a bare Take() call serves to discard what was logged.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInEngineOrderAndDestroyIsDeferred) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Lines{"r.Awake", "r.OnEnable"}));

    // Adding the component ran Awake and OnEnable at once, but Start waits for the first frame and
    // comes just before that frame's first Update. The second frame shows that it is not repeated.
    Step();
    EXPECT_EQ(Take(), (Lines{"r.Start", "r.Update", "r.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"r.Update", "r.LateUpdate"}));

    go->SetActive(false);
    Step();
    EXPECT_EQ(Take(), (Lines{"r.OnDisable"}));
    // Switching back on repeats OnEnable but not Awake. The next frame's log further down has no
    // Start either.
    go->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"r.OnEnable"}));

    Ref<GameObject> ref(go);
    Object::Destroy(go);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    EXPECT_TRUE(Take().empty());
    // The object still gets its full Update and LateUpdate in the frame that destroys it; only
    // then do OnDisable and OnDestroy run. After this, go dangles and only ref may be asked about
    // the object.
    Step();
    EXPECT_EQ(Take(), (Lines{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    // Adding to an inactive object logs nothing, unlike the active case, where Awake and OnEnable
    // run inside AddComponent.
    auto* r = go->AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty());
    Step();
    EXPECT_TRUE(Take().empty());

    // Sets the two switches apart: Awake depends on the object being active, while OnEnable needs
    // the component's own flag as well.
    r->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"r.Awake"})) << "a disabled component wakes but is not enabled";
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));

    // An object destroyed without ever waking gets no OnDestroy.
    GameObject* sleeper = GameObject::Create("s");
    // Must come before AddComponent; on an active object the recorder would wake at once and its
    // destruction would then be logged.
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>("s");
    Object::DestroyImmediate(sleeper);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, HierarchyActivationAndImmediateDestroyOrder) {
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    parent->AddComponent<Recorder>("p");
    // The children are never switched off themselves. They sleep only because of the parent, so
    // activating the parent alone must wake them.
    for (const char* name : {"c1", "c2", "c3"}) {
        GameObject::Create(name, &parent->GetTransform())->AddComponent<Recorder>(name);
    }
    EXPECT_TRUE(Take().empty()) << "children of an inactive parent stay asleep";
    parent->SetActive(true);
    // Each component gets Awake and OnEnable as a pair before the walk goes on to the next child.
    EXPECT_EQ(Take(), (Lines{"p.Awake", "p.OnEnable", "c1.Awake", "c1.OnEnable", "c2.Awake", "c2.OnEnable",
                             "c3.Awake", "c3.OnEnable"}));

    Object::DestroyImmediate(parent);
    // Two separate walks: every OnDisable runs before the first OnDestroy. The first goes parent,
    // c1, c2, c3; the second starts with the parent too but takes the children backwards, c3, c2,
    // c1.
    EXPECT_EQ(Take(), (Lines{"p.OnDisable", "c1.OnDisable", "c2.OnDisable", "c3.OnDisable", "p.OnDestroy",
                             "c3.OnDestroy", "c2.OnDestroy", "c1.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 0);
}

TEST_F(LifecycleTest, HooksSeeTheWholeHierarchyAlreadySwitched) {
    struct Leaf : Component {};
    struct Collector : Component {
        std::vector<size_t> found;
        std::vector<bool> childActive;
        // The search leaves out inactive objects, so the count tells whether the switch has
        // already reached the descendants. GetChild(0) needs a child to exist whenever a hook
        // runs.
        void Sample() {
            found.push_back(GetGameObject().GetComponentsInChildren<Leaf>().size());
            childActive.push_back(GetTransform().GetChild(0)->GetGameObject().ActiveInHierarchy());
        }
        void Awake() override { Sample(); }
        void OnEnable() override { Sample(); }
        void OnDisable() override { Sample(); }
    };
    GameObject* root = GameObject::Create("root");
    // Keeps Awake from running inside AddComponent, when root has no child yet for Sample to look
    // at.
    root->SetActive(false);
    auto* collector = root->AddComponent<Collector>();
    GameObject* child = GameObject::Create("child", &root->GetTransform());
    child->AddComponent<Leaf>();
    GameObject::Create("grandchild", &child->GetTransform())->AddComponent<Leaf>();

    root->SetActive(true);
    // One entry from Awake and one from OnEnable, each counting the leaves on child and
    // grandchild.
    EXPECT_EQ(collector->found, (std::vector<size_t>{2, 2}))
        << "Awake and OnEnable find the children's components";
    EXPECT_EQ(collector->childActive, (std::vector<bool>{true, true}));
    root->SetActive(false);
    // The same search finds neither leaf, since both already count as inactive when OnDisable
    // runs.
    EXPECT_EQ(collector->found.back(), 0u);
    EXPECT_FALSE(collector->childActive.back()) << "OnDisable sees the children switched off too";
}

TEST_F(LifecycleTest, HooksThatSwitchOtherObjectsLeaveTheOuterWalkWhole) {
    // Switches another hierarchy the same way as its own: the inner walk runs inside the outer one.
    struct Switcher : Component {
        // Must be set before the owner is first activated, because both hooks use it without a
        // null check.
        GameObject* other = nullptr;
        void OnEnable() override {
            events.push_back("s.OnEnable");
            other->SetActive(true);
        }
        void OnDisable() override {
            events.push_back("s.OnDisable");
            other->SetActive(false);
        }
    };
    GameObject* other = GameObject::Create("q");
    other->SetActive(false);
    other->AddComponent<Recorder>("q");
    GameObject::Create("q1", &other->GetTransform())->AddComponent<Recorder>("q1");
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    // Added ahead of the recorder on the same object, so the whole q hierarchy is switched before
    // p's own line is logged. Were the inner walk to disturb the outer one, p, c1 or c2 would be
    // missing or repeated.
    parent->AddComponent<Switcher>()->other = other;
    parent->AddComponent<Recorder>("p");
    for (const char* name : {"c1", "c2"}) {
        GameObject::Create(name, &parent->GetTransform())->AddComponent<Recorder>(name);
    }
    // The second round differs from the first only in having no Awake lines, as each component
    // wakes once.
    for (int round = 0; round < 2; ++round) {
        parent->SetActive(true);
        const Lines woken = round == 0 ? Lines{"s.OnEnable", "q.Awake", "q.OnEnable", "q1.Awake", "q1.OnEnable",
                                               "p.Awake", "p.OnEnable", "c1.Awake", "c1.OnEnable", "c2.Awake",
                                               "c2.OnEnable"}
                                         : Lines{"s.OnEnable", "q.OnEnable", "q1.OnEnable", "p.OnEnable",
                                                 "c1.OnEnable", "c2.OnEnable"};
        EXPECT_EQ(Take(), woken) << "round " << round;
        parent->SetActive(false);
        EXPECT_EQ(Take(), (Lines{"s.OnDisable", "q.OnDisable", "q1.OnDisable", "p.OnDisable", "c1.OnDisable",
                                 "c2.OnDisable"}))
            << "round " << round;
    }
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    class Spawner : public Component {
    protected:
        void Update() override {
            // Without this guard another recorder would be added on each frame, and the second
            // Take would hold extra Awake and OnEnable lines.
            if (!spawned_) {
                spawned_ = true;
                GetGameObject().AddComponent<Recorder>("late");
            }
        }
        bool spawned_ = false;
    };
    GameObject::Create("a")->AddComponent<Spawner>();
    Step();
    // Awake and OnEnable run inside the spawning Update. The newcomer gets nothing more that
    // frame, not even the LateUpdate pass that is still to come.
    EXPECT_EQ(Take(), (Lines{"late.Awake", "late.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsReadTheFixedClock) {
    struct Sampler : Component {
        std::vector<float> fixedDelta, fixedTime, frameDelta, frameTime;
        void FixedUpdate() override {
            fixedDelta.push_back(Time::DeltaTime());
            fixedTime.push_back(Time::ScaledTime());
        }
        void Update() override {
            frameDelta.push_back(Time::DeltaTime());
            frameTime.push_back(Time::ScaledTime());
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<Sampler>();
    std::vector<float> hookDelta;
    // Handlers of the fixed-step event must read the same clock as FixedUpdate. The subscription
    // is declared after hookDelta, so it is destroyed first and the handler cannot outlive the
    // vector it writes to.
    Subscription sub =
        Engine::Instance().FixedStep().Subscribe([&](float) { hookDelta.push_back(Time::DeltaTime()); });
    Time::SetTimeScale(0.5f);
    Step(1, 0.1f);  // 0.05 s of scaled time: two fixed steps
    // An assertion that stops the test, because the lines below index into these vectors.
    ASSERT_EQ(s->fixedDelta.size(), 2u);
    for (float d : s->fixedDelta) EXPECT_FLOAT_EQ(d, 0.02f);
    for (float d : hookDelta) EXPECT_FLOAT_EQ(d, 0.02f);
    // The fixed clock advances by whole steps, 0.02 then 0.04, while the frame clock stands at
    // 0.05. The remaining 0.01 s is too short for another step.
    EXPECT_FLOAT_EQ(s->fixedTime[0], 0.02f);
    EXPECT_FLOAT_EQ(s->fixedTime[1], 0.04f);
    EXPECT_FLOAT_EQ(s->frameDelta[0], 0.05f) << "the frame's own values are back for Update";
    EXPECT_FLOAT_EQ(s->frameTime[0], 0.05f);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("a");
    auto* first = go->AddComponent<Recorder>("one");
    go->AddComponent<Recorder>("two");
    Ref<Recorder> ref(first);
    // Drops the Awake and OnEnable lines of both recorders.
    Take();
    Object::Destroy(first);
    Step();
    EXPECT_FALSE(ref);
    // A walk may hint at a reference whose object is freed: the hint reads nothing of it.
    ref.Prefetch(sizeof(Recorder));
    EXPECT_EQ(go->ComponentCount(), 1u);
    // Hooks go pass by pass, not component by component: both Starts, then both Updates, then both
    // LateUpdates. Component one takes part in all of them, since its destruction waits for the
    // end of the frame.
    EXPECT_EQ(Take(), (Lines{"one.Start", "two.Start", "one.Update", "two.Update", "one.LateUpdate",
                             "two.LateUpdate", "one.OnDisable", "one.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentLookups) {
    struct Marker : Component {
        int id = 0;
    };
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->GetTransform());
    GameObject* b = GameObject::Create("b", &root->GetTransform());
    GameObject* a1 = GameObject::Create("a1", &a->GetTransform());
    a1->AddComponent<Marker>()->id = 1;
    b->AddComponent<Marker>()->id = 2;
    // Makes a1 inactive in the hierarchy although its own switch stays on. Its marker comes first
    // in hierarchy order, so a search returns 1 when inactive objects count and 2 when they do
    // not.
    a->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 2) << "inactive branches are skipped";
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->id, 1) << "hierarchy order with inactive ones";
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // Into a kept vector: what it held before is gone, and the order and the inactive rule are the same.
    std::vector<Marker*> kept{nullptr, nullptr, nullptr};
    root->GetComponentsInChildren(kept);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->id, 2);
    root->GetComponentsInChildren(kept, true);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->id, 1);
    EXPECT_EQ(kept[1]->id, 2);
    // The search begins at the object itself, as the marker found is a1's own. The flag is needed
    // because a1 is inactive at this point.
    EXPECT_EQ(a1->GetComponentInParent<Marker>(true)->id, 1);
    // The path is relative to root and is followed through the inactive a; a missing last part
    // gives null.
    EXPECT_EQ(root->GetTransform().Find("a/a1"), &a1->GetTransform());
    EXPECT_EQ(root->GetTransform().Find("a/zz"), nullptr);

    EXPECT_EQ(FindObjectOfType<Marker>()->id, 2) << "only objects active in the hierarchy";
    a->SetActive(true);
    EXPECT_EQ(FindObjectOfType<Marker>()->id, 1);
}

TEST_F(LifecycleTest, RefSurvivesSlotReuse) {
    GameObject* first = GameObject::Create("first");
    Ref<GameObject> ref(first);
    Object::DestroyImmediate(first);
    GameObject* second = GameObject::Create("second");  // may take the freed slot
    // Must hold even if second sits at the address first had, so a reference has to tell apart two
    // objects that used the same slot.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<GameObject>(second));
    EXPECT_FALSE(ref == Ref<GameObject>(second));
}

// The frame's passes find enabled components by slot: across many slots, components switched off and on,
// disabled inside the pass, and destroyed in numbers that make the engine compact its list.
TEST_F(LifecycleTest, UpdatesReachExactlyTheEnabledComponentsInCreationOrder) {
    class Counter : public Component {
    public:
        explicit Counter(int index) : index_(index) {}
        // When set, this component's Update switches the other one off in the middle of the pass.
        Counter* disableNext = nullptr;

    protected:
        void Update() override {
            events.push_back(std::to_string(index_));
            if (disableNext != nullptr) disableNext->SetEnabled(false);
        }

    private:
        int index_;
    };
    std::vector<Counter*> counters;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 300; ++i) {
        objects.push_back(GameObject::Create("c"));
        counters.push_back(objects.back()->AddComponent<Counter>(i));
    }
    // Builds the expected log from the flags alone. It uses only the size of counters and never
    // follows the pointers, many of which dangle once their objects are destroyed.
    const auto expected = [&counters](const std::vector<bool>& on) {
        Lines lines;
        for (size_t i = 0; i < counters.size(); ++i) {
            if (on[i]) lines.push_back(std::to_string(i));
        }
        return lines;
    };
    std::vector<bool> on(300, true);
    Step();
    EXPECT_EQ(Take(), expected(on));

    // Covers both ends of the list and the neighbours of multiples of 64, where a mark packed into
    // 64-bit words would move to another word.
    for (int i : {0, 63, 64, 65, 128, 299}) {
        counters[i]->SetEnabled(false);
        on[i] = false;
    }
    objects[100]->SetActive(false);
    on[100] = false;
    // Counter 10 runs just before 11 and disables it, so 11 must already be missing from this same
    // frame even though it was enabled when the pass began.
    counters[10]->disableNext = counters[11];
    on[11] = false;
    Step();
    EXPECT_EQ(Take(), expected(on));

    counters[64]->SetEnabled(true);
    on[64] = true;
    objects[100]->SetActive(true);
    on[100] = true;
    // Two thirds destroyed: the engine compacts its list at the end of the frame.
    for (int i = 0; i < 300; ++i) {
        // Keeps the multiples of 3, which leaves 100 of the 300 objects.
        if (i % 3 == 0) continue;
        Object::Destroy(objects[i]);
        on[i] = false;
    }
    // The first frame carries out the destruction, the second runs on the survivors. Both logs are
    // dropped.
    Step();
    Step();
    Take();
    // Switching after the compaction shows that a component is still matched to its own mark once
    // its slot has moved.
    counters[3]->SetEnabled(false);
    on[3] = false;
    GameObject* late = GameObject::Create("late");
    late->AddComponent<Counter>(1000);
    Step();
    Lines lines = expected(on);
    // Of the 100 survivors, 0, 3 and 63 are off, so 97 indexes are expected, and the newcomer
    // comes last as the latest created.
    lines.push_back("1000");
    EXPECT_EQ(Take(), lines);
}

}  // namespace

// The frame walks skip disabled components by a packed mark per slot: the marks must follow enabling,
// disabling and the compaction of the slots after many destructions.
TEST_F(LifecycleTest, WalksFollowEnablingAfterTheSlotsAreCompacted) {
    std::vector<GameObject*> doomed;
    // These come before the two survivors, so removing them leaves 200 free places ahead of the
    // components that must stay reachable.
    for (int i = 0; i < 200; ++i) doomed.push_back(GameObject::Create("doomed"));
    for (GameObject* go : doomed) go->AddComponent<Recorder>("d");
    GameObject* keeper = GameObject::Create("keeper");
    Recorder* kept = keeper->AddComponent<Recorder>("k");
    Recorder* asleep = GameObject::Create("asleep")->AddComponent<Recorder>("s");
    // Disabled before its first frame, so its Start is still owed.
    asleep->SetEnabled(false);
    for (GameObject* go : doomed) Object::Destroy(go);
    Step();
    Take();
    Step();  // after the compaction
    EXPECT_EQ(Take(), (Lines{"k.Update", "k.LateUpdate"}));
    kept->SetEnabled(false);
    asleep->SetEnabled(true);
    Take();
    Step();
    // Start arrives in the first frame in which the component is enabled, however late that is.
    EXPECT_EQ(Take(), (Lines{"s.Start", "s.Update", "s.LateUpdate"}));
    // The object was active all along; only its component had been disabled, and the next call
    // switches that back on.
    keeper->SetActive(true);
    kept->SetEnabled(true);
    Take();
    Step();
    // Creation order decides, not the order of enabling: k was re-enabled last but still goes
    // first, and it gets no second Start.
    EXPECT_EQ(Take(), (Lines{"k.Update", "s.Update", "k.LateUpdate", "s.LateUpdate"}));
}

// A pass whose hook a class leaves empty is no longer walked for it: the components with work in a pass
// must still be reached there, in creation order, through disabling and the compaction of the slots.
TEST_F(LifecycleTest, ComponentsWithWorkInAPassKeepItWhenOthersLeaveItEmpty) {
    class OnlyUpdate : public Component {
    protected:
        void Update() override { events.push_back("u.Update"); }
    };
    class OnlyLate : public Component {
    protected:
        void LateUpdate() override { events.push_back("l.LateUpdate"); }
    };
    class OnlyFixed : public Component {
    protected:
        void FixedUpdate() override { events.push_back("f.FixedUpdate"); }
    };
    // Overrides no hook, so it has no work in any pass.
    class Idle : public Component {};
    std::vector<GameObject*> doomed;
    // One hundred idle components go before the worker and one hundred after it, so its components
    // sit in the middle of the slots and must move when the idle ones are removed.
    for (int i = 0; i < 100; ++i) {
        doomed.push_back(GameObject::Create("idle"));
        doomed.back()->AddComponent<Idle>();
    }
    GameObject* object = GameObject::Create("worker");
    auto* late = object->AddComponent<OnlyLate>();
    auto* update = object->AddComponent<OnlyUpdate>();
    object->AddComponent<OnlyFixed>();
    object->AddComponent<Recorder>("r");
    for (int i = 0; i < 100; ++i) doomed.push_back(GameObject::Create("idle"));
    // Starts at 100 because the first hundred objects already have their component.
    for (size_t i = 100; i < doomed.size(); ++i) doomed[i]->AddComponent<Idle>();
    // Pass order outranks creation order: OnlyLate was added first, yet its line comes after both
    // Updates. Within a pass, creation order holds, so u precedes r.
    const Lines frame = {"f.FixedUpdate", "u.Update", "r.Update", "l.LateUpdate", "r.LateUpdate"};
    Step();
    Take();
    // A frame of 0.02 s is exactly one fixed step long, which gives one FixedUpdate line.
    Step(1, 0.02f);
    EXPECT_EQ(Take(), frame);
    late->SetEnabled(false);
    update->SetEnabled(false);
    Step(1, 0.02f);
    EXPECT_EQ(Take(), (Lines{"f.FixedUpdate", "r.Update", "r.LateUpdate"}));
    late->SetEnabled(true);
    update->SetEnabled(true);
    for (GameObject* go : doomed) Object::Destroy(go);
    // The doomed objects are still present during this frame and go at its end, so its log is
    // dropped and the next frame is compared.
    Step(1, 0.02f);
    Take();
    Step(1, 0.02f);  // after the compaction
    EXPECT_EQ(Take(), frame);
}

// A component may leave the update pass while it waits and come back: it is called again from the next
// frame, and not while it is disabled.
TEST_F(LifecycleTest, AComponentLeavesTheUpdatePassAndComesBack) {
    class Waiter : public Component {
    public:
        bool busy = false;
        // Only rejoins the pass; Update itself is left to a following frame.
        void Wake() {
            busy = true;
            ReturnToUpdatePass();
        }

    protected:
        void Update() override {
            events.push_back(busy ? "busy" : "idle");
            // Leaving from inside Update is allowed: the current call finishes, and the next frame
            // no longer reaches this component.
            if (!busy) LeaveUpdatePass();
        }
    };
    GameObject* object = GameObject::Create("w");
    Waiter* waiter = object->AddComponent<Waiter>();
    Step();
    Step();
    // Two frames but one line, because the first Update left the pass.
    EXPECT_EQ(Take(), (Lines{"idle"}));

    waiter->Wake();
    Step();
    EXPECT_EQ(Take(), (Lines{"busy"}));

    waiter->busy = false;
    // Already back in the pass, the waiter logs idle once more, leaves again, and the second frame
    // stays silent.
    Step();
    Step();
    EXPECT_EQ(Take(), (Lines{"idle"}));

    waiter->SetEnabled(false);
    // Asking to return while disabled must not bring a call. Once the component is enabled again,
    // it is updated in the next frame without another Wake.
    waiter->Wake();
    Step();
    EXPECT_TRUE(Take().empty());
    waiter->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"busy"}));
}
