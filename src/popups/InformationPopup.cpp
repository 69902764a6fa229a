/*
 * Fills one popup with the details of a single entity. ReadLayout resolves the panels, and
 * afterwards each Set overload goes through Show, which switches to the panel of the kind, stores
 * kind, id and level, and writes the name and level texts. The overload then hands the record to
 * that panel with Initialize followed by Set. Show has to come first because it also turns the
 * sub-module panels off, and only the building overload turns them on again. Panels missing from
 * the layout are skipped, while the texts and the stored state are still updated.
 */
#include "popups/InformationPopup.h"

#include <algorithm>

#include "lobby/panels/InformationBuildingPanel.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/panels/InformationMapPanels.h"
#include "lobby/panels/InformationModulePanel.h"
#include "lobby/panels/InformationMonsterPanel.h"
#include "masterdata/MasterData.h"
#include "playerdata/IGameStatusProvider.h"
#include "shell/text/Localization.h"
#include "shell/ui/LayoutRefs.h"

void InformationPopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    textName = LayoutRef<platform::Text>(*this, params, "textName");
    textLevel = LayoutRef<platform::Text>(*this, params, "textLevel");
    buildingPanel = LayoutRef<InformationBuildingPanel>(*this, params, "buildingPanel");
    modulePanel = LayoutRef<InformationModulePanel>(*this, params, "modulePanel");
    itemPanel = LayoutRef<InformationItemPanel>(*this, params, "itemPanel");
    skillPanel = LayoutRef<InformationSkillPanel>(*this, params, "skillPanel");
    weaponPanel = LayoutRef<InformationWeaponPanel>(*this, params, "weaponPanel");
    monsterPanel = LayoutRef<InformationMonsterPanel>(*this, params, "monsterPanel");
    fieldObjectPanel = LayoutRef<InformationFieldObjectPanel>(*this, params, "fieldObjectPanel");
    specialProductPanel = LayoutRef<InformationSpecialProductPanel>(*this, params, "specialProductPanel");
    stagePropertyPanel = LayoutRef<InformationStagePropertyPanel>(*this, params, "stagePropertyPanel");
    // The sub-module panels share a class with modulePanel but have no kind of their own, so
    // ShowPanel handles them apart from its table.
    subModulePanel1 = LayoutRef<InformationModulePanel>(*this, params, "subModulePanel1");
    subModulePanel2 = LayoutRef<InformationModulePanel>(*this, params, "subModulePanel2");
    // None matches no row of the table in ShowPanel, so the popup starts with its panels off until
    // the first Set.
    ShowPanel(KindType::None);
}

// Walks all panels on each call and sets them on or off, which is what clears the panel of an
// earlier fill. A new kind needs a row in the table, or its panel is never switched.
void InformationPopup::ShowPanel(KindType kind) {
    const std::pair<platform::Component*, KindType> panels[] = {
        {buildingPanel.Get(), KindType::Building},       {modulePanel.Get(), KindType::Module},
        {itemPanel.Get(), KindType::Item},               {skillPanel.Get(), KindType::Skill},
        {weaponPanel.Get(), KindType::Weapon},           {monsterPanel.Get(), KindType::Monster},
        {fieldObjectPanel.Get(), KindType::FieldObject}, {specialProductPanel.Get(), KindType::SpecialProduct},
        {stagePropertyPanel.Get(), KindType::StageProperty}};
    for (const auto& [panel, shownKind] : panels) {
        // A card shows its building.
        const bool shown = shownKind == kind || (kind == KindType::BuildingCard && shownKind == KindType::Building);
        if (panel != nullptr) panel->GetGameObject().SetActive(shown);
    }
    // Off for buildings too: ShowSubModules turns them on later, so it must run after Show.
    for (InformationModulePanel* panel : {subModulePanel1.Get(), subModulePanel2.Get()}) {
        if (panel != nullptr) panel->GetGameObject().SetActive(false);
    }
}

void InformationPopup::Set(const IGameStatusProvider* status, const UserDataRecords::BuildingInfo& data, int upgrade) {
    // Levels below 1 count as 1, which keeps the index passed to Initialize from going negative: 0
    // becomes level 1 and index 0, while 3 stays level 3 and gives index 2.
    upgrade = std::max(upgrade, 1);
    Show(KindType::Building, data.id, upgrade);
    if (InformationBuildingPanel* panel = buildingPanel.Get()) {
        // Initialize takes an index from 0, Set the level from 1.
        panel->Initialize(upgrade - 1);
        panel->Set(status, data, upgrade, MasterDifficultyType::Normal);
        panel->SetModulePreview(0, data.m1);
        panel->SetModulePreview(1, data.m2);
    }
    // Outside the panel check, so the sub-modules show even when the layout has no building panel.
    ShowSubModules(status, data, upgrade);
}

// Each fitted module as it works in the building's level-1 status; a slot whose guid the provider does
// not own shows an empty module.
void InformationPopup::ShowSubModules(const IGameStatusProvider* status, const UserDataRecords::BuildingInfo& data,
                                      int upgrade) {
    // Without a provider there is nothing to look the modules up in; both panels stay off, as
    // ShowPanel left them.
    if (status == nullptr) return;
    // Looked up once for both slots, and at level 1 whatever upgrade is; upgrade only goes to the
    // module panels.
    const std::optional<MasterBuildingStatus> applied = MasterData::FindBuildingStatus(data.id, 1);
    // The slots point at strings inside data, so they are good only for the length of this call.
    const std::pair<InformationModulePanel*, const std::string*> slots[] = {{subModulePanel1.Get(), &data.m1},
                                                                            {subModulePanel2.Get(), &data.m2}};
    for (const auto& slot : slots) {
        InformationModulePanel* panel = slot.first;
        if (panel == nullptr) continue;
        panel->GetGameObject().SetActive(true);
        panel->Initialize(upgrade - 1);
        // Mode and AppliedBuilding are assigned before Set so that they are in place when the
        // panel is filled. A building without a level-1 status passes a default one.
        panel->Mode = InformationModulePanel::ModeType::Info;
        panel->AppliedBuilding = applied.value_or(MasterBuildingStatus());
        panel->Set(status, status->GetModuleInfo(*slot.second), upgrade, MasterDifficultyType::Normal);
    }
}

// Items have no level here: 0 makes Show blank and hide the level text, while the panel itself is
// filled at index 0 and level 1. Skills, weapons, modules, field objects, special products and
// stage properties follow the same pattern.
void InformationPopup::Set(const IGameStatusProvider* status, const UserDataRecords::ItemInfo& data) {
    Show(KindType::Item, data.id, 0);
    if (InformationItemPanel* panel = itemPanel.Get()) {
        panel->Initialize(0);
        panel->Set(status, data, 1, MasterDifficultyType::Normal);
    }
}

void InformationPopup::Set(const IGameStatusProvider* status, const UserDataRecords::SkillInfo& data) {
    Show(KindType::Skill, data.id, 0);
    if (InformationSkillPanel* panel = skillPanel.Get()) {
        panel->Initialize(0);
        panel->Set(status, data, 1, MasterDifficultyType::Normal);
    }
}

void InformationPopup::Set(const IGameStatusProvider* status, const UserDataRecords::WeaponInfo& data) {
    Show(KindType::Weapon, data.id, 0);
    if (InformationWeaponPanel* panel = weaponPanel.Get()) {
        panel->Initialize(0);
        panel->Set(status, data, 1, MasterDifficultyType::Normal);
    }
}

// Uses the same Info mode as the sub-module panels, but passes no AppliedBuilding, as the module
// is shown on its own.
void InformationPopup::Set(const IGameStatusProvider* status, const UserDataRecords::ModuleInfo& data) {
    Show(KindType::Module, data.id, 0);
    if (InformationModulePanel* panel = modulePanel.Get()) {
        panel->Initialize(0);
        panel->Mode = InformationModulePanel::ModeType::Info;
        panel->Set(status, data, 1, MasterDifficultyType::Normal);
    }
}

UserDataRecords::BuildingInfo InformationPopup::CardBuilding(const IGameStatusProvider* status,
                                                             const UserDataRecords::BuildingCardInfo& card) {
    UserDataRecords::BuildingInfo building;
    if (status != nullptr) {
        building = status->GetBuildingInfo(card.id);
        // The provider may return a record with an empty id; the card's id is put in so that the
        // panel still knows which building to show.
        if (building.id.empty()) building.id = card.id;
        // Clears the fitted modules on the local copy only, so the provider's record keeps them.
        building.m1.clear();
        building.m2.clear();
        return building;
    }
    building.id = card.id;
    building.nt = true;
    return building;
}

// Goes to the building panel but never calls ShowSubModules, so the sub-module panels stay off.
// Kind() reports BuildingCard, not Building.
void InformationPopup::Set(const IGameStatusProvider* status, const UserDataRecords::BuildingCardInfo& data) {
    Show(KindType::BuildingCard, data.id, data.lv);
    if (InformationBuildingPanel* panel = buildingPanel.Get()) {
        panel->Initialize(data.lv);
        panel->Set(status, CardBuilding(status, data), 1, MasterDifficultyType::Normal);
    }
}

void InformationPopup::Set(const IGameStatusProvider* status, const MasterMonster& data, MasterDifficultyType difficulty) {
    // Id() is optional; a record without one is shown under an empty id.
    Show(KindType::Monster, data.Id().value_or(std::string()), 0);
    if (InformationMonsterPanel* panel = monsterPanel.Get()) {
        // The index is the difficulty's enum value minus one, so a value of 2 selects index 1.
        // Renumbering the enum would shift what the panel shows.
        panel->Initialize(static_cast<int>(difficulty) - 1);
        panel->Set(status, data, 1, difficulty);
    }
}

void InformationPopup::Set(const IGameStatusProvider* status, const MasterFieldObject& data) {
    Show(KindType::FieldObject, data.Id().value_or(std::string()), 0);
    if (InformationFieldObjectPanel* panel = fieldObjectPanel.Get()) {
        panel->Initialize(0);
        panel->Set(status, data, 1, MasterDifficultyType::Normal);
    }
}

void InformationPopup::Set(const IGameStatusProvider* status, const MasterSpecialProduct& data) {
    Show(KindType::SpecialProduct, data.Id().value_or(std::string()), 0);
    if (InformationSpecialProductPanel* panel = specialProductPanel.Get()) {
        panel->Initialize(0);
        panel->Set(status, data, 1, MasterDifficultyType::Normal);
    }
}

void InformationPopup::Set(const IGameStatusProvider* status, const MasterStageProperty& data) {
    Show(KindType::StageProperty, data.Id().value_or(std::string()), 0);
    if (InformationStagePropertyPanel* panel = stagePropertyPanel.Get()) {
        panel->Initialize(0);
        panel->Set(status, data, 1, MasterDifficultyType::Normal);
    }
}

// Looks the monster up and passes the record on to the MasterMonster overload. An id without a
// record, seen by its null buffer, only goes through Show: kind, id and name are set, but the
// panel is not filled.
void InformationPopup::Set(const IGameStatusProvider* status, const std::string& monsterId, MasterDifficultyType difficulty) {
    const MasterMonster monster = MasterData::GetMonster(std::optional<std::string>(monsterId));
    if (monster.ByteBuffer() != nullptr) {
        Set(status, monster, difficulty);
        return;
    }
    Show(KindType::Monster, monsterId, 0);
}

// The common first step of every fill. The name comes from the id alone, so it needs no record.
void InformationPopup::Show(KindType kind, const std::string& id, int level) {
    ShowPanel(kind);
    kind_ = kind;
    elementId_ = id;
    level_ = level;
    if (platform::Text* name = textName.Get()) name->SetText(Localization::GetName(id));
    if (platform::Text* shown = textLevel.Get()) {
        // Level 3 gives the "level_p1" text with 3 filled in. At 0 or below the text is emptied as
        // well as hidden, so no level from an earlier fill is left in it.
        shown->SetText(level >= 1 ? Localization::Format("level_p1", {level}) : std::string());
        shown->GetGameObject().SetActive(level >= 1);
    }
}
