#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A store's purchasing platform (the phone stores') and the distribution portal's, as the shop's
// store services use them. The desktop build installs neither. Every answer comes back on the
// frame loop through the listener given at the start.

enum class StoreProductKind { Consumable, NonConsumable, Subscription };

struct StoreCatalogEntry {
    std::string id;
    StoreProductKind kind = StoreProductKind::Consumable;
};

struct StoreProduct {
    std::string id;
    bool availableToPurchase = false;
    double price = 0.0;
    std::string currency;
    std::string localizedPrice;
    std::string receipt;  // empty: no purchase of it is held
};

struct StoreDelivery {
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
    virtual void OnInitializeFailed(int reason) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, int reason) = 0;
    // True: complete (the store may forget it); false: pending, delivered again until confirmed.
    virtual bool OnPurchaseDelivered(const StoreDelivery& delivery) = 0;
};

class IStorePurchasing {
public:
    virtual ~IStorePurchasing() = default;
    virtual void Initialize(const std::vector<StoreCatalogEntry>& catalog, IStoreListener& listener) = 0;
    virtual void Purchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
};

struct PortalProduct {
    std::string id;
    long long priceMicros = 0;
    std::string currency;
    std::string priceText;
};

struct PortalPurchase {
    std::string productId;
    std::string orderId;
    std::string signature;
};

class IPortalListener {
public:
    virtual ~IPortalListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& message) = 0;
    virtual void OnInventory(const std::vector<PortalProduct>& products, const std::vector<PortalPurchase>& purchases) = 0;
    virtual void OnInventoryFailed(const std::string& message) = 0;
    virtual void OnPurchase(const PortalPurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& message, const PortalPurchase& purchase) = 0;
    virtual void OnPurchasePending(const std::string& message, const PortalPurchase& purchase) = 0;
    virtual void OnPurchaseRepeated(const std::string& productId) = 0;
    virtual void OnConsume(const PortalPurchase& purchase) = 0;
    virtual void OnConsumeFailed(const std::string& message, const PortalPurchase& purchase) = 0;
};

class IPortalPurchasing {
public:
    virtual ~IPortalPurchasing() = default;
    virtual std::string StoreName() const = 0;
    virtual void Initialize(IPortalListener& listener) = 0;
    virtual void QueryInventory() = 0;
    virtual void Purchase(const std::string& productId, const std::string& storeName) = 0;
    virtual void Consume(const PortalPurchase& purchase) = 0;
};

// Checks that a receipt or signature was made by the store for that product and transaction.
// Without a verifier nothing passes: no purchase is granted or counted as owned unchecked.
class IReceiptVerifier {
public:
    virtual ~IReceiptVerifier() = default;
    virtual bool Verify(const std::string& productId, const std::string& transactionId,
                        const std::string& receipt) const = 0;
};

class StorePurchasing {
public:
    StorePurchasing() = delete;
    static IStorePurchasing* Store();
    static IPortalPurchasing* Portal();
    static const IReceiptVerifier* Verifier();
    static void InstallStore(std::unique_ptr<IStorePurchasing> store);
    static void InstallPortal(std::unique_ptr<IPortalPurchasing> portal);
    static void InstallVerifier(std::unique_ptr<IReceiptVerifier> verifier);
    // A receipt passes the installed verifier.
    static bool IsVerified(const std::string& productId, const std::string& transactionId, const std::string& receipt);
    static void ResetForTests();
};

}  // namespace platform
