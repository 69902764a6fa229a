/*
 * Works the price out afresh on each call; nothing is cached.
 */
#include "battle/entities/GamePlayerBuildingInfo.h"

#include "masterdata/MasterData.h"

int GamePlayerBuildingInfo::Price() const { return MasterData::GetFinalPrice(master, bonus.resource); }
