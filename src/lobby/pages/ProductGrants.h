#pragma once

#include <memory>
#include <string>

// What granting a paid product did: its contents were credited, it was a pass already owned (nothing
// more to credit, yet delivered), or no rule knows it (nothing credited, not delivered).
enum class ProductGrantResult { Granted, Owned, Refused };

// The product grant rules: the one procedure that turns a paid product id into changes of the
// current player record.
class IProductGrants {
public:
    virtual ~IProductGrants() = default;
    // countGiftPay: a purchase of the limited daily package lowers the day's remaining count.
    virtual ProductGrantResult Grant(const std::string& productId, bool countGiftPay) = 0;
};

class ProductGrants {
public:
    ProductGrants() = delete;
    static IProductGrants& Current();
    // None puts the bundled rules back.
    static void Set(std::unique_ptr<IProductGrants> grants);
};
