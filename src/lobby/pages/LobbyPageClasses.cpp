#include "lobby/pages/LobbyPageClasses.h"

#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/StageSelectionPage.h"
#include "lobby/pages/UserInfoPage.h"
#include "shell/pages/HeaderPage.h"
#include "shell/ui/UiLayouts.h"

void LobbyPageClasses::Register() {
    UiLayouts::RegisterElement<LobbyPage>();
    UiLayouts::RegisterElement<UserInfoPage>();
    HeaderPage::SetRefresh([](UIPage& page) {
        if (auto* header = dynamic_cast<UserInfoPage*>(&page)) header->Refresh();
    });
    UiLayouts::RegisterElement<StageSelectionPage>();
}
