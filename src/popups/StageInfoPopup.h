#pragma once

#include <string>
#include <vector>

#include "battle/interface/HudTemplate.h"
#include "lobby/icons/IconEncyclopediaComponents.h"
#include "masterdata/Master.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "popups/ClosablePopup.h"
#include "popups/StageCompanions.h"

class IGameStage;
class IconEntityBase;
class InformationFieldObjectPanel;
class InformationMonsterPanel;
class InformationSpecialProductPanel;
class InformationStagePropertyPanel;
class ToggleUIComponent;

// What a player meets in one stage at one difficulty: the stage's property, the monsters of its waves
// with the companions they bring, and its field objects, each a selectable icon with an information
// panel for the one selected.
class StageInfoPopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "StageInfoPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<InformationMonsterPanel> monsterPanel;
    platform::Ref<InformationFieldObjectPanel> fieldObjectPanel;
    platform::Ref<InformationSpecialProductPanel> specialProductPanel;
    platform::Ref<InformationStagePropertyPanel> stagePropertyPanel;
    HudTemplate<IconMonsterComponent> monsterTemplate;
    HudTemplate<IconFieldObjectComponent> fieldObjectTemplate;
    HudTemplate<IconSpecialProductComponent> specialProductTemplate;
    platform::Ref<ToggleUIComponent> toggleStageProperty;
    platform::Ref<IconStagePropertyComponent> stagePropertyComponent;
    std::vector<platform::Ref<IconMonsterComponent>> monsterComponents;
    std::vector<platform::Ref<IconFieldObjectComponent>> fieldObjectComponents;
    std::vector<platform::Ref<IconSpecialProductComponent>> specialProductComponents;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    // Builds everything from the stage's property, boss, waves of the difficulty and field objects;
    // once per opening.
    void Set(IGameStage* stage, MasterDifficultyType difficulty);
    // The same from the stage's contents as read, before the companions.
    void Set(StageContents contents, MasterDifficultyType difficulty);
    // A stage's property, boss, wave monsters of the difficulty (without duplicates) and field objects.
    static StageContents ReadStage(IGameStage& stage, MasterDifficultyType difficulty);

    // The first icon of the kind showing the id; an id no icon shows changes nothing.
    void SelectMonster(const std::string& id);
    void SelectFieldObject(const std::string& id);
    void SelectSpecialProduct(const std::string& id);
    void SelectStageProperty();

    void OnClickIcon(IconMonsterComponent* icon, bool isRightClick);
    void OnClickIcon(IconFieldObjectComponent* icon, bool isRightClick);
    void OnClickIcon(IconSpecialProductComponent* icon, bool isRightClick);
    void OnClickIcon(IconStagePropertyComponent* icon, bool isRightClick);

    IconEntityBase* SelectedIcon() const { return selectedIcon_.Get(); }
    MasterDifficultyType Difficulty() const { return difficulty_; }

private:
    void Select(IconEntityBase& icon);
    void ShowOnly(const platform::Component* panel);

    platform::Ref<IconEntityBase> selectedIcon_;
    MasterDifficultyType difficulty_ = MasterDifficultyType::None;
    std::vector<platform::Subscription> iconClicks_;
};
