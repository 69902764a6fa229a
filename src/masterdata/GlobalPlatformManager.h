#pragma once

#include <string>
#include <utility>

// The stores one build of the game can be made for.
enum class StoreType : int {
    None = 0,
    GooglePlayStore = 1,
    PortalStore = 2,
    AppleAppStore = 10,
    Steam = 100,
};

// The process-wide manager of the build's platform settings. It holds only the build's store so
// far: the master-data rules ask it whether the build sells through an in-app purchase store.
class GlobalPlatformManager {
public:
    static GlobalPlatformManager& Instance();

    // The store this build is made for: the GAME_STORE_TYPE build setting, None (the desktop build
    // without a store) by default.
    static StoreType BuildStore();

    // The build's version code (the GAME_VERSION_CODE build setting); a setter may replace it.
    static std::string BuildVersionCode();
    const std::string& VersionCode() const { return versionCode; }
    void SetVersionCode(std::string code) { versionCode = std::move(code); }

    StoreType store = BuildStore();
    std::string versionCode = BuildVersionCode();
    // Whether the game runs on a phone or tablet; never in the desktop build.
    bool mobileDevice = false;
};
