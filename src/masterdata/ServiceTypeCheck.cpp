#include "masterdata/ServiceTypeCheck.h"

#include "masterdata/GlobalPlatformManager.h"

bool ServiceTypeCheck::Check(ServiceType type) {
    switch (type) {
    case ServiceType::Monetization: {
        const StoreType store = GlobalPlatformManager::Instance().store;
        return store == StoreType::GooglePlayStore || store == StoreType::PortalStore ||
               store == StoreType::AppleAppStore;
    }
    case ServiceType::Mobile: return GlobalPlatformManager::Instance().mobileDevice;
    case ServiceType::Standalone: return !GlobalPlatformManager::Instance().mobileDevice;
    default: return false;
    }
}
