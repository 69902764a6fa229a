#pragma once

#include <functional>
#include <string>
#include <vector>

#include "masterdata/ElementInfo.h"

// One product as a store lists it; the empty record means "no such product".
struct ProductInfo {
    std::string id;
    double price = 0.0;
    std::string currency;
    std::string localizedPrice;
    bool isOwned = false;

    bool IsValid() const { return !id.empty(); }
};

// A store's purchasing as the monetization manager drives it. One purchase runs at a time: a new
// one replaces the kept callbacks. Failure reasons are the store's: 0 unavailable, 1 pending,
// 2 product unavailable, 3 signature invalid, 4 cancelled, 5 declined, 6 duplicate, 7 unspecified.
class IAPService {
public:
    using Completed = std::function<void(const std::string& productId)>;
    using Failed = std::function<void(const std::string& productId, int reason, const std::string& message)>;
    using Ended = std::function<void(const std::vector<ElementInfo>* elements)>;

    virtual ~IAPService() = default;
    virtual std::string Name() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual std::string Currency() const = 0;
    virtual const std::vector<ProductInfo>& ProductInfos() const = 0;
    virtual void Initialize() = 0;
    // The first product with the id, else the empty record.
    ProductInfo GetProduct(const std::string& productId) const {
        for (const ProductInfo& info : ProductInfos()) {
            if (info.id == productId) return info;
        }
        return {};
    }
    virtual void PurchaseProduct(const std::string& productId, Completed onCompleted, Failed onFailed) = 0;
    virtual int GetPendingPurchaseCount() = 0;
    virtual void ConfirmPendingPurchase(Ended onEnd) = 0;
};
