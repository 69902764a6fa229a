#include "popups/InformationPopup.h"

#include "shell/text/Localization.h"
#include "shell/ui/LayoutRefs.h"

void InformationPopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    textName = LayoutRef<platform::Text>(*this, params, "textName");
    textLevel = LayoutRef<platform::Text>(*this, params, "textLevel");
}

void InformationPopup::Set(const IGameStatusProvider* , const UserDataRecords::BuildingInfo& data, int level) {
    Show(KindType::Building, data.id, level);
}

void InformationPopup::Set(const IGameStatusProvider* , const UserDataRecords::ItemInfo& data) {
    Show(KindType::Item, data.id, 0);
}

void InformationPopup::Set(const IGameStatusProvider* , const UserDataRecords::SkillInfo& data) {
    Show(KindType::Skill, data.id, 0);
}

void InformationPopup::Set(const IGameStatusProvider*, const UserDataRecords::WeaponInfo& data) {
    Show(KindType::Weapon, data.id, 0);
}

void InformationPopup::Set(const IGameStatusProvider*, const UserDataRecords::ModuleInfo& data) {
    Show(KindType::Module, data.id, 0);
}

void InformationPopup::Set(const IGameStatusProvider*, const UserDataRecords::BuildingCardInfo& data) {
    Show(KindType::BuildingCard, data.id, data.lv);
}

void InformationPopup::Set(const IGameStatusProvider*, const MasterMonster& data, MasterDifficultyType) {
    Show(KindType::Monster, data.Id().value_or(std::string()), 0);
}

void InformationPopup::Set(const IGameStatusProvider*, const MasterFieldObject& data) {
    Show(KindType::FieldObject, data.Id().value_or(std::string()), 0);
}

void InformationPopup::Set(const IGameStatusProvider*, const MasterSpecialProduct& data) {
    Show(KindType::SpecialProduct, data.Id().value_or(std::string()), 0);
}

void InformationPopup::Set(const IGameStatusProvider*, const MasterStageProperty& data) {
    Show(KindType::StageProperty, data.Id().value_or(std::string()), 0);
}

void InformationPopup::Set(const IGameStatusProvider*, const std::string& monsterId, MasterDifficultyType) {
    Show(KindType::Monster, monsterId, 0);
}

void InformationPopup::Show(KindType kind, const std::string& id, int level) {
    kind_ = kind;
    elementId_ = id;
    level_ = level;
    if (platform::Text* name = textName.Get()) name->SetText(Localization::GetName(id));
    if (platform::Text* shown = textLevel.Get()) {
        shown->SetText(level >= 1 ? Localization::Format("level_p1", {level}) : std::string());
        shown->GetGameObject().SetActive(level >= 1);
    }
}
