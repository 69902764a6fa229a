#include "playerdata/PlatformGameService.h"

#include "masterdata/GlobalPlatformManager.h"
#include "playerdata/PlatformNotifications.h"
#include "playerdata/UserData.h"

#include "foundation/GlobalLogger.h"
#include "platform/records/TextFormat.h"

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

void PlatformGameService::SaveToCloud(bool showLoading, const SaveCallback& onEnd) {
    (void)showLoading;  // nothing is sent, so no loading overlay is shown
    if (!onEnd) return;
    if (UserData::Data() == nullptr) {
        onEnd(std::nullopt);
        return;
    }
    if (!GlobalPlatformManager::Instance().IsLogined()) {
        onEnd(LocalizedText("please_login_first"));
        return;
    }
    // A login without a cloud store: refuse rather than wait for an answer that never comes.
    GlobalLogger::LogAlways(LogCategory::Service, "Save data to cloud.");
    const platform::FormatArg code[] = {-1};
    onEnd(PlayerDataServices::Text().Format("error_alert_p1", code));
}
