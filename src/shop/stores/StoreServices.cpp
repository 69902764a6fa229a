#include "shop/stores/StoreServices.h"

std::unique_ptr<IAPService> StoreServices::Create(StoreType store) {
    (void)store;
    return nullptr;
}
