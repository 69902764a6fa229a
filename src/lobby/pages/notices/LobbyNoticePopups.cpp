#include "lobby/pages/notices/LobbyNoticePopups.h"

#include "shell/text/Localization.h"
#include "shell/ui/UiLayouts.h"

void PackagePopup::Set(const std::string& productId) {
    productId_ = productId;
    ShowTexts(Localization::GetName(productId), Localization::GetDescription(productId));
}

void LobbyNoticePopups::Register() {
    UiLayouts::RegisterElement<LevelUpPopup>();
    UiLayouts::RegisterElement<UnlockPopup>();
    UiLayouts::RegisterElement<TrophyPopup>();
    UiLayouts::RegisterElement<PlanetContentsPopup>();
    UiLayouts::RegisterElement<AttendancePopup>();
    UiLayouts::RegisterElement<PackagePopup>();
}
