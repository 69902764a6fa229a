/*
 * Checks how scenes and templates are built, woken, replaced and destroyed. The set-up registers a
 * "Game" builder, and the tests load it at once or through an asynchronous request, then look at
 * the scene manager, the objects and weak references to them. A thread common to several tests is
 * that building and waking are separate phases: components are added before the objects they look
 * for, so an Awake that ran too early would fail the test.
 */
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/device/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// Records at Awake whether its object already has a child. The name list is static and so outlives
// a single test, which is why SetUp clears it.
class Probe : public Component {
public:
    static inline std::vector<std::string> woke;
    bool sawChild = false;

protected:
    void Awake() override {
        woke.push_back(GetGameObject().Name());
        sawChild = GetTransform().ChildCount() > 0;
    }
};

class SceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Probe::woke.clear();
        SceneManager::RegisterScene("Game", [](Scene&) {
            GameObject* root = GameObject::Create("GameRoot");
            // The probe goes on before the child exists, so it can see a child only if Awake is
            // held back until the builder has returned.
            root->AddComponent<Probe>();
            GameObject::Create("Child", &root->GetTransform());
        });
    }
};

TEST_F(SceneTest, AdditiveLoadWakesAfterBuildAndUnloadDestroys) {
    Scene& main = SceneManager::GetActiveScene();
    GameObject::Create("Lobby");
    Scene* game = SceneManager::LoadScene("Game", LoadSceneMode::Additive);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(&SceneManager::GetActiveScene(), &main) << "an additive load keeps the active scene";
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    ASSERT_EQ(game->RootCount(), 1);
    auto* probe = game->GetRootGameObjects()[0]->GetComponent<Probe>();
    EXPECT_TRUE(probe->sawChild) << "Awake runs once the whole scene exists";

    // The reference is taken while the probe lives; after the unload the raw pointer dangles, and
    // only the reference can still be asked.
    Ref<Probe> ref(probe);
    EXPECT_TRUE(SceneManager::UnloadScene("Game"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(main.RootCount(), 1);
    // The name no longer matches a loaded scene, so a second unload reports false.
    EXPECT_FALSE(SceneManager::UnloadScene("Game"));

    LogCapture log;
    EXPECT_EQ(SceneManager::LoadScene("Nope"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nope"));
}

TEST_F(SceneTest, AsyncLoadCompletesOnALaterFrameAndCanBeAwaited) {
    class Loader : public Component {
    public:
        bool loaded = false;
        Routine Load() {
            auto operation = SceneManager::LoadSceneAsync("Game", LoadSceneMode::Additive);
            // The routine stays suspended until the operation is done, so the lookup after it must
            // find the scene.
            co_await operation;
            loaded = SceneManager::GetSceneByName("Game") != nullptr;
        }
    };
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    RoutineHandle handle = loader->StartRoutine(loader->Load());
    EXPECT_EQ(SceneManager::GetSceneByName("Game"), nullptr);
    // One frame both performs the load and resumes the routine that waits for it.
    Step();
    EXPECT_NE(SceneManager::GetSceneByName("Game"), nullptr);
    EXPECT_TRUE(loader->loaded);
    EXPECT_TRUE(handle.IsDone());
}

// Requests made in an Update are carried out in the next frame: the load asked for in frame 1 is
// there after frame 2, and the unload asked for in frame 3 is done after frame 4. The frame number
// checks make each request happen once.
TEST_F(SceneTest, AsyncLoadAskedForInAnUpdateWaitsForTheNextFrame) {
    class Asker : public Component {
    public:
        // Starts as true, so the test also fails if LateUpdate never runs in frame 1.
        bool loadedAtLateUpdate = true;
        std::shared_ptr<AsyncOperation> unload;

    protected:
        void Update() override {
            if (Time::FrameCount() == 1) SceneManager::LoadSceneAsync("Game", LoadSceneMode::Additive);
            if (Time::FrameCount() == 3) unload = SceneManager::UnloadSceneAsync("Game");
        }
        void LateUpdate() override {
            if (Time::FrameCount() == 1) loadedAtLateUpdate = SceneManager::GetSceneByName("Game") != nullptr;
        }
    };
    auto* asker = GameObject::Create("asker")->AddComponent<Asker>();
    Step();
    EXPECT_FALSE(asker->loadedAtLateUpdate);
    EXPECT_EQ(SceneManager::GetSceneByName("Game"), nullptr);
    Step();
    EXPECT_NE(SceneManager::GetSceneByName("Game"), nullptr);
    Step();
    ASSERT_TRUE(asker->unload);
    EXPECT_FALSE(asker->unload->IsDone());
    EXPECT_NE(SceneManager::GetSceneByName("Game"), nullptr);
    Step();
    EXPECT_TRUE(asker->unload->IsDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Game"), nullptr);
}

TEST_F(SceneTest, AnAwakeFindsTheObjectsOfItsSceneBeforeTheyWake) {
    struct Target : Component {};
    struct Seeker : Component {
        Target* found = nullptr;
        void Awake() override { found = FindObjectOfType<Target>(); }
    };
    SceneManager::RegisterScene("Pair", [](Scene&) {
        // The seeker is made before its target, so its search succeeds only when waking waits for
        // the whole scene.
        GameObject::Create("Seeker")->AddComponent<Seeker>();
        GameObject::Create("Target")->AddComponent<Target>();
    });
    Scene* pair = SceneManager::LoadScene("Pair", LoadSceneMode::Additive);
    ASSERT_NE(pair, nullptr);
    auto roots = pair->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->GetComponent<Seeker>()->found, roots[1]->GetComponent<Target>());
}

TEST_F(SceneTest, PersistentObjectsSurviveASingleLoad) {
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* child = GameObject::Create("KeeperChild", &keeper->GetTransform());
    GameObject* doomed = GameObject::Create("Doomed");
    DontDestroyOnLoad(*child);  // keeps the root, and with it the child
    // Taken before the load, since the raw pointer to a destroyed object could not be tested
    // afterwards.
    Ref<GameObject> keeperRef(keeper), doomedRef(doomed);

    SceneManager::LoadScene("Game", LoadSceneMode::Single);
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Game");
    // Surviving works by moving: the kept root now belongs to the persistent scene, not to the one
    // just loaded.
    EXPECT_EQ(keeper->GetScene(), &SceneManager::PersistentScene());
    EXPECT_TRUE(keeper->ActiveInHierarchy());
}

TEST_F(SceneTest, TemplatesBuildTheWholeTreeBeforeWakingAndRememberMisses) {
    Templates::Register("UI/Popup/Message", [](GameObject& root) {
        root.AddComponent<Probe>();
        GameObject::Create("Body", &root.GetTransform());
    });
    int asked = 0;
    // The source is asked for paths that have no registered factory; the empty factory it returns
    // counts as a miss.
    Templates::SetSource([&asked](std::string_view) {
        ++asked;
        return Templates::Factory{};
    });

    GameObject* parent = GameObject::Create("Canvas");
    // UiPath has to produce "UI/Popup/Message", the registered path. The instance is named after
    // the last part of it, with "(Clone)" added.
    GameObject* popup = Templates::Instantiate(Templates::UiPath("Popup", "Message"), &parent->GetTransform());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Name(), "Message(Clone)");
    EXPECT_EQ(popup->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_TRUE(popup->GetComponent<Probe>()->sawChild);

    LogCapture log;
    EXPECT_EQ(Templates::Instantiate("Battle/Missing"), nullptr);
    EXPECT_FALSE(Templates::Exists("Battle/Missing"));
    // The registered popup never reached the source, and Exists answered from the miss that
    // Instantiate had already recorded, so two failed queries cost one call.
    EXPECT_EQ(asked, 1) << "a miss is looked up once";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Battle/Missing"));
}

}  // namespace
