/*
 * Drives the lobby's home page by copying the player's record into the widgets and turning button
 * presses into pages and popups. Refresh sets what changes rarely and runs on opening and on a
 * login change, while OnTimeSeconds sets the pass badges on a tick that is subscribed only while
 * the page is enabled. The record counts planets from 0 and the panel from 1, so the methods that
 * pass a planet between them convert it. OnSceneChange and OnOpen share hiddenForBattle_, which
 * tells whether the content still has to be shown after a battle.
 */
#include "lobby/pages/CommandPage.h"

#include "foundation/UITransitionComponent.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/PlanetPanel.h"
#include "lobby/pages/StageSelectionPage.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pages/notices/AttendancePopup.h"
#include "lobby/widgets/ClearRewardPanel.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "masterdata/GlobalPlatformManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/Common.h"
#include "playerdata/UserData.h"
#include "shell/Main.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/LeaderBoardServiceCheck.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutButtons.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

void SetOn(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

void ShowPleaseLogin() {
    CommonPopup::Open("ui/sfx_error", Localization::Get("alert"), Localization::Get("please_login_first"));
}

void OpenPopupNamed(const char* className) {
    GlobalUIManager::Instance()->OpenPopup(UIClass::Named(className));
}

} // namespace

void CommandPage::ReadLayout(const nlohmann::ordered_json& params) {
    sceneChangePanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "sceneChangePanel");
    planetPanel = LayoutRef<PlanetPanel>(*this, params, "planetPanel");
    versionText = LayoutRef<platform::Text>(*this, params, "versionText");
    toggleAndroidLeaderBoard = LayoutRef<ToggleUIComponent>(*this, params, "toggleAndroidLeaderBoard");
    toggleAndroidAchievement = LayoutRef<ToggleUIComponent>(*this, params, "toggleAndroidAchievement");
    achievementOverlay = LayoutObject(*this, params, "achievementOverlay");
    clearRewardPanel = LayoutRef<ClearRewardPanel>(*this, params, "clearRewardPanel");
    toggleAttendance = LayoutRef<ToggleUIComponent>(*this, params, "toggleAttendance");
    toggleRewardPass = LayoutRef<ToggleUIComponent>(*this, params, "toggleRewardPass");
    seasonPass = LayoutObject(*this, params, "seasonPass");
    seasonPassReward = LayoutRef<ToggleUIComponent>(*this, params, "seasonPassReward");
    // Emptied before the binds below, so that after a second reading the list holds only the
    // subscriptions of the latest layout.
    clickHandlers_.clear();
    Bind(params, "selectButton", &CommandPage::OnClickSelect);
    Bind(params, "rankingButton", &CommandPage::OnClickRanking);
    Bind(params, "leaderBoardButton", &CommandPage::OnClickAndroidLeaderBoard);
    Bind(params, "achievementButton", &CommandPage::OnClickAndroidAchievement);
    Bind(params, "overlayButton", &CommandPage::OnClickOverlayButton);
    Bind(params, "attendanceButton", &CommandPage::OnClickAttendance);
    Bind(params, "tvChannelButton", &CommandPage::OnClickTvChannel);
}

// Connects the button that the layout names under key to a method of this page. The subscription
// goes into clickHandlers_, which keeps it for as long as the page lives or until the next
// ReadLayout.
void CommandPage::Bind(const nlohmann::ordered_json& params, const char* key, void (CommandPage::*handler)()) {
    BindLayoutButton(*this, params, key, handler, clickHandlers_);
}

void CommandPage::OnLoad() {
    UIPage::OnLoad();
    if (platform::Text* text = versionText.Get()) text->SetText(Main::VersionText());
}

void CommandPage::OnOpen() {
    UIPage::OnOpen();
    GlobalUIManager* ui = GlobalUIManager::Instance();
    // With isHome true the hub shows its menu panels and keeps the back panel hidden, whatever the
    // second argument says.
    if (LobbyPage* lobby = ui->GetOpenedPage<LobbyPage>()) lobby->OnChangeMenu(true, true);
    if (UserInfoPage* header = ui->GetOpenedPage<UserInfoPage>()) {
        header->SetOptionButton(true);
        header->SetSubInformation(UserInfoPage::SubInformationType::Life);
    }
    if (platform::GameObject* overlay = achievementOverlay.Get()) overlay->SetActive(false);
    // OnSceneChange(false) clears this flag too, so a return that has already started the show
    // transition is not cut short here. If the flag is still set, the content is hidden and
    // appears without a transition.
    if (hiddenForBattle_) {
        hiddenForBattle_ = false;
        if (OrvAsset::UITransitionComponent* panel = sceneChangePanel.Get()) panel->ShowImmediately();
    }
    // The desktop's platform manager stays logged out and raises no login change, so the page reads
    // the login state at each refresh.
    Refresh();
}

void CommandPage::OnEnable() {
    UIPage::OnEnable();
    GlobalUIManager* ui = GlobalUIManager::Instance();
    platform::Ref<CommandPage> self = this;
    // The callback goes through a Ref and looks the page up at each tick, so a tick that comes
    // after the page is gone does nothing.
    timeSeconds_ = ui->OnTimeSeconds().Subscribe([self] {
        if (CommandPage* page = self.Get()) page->OnTimeSeconds();
    });
    // Run once by hand, so that the badges are right from the start and not only after the first
    // tick.
    OnTimeSeconds();
}

void CommandPage::OnDisable() {
    // A disabled page takes no ticks. OnEnable subscribes anew and catches up with its own call.
    timeSeconds_.Release();
    UIPage::OnDisable();
}

// A page that is not interactable, for instance during a change of pages, does not take the key
// and reports false.
bool CommandPage::OnBackKey() {
    if (!IsInteractable()) return false;
    OpenPopupNamed("MenuPopup");
    return true;
}

// Brings the widgets in line with the record and the login state. Without a record it returns at
// once and the widgets keep their last look.
void CommandPage::Refresh() {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    const MasterPlayContentsType contents = user->PlayContents();
    if (PlanetPanel* panel = planetPanel.Get()) {
        // The record's planetIndex starts at 0 and the panel's number at 1: index 2 is set as
        // planet 3.
        panel->Set(contents, user->GetPlayContentsInfo(contents).planetIndex + 1);
        panel->Refresh(panel->Index(), true);
    }
    const bool logined = GlobalPlatformManager::Instance().IsLogined();
    SetOn(toggleAndroidLeaderBoard, logined);
    SetOn(toggleAndroidAchievement, logined);
    if (ClearRewardPanel* rewards = clearRewardPanel.Get()) rewards->Set(contents);
    // The same unlock is tested again in OnClickAttendance, so the badge and the button have to
    // change together.
    SetOn(toggleAttendance, user->IsUnlockedContents(UserData::ContentsType::Enhance));
}

// The play contents are switched before the planet is stored under them. The number starts at 1,
// so planet 1 is stored as index 0. The panel is set even when there is no record to write to.
void CommandPage::SetPlanet(MasterPlayContentsType contents, int planetNumber) {
    if (UserData* user = UserData::Data()) {
        user->SetPlayContents(contents);
        user->SetPlayContentsPlanetIndex(contents, planetNumber - 1);
    }
    if (PlanetPanel* panel = planetPanel.Get()) panel->Set(contents, planetNumber);
}

// Stays within the current play contents, unlike SetPlanet, and has the panel move to the planet
// through MoveTo.
void CommandPage::MoveToPlanetNumber(int planetNumber) {
    if (UserData* user = UserData::Data()) user->SetPlayContentsPlanetIndex(user->PlayContents(), planetNumber - 1);
    if (PlanetPanel* panel = planetPanel.Get()) panel->MoveTo(planetNumber);
}

// The passes can start or run out while the page stays open, so their state is read again at each
// tick. Without a record the two toggles go off, while the season pass entry follows a static
// query that needs no record.
void CommandPage::OnTimeSeconds() {
    const UserData* user = UserData::Data();
    SetOn(toggleRewardPass, user != nullptr && user->IsRewardPass());
    if (platform::GameObject* entry = seasonPass.Get()) entry->SetActive(UserData::IsSeasonPassStarted());
    SetOn(seasonPassReward, user != nullptr && user->SeasonPass().ExistReceivableReward());
}

// The argument is not needed, because Refresh asks the platform manager for the login state
// itself.
void CommandPage::OnLoginStateChanged(bool logined) {
    (void)logined;
    Refresh();
}

void CommandPage::OnClickSelect() {
    const PlanetPanel* panel = planetPanel.Get();
    const std::string planetId = panel != nullptr ? panel->PlanetId() : std::string();
    // The id is empty without a panel or when the panel names no planet. The stage page needs one,
    // so the press ends in an alert.
    if (planetId.empty()) {
        CommonPopup::Open("ui/sfx_error", Localization::Get("alert"), Localization::Format("error_alert_p1", {10001}));
        return;
    }
    const UserData* user = UserData::Data();
    const MasterPlayContentsType contents = user != nullptr ? user->PlayContents() : MasterPlayContentsType::Main;
    // The id and the contents are captured by value, so the callback does not depend on the locals
    // of this method.
    GlobalUIManager::Instance()->OpenPage<StageSelectionPage>([planetId, contents](StageSelectionPage* page) {
        if (page != nullptr) page->Set(planetId, contents);
    });
}

void CommandPage::OnClickRanking() {
    // The leaderboards need the game service, which the desktop build does not have.
    if (!CheckLeaderBoardServiceAvailable()) return;
    const UserData* user = UserData::Data();
    LobbyWidgetServices::OpenTotalRanking(user != nullptr ? user->Difficulty() : MasterDifficultyType::None,
                                          user != nullptr ? user->GameMode() : MasterGameModeType::None);
}

void CommandPage::OnClickAndroidLeaderBoard() {
    if (!GlobalPlatformManager::Instance().IsLogined()) {
        ShowPleaseLogin();
        return;
    }
    OpenPopupNamed("MobileRankingPopup");
}

void CommandPage::OnClickAndroidAchievement() {
    // Logged in, the game service shows its own achievements screen; the desktop build has none.
    if (!GlobalPlatformManager::Instance().IsLogined()) ShowPleaseLogin();
}

void CommandPage::OnClickOverlayButton() {
    GlobalPlatformManager::Instance().Login({});
    // The overlay goes away at once, without waiting for the login's result.
    if (platform::GameObject* overlay = achievementOverlay.Get()) overlay->SetActive(false);
}

void CommandPage::OnClickAttendance() {
    const UserData* user = UserData::Data();
    if (user == nullptr || !user->IsUnlockedContents(UserData::ContentsType::Enhance)) return;
    GlobalUIManager::Instance()->OpenPopup<AttendancePopup>([](AttendancePopup* popup) {
        // The lobby's notice queue opens the same popup with true; a press on the button passes
        // false.
        if (popup != nullptr) popup->Set(false);
    });
}

void CommandPage::OnClickTvChannel() {
    Common::OpenUnderDev();
}

// On entering, the page closes only at the end of the hide transition, so the content is seen to
// leave first. Without a panel there is no transition to wait for and the page closes straight
// away.
void CommandPage::OnSceneChange(bool entering) {
    OrvAsset::UITransitionComponent* panel = sceneChangePanel.Get();
    hiddenForBattle_ = entering;
    if (!entering) {
        if (panel != nullptr) panel->Show();
        return;
    }
    // Names the page by its class and captures nothing, so the callback holds no pointer to the
    // page it closes.
    const auto close = [] { GlobalUIManager::Instance()->ClosePage(UIClass::Of<CommandPage>()); };
    if (panel == nullptr) {
        close();
        return;
    }
    panel->Hide(close);
}
