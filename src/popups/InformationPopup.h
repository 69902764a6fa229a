#pragma once

#include <string>

#include "lobby/icons/IconInformation.h"
#include "platform/ui/Text.h"
#include "masterdata/Master.h"
#include "playerdata/UserDataRecords.h"
#include "popups/ClosablePopup.h"

class IGameStatusProvider;
class InformationBuildingPanel;
class InformationFieldObjectPanel;
class InformationItemPanel;
class InformationModulePanel;
class InformationMonsterPanel;
class InformationSkillPanel;
class InformationSpecialProductPanel;
class InformationStagePropertyPanel;
class InformationWeaponPanel;

// The details of one entity: the information panel of the record's kind is shown and filled (the others
// hidden), above the element's localized name and, for a building, the level shown; a building with a
// status provider also shows its two fitted modules below it. Each fill initializes its panel anew, so
// one popup filled twice shows the second kind alone. The battle, the lobby's icons and player data's
// element popups fill it alike. Every panel may be absent.
class InformationPopup : public ClosablePopup, public IInformationPopup {
public:
    static constexpr const char* kClassName = "InformationPopup";
    const char* ClassName() const override { return kClassName; }

    enum class KindType { None, Building, Item, Skill, Weapon, Module, BuildingCard, Monster, FieldObject, SpecialProduct, StageProperty };

    platform::Ref<platform::Text> textName;
    platform::Ref<platform::Text> textLevel;
    platform::Ref<InformationBuildingPanel> buildingPanel;
    platform::Ref<InformationModulePanel> modulePanel;
    platform::Ref<InformationItemPanel> itemPanel;
    platform::Ref<InformationSkillPanel> skillPanel;
    platform::Ref<InformationWeaponPanel> weaponPanel;
    platform::Ref<InformationMonsterPanel> monsterPanel;
    platform::Ref<InformationFieldObjectPanel> fieldObjectPanel;
    platform::Ref<InformationSpecialProductPanel> specialProductPanel;
    platform::Ref<InformationStagePropertyPanel> stagePropertyPanel;
    platform::Ref<InformationModulePanel> subModulePanel1;
    platform::Ref<InformationModulePanel> subModulePanel2;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    // upgrade is the level shown (1 and up).
    void Set(const IGameStatusProvider* status, const UserDataRecords::BuildingInfo& data, int upgrade) override;
    void Set(const IGameStatusProvider* status, const UserDataRecords::ItemInfo& data) override;
    void Set(const IGameStatusProvider* status, const UserDataRecords::SkillInfo& data) override;
    void Set(const IGameStatusProvider* status, const UserDataRecords::WeaponInfo& data) override;
    void Set(const IGameStatusProvider* status, const UserDataRecords::ModuleInfo& data) override;
    // A card shows its building at the card's level page, never with modules: the provider's record
    // of the building without its fitted modules, or without a provider a record of the id alone
    // marked as a notice.
    void Set(const IGameStatusProvider* status, const UserDataRecords::BuildingCardInfo& data) override;
    void Set(const IGameStatusProvider* status, const MasterMonster& data, MasterDifficultyType difficulty) override;
    void Set(const IGameStatusProvider* status, const MasterFieldObject& data) override;
    void Set(const IGameStatusProvider* status, const MasterSpecialProduct& data) override;
    void Set(const IGameStatusProvider* status, const MasterStageProperty& data) override;
    // A monster by id at a difficulty (the battle's form); the status provider may be none.
    void Set(const IGameStatusProvider* status, const std::string& monsterId, MasterDifficultyType difficulty);

    KindType Kind() const { return kind_; }
    const std::string& ElementId() const { return elementId_; }
    // 0 for a kind without levels.
    int Level() const { return level_; }

    static UserDataRecords::BuildingInfo CardBuilding(const IGameStatusProvider* status,
                                                      const UserDataRecords::BuildingCardInfo& card);

private:
    // Shows the panel of the kind alone (the sub-module panels off).
    void ShowPanel(KindType kind);
    void Show(KindType kind, const std::string& id, int level);
    void ShowSubModules(const IGameStatusProvider* status, const UserDataRecords::BuildingInfo& data, int upgrade);

    KindType kind_ = KindType::None;
    std::string elementId_;
    int level_ = 0;
};
