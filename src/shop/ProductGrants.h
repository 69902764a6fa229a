#pragma once

#include <memory>
#include <string>
#include <vector>

#include "masterdata/ElementInfo.h"

// What granting a paid product did: its contents were credited, it was a pass already owned (nothing
// more to credit, yet delivered), or no rule knows it (nothing credited, not to be delivered).
enum class ProductGrantOutcome { Granted, AlreadyOwned, Unknown };

struct ProductGrant {
    ProductGrantOutcome outcome = ProductGrantOutcome::Unknown;
    // What the store services list for the player: a shop row's currency, or the package rows from
    // the first one credited on.
    std::vector<ElementInfo> elements;
    // A package row was credited (the store's purchase event counts these).
    bool packageRowGranted = false;

    bool Delivered() const { return outcome != ProductGrantOutcome::Unknown; }
};

// The product grant rules: the one procedure that turns a paid product id into changes of the
// current player record. The partner payment, the lobby's order delivery and the store services call it.
class IProductGrants {
public:
    virtual ~IProductGrants() = default;
    // countGiftPay: a purchase of the limited daily package lowers the day's remaining count.
    virtual ProductGrant Grant(const std::string& productId, bool countGiftPay) = 0;
};

class ProductGrants {
public:
    ProductGrants() = delete;
    static IProductGrants& Current();
    // None puts the bundled rules back.
    static void Set(std::unique_ptr<IProductGrants> grants);
};
