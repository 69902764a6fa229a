#pragma once

#include <vector>

#include "platform/device/StorePurchasing.h"
#include "shop/stores/IAPService.h"

// The distribution portal's purchasing. Products and open purchases come from the portal's
// inventory; passes and packages stay owned and are granted on the purchase answer, any other
// product only when the portal confirms it consumed the purchase. Every purchase needs a signature
// the verifier accepts and is granted once per order id.
class PortalIAPService : public IAPService, private platform::IPortalListener {
public:
    explicit PortalIAPService(platform::IPortalPurchasing& portal) : portal_(portal) {}

    std::string Name() const override { return "PortalIAPService"; }
    bool IsAvailable() const override { return available_; }
    bool IsInitialized() const { return initialized_; }
    std::string Currency() const override { return currency_; }
    const std::vector<ProductInfo>& ProductInfos() const override { return products_; }
    void Initialize() override;
    void PurchaseProduct(const std::string& productId, Completed onCompleted, Failed onFailed) override;
    int GetPendingPurchaseCount() override;
    // Hands every open purchase that is not owned to the portal to consume; onEnd gets what the
    // consume answers granted once the last one is answered (at once when there is none).
    void ConfirmPendingPurchase(Ended onEnd) override;
    // Queries the inventory again, then confirms.
    void RestorePurchase(Ended onEnd);

    // The portal's answers.
    void OnInitialized() override;
    void OnInitializeFailed(const std::string& message) override;
    void OnInventory(const std::vector<platform::PortalProduct>& products,
                     const std::vector<platform::PortalPurchase>& purchases) override;
    void OnInventoryFailed(const std::string& message) override;
    void OnPurchase(const platform::PortalPurchase& purchase) override;
    void OnPurchaseFailed(const std::string& message, const platform::PortalPurchase& purchase) override;
    void OnPurchasePending(const std::string& message, const platform::PortalPurchase& purchase) override;
    void OnPurchaseRepeated(const std::string& productId) override;
    void OnConsume(const platform::PortalPurchase& purchase) override;
    void OnConsumeFailed(const std::string& message, const platform::PortalPurchase& purchase) override;

private:
    static bool IsOwnedKind(const std::string& productId);
    static bool IsVerified(const platform::PortalPurchase& purchase);
    bool IsOwnedProduct(const std::string& productId) const;
    void Fail(const std::string& productId, int reason, const std::string& message, bool clear);
    void Complete(const std::string& productId);
    void CountRestore(const std::string& orderId);

    platform::IPortalPurchasing& portal_;
    bool initialized_ = false;
    bool available_ = false;
    std::string currency_;
    std::vector<ProductInfo> products_;
    std::vector<platform::PortalPurchase> purchaseInfos_;
    std::vector<ElementInfo> pendingRewards_;
    Completed onPurchaseCompleted_;
    Failed onPurchaseFailed_;
    Ended onRestorePurchase_;
    int restorePurchaseWait_ = 0;
};
