#pragma once

// The services a build of the game may offer.
enum class ServiceType : int {
    None = 0,
    Standalone = 1,
    Mobile = 2,
    Monetization = 10,
    Account = 20,
    CloudSave = 30,
    WebView = 40,
};

#include "masterdata/GlobalPlatformManager.h"

class ServiceTypeCheck {
public:
    ServiceTypeCheck() = delete;

    // Whether this build offers the service (GlobalPlatformManager's platform and store): Standalone on
    // the Window platform, Mobile on Android or iOS, Monetization and CloudSave on the three in-app
    // purchase stores, Account on those and the desktop portal's store (Steam). Mobile and WebView also
    // answer for the device actually running (mobileDevice: a phone or tablet), which is never the
    // desktop build's; Standalone then answers false.
    static bool Check(ServiceType type);
};

// Whether the build's platform or store is the one named.
class PlatformTypeCheck {
public:
    static bool Check(PlatformType type) { return type == GlobalPlatformManager::Instance().Platform(); }
};
class StoreTypeCheck {
public:
    static bool Check(StoreType type) { return type == GlobalPlatformManager::Instance().Store(); }
};
