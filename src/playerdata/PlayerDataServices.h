#pragma once

#include "masterdata/ElementInfo.h"
#include "masterdata/MasterEnums.h"
#include "playerdata/AchievementType.h"
#include "playerdata/UserDataRecords.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/records/TextFormat.h"

class MasterMonster;
class MasterSpecialProduct;

// What player data needs of the layers above it (the shell's texts and popups, the partner SDK, the
// game service). Player data cannot include those layers, so it asks through these interfaces; the
// shell installs the real ones at start-up. Until then the stand-ins below answer: texts are their
// keys, nothing is shown, the partner clock is the device clock, and no game service is logged in.

class ILocalizedText {
public:
    virtual ~ILocalizedText() = default;
    // The text of a key in the current language; empty for an empty key.
    virtual std::string Get(std::string_view key) = 0;
    // The text of a key with the arguments put into its placeholders.
    virtual std::string Format(std::string_view key, std::span<const platform::FormatArg> args) = 0;
};

// The publishing partner's clock. Seconds since 1970-01-01 UTC.
class IPartnerClock {
public:
    static constexpr int maxLife = 5;
    static constexpr int lifeTime = 3600;   // seconds per life
    static constexpr int HYlifeTime = 7200; // seconds per hyper cell
    static constexpr int maxAdsLimit = 3;

    virtual ~IPartnerClock() = default;
    virtual std::int64_t GetServerTime() = 0;
    // The second at which the current partner day began.
    virtual std::int64_t DayTask() = 0;
};

// The partner SDK's bridge that keeps the partner's copy of the save.
class IPartnerBridge {
public:
    virtual ~IPartnerBridge() = default;
    virtual void SubmitUserData(const std::string& json) = 0;
};

// The game-service side of the platform manager. Every callback is called once, with an empty
// text on success or an error text.
class IGameService {
public:
    using EndCallback = std::function<void(const std::string& error)>;

    virtual ~IGameService() = default;
    virtual std::string GameServiceUserId() = 0;
    virtual bool IsGameServiceLogined() = 0;
    // Reads the cloud copy into the current record before calling back.
    virtual void LoadFromCloud(EndCallback onEnd, bool errorWhenMissing) = 0;
    virtual void SaveIfLatest(bool showLoading, EndCallback onEnd) = 0;
    // Reported only while logged in; the service ignores repeats.
    virtual void UnlockAchievement(AchievementType type) = 0;
    // Re-checks the level, planet and trophy achievements of the current record.
    virtual void UpdateAchievements() = 0;
};

// The popups, toasts and sounds player data opens. Each Open call answers whether something opened;
// when it did, onClosed (which may be empty) runs once when it closes.
class IPlayerDataUi {
public:
    virtual ~IPlayerDataUi() = default;
    virtual void PlaySound(std::string_view key) = 0;
    virtual void ShowToast(const std::string& text) = 0;
    virtual bool OpenMessagePopup(const std::string& title, const std::string& message,
                                  std::function<void()> onClosed) = 0;
    virtual bool OpenBuildingInformation(const UserDataRecords::BuildingInfo& info, bool upgradePreview,
                                         std::function<void()> onClosed) = 0;
    virtual bool OpenModuleInformation(const UserDataRecords::ModuleInfo& info,
                                       std::function<void()> onClosed) = 0;
    virtual bool OpenItemInformation(const UserDataRecords::ItemInfo& info,
                                     std::function<void()> onClosed) = 0;
    virtual bool OpenSkillInformation(const UserDataRecords::SkillInfo& info,
                                      std::function<void()> onClosed) = 0;
    virtual bool OpenBuildingCardInformation(const UserDataRecords::BuildingCardInfo& info,
                                             std::function<void()> onClosed) = 0;
    virtual bool OpenMonsterInformation(const MasterMonster& monster, MasterDifficultyType difficulty,
                                        std::function<void()> onClosed) = 0;
    virtual bool OpenSpecialProductInformation(const MasterSpecialProduct& product,
                                               std::function<void()> onClosed) = 0;
    // The skin popup in information mode (no purchase).
    virtual bool OpenPlayerSkinInformation(const std::string& skinId, std::function<void()> onClosed) = 0;
    // The popup of rewards received: a message above the elements.
    virtual bool OpenRewardPopup(const std::string& message, const std::vector<ElementInfo>& rewards,
                                 std::function<void()> onClosed) = 0;
};

class PlayerDataServices {
public:
    PlayerDataServices() = delete;

    static ILocalizedText& Text();
    static IPartnerClock& PartnerClock();
    static IPartnerBridge& PartnerBridge();
    static IGameService& GameService();
    static IPlayerDataUi& Ui();

    static void SetText(std::unique_ptr<ILocalizedText> service);
    static void SetPartnerClock(std::unique_ptr<IPartnerClock> service);
    static void SetPartnerBridge(std::unique_ptr<IPartnerBridge> service);
    static void SetGameService(std::unique_ptr<IGameService> service);
    static void SetUi(std::unique_ptr<IPlayerDataUi> service);

    // Back to the stand-ins.
    static void Reset();
};

// Shorthands for the localized texts.
std::string LocalizedText(std::string_view key);
template <class... Args> std::string LocalizedFormat(std::string_view key, const Args&... args) {
    const platform::FormatArg list[] = {platform::FormatArg(args)...};
    return PlayerDataServices::Text().Format(key, std::span<const platform::FormatArg>(list));
}
