#pragma once

#include <string>

#include "playerdata/PlayerDataServices.h"

// Player data's game service over the platform manager: its user id, and its login state. The desktop
// build stays logged out, so the cloud steps answer that a login is needed and achievements wait.
class PlatformGameService final : public IGameService {
public:
    std::string GameServiceUserId() override;
    bool IsGameServiceLogined() override;
    void LoadFromCloud(EndCallback onEnd, bool errorWhenMissing) override;
    void SaveIfLatest(bool showLoading, EndCallback onEnd) override;
    void UnlockAchievement(AchievementType type) override;
    void UpdateAchievements() override;
};
