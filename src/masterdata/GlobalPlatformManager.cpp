#include "masterdata/GlobalPlatformManager.h"

#include "foundation/GlobalLogger.h"
#include "platform/device/Notifications.h"
#include "platform/scene/Singleton.h"

#include <cstdio>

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

namespace {

bool IsPurchaseStore(StoreType store) {
    return store == StoreType::GooglePlayStore || store == StoreType::PortalStore || store == StoreType::AppleAppStore;
}

// Game modes and difficulties as the boards name them.
const char* ModeName(int mode) {
    switch (mode) {
    case 1: return "standard";
    case 2: return "challenge";
    case 3: return "endless";
    default: return nullptr;
    }
}

const char* DifficultyName(int difficulty) {
    switch (difficulty) {
    case 1: return "easy";
    case 2: return "normal";
    case 3: return "hard";
    default: return nullptr;
    }
}

// Standard on Hard, Challenge and Endless on any difficulty.
bool HasBoard(int mode, int difficulty) {
    if (mode == 1) return difficulty == 3;
    return (mode == 2 || mode == 3) && DifficultyName(difficulty) != nullptr;
}

}  // namespace

bool GlobalPlatformManager::CheckUserLogin(const std::string& localPlayerId) {
    if (logined) unlockedAchievements.clear();
    else if (IsPurchaseStore(store)) gameServiceUserId = localPlayerId;
    return logined;
}

void GlobalPlatformManager::Logout(LoginCallback onEnd) {
    GlobalLogger::Log(LogCategory::Service, "Logout");
    const bool account = IsPurchaseStore(store) || store == StoreType::Steam;
    if (onEnd) onEnd(logined && account);
}

bool GlobalPlatformManager::HasNotifications() const { return IsPurchaseStore(store); }

void GlobalPlatformManager::AddNotification(const std::string& title, const std::string& text, std::int64_t fireTime,
                                            int id) {
    if (!HasNotifications()) return;
    platform::Notifications& device = platform::Notifications::Device();
    switch (device.GetStatus(id)) {
    case platform::Notifications::Status::Scheduled: device.CancelScheduled(id); break;
    case platform::Notifications::Status::Delivered: device.RemoveDelivered(id); return;
    default: break;
    }
    platform::LocalNotification notification;
    notification.id = id;
    notification.title = title;
    notification.text = text;
    notification.fireTime = fireTime;
    notification.smallIcon = NOTI_SMALL_ICON_NANE;
    notification.largeIcon = NOTI_LARGE_ICON_NANE;
    notification.channel = NOTI_CHANNEL_ID;
    device.Send(notification);
}

void GlobalPlatformManager::CancelNotification(int id) {
    if (!HasNotifications()) return;
    platform::Notifications& device = platform::Notifications::Device();
    switch (device.GetStatus(id)) {
    case platform::Notifications::Status::Scheduled: device.CancelScheduled(id); break;
    case platform::Notifications::Status::Delivered: device.RemoveDelivered(id); break;
    default: break;
    }
}

std::string GlobalPlatformManager::GetLeaderBoardName(int gameMode, int difficulty) const {
    if (IsPurchaseStore(store)) {
        if (gameMode == 3) return "rank_endless";
        if (gameMode == 2) return "rank_challenge";
        if (gameMode == 1 && difficulty == 3) return "rank_wild";
        return {};
    }
    if (store == StoreType::Steam && HasBoard(gameMode, difficulty)) {
        return std::string("t_") + DifficultyName(difficulty) + "_" + ModeName(gameMode);
    }
    return {};
}

std::string GlobalPlatformManager::GetLeaderBoardName(int gameMode, int difficulty, const std::string& planetId,
                                                      bool isSpecial, int stageNumber) const {
    if (store != StoreType::Steam || !HasBoard(gameMode, difficulty)) return {};
    char number[16];
    std::snprintf(number, sizeof(number), "%02d", stageNumber);
    return "s_" + planetId + "_" + (isSpecial ? "s" : "m") + "_" + number + "_" + DifficultyName(difficulty) + "_" +
           ModeName(gameMode);
}

void GlobalPlatformManager::UnlockAchievement(std::int32_t type, const std::function<void(bool)>& onEnd) {
    // No report reaches a service: a login never exists in this build.
    const bool unlocked = logined && unlockedAchievements.insert(type).second;
    if (onEnd) onEnd(unlocked);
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
