/*
 * Decides whether a kind of service is available in the current environment, from the platform,
 * store and mobileDevice flag of the shared GlobalPlatformManager; an unlisted kind counts as
 * unavailable.
 */
#include "masterdata/ServiceTypeCheck.h"

namespace {

bool IsPurchaseStore(StoreType store) {
    return store == StoreType::GooglePlayStore || store == StoreType::PortalStore || store == StoreType::AppleAppStore;
}

}  // namespace

bool ServiceTypeCheck::Check(ServiceType type) {
    const GlobalPlatformManager& manager = GlobalPlatformManager::Instance();
    const PlatformType platform = manager.Platform();
    const StoreType store = manager.Store();
    switch (type) {
    // The mobileDevice flag outweighs the platform: with it set, Window counts as Mobile, so the
    // two kinds exclude each other.
    case ServiceType::Standalone: return platform == PlatformType::Window && !manager.mobileDevice;
    case ServiceType::Mobile:
        return platform == PlatformType::Android || platform == PlatformType::iOS || manager.mobileDevice;
    case ServiceType::Monetization:
    case ServiceType::CloudSave: return IsPurchaseStore(store);
    case ServiceType::Account: return IsPurchaseStore(store) || store == StoreType::Steam;
    case ServiceType::WebView: return manager.mobileDevice;
    default: return false;
    }
}
