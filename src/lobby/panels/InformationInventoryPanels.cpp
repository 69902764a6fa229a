/*
 * Fills the item, skill and weapon panels from master data. Each Refresh runs the base refresh,
 * looks up the master row by the shown record's id and, when there is none, switches to the
 * not-found state and stops. Otherwise it shows picture and name, then hands the rows panel the
 * master row together with a bonus built afresh. Parts that do not resolve are skipped.
 */
#include "lobby/panels/InformationInventoryPanels.h"

#include "masterdata/MasterData.h"
#include "shell/GlobalResourceManager.h"

namespace {

// Runs the loader only if the resource manager exists; without it the sprite is null and the
// refresh carries on with the rest.
template <class F> platform::SpritePtr LoadWith(F&& load) {
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    return resources != nullptr ? load(*resources) : nullptr;
}

}  // namespace

void InformationItemPanel::ReadLayout(const nlohmann::ordered_json& params) {
    ReadBaseLayout(params);
    iconGrade = LayoutRef<platform::Image>(*this, params, "iconGrade");
}

void InformationItemPanel::Refresh() {
    InformationEntityPanel::Refresh();
    const MasterItem master = MasterData::GetItem(Data().id);
    if (master.ByteBuffer() == nullptr) {
        ShowNotFound();
        // The grade icon is this class's own part, so it is emptied here; the previous item's
        // grade would otherwise stay.
        if (platform::Image* grade = iconGrade.Get()) grade->SetSprite(nullptr);
        return;
    }
    const std::string id = master.Id().value_or(std::string());
    ShowFound(LoadWith([&](GlobalResourceManager& r) { return r.LoadItemSprite(id); }), id);
    if (platform::Image* grade = iconGrade.Get()) {
        grade->SetSprite(LoadWith([&](GlobalResourceManager& r) { return r.LoadGradeIconSprite(master.Grade()); }));
        grade->SetNativeSize();
    }
    if (StatusEntityPanel* rows = statusPanel.Get()) {
        statusBonusData = StatusBonusData();
        rows->Set(master, StatusBonusData());
    }
}

void InformationSkillPanel::Refresh() {
    InformationEntityPanel::Refresh();
    const MasterSkill master = MasterData::GetSkill(std::optional<std::string>(Data().id));
    if (master.ByteBuffer() == nullptr) {
        ShowNotFound();
        return;
    }
    const std::string id = master.Id().value_or(std::string());
    ShowFound(LoadWith([&](GlobalResourceManager& r) { return r.LoadSkillSprite(id); }), id);
    SetEnhanceMark(Data().eh, MasterData::ContentsSetting().SkillMaxEnhance(), nullptr, false);
    if (StatusEntityPanel* rows = statusPanel.Get()) {
        // Starting from an empty bonus keeps a second Refresh from building on the techniques and
        // enhancement of the last one.
        statusBonusData = StatusBonusData();
        statusBonusData.AddTechSkill(StatusProvider());
        statusBonusData.AddEnhance(master, Data().eh);
        rows->Set(master, Data().eh, StatusBonusData(statusBonusData));
    }
}

void InformationWeaponPanel::Refresh() {
    InformationEntityPanel::Refresh();
    const MasterWeapon master = MasterData::GetWeapon(std::optional<std::string>(Data().id));
    if (master.ByteBuffer() == nullptr) {
        ShowNotFound();
        return;
    }
    const std::string id = master.Id().value_or(std::string());
    // The mark, the bonus and the renovation rows all take this one pointer, so they agree on the
    // slot.
    const auto* renovation = ActiveRenovation(Data());
    ShowFound(LoadWith([&](GlobalResourceManager& r) { return r.LoadWeaponUISprite(id); }), id);
    SetEnhanceMark(Data().eh, MasterData::ContentsSetting().WeaponMaxEnhance(), renovation, true);
    StatusEntityPanel* rows = statusPanel.Get();
    if (rows == nullptr) return;
    const MasterWeaponStatus status = MasterData::GetWeaponStatus(std::optional<std::string>(Data().id));
    statusBonusData = StatusBonusData();
    statusBonusData.AddEnhance(master, Data().eh);
    statusBonusData.AddRenovation(status, renovation);
    // The status row is a lookup of its own and can be missing although the weapon row was found;
    // picture, name and mark then stay and just the rows are emptied.
    if (status.ByteBuffer() != nullptr) {
        rows->Set(status, StatusBonusData(statusBonusData));
        rows->Set(renovation);
    } else {
        // Rows left from the previous weapon would read as this one's.
        rows->Clear();
        rows->Set(static_cast<const std::vector<UserDataRecords::RenovationInfo>*>(nullptr));
    }
}
