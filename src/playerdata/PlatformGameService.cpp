#include "playerdata/PlatformGameService.h"

#include "masterdata/GlobalPlatformManager.h"
#include "playerdata/PlatformNotifications.h"
#include "playerdata/UserData.h"

std::string PlatformGameService::GameServiceUserId() {
    return GlobalPlatformManager::Instance().gameServiceUserId;
}

bool PlatformGameService::IsGameServiceLogined() {
    return GlobalPlatformManager::Instance().IsLogined();
}

void PlatformGameService::LoadFromCloud(EndCallback onEnd, bool errorWhenMissing) {
    (void)errorWhenMissing;
    if (onEnd) onEnd(LocalizedText("please_login_first"));
}

void PlatformGameService::SaveIfLatest(bool showLoading, EndCallback onEnd) {
    (void)showLoading;
    if (onEnd) onEnd(LocalizedText("please_login_first"));
}

// Reported only while logged in; the desktop never is.
void PlatformGameService::UnlockAchievement(AchievementType type) {
    GlobalPlatformManager::Instance().UnlockAchievement(static_cast<std::int32_t>(type), {});
}

void PlatformGameService::UpdateAchievements() {
    if (const UserData* user = UserData::Data()) PlatformNotifications::UpdateAchievements(*user);
}
