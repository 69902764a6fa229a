#pragma once

#include <memory>

#include "masterdata/GlobalPlatformManager.h"
#include "shop/stores/IAPService.h"

class StoreServices {
public:
    StoreServices() = delete;
    // The store service of a store type over the platform's purchasing seam; none for a build
    // without a store (None, Steam) or where the platform gives no purchasing.
    static std::unique_ptr<IAPService> Create(StoreType store);
};
