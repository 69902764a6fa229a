#pragma once

#include <string>
#include <vector>

#include "masterdata/ElementInfo.h"
#include "shop/stores/IAPService.h"

// The grant of a purchase a store delivered, shared by the store services: granted once per
// transaction, recorded with the delivered orders, saved and the views refreshed.
enum class StoreGrantEnd { Complete, Pending };

struct StoreGrantResult {
    StoreGrantEnd end = StoreGrantEnd::Pending;
    bool grantedNow = false;
};

// transactionLog is "Product processed. transactionId:" or "Purchase consumed. orderId:".
StoreGrantResult GrantStorePurchase(const std::string& transactionId, const std::string& productId,
                                    std::vector<ElementInfo>* elements, const ProductInfo& info,
                                    const char* transactionLog);
