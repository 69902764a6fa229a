/*
 * Checks the object pools, the reusing list and the pooled audio and particle players. A pool
 * walks its slots from a cursor, returns the first item that is not in use and grows when it finds
 * none; handing an item out does not mark it busy, so that is up to the item itself. The players
 * set that state by playing and drop it when stopped or when their time has run out. Time moves
 * only through Step, so the expected moments are worked out as frame counts.
 */
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "FakeShell.h"
#include "foundation/ClassicPool.h"
#include "foundation/FlexibleList.h"
#include "foundation/Pool.h"
#include "foundation/PoolableAudio.h"
#include "foundation/PoolableParticle.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"

using namespace OrvAsset;
using namespace platform;

namespace {

// The pool can learn that this item is free only by asking IsUsing, because nothing reports a
// change of the flag.
class Item : public Component, public Poolable {
public:
    bool IsUsing() const override { return busy; }
    bool busy = false;
};

// The same item telling its pool when it becomes free.
class TrackedItem : public Component, public Poolable {
public:
    static constexpr bool kTellsPoolWhenFree = true;
    bool IsUsing() const override { return busy; }
    // The flag is changed before the pool is told, so a pool that asks IsUsing on the notice
    // already sees the item as free. The notice also goes out when the item was free before, and
    // the pool has to cope with such repeats.
    void SetBusy(bool value) {
        busy = value;
        if (!value) TellPoolFree();
    }

private:
    bool busy = false;
};

template <class T> ObjectTemplate<T> TemplateOf() {
    return ObjectTemplate<T>([](Transform* parent) { return GameObject::Create("item", parent)->AddComponent<T>(); });
}

// Has no game object behind it, since ClassicPool holds plain objects.
struct PlainItem : Poolable {
    bool IsUsing() const override { return busy; }
    bool busy = false;
};

ObjectTemplate<Item> ItemTemplate() {
    return ObjectTemplate<Item>(
        [](Transform* parent) { return GameObject::Create("item", parent)->AddComponent<Item>(); });
}

class PoolTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        parent = GameObject::Create("parent");
    }
    GameObject* parent = nullptr;
};

TEST_F(PoolTest, HandsOutInTurnWithoutMarkingBusyAndGrowsWhenAllAreBusy) {
    int inits = 0;
    Pool<Item> pool(ItemTemplate(), &parent->GetTransform(), 3, [&inits](Item&) { ++inits; });
    EXPECT_EQ(parent->GetTransform().ChildCount(), 3);
    EXPECT_EQ(pool.GetNext(), pool[0]);
    EXPECT_EQ(pool.GetNext(), pool[1]); // not marked busy, yet the next one is handed out
    EXPECT_EQ(pool.Cursor(), 2);

    pool[2]->busy = true;
    pool[0]->busy = true;
    // The walk starts at cursor 2, finds 2 and 0 busy and takes 1, which puts the cursor back at
    // 2.
    EXPECT_EQ(pool.GetNext(), pool[1]); // skips 2, wraps past the end over 0
    EXPECT_EQ(pool.Cursor(), 2);

    pool[1]->busy = true;
    Item* fourth = pool.GetNext();
    EXPECT_EQ(pool.Size(), 4);
    EXPECT_EQ(fourth, pool[3]);
    EXPECT_EQ(pool.Cursor(), 0); // (2 + 1) mod the old count of 3
    EXPECT_EQ(inits, 4);
    // The fourth item was handed out but never set busy, so it does not count.
    EXPECT_EQ(pool.UsingCount(), 3);

    // The walk meets three busy items and a destroyed one, so the pool has to grow. The parent has
    // three children left, which gives the new one sibling index 3.
    Object::DestroyImmediate(&pool[3]->GetGameObject());
    EXPECT_EQ(pool.GetNext()->GetGameObject().GetTransform().SiblingIndex(),
              3); // a fifth, not the destroyed one
    EXPECT_THROW(pool[9], std::out_of_range);
}

// Items that tell their pool when they are free are handed out in the very order of the plain walk.
TEST_F(PoolTest, ATrackedPoolHandsOutWhatThePlainWalkWouldOverRandomBusyFreeAndDestroy) {
    for (uint32_t seed : {1u, 7u, 42u, 2024u}) {
        // Fixed seeds make a failing sequence repeatable; the seed and op in the messages lead
        // back to it.
        std::mt19937 random(seed);
        auto roll = [&random](uint32_t n) { return random() % n; };
        Pool<Item> plain(TemplateOf<Item>(), nullptr, 1 + static_cast<int>(roll(70)));
        Pool<TrackedItem> tracked(TemplateOf<TrackedItem>(), nullptr, plain.Size());
        // The two pools hold different objects, so hand-outs are compared by slot number. A result
        // of -1 means that the item is not in the pool.
        auto slotOf = [](const auto& pool, const auto* item) {
            for (int i = 0; i < pool.Size(); ++i) {
                if (pool[i] == item) return i;
            }
            return -1;
        };
        for (int op = 0; op < 3000; ++op) {
            ASSERT_EQ(plain.Size(), tracked.Size()) << "seed " << seed << " op " << op;
            const int slot = static_cast<int>(roll(static_cast<uint32_t>(plain.Size())));
            // Out of 100 operations about 45 hand out, 15 set busy, 32 set free, 7 destroy and 1
            // clears both pools. Both pools get the same operation on the same slot, so any
            // difference comes from how they search.
            const uint32_t kind = roll(100);
            if (kind < 45) {
                Item* a = plain.GetNext();
                TrackedItem* b = tracked.GetNext();
                ASSERT_EQ(slotOf(plain, a), slotOf(tracked, b)) << "seed " << seed << " op " << op;
                ASSERT_EQ(plain.Cursor(), tracked.Cursor()) << "seed " << seed << " op " << op;
                // One hand-out in five stays free, so a later walk can come upon an item that was
                // given out but never used.
                if (roll(10) < 8) {
                    a->busy = true;
                    b->SetBusy(true);
                }
            } else if (kind < 60) { // busy without a hand-out
                // An earlier operation may have destroyed the item in this slot, so it is tested
                // for null before use.
                if (plain[slot] != nullptr) plain[slot]->busy = true;
                if (tracked[slot] != nullptr) tracked[slot]->SetBusy(true);
            } else if (kind < 92) {
                if (plain[slot] != nullptr) plain[slot]->busy = false;
                if (tracked[slot] != nullptr) tracked[slot]->SetBusy(false);
            } else if (kind < 99) {
                if (plain[slot] != nullptr) Object::DestroyImmediate(&plain[slot]->GetGameObject());
                if (tracked[slot] != nullptr) Object::DestroyImmediate(&tracked[slot]->GetGameObject());
            } else {
                plain.Clear();
                tracked.Clear();
                // Lets the destruction started by Clear finish before the pools are refilled.
                Step(1);
                plain.IncreaseSize(1 + static_cast<int>(roll(70)));
                // The tracked pool is empty here, so growing it by the plain pool's whole size
                // makes the two equal again.
                tracked.IncreaseSize(plain.Size());
            }
        }
        EXPECT_EQ(plain.UsingCount(), tracked.UsingCount());
    }
}

TEST_F(PoolTest, SizeBelowOneLogsAndMakesOneClearStartsAfresh) {
    LogCapture log;
    Pool<Item> pool(ItemTemplate(), nullptr, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Pool] Initial pool size should be at least 1."));
    EXPECT_EQ(pool.Size(), 1);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<Item> first = pool[0];
    pool.Clear();
    Step(1);
    EXPECT_FALSE(first);
    EXPECT_NE(pool.GetNext(), nullptr);
    EXPECT_EQ(pool.Size(), 1);
    EXPECT_EQ(pool.Cursor(), 0);
    EXPECT_THROW(Pool<Item>(ObjectTemplate<Item>(), nullptr, 1), std::invalid_argument);
}

TEST_F(PoolTest, AWalkWhoseActionClearsThePoolEnds) {
    Pool<Item> pool(ItemTemplate(), &parent->GetTransform(), 3);
    int visited = 0;
    // The action empties the pool while the walk is at the first item. The walk must notice this
    // and not go on to the two slots that are gone.
    pool.ForEach([&](Item&) {
        ++visited;
        pool.Clear();
    });
    EXPECT_EQ(visited, 1);
    pool.ForEachUsing([](Item&) {});
}

TEST_F(PoolTest, AutoIncreaseGrowsOnRealTimeAndSharedTimersTakeTurns) {
    Pool<Item> a(ItemTemplate(), nullptr, 1);
    Pool<Item> b(ItemTemplate(), nullptr, 1);
    PoolSharedTimer timer;
    // With game time stopped, growth can come only from real time.
    Time::SetTimeScale(0.0f);
    shell->host->StartRoutine(a.AutoIncreaseRoutine(10, 0.5f, timer));
    shell->host->StartRoutine(b.AutoIncreaseRoutine(10, 0.5f, timer));
    EXPECT_EQ(a.Size() + b.Size(), 3); // only the first grew
    // These frames cover one 0.5 second interval. The pair as a whole gains one item, because the
    // shared timer allows one growth per interval and not one per pool.
    Step(30);
    EXPECT_EQ(a.Size() + b.Size(), 4);

    Pool<Item> c(ItemTemplate(), nullptr, 1);
    shell->host->StartRoutine(c.AutoIncreaseRoutine(3, 0.5f, 1.0f));
    // Without a shared timer this routine does not grow on its first step.
    EXPECT_EQ(c.Size(), 1);
    Step(60);
    EXPECT_EQ(c.Size(), 2);
    Step(60);
    EXPECT_EQ(c.Size(), 3);
}

TEST_F(PoolTest, ClassicPoolGrowsAndWrapsAtTheOldCount) {
    LogCapture log;
    ClassicPool<PlainItem> pool(0);
    EXPECT_TRUE(log.Contains("[ClassicPool] Initial pool size should be at least 1."));
    pool.GetNext()->busy = true;
    auto second = pool.GetNext();
    EXPECT_EQ(pool.Size(), 2);
    // Growing moves the cursor to (0 + 1) modulo the old count of 1, which is 0 and not the new
    // slot.
    EXPECT_EQ(pool.Cursor(), 0);
    second->busy = true;
    pool.Clear();
    EXPECT_TRUE(second->busy); // forgotten, not destroyed
    EXPECT_NE(pool.GetNext(), nullptr);
    EXPECT_EQ(pool.Cursor(), 0);
}

TEST_F(PoolTest, FlexibleListRefillsFromTheFrontAndHidesTheSurplus) {
    FlexibleList<Item> list(ItemTemplate(), &parent->GetTransform(), 3);
    std::vector<int> positions;
    list.Set(std::vector<int>{10, 11, 12, 13, 14},
             [&positions](Item&, int, int position) { positions.push_back(position); });
    EXPECT_EQ(list.List().size(), 5u);
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 3, 4}));
    // The callback switches its own item on, so the three false values below come from the list
    // hiding what it did not fill.
    list.Set(std::vector<int>{1, 2}, [](Item& item, int) { item.GetGameObject().SetActive(true); });
    std::vector<bool> active;
    for (const auto& item : list.List())
        active.push_back(item->GetGameObject().ActiveSelf());
    EXPECT_EQ(active, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(list.ActiveIndex(), 2);
    list.Clear();
    Step(1);
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
    // Clear removes the items but leaves the index from the last Set, so it is no proof that items
    // exist.
    EXPECT_EQ(list.ActiveIndex(), 2);
}

class AudioPoolTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        // The AudioSource is added first, so it is already there when the player component is
        // created.
        auto* object = GameObject::Create("sfx");
        object->AddComponent<AudioSource>();
        audio = object->AddComponent<PoolableAudio>();
        clip = AudioClips::Register("boom", 0.5f);
    }
    PoolableAudio* audio = nullptr;
    AudioClipPtr clip;
};

TEST_F(AudioPoolTest, OneShotIsFreedOnRealTimeEvenWhenTheGameIsPaused) {
    Time::SetTimeScale(0.0f);
    audio->Play(clip, 0.8f, 0.0f, 0.25f);
    EXPECT_TRUE(audio->IsUsing());
    EXPECT_EQ(audio->Source()->Clip(), clip);
    EXPECT_FLOAT_EQ(audio->Source()->Volume(), 0.8f);
    // The delay of 0.25 and the clip's 0.5 seconds make 0.75 seconds, or 45 frames. The sound is
    // still busy after 44 and free after 46, which leaves one frame of slack.
    Step(44);
    EXPECT_TRUE(audio->IsUsing());
    Step(2);
    EXPECT_FALSE(audio->IsUsing());
    EXPECT_FALSE(audio->GetGameObject().ActiveSelf());
    EXPECT_EQ(audio->Source()->Clip(), nullptr);
}

TEST_F(AudioPoolTest, LoopStaysBusyUntilStopAndAReplayIsNotStoppedByTheOldRoutine) {
    audio->Play(clip, 1.0f, 0.0f, 0.0f, true);
    // Two seconds are four times the clip's length, so only looping can explain that it is still
    // busy.
    Step(120);
    EXPECT_TRUE(audio->IsUsing());
    audio->Stop();
    EXPECT_FALSE(audio->IsUsing());

    audio->Play(clip);
    // The first clip lasts 30 frames and is replaced after 20. Its routine would end 10 frames
    // into the new sound if the replay did not cancel it.
    Step(20);
    audio->Play(AudioClips::Register("long", 2.0f));
    Step(40); // past the first clip's end
    EXPECT_TRUE(audio->IsUsing());

    audio->Pause();
    Step(200);
    EXPECT_TRUE(audio->IsUsing()); // a paused sound holds its player
    audio->Resume();
    // The long clip has 120 frames and had played 40 before the pause, so these frames cover the
    // remaining 80 with room to spare.
    Step(121);
    EXPECT_FALSE(audio->IsUsing());
    audio->Play(nullptr);
    EXPECT_FALSE(audio->IsUsing());
}

TEST_F(PoolTest, ParticleBusyUntilStopOrItsDurationWithOnEnd) {
    auto* object = GameObject::Create("fx");
    auto* system = object->AddComponent<ParticleSystem>();
    system->SetDuration(0.5f);
    auto* particle = object->AddComponent<PoolableParticle>();
    particle->SetParticleSystem(system);

    particle->Play();
    // Play without a callback does not watch the duration: 60 frames are twice the system's 0.5
    // seconds and the particle is still busy.
    Step(60);
    EXPECT_TRUE(particle->IsUsing());
    int ended = 0;
    bool busyAtEnd = false;
    particle->Play([&] {
        ++ended;
        // Records the state inside the callback, which runs before the particle is freed. A
        // callback that asks the pool for an item will therefore not get this one.
        busyAtEnd = particle->IsUsing();
    });
    Step(29);
    EXPECT_EQ(ended, 0);
    Step(1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(busyAtEnd);
    EXPECT_FALSE(particle->IsUsing());

    particle->SetOverrideDuration(true);
    particle->SetDuration(0.1f);
    particle->PlayAndOff();
    // The override of 0.1 seconds is six frames, where the system's own duration would need 30.
    Step(6);
    EXPECT_FALSE(object->ActiveSelf());

    Ref<GameObject> bare = GameObject::Create("bare");
    int bareEnded = 0;
    // With no particle system there is nothing to wait for, so the callback runs inside this call.
    // The object itself is gone after the next frame.
    bare->AddComponent<PoolableParticle>()->PlayAndDestroy([&bareEnded] { ++bareEnded; });
    EXPECT_EQ(bareEnded, 1);
    Step(1);
    EXPECT_FALSE(bare);
}

TEST_F(PoolTest, AParticleStoppedAndPlayedAgainIsNotTurnedOffByItsEarlierPlay) {
    auto* object = GameObject::Create("fx");
    auto* system = object->AddComponent<ParticleSystem>();
    system->SetDuration(0.5f);
    auto* particle = object->AddComponent<PoolableParticle>();
    particle->SetParticleSystem(system);

    particle->PlayAndOff();
    Step(15);
    particle->Stop(); // given back early, then handed out again
    particle->PlayAndOff();
    // The first play would have ended at frame 30 and the second, begun at frame 15, ends at 45.
    // This step reaches frame 35, between the two.
    Step(20); // past the first play's end
    EXPECT_TRUE(particle->IsUsing());
    EXPECT_TRUE(object->ActiveSelf());
    Step(11); // past the second play's end
    EXPECT_FALSE(particle->IsUsing());
    EXPECT_FALSE(object->ActiveSelf());
}

} // namespace
