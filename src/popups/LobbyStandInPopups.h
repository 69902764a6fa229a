#pragma once

#include "lobby/pages/notices/LobbyNoticePopups.h"
#include "shell/ui/UIPopup.h"

// The lobby popups the tutorial asks about: the level-up and package notices are the lobby's own.

