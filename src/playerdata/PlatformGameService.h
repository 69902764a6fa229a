#pragma once

#include <functional>
#include <optional>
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

    // Writes the current record to the cloud. The answer is none when there is no record to save,
    // else an error text: a login is needed, and this build keeps no cloud copy.
    using SaveCallback = std::function<void(const std::optional<std::string>& error)>;
    void SaveToCloud(bool showLoading, const SaveCallback& onEnd);
};
