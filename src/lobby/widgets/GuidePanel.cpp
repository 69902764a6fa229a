/*
 * Passes help clicks to the lobby services as a request for the guide popup, with or without its
 * category flag, and switches tabs by key.
 */
#include "lobby/widgets/GuidePanel.h"

#include "lobby/widgets/LobbyWidgetServices.h"

void GuideButton::OnClickGuide(const std::string& pageId) {
    LobbyWidgetServices::Get().OpenGuidePopup(pageId, true);
}

void GuideButton::OnClickGuideNoCategory(const std::string& pageId) {
    LobbyWidgetServices::Get().OpenGuidePopup(pageId, false);
}

void GuidePanel::OnClickTab(const std::string& key) {
    for (const TabInfo& tab : tabInfos) {
        if (ToggleUIComponent* toggle = tab.toggle.Get()) toggle->SetIsOn(tab.key == key);
    }
}
