#include "lobby/pages/LobbyPageClasses.h"

#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/StageSelectionPage.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pages/expedition/ExpeditionClasses.h"
#include "lobby/pages/notices/LobbyNoticePopups.h"
#include "shell/ui/UiLayouts.h"

void LobbyPageClasses::Register() {
    UiLayouts::RegisterElement<LobbyPage>();
    UiLayouts::RegisterElement<UserInfoPage>();
    UiLayouts::RegisterElement<StageSelectionPage>();
    LobbyNoticePopups::Register();
    ExpeditionClasses::Register();
}
