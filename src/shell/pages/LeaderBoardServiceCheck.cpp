/*
 * Gates the leaderboards on the login state: a logged-in player passes silently, and otherwise the
 * refusal also opens the warning popup.
 */
#include "shell/pages/LeaderBoardServiceCheck.h"

#include "masterdata/GlobalPlatformManager.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"

bool CheckLeaderBoardServiceAvailable() {
    if (GlobalPlatformManager::Instance().IsLogined()) return true;
    CommonPopup::Open("ui/sfx_warning", Localization::Get("alert"), Localization::Get("service_not_available"));
    return false;
}
