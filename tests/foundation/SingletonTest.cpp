/*
 * Checks the two kinds of single instance, the thread-shared queue and the cache of wait
 * instructions. A component singleton is created on first access unless one has already woken in
 * the scene, and either way it lives in the persistent scene. A plain singleton lasts until the
 * registry is reset, after which the next access builds a fresh one.
 */
#include "foundation/Singleton.h"
#include "foundation/BlockingQueue.h"
#include "foundation/SingletonBehaviour.h"
#include "foundation/YieldInstructionCache.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace game {
// Sits in a namespace on purpose of the name check: the object must be called ResourceKeeper,
// without the game prefix.
class ResourceKeeper : public OrvAsset::SingletonBehaviour<ResourceKeeper> {};
} // namespace game

namespace {

struct Counter {
    int value = 0;
};

class SingletonBehaviourTest : public testsupport::EngineTest {};

} // namespace

TEST_F(SingletonBehaviourTest, FirstAccessCreatesOneObjectNamedAfterTheType) {
    game::ResourceKeeper* first = game::ResourceKeeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "ResourceKeeper");
    EXPECT_EQ(first->GetGameObject().GetScene(), &platform::SceneManager::PersistentScene());
    EXPECT_EQ(game::ResourceKeeper::Instance(), first);
    // A second object left behind by the repeated access would raise this count.
    EXPECT_EQ(platform::Object::LiveCount(), 2u); // the object and its one component
}

TEST_F(SingletonBehaviourTest, AnInstanceWokenInTheSceneIsUsed) {
    // Adding the component wakes it, and waking makes it the instance and moves its object to the
    // persistent scene.
    auto* placed = platform::GameObject::Create("Placed")->AddComponent<game::ResourceKeeper>();
    EXPECT_EQ(game::ResourceKeeper::Instance(), placed);
    EXPECT_EQ(placed->GetGameObject().GetScene(), &platform::SceneManager::PersistentScene());
}

TEST_F(SingletonBehaviourTest, ADestroyedInstanceIsReplacedOnTheNextAccess) {
    game::ResourceKeeper* first = game::ResourceKeeper::Instance();
    platform::Object::DestroyImmediate(&first->GetGameObject());
    game::ResourceKeeper* second = game::ResourceKeeper::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGameObject().Name(), "ResourceKeeper");
}

TEST(SingletonTest, OneInstanceUntilTheRegistryIsReset) {
    OrvAsset::Singleton<Counter>::Instance().value = 4;
    EXPECT_EQ(OrvAsset::Singleton<Counter>::Instance().value, 4);
    platform::SingletonRegistry::ResetAll();
    // The value is back at its default of 0, which shows that a new Counter was built.
    EXPECT_EQ(OrvAsset::Singleton<Counter>::Instance().value, 0);
}

TEST(BlockingQueueTest, PullsInArrivalOrderAndGivesTheDefaultWhenEmpty) {
    OrvAsset::BlockingQueue<std::shared_ptr<std::string>> queue;
    // Despite the queue's name, Pull does not wait for an item. A null that was pushed looks the
    // same as an empty queue, so callers who need to tell them apart must look at Count.
    EXPECT_EQ(queue.Pull(), nullptr);
    queue.Push(std::make_shared<std::string>("a"));
    queue.Push(std::make_shared<std::string>("b"));
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(*queue.Pull(), "a");
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_EQ(*queue.Pull(), "b");
    EXPECT_EQ(queue.Count(), 0);
    queue.Push(nullptr);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
}

TEST(BlockingQueueTest, ManyProducersLoseNothing) {
    OrvAsset::BlockingQueue<int> queue;
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t) {
        producers.emplace_back([&queue] {
            for (int i = 1; i <= 1000; ++i)
                queue.Push(i);
        });
    }
    // The threads must be joined before counting, or items still on their way would be missed.
    for (auto& p : producers)
        p.join();
    EXPECT_EQ(queue.Count(), 4000);
    long sum = 0;
    // Count ends the loop because Pull's default of 0 is no reliable end mark. This is sound only
    // while no other thread pulls. Each producer adds 1 to 1000, which sums to 500500.
    while (queue.Count() > 0)
        sum += queue.Pull();
    EXPECT_EQ(sum, 4 * 500500L);
}

TEST(YieldInstructionCacheTest, OneInstructionPerDuration) {
    EXPECT_EQ(&YieldInstructionCache::WaitForSeconds(0.5f), &YieldInstructionCache::WaitForSeconds(0.5f));
    EXPECT_NE(&YieldInstructionCache::WaitForSeconds(0.5f), &YieldInstructionCache::WaitForSeconds(0.25f));
    // The two zeros are equal as numbers though their bits differ, and they must share one entry.
    EXPECT_EQ(&YieldInstructionCache::WaitForSeconds(0.0f), &YieldInstructionCache::WaitForSeconds(-0.0f));
    EXPECT_EQ(YieldInstructionCache::WaitForSeconds(0.25f).seconds, 0.25f);
}
