#pragma once

#include <string>

#include "playerdata/GameSetting.h"

class UserData;

// Why the lobby's check refused a launch, for a person reading the run: what the check found, from what
// the lobby showed (the popup's message key, or "shop" for the shop it opened) and the player's record.
std::string LaunchRefusalReason(const GameSetting& setting, const UserData& user, const std::string& shown);
