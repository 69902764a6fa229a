#include "playerdata/PlatformGameService.h"

#include "masterdata/GlobalPlatformManager.h"

std::string PlatformGameService::GameServiceUserId() {
    return GlobalPlatformManager::Instance().gameServiceUserId;
}

bool PlatformGameService::IsGameServiceLogined() {
    return GlobalPlatformManager::Instance().IsLogined();
}

void PlatformGameService::LoadFromCloud(EndCallback onEnd, bool errorWhenMissing) {
    (void)errorWhenMissing;
    if (onEnd) onEnd("please_login_first");
}

void PlatformGameService::SaveIfLatest(bool showLoading, EndCallback onEnd) {
    (void)showLoading;
    if (onEnd) onEnd("please_login_first");
}

// Reported only while logged in; the desktop never is.
void PlatformGameService::UnlockAchievement(AchievementType type) {
    GlobalPlatformManager& platform = GlobalPlatformManager::Instance();
    if (platform.IsLogined()) platform.unlockedAchievements.insert(static_cast<std::int32_t>(type));
}
