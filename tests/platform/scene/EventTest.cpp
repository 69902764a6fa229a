#include "platform/scene/Event.h"
#include "platform/scene/Singleton.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace platform;

namespace {

TEST(EventTest, HandlersRunInOrderAndMayUnsubscribeWhileRaised) {
    Event<int> event;
    std::vector<int> calls;
    std::optional<Subscription> second;
    Subscription first = event.Subscribe([&](int v) {
        calls.push_back(v);
        second.reset();  // unsubscribes the next handler before it runs
    });
    second.emplace(event.Subscribe([&](int v) { calls.push_back(v * 10); }));
    Subscription third = event.Subscribe([&](int v) { calls.push_back(v * 100); });

    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 100}));
    EXPECT_EQ(event.Count(), 2u);
    third.Release();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 100, 2}));
}

TEST(EventTest, RaisedFromItsOwnHandlerEachRaiseWalksItsOwnList) {
    Event<int> event;
    std::vector<int> calls;
    std::optional<Subscription> late;
    Subscription first = event.Subscribe([&](int v) {
        calls.push_back(v);
        if (v != 1) return;
        late.emplace(event.Subscribe([&](int w) { calls.push_back(w * 1000); }));
        event.Invoke(2);
    });
    Subscription second = event.Subscribe([&](int v) { calls.push_back(v * 10); });

    event.Invoke(1);
    // The inner raise sees the late handler; the outer one goes on with the list it began with.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 20, 2000, 10}));
    calls.clear();
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<int>{3, 30, 3000}));
}

// A raise of a lone handler walks no copy of the list: the handler may still add another (called from the
// next raise on), remove itself, or destroy the event while it runs.
TEST(EventTest, ALoneHandlerMayChangeOrDestroyItsEventWhileRaised) {
    std::vector<int> calls;
    Event<int> event;
    std::optional<Subscription> lone;
    std::optional<Subscription> added;
    lone.emplace(event.Subscribe([&](int v) {
        calls.push_back(v);
        if (!added) added.emplace(event.Subscribe([&](int w) { calls.push_back(w * 10); }));
    }));
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    lone.reset();
    added.reset();
    lone.emplace(event.Subscribe([&](int v) {
        calls.push_back(v);
        lone.reset();  // frees this very handler's subscription
    }));
    event.Invoke(2);
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    auto owned = std::make_unique<Event<int>>();
    Subscription last = owned->Subscribe([&](int v) {
        calls.push_back(v);
        owned.reset();
    });
    owned->Invoke(4);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 4}));
}

TEST(EventTest, CountFollowsReleasesEvenOnceTheEventIsGoneMidRaise) {
    auto owned = std::make_unique<Event<int>>();
    std::vector<int> calls;
    Subscription second;
    Subscription first = owned->Subscribe([&](int v) {
        calls.push_back(v);
        owned.reset();
        second.Release();  // the raise still holds the state, the event is gone
    });
    second = owned->Subscribe([&](int v) { calls.push_back(v * 10); });
    Subscription third = owned->Subscribe([](int) {});
    EXPECT_EQ(owned->Count(), 3u);
    third.Release();
    EXPECT_EQ(owned->Count(), 2u);
    owned->Invoke(1);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    first.Release();
}

TEST(EventTest, SubscriptionMayOutliveItsEvent) {
    Subscription sub;
    {
        Event<> event;
        sub = event.Subscribe([] {});
    }
    sub.Release();  // must not touch the destroyed event
    EXPECT_FALSE(sub.IsActive());
}

TEST(EventTest, ClearAllButKeepsOnlyThatEventsOwnSubscription) {
    Event<int> event;
    Event<int> other;
    std::vector<int> calls;
    Subscription before = event.Subscribe([&](int v) { calls.push_back(v); });
    Subscription kept = event.Subscribe([&](int v) { calls.push_back(v * 10); });
    Subscription after = event.Subscribe([&](int v) { calls.push_back(v * 100); });
    Subscription foreign = other.Subscribe([](int) {});

    event.ClearAllBut(kept);
    Subscription late = event.Subscribe([&](int v) { calls.push_back(v * 1000); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{10, 1000}));

    Subscription moved = std::move(kept);
    EXPECT_FALSE(kept.IsActive());
    event.ClearAllBut(kept);  // moved from: keeps nothing
    EXPECT_EQ(event.Count(), 0u);
    late = event.Subscribe([](int) {});
    event.ClearAllBut(foreign);
    EXPECT_EQ(event.Count(), 0u) << "another event's subscription keeps none of this one's";
    EXPECT_EQ(other.Count(), 1u);
    moved.Release();
    EXPECT_FALSE(moved.IsActive());
}

// Handlers are kept in reused slots: small ones in place, a std::function or a large capture too. Each
// frees its captures once released (after the raise that was running it), and a slot handed out again
// runs only its new handler.
TEST(EventTest, HandlersOfEverySizeFreeTheirCapturesWhenReleased) {
    Event<int> event;
    std::vector<int> calls;
    const auto held = std::make_shared<int>(0);
    std::array<int, 32> large{};
    large[31] = 3;
    std::optional<Subscription> big;
    Subscription small = event.Subscribe([&calls, &big, held](int v) {
        calls.push_back(v);
        big.reset();  // the raise goes on without it
    });
    Subscription wrapped = event.Subscribe(std::function<void(int)>([&calls, held](int v) { calls.push_back(v * 2); }));
    big.emplace(event.Subscribe([&calls, held, large](int v) { calls.push_back(v * large[31]); }));
    Subscription empty = event.Subscribe(std::function<void(int)>());
    EXPECT_EQ(held.use_count(), 4);

    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(held.use_count(), 3) << "the released handler's captures are gone once the raise ends";
    EXPECT_EQ(event.Count(), 3u) << "an empty handler counts but is not called";

    wrapped.Release();
    Subscription again = event.Subscribe([&calls](int v) { calls.push_back(v * 100); });
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 200}));
    event.Clear();
    EXPECT_EQ(held.use_count(), 1);
}

struct Counter {
    int value = 0;
};

TEST(SingletonTest, CreatedOnFirstAccessAndResetForTests) {
    EXPECT_FALSE(Singleton<Counter>::Exists());
    Singleton<Counter>::Instance().value = 5;
    EXPECT_EQ(Singleton<Counter>::Instance().value, 5);
    SingletonRegistry::ResetAll();
    EXPECT_FALSE(Singleton<Counter>::Exists());
    EXPECT_EQ(Singleton<Counter>::Instance().value, 0);
    SingletonRegistry::ResetAll();
}

}  // namespace
