/*
 * Tests the two purchase services against fake stores whose events the test fires itself. A
 * service registers as listener in Initialize, receives products and purchases through it, checks
 * each receipt with the installed verifier and grants at most once per order. The store service
 * grants when a delivery arrives, while the portal service grants packages on purchase and
 * consumables only once they are consumed. The last test checks which service the manager picks
 * for each store type. The fakes are declared before the services, so they outlive the services
 * that refer to them.
 */
#include "ShopFixture.h"

#include "platform/device/StorePurchasing.h"
#include "shop/GlobalMonetizationManager.h"
#include "masterdata/GlobalPlatformManager.h"
#include "shop/stores/PortalIAPService.h"
#include "shop/stores/StoreIAPService.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Receipts are signed with a test key: "signed <key> <product> <transaction>".
constexpr const char* kTestKey = "test-key";
// Passing another key gives a receipt of the right form that the verifier still refuses.
std::string Sign(const std::string& product, const std::string& transaction, const char* key = kTestKey) {
    return std::string("signed ") + key + " " + product + " " + transaction;
}

class TestKeyVerifier : public platform::IReceiptVerifier {
public:
    bool Verify(const std::string& product, const std::string& transaction, const std::string& receipt) const override {
        // The text is rebuilt from product and transaction, so a receipt taken from another
        // purchase fails as well as a made-up one.
        return receipt == Sign(product, transaction);
    }
};

// Records the calls and keeps the listener, through which the test plays the store's part. It
// answers nothing by itself, so a purchase stays open until the test delivers it.
class FakeStore : public platform::IStorePurchasing {
public:
    void Initialize(const std::vector<platform::StoreCatalogEntry>& catalog, platform::IStoreListener& l) override {
        // Only the number of entries is kept, not the entries themselves.
        registered = catalog.size();
        listener = &l;
    }
    void Purchase(const std::string& productId) override { calls.push_back("buy " + productId); }
    void ConfirmPendingPurchase(const std::string& productId) override { calls.push_back("confirm " + productId); }

    std::size_t registered = 0;
    platform::IStoreListener* listener = nullptr;
    Lines calls;
};

// The portal's counterpart, with two extra steps to record: the inventory query and the consume,
// which is noted by its order id and not by its product.
class FakePortal : public platform::IPortalPurchasing {
public:
    std::string StoreName() const override { return "portal"; }
    void Initialize(platform::IPortalListener& l) override { listener = &l; }
    void QueryInventory() override { calls.push_back("query"); }
    void Purchase(const std::string& productId, const std::string&) override { calls.push_back("buy " + productId); }
    void Consume(const platform::PortalPurchase& purchase) override { calls.push_back("consume " + purchase.orderId); }

    platform::IPortalListener* listener = nullptr;
    Lines calls;
};

class StoreServicesTest : public shoptest::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Must be in place before a service sees its first receipt, since each grant depends on
        // the verifier's verdict.
        platform::StorePurchasing::InstallVerifier(std::make_unique<TestKeyVerifier>());
        GlobalMonetizationManager::ResetForTests();
    }
    void TearDown() override {
        // The manager goes first because its service refers to the installed store, which the next
        // line removes.
        GlobalMonetizationManager::ResetForTests();
        platform::StorePurchasing::ResetForTests();
        ShopTest::TearDown();
    }
    // A purchase with a valid receipt; tests that need a bad one write the three fields out.
    static platform::PortalPurchase Bought(const std::string& product, const std::string& order) {
        return platform::PortalPurchase{product, order, Sign(product, order)};
    }
};

TEST_F(StoreServicesTest, TheStoreGrantsAVerifiedDeliveryOncePerTransaction) {
    FakeStore store;
    StoreIAPService service(store);
    service.Initialize();
    // The size of the catalog the service hands to the store, so this number has to follow when
    // that catalog changes.
    EXPECT_EQ(store.registered, 26u);
    // Ownership is read from the receipts. gold_120 comes without one, premium with a valid one,
    // and reward_pass with one signed by another key, which counts as not owned.
    store.listener->OnInitialized({{"gold_120", true, 6.0, "CNY", "¥6", ""},
                                   {"premium", true, 68.0, "CNY", "¥68", Sign("premium", "")},
                                   {"reward_pass", true, 30.0, "CNY", "¥30", Sign("reward_pass", "", "other-key")}});
    EXPECT_TRUE(service.IsAvailable());
    EXPECT_TRUE(service.GetProduct("premium").isOwned);
    EXPECT_FALSE(service.GetProduct("reward_pass").isOwned) << "a receipt signed with another key owns nothing";

    // Before the record is loaded: held, then granted by the confirm.
    UserData::SetData(nullptr);
    // False tells the store that the purchase is not complete, so it remains there until it is
    // confirmed.
    EXPECT_FALSE(store.listener->OnPurchaseDelivered({"gold_120", "t1", Sign("gold_120", "t1")}));
    EXPECT_EQ(service.GetPendingPurchaseCount(), 1);
    Player();
    std::vector<ElementInfo> granted;
    // The callback gets a pointer that is null when there is nothing to list, hence the test
    // before it is copied.
    service.ConfirmPendingPurchase([&](const std::vector<ElementInfo>* elements) { if (elements) granted = *elements; });
    EXPECT_EQ(data->Gold(), 120);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].amount, 120);
    EXPECT_EQ(service.GetPendingPurchaseCount(), 0);
    // The store is told of the confirmation only for this held delivery, after its gold was
    // credited.
    EXPECT_EQ(store.calls, Lines{"confirm gold_120"});

    // The same transaction again: complete, nothing more.
    EXPECT_TRUE(store.listener->OnPurchaseDelivered({"gold_120", "t1", Sign("gold_120", "t1")}));
    EXPECT_EQ(data->Gold(), 120);

    // A bad receipt: the purchase fails as signature invalid and stays with the store.
    Lines failures;
    // Both callbacks write into one list, so a single entry proves that the failure was reported
    // once and success was not.
    service.PurchaseProduct("gold_120", [&](const std::string& id) { failures.push_back("done " + id); },
                            [&](const std::string& id, int reason, const std::string&) {
                                failures.push_back(id + " " + std::to_string(reason));
                            });
    EXPECT_FALSE(store.listener->OnPurchaseDelivered({"gold_120", "t2", "forged"}));
    EXPECT_EQ(failures, Lines{"gold_120 3"});
    EXPECT_EQ(data->Gold(), 120);
    // t2 is absent, so a refused receipt does not use up its order id.
    EXPECT_EQ(data->OrderList(), Lines{"t1"});
}

TEST_F(StoreServicesTest, AStorePackageListsItsRowsFromTheFirstCreditedOne) {
    FakeStore store;
    StoreIAPService service(store);
    service.Initialize();
    store.listener->OnInitialized({});
    Player();
    std::string done;
    service.PurchaseProduct("pkg_mixed", [&](const std::string& id) { done = id; }, {});
    // The gold row pays 40, and the package is also noted in the record, as the checks below show.
    EXPECT_TRUE(store.listener->OnPurchaseDelivered({"pkg_mixed", "t5", Sign("pkg_mixed", "t5")}));
    EXPECT_EQ(done, "pkg_mixed");
    EXPECT_EQ(data->Gold(), 40);
    EXPECT_TRUE(data->CheckElement("pkg_mixed"));

    // An Exp shop row is no product the store grants: failure 2, kept pending.
    int reason = -1;
    service.PurchaseProduct("exp_row", {}, [&](const std::string&, int r, const std::string&) { reason = r; });
    // The receipt is valid this time, so the refusal comes from the product: reason 2, where a bad
    // receipt gives 3. The order t6 is not recorded.
    EXPECT_FALSE(store.listener->OnPurchaseDelivered({"exp_row", "t6", Sign("exp_row", "t6")}));
    EXPECT_EQ(reason, 2);
    EXPECT_EQ(data->OrderList(), Lines{"t5"});
}

TEST_F(StoreServicesTest, ThePortalGrantsPackagesOnPurchaseAndConsumablesOnlyOnConsume) {
    FakePortal portal;
    PortalIAPService service(portal);
    Player();
    service.Initialize();
    portal.listener->OnInitialized();
    // The service asks for the inventory as soon as the portal is ready, and the answer to that
    // query makes it available.
    EXPECT_EQ(portal.calls, Lines{"query"});
    // Prices arrive in millionths: 30'000'000 becomes 30.0. The empty second list means that no
    // earlier purchases are open.
    portal.listener->OnInventory({{"gold_120", 6'000'000, "CNY", "¥6"}, {"pkg_skin", 30'000'000, "CNY", "¥30"}}, {});
    EXPECT_TRUE(service.IsAvailable());
    EXPECT_DOUBLE_EQ(service.GetProduct("pkg_skin").price, 30.0);
    portal.calls.clear();

    Lines done;
    service.PurchaseProduct("pkg_skin", [&](const std::string& id) { done.push_back(id); }, {});
    portal.listener->OnPurchase(Bought("pkg_skin", "p1"));
    EXPECT_EQ(done, Lines{"pkg_skin"});
    EXPECT_EQ(data->GetSkinInfo("ps_red"), "ps_red") << "the package's rows are granted";
    // The non-daily rows only: the skin and 7 core, without the daily 300 gold.
    EXPECT_EQ(data->Core(), 7);
    EXPECT_EQ(portal.calls, Lines{"buy pkg_skin"}) << "never handed over to consume";
    // Delivered a second time under the same order; a second grant would bring core to 14.
    portal.listener->OnPurchase(Bought("pkg_skin", "p1"));
    EXPECT_EQ(data->Core(), 7) << "one grant per order";

    portal.calls.clear();
    service.PurchaseProduct("gold_120", [&](const std::string& id) { done.push_back(id); }, {});
    portal.listener->OnPurchase(Bought("gold_120", "p2"));
    EXPECT_EQ(data->Gold(), 0) << "the purchase answer only starts the consume";
    EXPECT_EQ(portal.calls, (Lines{"buy gold_120", "consume p2"}));
    // The consume answer is what credits the gold and calls the completion. Granting on the
    // purchase answer too would pay twice.
    portal.listener->OnConsume(Bought("gold_120", "p2"));
    EXPECT_EQ(data->Gold(), 120);
    EXPECT_EQ(done, (Lines{"pkg_skin", "gold_120"}));

    int reason = -1;
    service.PurchaseProduct("gold_120", {}, [&](const std::string&, int r, const std::string&) { reason = r; });
    portal.listener->OnPurchase({"gold_120", "p3", "forged"});
    // The receipt is checked before anything is consumed or granted, with the same reason 3 the
    // store service gives.
    EXPECT_EQ(reason, 3);
    EXPECT_EQ(data->Gold(), 120);
}

TEST_F(StoreServicesTest, APortalRestoreWithAnOwnedPurchaseEnds) {
    FakePortal portal;
    PortalIAPService service(portal);
    Player();
    service.Initialize();
    portal.listener->OnInitialized();
    // One purchase of each kind: an owned package, a consumable still to be consumed and one with
    // a bad receipt. Only p2 is pending.
    const std::vector<platform::PortalPurchase> open = {Bought("pkg_skin", "p1"), Bought("gold_120", "p2"),
                                                        {"gold_120", "p3", "forged"}};
    portal.listener->OnInventory({{"gold_120", 6'000'000, "CNY", "¥6"}, {"pkg_skin", 30'000'000, "CNY", "¥30"}}, open);
    EXPECT_TRUE(service.GetProduct("pkg_skin").isOwned);
    EXPECT_EQ(service.GetPendingPurchaseCount(), 1) << "the owned package and the forged purchase do not count";

    portal.calls.clear();
    bool ended = false;
    std::vector<ElementInfo> rewards;
    service.RestorePurchase([&](const std::vector<ElementInfo>* elements) {
        ended = true;
        if (elements) rewards = *elements;
    });
    // Answers the query the restore has just sent. Of the three purchases only p2 leads to a
    // consume call, so the restore waits for that one answer.
    portal.listener->OnInventory({}, open);
    EXPECT_EQ(portal.calls, (Lines{"query", "consume p2"}));
    EXPECT_FALSE(ended);
    portal.listener->OnConsume(Bought("gold_120", "p2"));
    EXPECT_TRUE(ended) << "the owned package is not waited for";
    // The list holds just the consumed gold; the owned package adds nothing to it.
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].amount, 120);

    // Nothing left to consume: the confirm ends at once with no list.
    bool confirmed = false;
    // The flag turns true only if the callback runs and gets null, so it proves both at once.
    service.ConfirmPendingPurchase([&](const std::vector<ElementInfo>* elements) { confirmed = elements == nullptr; });
    EXPECT_TRUE(confirmed);
}

TEST_F(StoreServicesTest, EachStoreTypeGetsItsServiceAndTheDesktopNone) {
    FakeStore* store = nullptr;
    {
        auto made = std::make_unique<FakeStore>();
        // Taken before the move, since the fake belongs to StorePurchasing afterwards; its
        // listener is needed at the end of the test.
        store = made.get();
        platform::StorePurchasing::InstallStore(std::move(made));
    }
    platform::StorePurchasing::InstallPortal(std::make_unique<FakePortal>());
    struct Case {
        StoreType store;
        const char* service;
        bool ads;
    };
    for (const Case& c : {Case{StoreType::None, "", false}, Case{StoreType::Steam, "", false},
                          Case{StoreType::GooglePlayStore, "StoreIAPService", true},
                          Case{StoreType::AppleAppStore, "StoreIAPService", true},
                          Case{StoreType::PortalStore, "PortalIAPService", true}}) {
        GlobalPlatformManager::Instance().store = c.store;
        // The service is chosen when the manager is built, so the store type is set first and the
        // old manager dropped after it.
        GlobalMonetizationManager::ResetForTests();
        GlobalMonetizationManager& manager = GlobalMonetizationManager::Instance();
        // An empty name stands for no service, which is expected for None and Steam.
        EXPECT_EQ(manager.Service() ? manager.Service()->Name() : "", c.service) << static_cast<int>(c.store);
        EXPECT_EQ(manager.IsAdsSupported(), c.ads);
    }
    // Owned store products mark the loaded record.
    GlobalPlatformManager::Instance().store = StoreType::GooglePlayStore;
    GlobalMonetizationManager::ResetForTests();
    // Building the manager makes its new service the store's listener. Without this call the
    // pointer used next would still be that of a service from the loop, which is gone.
    GlobalMonetizationManager::Instance();
    store->listener->OnInitialized({{"premium", true, 68.0, "CNY", "¥68", Sign("premium", "")}});
    Player();
    // The store reported premium before a record existed, so the ownership is carried over at this
    // point: the pass is switched on and the product noted.
    GlobalMonetizationManager::Instance().OnAfterUserDataLoad(data);
    EXPECT_TRUE(data->IsPremiumPass());
    EXPECT_TRUE(data->CheckElement("premium"));
    // Put back because the platform manager is shared and the teardown shown above leaves the type
    // alone.
    GlobalPlatformManager::Instance().store = StoreType::None;
}

} // namespace
