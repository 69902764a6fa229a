/*
 * Lets a test battle run on an authored JSON asset in place of a saved record. LoadBundled passes
 * the bundled file to FromJson, and the getters then answer from the parts that were parsed. A
 * part that is absent or an id that is not found gives an empty record, not an error.
 */
#include "battle/entities/GamePlayerTestData.h"

#include "battle/manager/ContentFile.h"
#include "masterdata/MasterData.h"
#include "platform/records/JsonRecord.h"

namespace {

// An index outside the list gives a default record, the same answer as for an absent part.
template <class T> T At(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return T();
    return list[static_cast<size_t>(index)];
}

} // namespace

std::optional<GamePlayerTestData> GamePlayerTestData::FromJson(std::string_view text, std::string* error) {
    GamePlayerTestData data;
    try {
        platform::FromJsonText(text, data);
    } catch (const platform::JsonError& failure) {
        // Whatever was parsed before the failure is dropped; callers get a whole asset or none.
        if (error != nullptr) *error = failure.what();
        return std::nullopt;
    }
    return data;
}

std::optional<GamePlayerTestData> GamePlayerTestData::LoadBundled(std::string* error) {
    std::optional<GamePlayerTestData> loaded;
    RegisterContentFile(
        "battle/player_test_data.json",
        [&loaded](std::string_view text, std::string* reason) { return (loaded = FromJson(text, reason)).has_value(); },
        error);
    return loaded;
}

UserDataRecords::BuildingInfo GamePlayerTestData::GetBuildingInfo(int, int slotIndex) const {
    return building ? At(building->infos, slotIndex) : UserDataRecords::BuildingInfo();
}

UserDataRecords::BuildingInfo GamePlayerTestData::GetBuildingInfo(int, const std::string& buildingId) const {
    return GetBuildingInfo(buildingId);
}

UserDataRecords::BuildingInfo GamePlayerTestData::GetBuildingInfo(const std::string& buildingId) const {
    if (building) {
        for (const UserDataRecords::BuildingInfo& info : building->infos) {
            if (info.id == buildingId) return info;
        }
    }
    return {};
}

UserDataRecords::ModuleInfo GamePlayerTestData::GetModuleInfo(const std::string& moduleGuid) const {
    if (building) {
        for (const UserDataRecords::ModuleInfo& info : building->modules) {
            if (info.gd == moduleGuid) return info;
        }
    }
    return {};
}

UserDataRecords::SkillInfo GamePlayerTestData::GetSkillInfo(int, int slotIndex) const {
    return skill ? At(skill->infos, slotIndex) : UserDataRecords::SkillInfo();
}

UserDataRecords::ItemInfo GamePlayerTestData::GetItemInfo(int, int slotIndex) const {
    return item ? At(item->infos, slotIndex) : UserDataRecords::ItemInfo();
}

std::string GamePlayerTestData::GetTechInfo(int, const std::string& techId) const {
    if (!tech) return {};
    // With allTech the id is echoed without a look at the master data; otherwise an empty string
    // means not researched.
    if (tech->allTech) return techId;
    for (const UserDataRecords::TechInfo& info : tech->infos) {
        if (!info.id.empty() && info.id == techId) return techId;
    }
    return {};
}

const std::vector<UserDataRecords::TechInfo>* GamePlayerTestData::GetAllTechInfos(int) const {
    if (!tech) return nullptr;
    if (!tech->allTech) return &tech->infos;
    // Later calls refill this same list, so a caller must not keep references to its entries.
    allTechInfos_.clear();
    if (const auto& list = MasterData::TechList()) {
        for (const MasterTech& row : *list) allTechInfos_.push_back({row.Id().value_or("")});
    }
    return &allTechInfos_;
}

std::string GamePlayerTestData::GetSkinInfo(const std::string&) const {
    return "default";
}

UserDataRecords::WeaponInfo GamePlayerTestData::GetWeaponInfo(const std::string&) const {
    UserDataRecords::WeaponInfo info;
    // The id asked for is ignored: the authored weapon is the answer to each request.
    info.id = weaponId;
    info.hv = true;
    info.eh = weaponEnhance;
    return info;
}

const std::vector<UserDataRecords::SkinInfo>& GamePlayerTestData::GetAllSkinInfos() const {
    // Static, because a reference to it is returned.
    static const std::vector<UserDataRecords::SkinInfo> none;
    return none;
}
