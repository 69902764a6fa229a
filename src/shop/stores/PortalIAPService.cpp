/*
 * Drives purchases through the portal, whose answers come back to this object as listener calls.
 * Initialization leads to an inventory query, which fills the product list and the open purchases.
 * A new purchase is either granted at once or handed to the portal to consume and granted on that
 * answer. A restore queries the inventory again, consumes what is open and counts the answers
 * until the last one. Both paths share the consume handlers, and the restore counter tells whether
 * an answer belongs to a restore.
 */
#include "shop/stores/PortalIAPService.h"

#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"
#include "shop/GlobalMonetizationManager.h"
#include "shop/ProductGrants.h"
#include "shop/stores/StoreGrant.h"

namespace {

void LogService(const std::string& message) {
    GlobalLogger::Log(LogCategory::Service, message);
}

} // namespace

// True for products that are kept and not used up: two fixed ids and any id with a row in the
// package table. A found row without a buffer means there is no such package.
bool PortalIAPService::IsOwnedKind(const std::string& productId) {
    return productId == "premium" || productId == "reward_pass" ||
           MasterData::FindPackage([&](const MasterPackage& row) { return row.Id() == productId; }).ByteBuffer() != nullptr;
}

bool PortalIAPService::IsVerified(const platform::PortalPurchase& purchase) {
    return platform::StorePurchasing::IsVerified(purchase.productId, purchase.orderId, purchase.signature);
}

bool PortalIAPService::IsOwnedProduct(const std::string& productId) const {
    return GetProduct(productId).isOwned;
}

void PortalIAPService::Initialize() {
    LogService("IAP Initialize. store:" + portal_.StoreName());
    portal_.Initialize(*this);
}

void PortalIAPService::OnInitialized() {
    LogService("IAP Initialized.");
    portal_.QueryInventory();
}

void PortalIAPService::OnInitializeFailed(const std::string& message) {
    GlobalLogger::LogError(LogCategory::Service, "IAP Initialization failed. " + message);
    // Initialized means the portal has answered, not that it works: after a failure this is true
    // while available_ stays false, so nobody waits forever.
    initialized_ = true;
}

void PortalIAPService::OnInventory(const std::vector<platform::PortalProduct>& products,
                                   const std::vector<platform::PortalPurchase>& purchases) {
    LogService("Query inventory succeeded.");
    initialized_ = true;
    // Only purchases the verifier accepts count, as owned or as open.
    std::vector<platform::PortalPurchase> verified;
    for (const platform::PortalPurchase& purchase : purchases) {
        if (IsVerified(purchase)) verified.push_back(purchase);
        else GlobalLogger::LogError(LogCategory::Service, "A purchase of " + purchase.productId + " does not verify; left out.");
    }
    // The list is built only while it is still empty, so a repeated query does not list the
    // products twice; later answers replace just the open purchases.
    if (products_.empty()) {
        for (const platform::PortalProduct& product : products) {
            bool bought = false;
            for (const platform::PortalPurchase& purchase : verified) bought = bought || purchase.productId == product.id;
            // A verified purchase alone does not make a product owned: one of an ordinary currency
            // pack is open and still has to be consumed.
            const bool owned = bought && IsOwnedKind(product.id);
            // Prices arrive in millionths of the currency unit: 1990000 becomes 1.99.
            products_.push_back(ProductInfo{product.id, static_cast<double>(product.priceMicros) / 1'000'000.0,
                                            product.currency, product.priceText, owned});
            currency_ = product.currency;
            LogService("[IAP Product] productId:" + product.id + ", isOwned:" + (owned ? "True" : "False"));
        }
        available_ = !products_.empty();
    }
    purchaseInfos_ = verified;
    for (const platform::PortalPurchase& purchase : purchaseInfos_) {
        LogService("Pending purchase exist. productId:" + purchase.productId + ", OrderId:" + purchase.orderId);
    }
    // Set only while a restore or confirm waits for its end, so the first query after startup
    // consumes nothing by itself. The callback is passed as a copy, since the call stores it in
    // this same member again.
    if (onRestorePurchase_) ConfirmPendingPurchase(onRestorePurchase_);
}

void PortalIAPService::OnInventoryFailed(const std::string& message) {
    GlobalLogger::LogError(LogCategory::Service, "Query inventory failed. " + message);
    initialized_ = true;
    // The callback is taken out of the member before it runs, so it may start another restore
    // without its new callback being wiped. Null tells it that nothing was restored.
    Ended ended = std::move(onRestorePurchase_);
    onRestorePurchase_ = nullptr;
    if (ended) ended(nullptr);
}

void PortalIAPService::PurchaseProduct(const std::string& productId, Completed onCompleted, Failed onFailed) {
    LogService("Purchase product. " + productId);
    // Stored before the portal is asked, so an answer given within the call already finds them.
    onPurchaseCompleted_ = std::move(onCompleted);
    onPurchaseFailed_ = std::move(onFailed);
    portal_.Purchase(productId, portal_.StoreName());
}

// Drops the success callback and reports the failure. With clear false the failure callback stays
// for a further answer to the same purchase, which is why it is copied here and not moved. It is
// called last, when the members are settled, because it may start a new purchase.
void PortalIAPService::Fail(const std::string& productId, int reason, const std::string& message, bool clear) {
    onPurchaseCompleted_ = nullptr;
    Failed failed = onPurchaseFailed_;
    if (clear) onPurchaseFailed_ = nullptr;
    if (failed) failed(productId, reason, message);
}

void PortalIAPService::Complete(const std::string& productId) {
    onPurchaseFailed_ = nullptr;
    Completed completed = std::move(onPurchaseCompleted_);
    onPurchaseCompleted_ = nullptr;
    if (completed) completed(productId);
}

void PortalIAPService::OnPurchase(const platform::PortalPurchase& purchase) {
    LogService("OnPurchase. " + purchase.productId);
    if (!IsVerified(purchase)) {
        GlobalLogger::LogError(LogCategory::Service, "OnPurchase. productId:" + purchase.productId + ", the signature does not verify.");
        Fail(purchase.productId, 3, "", true);
        return;
    }
    // season_pass is named here because IsOwnedKind does not cover it; it too is granted now
    // instead of after a consume.
    const bool owned = IsOwnedKind(purchase.productId) || purchase.productId == "season_pass";
    if (!owned) {
        // Granted on the consume answer.
        portal_.Consume(purchase);
        return;
    }
    // Passes and packages (their rows included) through the grant rules, once per order.
    const StoreGrantResult result = GrantStorePurchase(purchase.orderId, purchase.productId, nullptr,
                                                       GetProduct(purchase.productId), "Purchase consumed. orderId:");
    // Pending here means no player record is loaded or the product delivered nothing; the order is
    // then not recorded as delivered.
    if (result.end == StoreGrantEnd::Pending) {
        Fail(purchase.productId, 2, "", true);
        return;
    }
    Complete(purchase.productId);
}

void PortalIAPService::OnPurchaseFailed(const std::string& message, const platform::PortalPurchase& purchase) {
    GlobalLogger::LogError(LogCategory::Service, "OnPurchaseFailed. productId:" + purchase.productId + ", message:" + message);
    Fail(purchase.productId, 7, message, false);
}

void PortalIAPService::OnPurchasePending(const std::string& message, const platform::PortalPurchase& purchase) {
    GlobalLogger::LogError(LogCategory::Service, "OnPurchasePending. productId:" + purchase.productId + ", message:" + message);
    Fail(purchase.productId, 7, message, false);
}

void PortalIAPService::OnPurchaseRepeated(const std::string& productId) {
    GlobalLogger::LogError(LogCategory::Service, "OnPurchaseRepeated. productId:" + productId);
    Fail(productId, 7, LocalizedText("iap_purchase_consume_failed_already_consumed"), true);
}

void PortalIAPService::OnConsume(const platform::PortalPurchase& purchase) {
    LogService("OnPurchaseConsume. orderId:" + purchase.orderId + ", productId:" + purchase.productId);
    // An unverified purchase takes the default result, which is Pending, and so ends in the same
    // failure as a grant that did not go through. Granted elements are gathered in pendingRewards_
    // for the end of a restore.
    const StoreGrantResult result = IsVerified(purchase)
                                        ? GrantStorePurchase(purchase.orderId, purchase.productId, &pendingRewards_,
                                                             GetProduct(purchase.productId), "Purchase consumed. orderId:")
                                        : StoreGrantResult{};
    if (result.end == StoreGrantEnd::Pending) Fail(purchase.productId, 2, "", true);
    else Complete(purchase.productId);
    // Counted whatever the grant: a restore ends once every purchase it handed over is answered.
    CountRestore(purchase.orderId);
}

void PortalIAPService::OnConsumeFailed(const std::string& message, const platform::PortalPurchase& purchase) {
    GlobalLogger::LogError(LogCategory::Service, "OnPurchaseConsumeFailed. productId:" + purchase.productId + ", message:" + message);
    Fail(purchase.productId, 7, LocalizedFormat("iap_purchase_consume_failed_p1", -1), true);
    // A failed consume counts as an answer too; otherwise the restore would never reach zero and
    // its callback would not run.
    CountRestore(purchase.orderId);
}

// Takes one answer off the running restore and ends it at zero. With two purchases handed over,
// the first answer lowers the counter to 1 and returns, the second lowers it to 0 and reports the
// rewards. Outside a restore the counter is 0 and the call does nothing.
void PortalIAPService::CountRestore(const std::string& orderId) {
    if (restorePurchaseWait_ < 1) return;
    --restorePurchaseWait_;
    std::erase_if(purchaseInfos_, [&](const platform::PortalPurchase& p) { return p.orderId == orderId; });
    if (restorePurchaseWait_ > 0) return;
    Ended ended = std::move(onRestorePurchase_);
    onRestorePurchase_ = nullptr;
    // Moved to a local so the member is empty before the callback runs; the pointer it receives is
    // valid only during that call.
    const std::vector<ElementInfo> rewards = std::move(pendingRewards_);
    pendingRewards_.clear();
    if (ended) ended(&rewards);
}

int PortalIAPService::GetPendingPurchaseCount() {
    int count = 0;
    // A purchase whose product is not in the list gets the empty record, which is not owned, so it
    // counts as pending. Three open purchases with one owned give 2.
    for (const platform::PortalPurchase& purchase : purchaseInfos_) count += IsOwnedProduct(purchase.productId) ? 0 : 1;
    LogService("GetPendingPurchaseCount. count:" + std::to_string(count));
    return count;
}

void PortalIAPService::ConfirmPendingPurchase(Ended onEnd) {
    const int count = GetPendingPurchaseCount();
    onRestorePurchase_ = std::move(onEnd);
    // Only what is handed over to consume is waited for: owned purchases are never consumed.
    restorePurchaseWait_ = count;
    if (count == 0) {
        Ended ended = std::move(onRestorePurchase_);
        onRestorePurchase_ = nullptr;
        if (ended) ended(nullptr);
        return;
    }
    // Iterates over a copy, because a consume answer that arrives within the call erases its
    // purchase from purchaseInfos_. The counter is set above for the same reason.
    const std::vector<platform::PortalPurchase> open = purchaseInfos_;
    for (const platform::PortalPurchase& purchase : open) {
        if (!IsOwnedProduct(purchase.productId)) portal_.Consume(purchase);
    }
}

void PortalIAPService::RestorePurchase(Ended onEnd) {
    LogService("RestorePurchase. platform:LinuxPlayer");
    // Until the new inventory is in, a late consume answer from an earlier confirm must not count
    // towards this restore.
    restorePurchaseWait_ = 0;
    // The wrapper is never empty, even when onEnd is. OnInventory starts the confirm only if this
    // member is set, so a caller without a callback still gets its purchases restored.
    onRestorePurchase_ = [onEnd](const std::vector<ElementInfo>* rewards) {
        if (onEnd) onEnd(rewards);
    };
    portal_.QueryInventory();
}
