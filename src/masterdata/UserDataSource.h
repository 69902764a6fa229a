#pragma once

#include "masterdata/MasterEnums.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the master-data rules read of the player's saved data. The player data implements it and
// installs its reader; until one is installed the rules see a player without any progress, rocket
// upgrade or skin list.
class UserDataSource {
public:
    virtual ~UserDataSource() = default;

    // The number of the planet's stages the player has cleared on Easy (`ec` of the planet
    // record); 0 when the player has no record of the planet.
    virtual int GetPlanetEasyClearCount(const std::string& planetId) const = 0;
    // The player's upgrade level of that rocket upgrade type (`lv`); 0 when the player has none.
    virtual int GetRocketUpgradeLevel(MasterRocketUpgradeType type) const = 0;
    // The ids of the owned player skins, in the order of the player's list; none when the player
    // has no skin list.
    virtual std::optional<std::vector<std::string>> GetSkinIds() const = 0;

    // The installed reader, or none.
    static const UserDataSource* Current();
    // Replaces the installed reader; none uninstalls it.
    static void Install(std::unique_ptr<UserDataSource> source);
};
