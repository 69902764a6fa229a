#include "playerdata/PlayerDataServices.h"

#include "platform/device/Clock.h"

namespace {

class KeyText final : public ILocalizedText {
public:
    std::string Get(std::string_view key) override { return std::string(key); }
    std::string Format(std::string_view key, std::span<const platform::FormatArg> args) override {
        // The key itself serves as the pattern, so arguments can appear only where the key
        // contains placeholders.
        return platform::Format(key, args);
    }
};

// Without a partner login the partner clock is the device's, and its day starts at local midnight.
class DevicePartnerClock final : public IPartnerClock {
public:
    std::int64_t GetServerTime() override { return platform::Clock::UtcNowMs() / 1000; }
    std::int64_t DayTask() override {
        // Subtracting the offset turns a local midnight into UTC. With an offset of 9 hours, a
        // local midnight of 86400000 ms becomes 54000000 ms, which is second 54000.
        return (platform::Clock::LocalMidnightMs() - platform::Clock::LocalOffsetMs()) / 1000;
    }
};

class NoPartnerBridge final : public IPartnerBridge {
public:
    void SubmitUserData(const std::string&) override {}
};

class NoGameService final : public IGameService {
public:
    std::string GameServiceUserId() override { return {}; }
    bool IsGameServiceLogined() override { return false; }
    void LoadFromCloud(EndCallback onEnd, bool) override {
        // The callback runs before this method returns, so a caller must have its state ready
        // first. The test is needed because calling an empty std::function throws.
        if (onEnd) onEnd("please_login_first");
    }
    void SaveIfLatest(bool, EndCallback onEnd) override {
        if (onEnd) onEnd("please_login_first");
    }
    void UnlockAchievement(AchievementType) override {}
    void UpdateAchievements() override {}
};

// Answers false from the Open calls and drops onClosed without running it. A caller that has to
// continue after a popup must do so itself on false.
class NoUi final : public IPlayerDataUi {
public:
    void PlaySound(std::string_view) override {}
    void ShowToast(const std::string&) override {}
    bool OpenMessagePopup(const std::string&, const std::string&, std::function<void()>) override {
        return false;
    }
    bool OpenBuildingInformation(const UserDataRecords::BuildingInfo&, bool, std::function<void()>) override {
        return false;
    }
    bool OpenModuleInformation(const UserDataRecords::ModuleInfo&, std::function<void()>) override {
        return false;
    }
    bool OpenItemInformation(const UserDataRecords::ItemInfo&, std::function<void()>) override {
        return false;
    }
    bool OpenSkillInformation(const UserDataRecords::SkillInfo&, std::function<void()>) override {
        return false;
    }
    bool OpenBuildingCardInformation(const UserDataRecords::BuildingCardInfo&,
                                     std::function<void()>) override {
        return false;
    }
    bool OpenMonsterInformation(const MasterMonster&, MasterDifficultyType, std::function<void()>) override {
        return false;
    }
    bool OpenSpecialProductInformation(const MasterSpecialProduct&, std::function<void()>) override {
        return false;
    }
    bool OpenPlayerSkinInformation(const std::string&, std::function<void()>) override { return false; }
    bool OpenRewardPopup(const std::string&, const std::vector<ElementInfo>&,
                         std::function<void()>) override {
        return false;
    }
};

struct Services {
    std::unique_ptr<ILocalizedText> text = std::make_unique<KeyText>();
    std::unique_ptr<IPartnerClock> partnerClock = std::make_unique<DevicePartnerClock>();
    std::unique_ptr<IPartnerBridge> partnerBridge = std::make_unique<NoPartnerBridge>();
    std::unique_ptr<IGameService> gameService = std::make_unique<NoGameService>();
    std::unique_ptr<IPlayerDataUi> ui = std::make_unique<NoUi>();
};

// A function-local static is built on the first call, so this also works from another file's
// static initialiser.
Services& Current() {
    static Services services;
    return services;
}

template <class T, class Standin> void Install(std::unique_ptr<T>& slot, std::unique_ptr<T> service) {
    slot = service ? std::move(service) : std::make_unique<Standin>();
}

} // namespace

ILocalizedText& PlayerDataServices::Text() {
    return *Current().text;
}
IPartnerClock& PlayerDataServices::PartnerClock() {
    return *Current().partnerClock;
}
IPartnerBridge& PlayerDataServices::PartnerBridge() {
    return *Current().partnerBridge;
}
IGameService& PlayerDataServices::GameService() {
    return *Current().gameService;
}
IPlayerDataUi& PlayerDataServices::Ui() {
    return *Current().ui;
}

void PlayerDataServices::SetText(std::unique_ptr<ILocalizedText> service) {
    Install<ILocalizedText, KeyText>(Current().text, std::move(service));
}
void PlayerDataServices::SetPartnerClock(std::unique_ptr<IPartnerClock> service) {
    Install<IPartnerClock, DevicePartnerClock>(Current().partnerClock, std::move(service));
}
void PlayerDataServices::SetPartnerBridge(std::unique_ptr<IPartnerBridge> service) {
    Install<IPartnerBridge, NoPartnerBridge>(Current().partnerBridge, std::move(service));
}
void PlayerDataServices::SetGameService(std::unique_ptr<IGameService> service) {
    Install<IGameService, NoGameService>(Current().gameService, std::move(service));
}
void PlayerDataServices::SetUi(std::unique_ptr<IPlayerDataUi> service) {
    Install<IPlayerDataUi, NoUi>(Current().ui, std::move(service));
}

void PlayerDataServices::Reset() {
    // The new set is complete before the assignment starts to release the old services.
    Current() = Services{};
}

// The service is looked up on each call, so a text service installed later takes effect at once.
std::string LocalizedText(std::string_view key) {
    return PlayerDataServices::Text().Get(key);
}
