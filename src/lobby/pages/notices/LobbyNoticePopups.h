/*
 * Gathers the headers of the lobby's notice popups and declares the function that registers them.
 */
#pragma once

#include <string>

#include "lobby/pages/notices/AttendancePopup.h"
#include "lobby/pages/notices/LevelUpPopup.h"
#include "lobby/pages/notices/NoticePopup.h"
#include "lobby/pages/notices/TrophyPopup.h"

namespace LobbyNoticePopups {
void Register();
}
