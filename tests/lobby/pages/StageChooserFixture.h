#pragma once

#include "LobbyPagesFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "lobby/pages/expedition/ExpeditionPage.h"
#include "lobby/pages/popups/GameReadyPopup.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "masterdata/GlobalPlatformManager.h"
#include "platform/device/Clock.h"
#include "platform/ui/Text.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/tutorial/Tutorial.h"

namespace lobbytest {

// The battle's refusals as the lobby would show them.
class RefusalLobby final : public IBattleLobby {
public:
    // Keeps a reference to the caller's list, so the list has to outlive this object.
    explicit RefusalLobby(std::vector<std::string>& shown) : shown_(shown) {}
    void OnLeaveForBattle() override {}
    void CloseForBattle() override {}
    void OpenLobbyPage(bool) override {}
    void EndStageSelectionCover() override {}
    void OpenOperationStagePopup(MasterOperationContentsType) override {}
    void OpenExpeditionStagePopup(int) override {}
    // The message is kept, the other two texts are dropped.
    void OpenCommonPopup(const std::string&, const std::string& message, const std::string&) override {
        shown_.push_back(message);
    }

private:
    std::vector<std::string>& shown_;
};

// Records the guide pages asked for; everything else does nothing.
class GuideRecorder final : public ILobbyWidgetServices {
public:
    std::vector<std::string> pages;
    bool IsShopPageOpen() override { return false; }
    void OpenShopPopup(ShopType) override {}
    void OpenMembershipPopup(const std::string&) override {}
    void OpenPackagePopup(const std::string&) override {}
    void OpenGuidePopup(const std::string& pageId, bool showCategory) override {
        pages.push_back(pageId + (showCategory ? " +categories" : ""));
    }
    void OpenWebViewPopup(const std::string&) override {}
    void OpenLink(const std::string&) override {}
    bool CheckLeaderBoardServiceAvailable() override { return false; }
    void OpenStageRanking(MasterDifficultyType, MasterGameModeType, const MasterStage&) override {}
    void OpenRenovationInfo(MasterElementType, const std::string&) override {}
    // Reports that no ad was shown and runs neither callback, so no reward can come from here.
    bool ShowAds(const std::string&, const std::string&, const std::string&, int, std::function<void()>,
                 std::function<void()>) override {
        return false;
    }
};

// The stage choosers over the bundled layouts: a fake clock, the battle's refusals recorded, keys shown
// as keys, and the guide recorded.
class StageChooserTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        Localization::SetDebugMode(true);
        Tutorial::ResetForTests();
        // The last setting is static and would otherwise show a launch from an earlier test.
        GameManager::LastGameSetting = GameSetting::Default();
        BattleServices::SetLobby(std::make_unique<RefusalLobby>(refusals));
        // Installed by address and not handed over: the recorder is a member here, so TearDown has
        // to clear the pointer.
        LobbyWidgetServices::Install(&guide);
        // The test and the platform share the clock, so an Advance through this member moves the
        // time the code under test reads.
        clock = std::make_shared<platform::FakeClock>(kNoon);
        platform::Clock::SetSource(clock);
    }
    void TearDown() override {
        platform::Clock::ResetSource();
        LobbyWidgetServices::Install(nullptr);
        // Undoes UsePhone, whose platform choice sits in a singleton.
        GlobalPlatformManager::ResetForTests();
        Tutorial::ResetForTests();
        GameManager::LastGameSetting = GameSetting::Default();
        Localization::SetDebugMode(false);
        // Drops the refusal lobby while the list it refers to still exists.
        BattleServices::Reset();
        LobbyPagesTest::TearDown();
    }

    // Steps until a popup of class T is open and shown.
    template <class T> T* Popup() {
        // The check comes before the step, so a popup that is already settled is returned without
        // moving time. After 120 steps the wait gives up with null.
        for (int i = 0; i < 120; ++i) {
            T* popup = GlobalUIManager::Instance()->GetOpenedPopup<T>();
            if (popup != nullptr && !popup->IsTransitioning()) return popup;
            Step();
        }
        return nullptr;
    }
    // The message of the open message popup, or "none"; the popup is closed.
    std::string Message() {
        CommonPopup* popup = GlobalUIManager::Instance()->GetOpenedPopup<CommonPopup>();
        if (popup == nullptr) return "none";
        const std::string shown = popup->textMessage ? popup->textMessage->GetText() : "";
        // The text has been copied by now, since closing may take the label away.
        GlobalUIManager::Instance()->ClosePopupImmediately(popup);
        return shown;
    }
    void CloseAll() {
        GlobalUIManager::Instance()->CloseAllPopups(true);
        Step(2);
    }
    // The tables with the settings, one hyper cell a play.
    static void UseChooserMaster(const std::string& tables) {
        // The settings text is patched on a copy. The searched piece has to match kSettings
        // exactly: if it is not found, replace gets npos as its position and throws
        // std::out_of_range.
        std::string settings(kSettings);
        const std::string mobile = "MobileSetting: { MaxLife: 5, MaxHyperCell: 5 }";
        settings.replace(settings.find(mobile), mobile.size(),
                         "MobileSetting: { MaxLife: 5, MaxHyperCell: 5, ExpeditionHyperCell: 1, OperationHyperCell: 1 }");
        // The tables are joined to the settings with a comma inside one pair of braces, so callers
        // pass them without outer braces.
        MasterFixture::Load("{" + tables + "," + settings + "}");
    }
    static void UsePhone() { GlobalPlatformManager::Instance().platform = PlatformType::Android; }

    // 2024-03-05 12:00 UTC, a local day's noon.
    static constexpr std::int64_t kNoon = 1'709'640'000'000;
    // 24 hours of 3,600,000 ms.
    static constexpr std::int64_t kDayMs = 86'400'000;

    std::vector<std::string> refusals;
    GuideRecorder guide;
    std::shared_ptr<platform::FakeClock> clock;
};

} // namespace lobbytest
