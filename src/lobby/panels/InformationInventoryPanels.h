#pragma once

#include <nlohmann/json.hpp>

#include "lobby/panels/InformationEntityPanel.h"
#include "playerdata/StatusBonusData.h"

// An item's information: picture, grade icon, name and its rows, with no bonus of any kind.
class InformationItemPanel : public InformationEntityPanel<UserDataRecords::ItemInfo> {
public:
    platform::Ref<platform::Image> iconGrade;
    StatusBonusData statusBonusData;

    void ReadLayout(const nlohmann::ordered_json& params);
    void Refresh() override;
};

// A skill's information: its enhancement mark, and rows with the provider's skill techniques and the
// skill's enhancement.
class InformationSkillPanel : public InformationEntityPanel<UserDataRecords::SkillInfo> {
public:
    StatusBonusData statusBonusData;

    void ReadLayout(const nlohmann::ordered_json& params) { ReadBaseLayout(params); }
    void Refresh() override;
};

// A core weapon's information: the enhancement or renovation mark, and rows with the enhancement and the
// active renovation slot. A weapon without a status row leaves its rows empty.
class InformationWeaponPanel : public InformationEntityPanel<UserDataRecords::WeaponInfo> {
public:
    StatusBonusData statusBonusData;

    void ReadLayout(const nlohmann::ordered_json& params) { ReadBaseLayout(params); }
    void Refresh() override;
};
