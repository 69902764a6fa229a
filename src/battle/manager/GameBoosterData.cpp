/*
 * Indexes the launch record's boosters by type; an empty list still yields a map.
 */
#include "battle/manager/GameBoosterData.h"

#include "playerdata/GameSetting.h"

GameBoosterData::GameBoosterData(const GameSetting& setting) {
    if (!setting.boosters) return;
    map.emplace();
    for (const MasterBooster& booster : *setting.boosters) map->Add(booster.Type(), booster);
}
