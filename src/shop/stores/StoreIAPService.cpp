/*
 * Registers a fixed catalog with the store, keeps the products it offers and grants what it
 * delivers. A delivery that arrives with the player's record loaded is granted at once; an earlier
 * one waits in pendingProducts_ until ConfirmPendingPurchase. Both ways go through Grant, which
 * checks the receipt, applies the shared grant rules and answers the kept purchase callbacks.
 */
#include "shop/stores/StoreIAPService.h"

#include "foundation/GlobalLogger.h"
#include "playerdata/UserData.h"
#include "shop/stores/StoreGrant.h"

namespace {

void LogService(const std::string& message) {
    GlobalLogger::Log(LogCategory::Service, message);
}

} // namespace

const std::vector<platform::StoreCatalogEntry>& StoreIAPService::Catalog() {
    using Kind = platform::StoreProductKind;
    // Built once, on the first call, and then shared by reference. The nested loops join three
    // currencies with five suffixes into 15 ids, from gold_free to core_9900; with the 11 ids
    // named above them the catalog has 26 entries.
    static const std::vector<platform::StoreCatalogEntry> catalog = [] {
        std::vector<platform::StoreCatalogEntry> entries{{"premium", Kind::NonConsumable}};
        for (const char* id : {"reward_pass", "season_pass", "pkg_membership_a"}) entries.push_back({id, Kind::Subscription});
        for (const char* id : {"pkg_first", "pkg_fuel_a", "pkg_fuel_b", "pkg_fuel_c", "pkg_fuel_d", "pkg_fuel_e", "pkg_time_a"})
            entries.push_back({id, Kind::Consumable});
        for (const char* currency : {"gold", "parts", "core"}) {
            for (const char* size : {"_free", "_1100", "_2200", "_3300", "_9900"})
                entries.push_back({std::string(currency) + size, Kind::Consumable});
        }
        return entries;
    }();
    return catalog;
}

void StoreIAPService::Initialize() {
    store_.Initialize(Catalog(), *this);
}

void StoreIAPService::OnInitialized(const std::vector<platform::StoreProduct>& products) {
    LogService("IAP Initialized.");
    initialized_ = true;
    available_ = true;
    for (const platform::StoreProduct& product : products) {
        // Owned only on a receipt the verifier accepts.
        const bool owned = platform::StorePurchasing::IsVerified(product.id, "", product.receipt);
        // A product that cannot be bought now is logged but not listed, so GetProduct answers with
        // the empty record for it.
        if (product.availableToPurchase) {
            products_.push_back(ProductInfo{product.id, product.price, product.currency, product.localizedPrice, owned});
            currency_ = product.currency;
        }
        LogService("[IAP Product] enabled:True, productId:" + product.id +
                   ", available:" + (product.availableToPurchase ? "True" : "False") + ", isOwned:" + (owned ? "True" : "False"));
    }
}

void StoreIAPService::OnInitializeFailed(int reason) {
    GlobalLogger::LogError(LogCategory::Service, "IAP Initialization failed. " + std::to_string(reason));
    // Marks that the store has answered; available_ stays false, and PurchaseProduct then fails at
    // once.
    initialized_ = true;
}

void StoreIAPService::PurchaseProduct(const std::string& productId, Completed onCompleted, Failed onFailed) {
    LogService("Purchase product. " + productId);
    onPurchaseCompleted_ = std::move(onCompleted);
    onPurchaseFailed_ = std::move(onFailed);
    // Checked after the callbacks are stored, because Fail reports through the stored one.
    if (!available_) {
        Fail(productId, 0);
        return;
    }
    store_.Purchase(productId);
}

// Both callbacks are cleared before the failure is reported, so the caller may start a new
// purchase from inside its callback and keep the new pair.
void StoreIAPService::Fail(const std::string& productId, int reason) {
    onPurchaseCompleted_ = nullptr;
    Failed failed = std::move(onPurchaseFailed_);
    onPurchaseFailed_ = nullptr;
    if (failed) failed(productId, reason, "");
}

void StoreIAPService::OnPurchaseFailed(const std::string& productId, int reason) {
    Fail(productId, reason);
}

// Elements may be null when the caller does not need the list of what was granted. False means the
// delivery stays open, either for a receipt that does not verify or for a grant that did not go
// through, and the failure callback has then been told.
bool StoreIAPService::Grant(const platform::StoreDelivery& delivery, std::vector<ElementInfo>* elements) {
    if (!platform::StorePurchasing::IsVerified(delivery.productId, delivery.transactionId, delivery.receipt)) {
        GlobalLogger::LogError(LogCategory::Service, "IAP Error! productId:" + delivery.productId + ", the receipt does not verify.");
        Fail(delivery.productId, 3);
        return false;
    }
    const StoreGrantResult result = GrantStorePurchase(delivery.transactionId, delivery.productId, elements,
                                                       GetProduct(delivery.productId), "Product processed. transactionId:");
    if (result.end == StoreGrantEnd::Pending) {
        Fail(delivery.productId, 2);
        return false;
    }
    // Also reached for a transaction delivered earlier: nothing is granted twice, but the waiting
    // purchase still gets its success answer.
    onPurchaseFailed_ = nullptr;
    Completed completed = std::move(onPurchaseCompleted_);
    onPurchaseCompleted_ = nullptr;
    if (completed) completed(delivery.productId);
    return true;
}

bool StoreIAPService::OnPurchaseDelivered(const platform::StoreDelivery& delivery) {
    // Without the player's record there is nowhere to put the goods, so the delivery is kept
    // whole, receipt included, and checked only when it is confirmed. The purchase callbacks stay
    // untouched.
    if (UserData::Data() == nullptr) {
        pendingProducts_.push_back(delivery);
        LogService("Process purchase : Pending");
        return false;
    }
    const bool complete = Grant(delivery, nullptr);
    LogService(std::string("Process purchase : ") + (complete ? "Complete" : "Pending"));
    return complete;
}

int StoreIAPService::GetPendingPurchaseCount() {
    LogService("GetPendingPurchaseCount. count:" + std::to_string(pendingProducts_.size()));
    return static_cast<int>(pendingProducts_.size());
}

void StoreIAPService::ConfirmPendingPurchase(Ended onEnd) {
    LogService("ConfirmPendingPurchase. count:" + std::to_string(pendingProducts_.size()));
    std::vector<ElementInfo> elements;
    // A copy, because finished deliveries are erased from pendingProducts_ inside the loop.
    const std::vector<platform::StoreDelivery> pending = pendingProducts_;
    for (const platform::StoreDelivery& delivery : pending) {
        const bool complete = Grant(delivery, &elements);
        store_.ConfirmPendingPurchase(delivery.productId);
        if (complete) {
            // Removes by transaction id, so a delivery held twice goes in one step; its second
            // turn in the copy finds the order delivered and adds no elements.
            std::erase_if(pendingProducts_, [&](const platform::StoreDelivery& held) {
                return held.transactionId == delivery.transactionId;
            });
        }
    }
    // The list is passed even when nothing was pending, so it may be empty but is not null. It is
    // a local and lives only until the callback returns.
    if (onEnd) onEnd(&elements);
}
