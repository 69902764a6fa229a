#include "shell/pages/TitlePage.h"

#include "shell/ui/LayoutRefs.h"
#include "shell/text/Localization.h"
#include "shell/Main.h"
#include "shell/pages/Common2Popup.h"

void TitlePage::ReadLayout(const nlohmann::ordered_json& params) {
    contents = LayoutObject(*this, params, "contents");
    titleImage = LayoutRef<platform::Image>(*this, params, "titleImage");
    if (titleImage) titleImage->SetSprite(platform::MakeSprite(kTitleSprite));
    startPanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "startPanel");
    startButton = LayoutObject(*this, params, "startButton");
    loadingPanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "loadingPanel");
    loadingBar = LayoutRef<platform::Image>(*this, params, "loadingBar");
    textLoading = LayoutRef<platform::Text>(*this, params, "textLoading");
    loadingBarPanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "loadingBarPanel");
    versionText = LayoutRef<platform::Text>(*this, params, "versionText");
}

void TitlePage::OnLoad() {
    UIPage::OnLoad();
    if (startButton) startButton->SetActive(false);
}

void TitlePage::OnOpen() {
    UIPage::OnOpen();
    if (loadingPanel) loadingPanel->HideImmediately();
    if (loadingBarPanel) loadingBarPanel->ShowImmediately();
    if (versionText) versionText->SetText(Main::VersionText());
    if (contents) contents->SetActive(true);
    total_ = load_ = 0;
    if (loadingBar) loadingBar->SetFillAmount(0.0f);
    if (textLoading) textLoading->SetText("LOADING 0%");
    Main::GameStartTime = 0.0f;
    isStarted_ = false;
}

bool TitlePage::OnBackKey() {
    if (!IsInteractable()) return false;
    Common2Popup::Open("ui/sfx_notice", Localization::Get("notice"), Localization::Get("quit_question"),
                       [] { Main::Quit(); });
    return true;
}
