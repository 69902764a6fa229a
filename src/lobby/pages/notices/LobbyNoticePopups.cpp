/*
 * Registers five lobby popups as layout elements, one RegisterElement call per type, so a new
 * popup needs its own line here.
 */
#include "lobby/pages/notices/LobbyNoticePopups.h"

#include "shell/ui/UiLayouts.h"

void LobbyNoticePopups::Register() {
    UiLayouts::RegisterElement<LevelUpPopup>();
    UiLayouts::RegisterElement<UnlockPopup>();
    UiLayouts::RegisterElement<TrophyPopup>();
    UiLayouts::RegisterElement<PlanetContentsPopup>();
    UiLayouts::RegisterElement<AttendancePopup>();
}
