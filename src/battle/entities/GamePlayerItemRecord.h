#pragma once

#include <optional>

#include "battle/entities/GamePlayerSkillInfo.h"
#include "playerdata/UserDataRecords.h"

// The battle's record of a saved item at a slot (below 0 outside the item deck); none without an id or
// without its master row.
std::optional<GamePlayerItemInfo> MakeGamePlayerItemInfo(const UserDataRecords::ItemInfo& saved, int slotIndex);
