/*
 * Picks the purchase service by store type: the Google and Apple stores share one implementation,
 * the portal has its own, and both wrap the purchasing object the platform hands out.
 */
#include "shop/stores/StoreServices.h"

#include "platform/device/StorePurchasing.h"
#include "shop/stores/PortalIAPService.h"
#include "shop/stores/StoreIAPService.h"

std::unique_ptr<IAPService> StoreServices::Create(StoreType store) {
    switch (store) {
    case StoreType::GooglePlayStore:
    case StoreType::AppleAppStore:
        // Tested before the dereference, so a null here ends in no service.
        if (platform::IStorePurchasing* purchasing = platform::StorePurchasing::Store())
            return std::make_unique<StoreIAPService>(*purchasing);
        return nullptr;
    case StoreType::PortalStore:
        if (platform::IPortalPurchasing* portal = platform::StorePurchasing::Portal())
            return std::make_unique<PortalIAPService>(*portal);
        return nullptr;
    default: return nullptr;
    }
}
