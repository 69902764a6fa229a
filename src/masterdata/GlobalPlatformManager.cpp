#include "masterdata/GlobalPlatformManager.h"

#include "foundation/GlobalLogger.h"
#include "platform/scene/Singleton.h"

#ifndef GAME_STORE_TYPE
#define GAME_STORE_TYPE None
#endif

GlobalPlatformManager& GlobalPlatformManager::Instance() {
    return platform::Singleton<GlobalPlatformManager>::Instance();
}

StoreType GlobalPlatformManager::BuildStore() {
    return StoreType::GAME_STORE_TYPE;
}

std::string GlobalPlatformManager::BuildVersionCode() {
    return GAME_VERSION_CODE;
}

void GlobalPlatformManager::Login(LoginCallback onResult) {
    GlobalLogger::Log(LogCategory::Service, "Login");
    if (logined) {
        if (onResult) onResult(true);
        return;
    }
    if (LoginCallback pending = std::exchange(pendingLogin_, {})) pending(false);
    if (store != StoreType::None) {
        // The store's account answers later.
        pendingLogin_ = std::move(onResult);
        return;
    }
    GlobalLogger::LogError(LogCategory::Service,
                           "User game service login failed. isLogined:" + std::string(logined ? "True" : "False"));
    if (onResult) onResult(false);
}

void GlobalPlatformManager::SummitAllTotalRankings() {
    // The desktop build has no leaderboards; a login never succeeds there.
    if (!logined) return;
}

void GlobalPlatformManager::OnAfterUserDataLoad(const std::vector<std::int32_t>& achievements) {
    unlockedAchievements.insert(achievements.begin(), achievements.end());
}

void GlobalPlatformManager::ResetForTests() {
    Instance() = GlobalPlatformManager();
}
