#pragma once

#include <vector>

#include "platform/device/StorePurchasing.h"
#include "shop/stores/IAPService.h"

// The phone stores' purchasing. It registers the shop's catalog, lists the store's products, and
// grants what the store delivers once its receipt passes the verifier and its transaction was not
// delivered before (transactions are recorded with the partner's orders). A delivery before the
// player's record is loaded is held pending and granted by the next confirm.
class StoreIAPService : public IAPService, private platform::IStoreListener {
public:
    explicit StoreIAPService(platform::IStorePurchasing& store) : store_(store) {}

    static const std::vector<platform::StoreCatalogEntry>& Catalog();

    std::string Name() const override { return "StoreIAPService"; }
    bool IsAvailable() const override { return available_; }
    bool IsInitialized() const { return initialized_; }
    std::string Currency() const override { return currency_; }
    const std::vector<ProductInfo>& ProductInfos() const override { return products_; }
    void Initialize() override;
    void PurchaseProduct(const std::string& productId, Completed onCompleted, Failed onFailed) override;
    int GetPendingPurchaseCount() override;
    void ConfirmPendingPurchase(Ended onEnd) override;

    // The store's answers.
    void OnInitialized(const std::vector<platform::StoreProduct>& products) override;
    void OnInitializeFailed(int reason) override;
    void OnPurchaseFailed(const std::string& productId, int reason) override;
    bool OnPurchaseDelivered(const platform::StoreDelivery& delivery) override;

private:
    // Complete (granted now or before) or pending.
    bool Grant(const platform::StoreDelivery& delivery, std::vector<ElementInfo>* elements);
    void Fail(const std::string& productId, int reason);

    platform::IStorePurchasing& store_;
    bool initialized_ = false;
    bool available_ = false;
    std::string currency_;
    std::vector<ProductInfo> products_;
    std::vector<platform::StoreDelivery> pendingProducts_;
    Completed onPurchaseCompleted_;
    Failed onPurchaseFailed_;
};
