/*
 * Answers the master data's questions about planet, rocket upgrade and skin progress by searching
 * the current player record, which is fetched anew on each call. A planet or upgrade without an
 * entry counts as 0.
 */
#include "playerdata/UserDataMasterSource.h"

#include "playerdata/UserData.h"

int UserDataMasterSource::GetPlanetEasyClearCount(const std::string& planetId) const {
    const UserData* data = UserData::Data();
    if (data == nullptr) return 0;
    for (const auto& planet : data->PlanetInfos()) {
        if (planet.id == planetId) return planet.ec;
    }
    return 0;
}

int UserDataMasterSource::GetRocketUpgradeLevel(MasterRocketUpgradeType type) const {
    const UserData* data = UserData::Data();
    if (data == nullptr) return 0;
    for (const auto& upgrade : data->RocketUpgradeInfos()) {
        if (upgrade.ty == type) return upgrade.lv;
    }
    return 0;
}

// No loaded record gives nullopt, which keeps that case apart from a record with an empty skin
// list.
std::optional<std::vector<std::string>> UserDataMasterSource::GetSkinIds() const {
    const UserData* data = UserData::Data();
    if (data == nullptr) return std::nullopt;
    std::vector<std::string> ids;
    ids.reserve(data->SkinInfos().size());
    for (const auto& skin : data->SkinInfos()) ids.push_back(skin.id);
    return ids;
}
