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
// hidden), above the element's localized name and, for a building, the level shown. The battle, the
// lobby's icons and player data's element popups fill it alike. Every panel may be absent.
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

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(const IGameStatusProvider* status, const UserDataRecords::BuildingInfo& data, int level) override;
    void Set(const IGameStatusProvider* status, const UserDataRecords::ItemInfo& data) override;
    void Set(const IGameStatusProvider* status, const UserDataRecords::SkillInfo& data) override;
    void Set(const IGameStatusProvider* status, const UserDataRecords::WeaponInfo& data) override;
    void Set(const IGameStatusProvider* status, const UserDataRecords::ModuleInfo& data) override;
    // A card shows its building at the card's level.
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

private:
    void InitializePanels();
    // Shows the panel of the kind alone.
    void ShowPanel(KindType kind);
    void Show(KindType kind, const std::string& id, int level);

    KindType kind_ = KindType::None;
    std::string elementId_;
    int level_ = 0;
    bool panelsInitialized_ = false;
};
