#pragma once

#include "playerdata/PlayerDataServices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Clock.h"
#include "support/TempFolder.h"

// Texts show their key and arguments, "key(a,b)", so a test sees which text was asked for.
class FakeText final : public ILocalizedText {
public:
    std::string language; // prefixed to every text, to show that a text follows the language
    std::string Get(std::string_view key) override;
    std::string Format(std::string_view key, std::span<const platform::FormatArg> args) override;
};

class FakePartnerClock final : public IPartnerClock {
public:
    std::int64_t serverTime = 1'700'000'000;
    std::int64_t dayTask = 1'699'920'000;
    std::int64_t GetServerTime() override { return serverTime; }
    std::int64_t DayTask() override { return dayTask; }
};

class FakePartnerBridge final : public IPartnerBridge {
public:
    std::vector<std::string> submitted;
    void SubmitUserData(const std::string& json) override { submitted.push_back(json); }
};

class FakeGameService final : public IGameService {
public:
    std::string userId;
    bool logined = false;
    // What the cloud answers; the load callback runs at once with it.
    std::string loadError;
    std::string saveError;
    std::function<void()> onCloudLoad; // replaces the current record, as the real one does
    int loads = 0;
    int saves = 0;
    std::vector<AchievementType> achievements; // every unlock reported, repeats included
    int achievementUpdates = 0;

    std::string GameServiceUserId() override { return userId; }
    bool IsGameServiceLogined() override { return logined; }
    void LoadFromCloud(EndCallback onEnd, bool) override;
    void SaveIfLatest(bool, EndCallback onEnd) override;
    void UnlockAchievement(AchievementType type) override { achievements.push_back(type); }
    void UpdateAchievements() override { ++achievementUpdates; }
};

// Records every call; popups open unless refuse is set, and close when the test says so.
class FakeUi final : public IPlayerDataUi {
public:
    bool refuse = false;
    std::vector<std::string> calls;
    std::vector<std::function<void()>> openPopups;

    void CloseAll();

    void PlaySound(std::string_view key) override;
    void ShowToast(const std::string& text) override;
    bool OpenMessagePopup(const std::string& title, const std::string& message,
                          std::function<void()> onClosed) override;
    bool OpenBuildingInformation(const UserDataRecords::BuildingInfo& info, bool upgradePreview,
                                 std::function<void()> onClosed) override;
    bool OpenModuleInformation(const UserDataRecords::ModuleInfo& info,
                               std::function<void()> onClosed) override;
    bool OpenItemInformation(const UserDataRecords::ItemInfo& info, std::function<void()> onClosed) override;
    bool OpenSkillInformation(const UserDataRecords::SkillInfo& info,
                              std::function<void()> onClosed) override;
    bool OpenBuildingCardInformation(const UserDataRecords::BuildingCardInfo& info,
                                     std::function<void()> onClosed) override;
    bool OpenMonsterInformation(const MasterMonster& monster, MasterDifficultyType difficulty,
                                std::function<void()> onClosed) override;
    bool OpenSpecialProductInformation(const MasterSpecialProduct& product,
                                       std::function<void()> onClosed) override;
    bool OpenPlayerSkinInformation(const std::string& skinId, std::function<void()> onClosed) override;
    // Recorded as "reward <message> <type>:<amount>,...".
    bool OpenRewardPopup(const std::string& message, const std::vector<ElementInfo>& rewards,
                         std::function<void()> onClosed) override;

private:
    bool Open(std::string call, std::function<void()> onClosed);
};

// A small master data set: three initial deck slots (one building listed twice), towers and walls
// with a deleted one, skills, weapons, items, ShieldDef rocket rows, a skin package, levels,
// technologies and parameters.
extern const char* const kStandardMaster;

// Every test starts with fresh master data, a fresh data folder and preference store, fake services,
// a fixed device clock, and no current record.
class PlayerDataTest : public ::testing::Test {
protected:
    // 2024-01-02 03:04:05.678 UTC, nine hours ahead locally.
    static constexpr std::int64_t kUtcNowMs = 1'704'164'645'678;
    static constexpr std::int64_t kLocalOffsetMs = 9 * 3'600'000;

    void SetUp() override;
    void TearDown() override;

    static void LoadMaster(std::string_view json);
    std::string DataFile(const std::string& name) const;
    // The golden file's JSON, compacted; key order and values as written in the file.
    static std::string Golden(const std::string& name);

    TempFolder folder;
    std::shared_ptr<platform::FakeClock> clock;
    FakeText* text = nullptr;
    FakePartnerClock* partnerClock = nullptr;
    FakePartnerBridge* bridge = nullptr;
    FakeGameService* gameService = nullptr;
    FakeUi* ui = nullptr;
};
