#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/FileUtility.h"
#include "lobby/pages/LobbyPagesFixture.h"
#include "masterdata/GlobalPlatformManager.h"
#include "platform/device/Clock.h"
#include "platform/device/Partner.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "playerdata/PlayerDataServices.h"
#include "popups/BattlePopups.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationServices.h"
#include "shop/GlobalMonetizationManager.h"
#include "shop/RecordingPartner.h"
#include "shop/pages/ShopPanelClasses.h"
#include "support/TempFolder.h"

namespace shoppanelstest {

// Two season boards (board 1: level 3's free reward needs an ad), exchanges paid in each currency the
// record can exchange and in module cards, a membership with daily rows, the life
// exchange list and the box's growth levels; the texts the panels format, in English.
inline constexpr const char* kTables = R"(
    SeasonPass: [{ Id: 1, Level: 1, Point: 100, FreeRewardType: Gold, FreeRewardAmount: 10, PremiumRewardType: Core, PremiumRewardAmount: 1 },
                 { Id: 1, Level: 2, Point: 160, FreeRewardType: Gold, FreeRewardAmount: 20, PremiumRewardType: Core, PremiumRewardAmount: 2 },
                 { Id: 1, Level: 3, Point: 200, FreeRewardType: Parts, FreeRewardAmount: 30, FreeRewardNeedAds: true, PremiumRewardType: Core, PremiumRewardAmount: 3 },
                 { Id: 2, Level: 1, Point: 50, FreeRewardType: Parts, FreeRewardAmount: 5, PremiumRewardType: Gold, PremiumRewardAmount: 50 },
                 { Id: 2, Level: 2, Point: 60, FreeRewardType: Parts, FreeRewardAmount: 6, PremiumRewardType: Gold, PremiumRewardAmount: 60 }],
    Exchange: [{ LeftType: Gold, LeftCounts: 10, RightType: Parts, RightCounts: 1 },
               { LeftType: Parts, LeftCounts: 5, RightType: Gold, RightCounts: 20 },
               { LeftType: Core, LeftCounts: 1, RightType: Gold, RightCounts: 100 },
               { LeftType: DStone, LeftCounts: 1, RightType: Gold, RightCounts: 200 },
               { LeftType: ModuleCard, LeftCounts: 1, RightType: Gold, RightCounts: 400 }],
    Shop: [{ Id: "pkg_membership_a", Type: None, Price: 30, Days: 30, Shopid: 14, NameKey: "shop_membership" }],
    Package: [{ Id: "pkg_membership_a", Type: Gold, Amount: 1000 },
              { Id: "pkg_membership_a", Type: Gold, Amount: 300, IsDaily: true },
              { Id: "pkg_membership_a", Type: Core, Amount: 10, IsDaily: true }],
    BoxRewards: [{ Type: Gold, AmountMin: 100, AmountMax: 100, Weight: 1, Level: 0 }],
    Level: [{ Level: 1, NextExp: 100 }],
    Text: [{ Id: "day_left", En: "{0} days left" }, { Id: "end_today", En: "Ends today" }, { Id: "closed", En: "Ended" },
           { Id: "new_season_wait", En: "Starts in {0}" }, { Id: "ads_remain_p1", En: "Left today: {0}" },
           { Id: "error_alert_p1", En: "Error {0}" }, { Id: "membership_detail_p1", En: "Daily for {0} days" },
           { Id: "shop_membership", En: "Membership" }, { Id: "free_reward_box_detail", En: "Grows at {0}, {1}, {2}" },
           { Id: "not_enough_gold", En: "No gold" }, { Id: "not_enough_parts", En: "No parts" },
           { Id: "not_enough_core", En: "No core" }, { Id: "not_enough_d_stone", En: "No stones" },
           { Id: "not_enough_hyper_cell", En: "No cells" }, { Id: "season_pass_need_premium", En: "Needs premium" },
           { Id: "season_pass_need_level", En: "Needs level" }, { Id: "new_season_started", En: "New season" },
           { Id: "ads_count_exhausted", En: "No tries" }, { Id: "ads_life_full", En: "Fuel full" },
           { Id: "shop_price_p1", En: "¥{0}" }, { Id: "shop_price_renew_p1", En: "Renew ¥{0}" }],
    UserSetting: { Level: 1 },
    MobileSetting: { MaxLife: 5, MaxHyperCell: 5, SeasonPassPeriod: 28, LifeExchangePrice: 100, LifeExchangeCount: [5, 5, 10],
                     HyperCellExchangePrice: 500, HyperCellExchangeCount: 1, HyperCellExchangeLimit: 5,
                     BoxRewardsLevels: [1, 10, 20], BoxRewardsCounts: [1, 1, 1], BoxRewardTime: 3600 },
    ContentsSetting: {}, PriceSetting: {}, BuildingCard: {}, Renovation: {}, GameStatSetting: {}, GamePlaySetting: {},
    GamePlayerSetting: {}, GameDifficultySetting: {}, GameStageSetting: {}, EndlessModeSetting: {},
    StrongholdDefenseModeSetting: {})";

// The partner's server clock: a day start in the past and now.
class ServerClock final : public IPartnerClock {
public:
    std::int64_t serverTime = 1'700'000'000;
    std::int64_t dayTask = 1'699'920'000;
    std::int64_t GetServerTime() override { return serverTime; }
    std::int64_t DayTask() override { return dayTask; }
};

// The interface stack with the bundled layouts, the shop panels' classes and their master data; a
// local clock, a server clock, a recording partner and a data folder of the test's own.
class ShopPanelsTest : public lobbytest::LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        RegisterPopupClasses();
        ShopPanelClasses::Register();
        MasterFixture::Load(std::string("{") + kTables + "}");
        Localization::SetLanguage(LanguageType::English);
        LocalizationServices::Install();  // player data's texts through the localization
        platform::Storage::SetPersistentDataPath(folder.Path());
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
        clock = std::make_shared<platform::FakeClock>();
        platform::Clock::SetSource(clock);
        SetLocalTime(2023, 7, 10);
        auto server = std::make_unique<ServerClock>();
        serverClock = server.get();
        PlayerDataServices::SetPartnerClock(std::move(server));
        platform::Partner::Shared().ResetForTests();
        platform::Partner::Shared().SetTransport(std::make_unique<shoptest::RecordingTransport>(calls));
        GlobalMonetizationManager::ResetForTests();
    }
    void TearDown() override {
        GlobalMonetizationManager::ResetForTests();
        platform::Partner::Shared().ResetForTests();
        PlayerDataServices::SetPartnerClock(nullptr);
        PlayerDataServices::SetText(nullptr);
        GlobalPlatformManager::ResetForTests();
        platform::Clock::ResetSource();
        Localization::ResetForTests();
        LobbyPagesTest::TearDown();
        platform::Preferences::ResetShared();
        platform::Storage::ResetForTests();
        FileUtility::ResetForTests();
    }

    void SetLocalTime(int year, int month, int day, int hour = 12) {
        clock->SetUtcMs(platform::Clock::ToEpochMs(platform::CivilTime{year, month, day, hour, 0, 0, 0}));
    }
    // A build that sells through a store: the monetization service and its ads.
    static void UseStore() { GlobalPlatformManager::Instance().store = StoreType::GooglePlayStore; }

    // A widget template made active at the root, its first frame run.
    template <class T> T* MakeWidget(const std::string& name) {
        platform::GameObject* made = platform::Templates::Instantiate("UI/Widget/" + name);
        if (made == nullptr) return nullptr;
        Step(2);
        return made->GetComponentInChildren<T>(true);
    }
    // Opens a popup of class T and steps until its show has ended.
    template <class T> T* OpenPopup(std::function<void(T*)> onStart = {}) {
        GlobalUIManager* ui = GlobalUIManager::Instance();
        ui->OpenPopup<T>(std::move(onStart));
        Step(40);
        return dynamic_cast<T*>(ui->GetOpenedPopup(UIClass::Of<T>()));
    }
    // The open message popup as "title|message", empty when none is open; closes it.
    std::string TakeMessage() {
        Step(40);
        GlobalUIManager* ui = GlobalUIManager::Instance();
        auto* popup = dynamic_cast<CommonPopup*>(ui->GetOpenedPopup(UIClass::Named(CommonPopup::kClassName)));
        if (popup == nullptr) return {};
        const std::string shown = popup->textTitle->GetText() + "|" + popup->textMessage->GetText();
        ui->ClosePopupImmediately(popup);
        Step(2);
        return shown;
    }
    // The record as saved: dropped and loaded again from the data folder.
    static UserData& Reloaded() {
        UserData::SetData(nullptr);
        platform::Preferences::ResetShared();
        UserData::Load();
        return *UserData::Data();
    }
    static void AnswerAd(const std::string& place) {
        platform::Partner::Shared().Receive(platform::Partner::kMonetizationManager, "PartnerAdsCallBack",
                                            R"({"code": )" + std::to_string(platform::Partner::kRewardEarned) +
                                                R"(, "param": ")" + place + R"("})");
        platform::Partner::Shared().Pump();
    }
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    TempFolder folder;
    std::shared_ptr<platform::FakeClock> clock;
    ServerClock* serverClock = nullptr;
    std::vector<std::string> calls;
};

} // namespace shoppanelstest
