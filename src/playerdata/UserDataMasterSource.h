#pragma once

#include "masterdata/UserDataSource.h"

// The master-data rules' view of the current player record (UserData::Data()); answers as a player
// without progress while no record is loaded.
class UserDataMasterSource final : public UserDataSource {
public:
    int GetPlanetEasyClearCount(const std::string& planetId) const override;
    int GetRocketUpgradeLevel(MasterRocketUpgradeType type) const override;
    std::optional<std::vector<std::string>> GetSkinIds() const override;
};
