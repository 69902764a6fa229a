// Which platform, store and services the build has, and the checker that shows objects by it.
#include <gtest/gtest.h>

#include "foundation/ToggleComponent.h"
#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/scene/GameObject.h"
#include "shell/widgets/EnvironmentChecker.h"
#include "support/EngineTest.h"

namespace {

// The platform manager is one shared instance, so it is reset before and after each test;
// otherwise a store or platform set here would carry over into the next one.
class EnvironmentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GlobalPlatformManager::ResetForTests();
    }
    void TearDown() override {
        GlobalPlatformManager::ResetForTests();
        EngineTest::TearDown();
    }
    static void SetStore(StoreType store) { GlobalPlatformManager::Instance().store = store; }
};

// Walks through the stores with the platform left as the reset gives it, then changes the platform
// alone, which shows which services depend on which of the two.
TEST_F(EnvironmentTest, TheServicesFollowTheBuildsPlatformAndStore) {
    struct Case {
        StoreType store;
        bool monetization, cloudSave, account;
    };
    const Case cases[] = {
        {StoreType::None, false, false, false},
        {StoreType::Steam, false, false, true},
        {StoreType::GooglePlayStore, true, true, true},
        {StoreType::PortalStore, true, true, true},
        {StoreType::AppleAppStore, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.store));
        SetStore(c.store);
        EXPECT_EQ(ServiceTypeCheck::Check(ServiceType::Monetization), c.monetization);
        EXPECT_EQ(ServiceTypeCheck::Check(ServiceType::CloudSave), c.cloudSave);
        EXPECT_EQ(ServiceTypeCheck::Check(ServiceType::Account), c.account);
        // These four answers are the same in every row, even for the phone stores, because
        // Standalone and Mobile follow the platform field and not the store.
        EXPECT_TRUE(ServiceTypeCheck::Check(ServiceType::Standalone));
        EXPECT_FALSE(ServiceTypeCheck::Check(ServiceType::Mobile));
        EXPECT_FALSE(ServiceTypeCheck::Check(ServiceType::WebView));
        EXPECT_FALSE(ServiceTypeCheck::Check(ServiceType::None));
    }
    // The number is pinned because stored conditions name stores by number: the JSON in the next
    // test relies on 100 meaning Steam.
    EXPECT_EQ(static_cast<int>(StoreType::Steam), 100);
    // The store is still the last row's AppleAppStore, so the swap of Mobile and Standalone comes
    // from the platform alone.
    GlobalPlatformManager::Instance().platform = PlatformType::Android;
    EXPECT_TRUE(ServiceTypeCheck::Check(ServiceType::Mobile));
    EXPECT_FALSE(ServiceTypeCheck::Check(ServiceType::Standalone));
}

// Within one list a single match is enough, but each list that has entries must match; an empty
// list asks for nothing.
TEST_F(EnvironmentTest, AConditionPassesWhenEveryListThatAsksHasAMatch) {
    using C = EnvironmentChecker::Condition;
    struct Case {
        const char* name;
        C condition;
        StoreType store;
        bool passes;
    };
    // The four lists are build state, platform, store and service, in that order. On Steam the
    // store list {Steam} matches, yet asking for Monetization as well fails, since Steam does not
    // offer it; asking for Account instead passes.
    const Case cases[] = {
        {"nothing asked", C{}, StoreType::None, true},
        {"either store, Steam", C{{}, {}, {StoreType::Steam, StoreType::GooglePlayStore}, {}}, StoreType::Steam, true},
        {"either store, Google", C{{}, {}, {StoreType::Steam, StoreType::GooglePlayStore}, {}}, StoreType::GooglePlayStore, true},
        {"either store, none", C{{}, {}, {StoreType::Steam, StoreType::GooglePlayStore}, {}}, StoreType::None, false},
        {"the desktop", C{{}, {PlatformType::Window}, {}, {}}, StoreType::None, true},
        {"a phone", C{{}, {PlatformType::Android, PlatformType::iOS}, {}, {}}, StoreType::None, false},
        {"a release state", C{{BuildStateType::Real}, {}, {}, {}}, StoreType::None, true},
        {"a development state", C{{BuildStateType::Dev}, {}, {}, {}}, StoreType::None, false},
        {"store matches, service not", C{{}, {}, {StoreType::Steam}, {ServiceType::Monetization}}, StoreType::Steam, false},
        {"store and service", C{{}, {}, {StoreType::Steam}, {ServiceType::Account}}, StoreType::Steam, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStore(c.store);
        EXPECT_EQ(c.condition.Check(), c.passes);
    }
    // The JSON holds enum numbers, and their order is kept: 100 and 1 become Steam and
    // GooglePlayStore, 20 becomes Account.
    const C read = C::FromJson(nlohmann::ordered_json::parse(R"({"store": [100, 1], "service": [20]})"));
    EXPECT_EQ(read.store, (std::vector<StoreType>{StoreType::Steam, StoreType::GooglePlayStore}));
    EXPECT_EQ(read.service, std::vector<ServiceType>{ServiceType::Account});
}

TEST_F(EnvironmentTest, APassingObjectCannotStayHiddenAndAFailingOneHidesItself) {
    platform::GameObject* passing = platform::GameObject::Create("Passing");
    auto* checker = passing->AddComponent<EnvironmentChecker>();
    auto* toggle = passing->AddComponent<ToggleComponent>();
    checker->toggle = toggle;
    // The condition was left empty, so it passes and the linked toggle is switched on.
    checker->Check();
    EXPECT_TRUE(toggle->IsOn());
    // Hiding a passing object is undone within the call itself; no frame runs before the check
    // below.
    passing->SetActive(false);
    EXPECT_TRUE(passing->ActiveSelf());

    platform::GameObject* failing = platform::GameObject::Create("Failing");
    auto* steamOnly = failing->AddComponent<EnvironmentChecker>();
    // After the reset the store is None, so a condition that asks for Steam fails.
    steamOnly->condition.store = {StoreType::Steam};
    steamOnly->Check();
    EXPECT_FALSE(failing->ActiveSelf());
    // Activation evaluates the condition again, so a failing object is hidden once more before
    // SetActive returns.
    failing->SetActive(true);
    EXPECT_FALSE(failing->ActiveSelf());
    // The earlier failure is not remembered: with Steam as the store, the same object stays on at
    // its next activation.
    SetStore(StoreType::Steam);
    failing->SetActive(true);
    EXPECT_TRUE(failing->ActiveSelf());
}

}  // namespace
