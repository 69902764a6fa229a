/*
 * Shows a badge for an unseen notice version and opens the notice page on a click. Enabling the
 * button starts one remote configuration fetch, whose answer sets latestVersion and the badge. A
 * click on a lit badge stores that version in the user configuration, so the next comparison finds
 * nothing new.
 */
#include "lobby/widgets/NoticeButton.h"

#include <string>

#include "foundation/GlobalLogger.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/device/RemoteConfig.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/Application.h"
#include "platform/scene/Ref.h"
#include "playerdata/UserConfig.h"
#include "shell/GlobalConfig.h"
#include "shell/text/Localization.h"

void NoticeButton::Refresh() {
    Fetch();
}

void NoticeButton::Fetch() {
    if (isChecked) return;
    // Set before the request and not reset here, so later Refresh calls and enables send no second
    // one.
    isChecked = true;
    const UserAttributes user;
    const AppAttributes app;
    (void)user;
    (void)app;
    // The answer may come after the button is gone.
    platform::Ref<NoticeButton> self(this);
    platform::RemoteConfig::Fetch([self] {
        if (NoticeButton* button = self.Get()) button->OnFetchCompleted();
    });
}

void NoticeButton::OnFetchCompleted() {
    latestVersion = platform::RemoteConfig::GetInt(VERSION_KEY, 0);
    // A saved version of 3 against a latest of 4 lights the badge; equal versions leave it off.
    if (ToggleUIComponent* badge = toggleNew.Get()) badge->SetIsOn(UserConfig::Load().gameVersion < latestVersion);
    GlobalLogger::LogAlways(LogCategory::System, platform::Format("[Notice] Latest Version : {0}", latestVersion));
}

void NoticeButton::OnClickButton() {
    ToggleUIComponent* badge = toggleNew.Get();
    if (badge != nullptr && badge->IsOn()) {
        badge->SetIsOn(false);
        // The whole record is loaded and saved back, so the other preferences keep their values.
        UserConfig::Data data = UserConfig::Load();
        data.gameVersion = static_cast<std::int32_t>(latestVersion);
        UserConfig::Save(data);
    }
    const std::string address = NoticeAddress();
    // The address comes from a setting: only a web page is opened, in the web view or the browser.
    if (!platform::Application::IsOpenableUrl(address)) {
        GlobalLogger::LogWarning(LogCategory::UI, "[Notice] The notice address is not a web page; nothing opened.");
        return;
    }
    ILobbyWidgetServices& services = LobbyWidgetServices::Get();
    if (ServiceTypeCheck::Check(ServiceType::WebView))
        services.OpenWebViewPopup(address);
    else
        services.OpenLink(address);
}

std::string NoticeButton::NoticeAddress() {
    const GlobalConfig* config = GlobalConfig::Instance();
    const std::string page = config != nullptr ? config->NoticeUrl() : std::string();
    // The suffix is appended as is, so the configured address must end where "kr" or "en" can
    // follow. Without a configuration only the suffix remains, which is no web address.
    return page + (Localization::Language() == LanguageType::Korean ? "kr" : "en");
}

void NoticeButton::OnEnable() {
    Fetch();
}

void DetailedStatusButton::OnClickDetailedStatus() {
    UserConfig::Data data = UserConfig::Load();
    // The new value is only saved here; no display is updated from this method.
    data.detailedStatusUI = !data.detailedStatusUI;
    UserConfig::Save(data);
}
