#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/HudTemplate.h"
#include "foundation/MinMaxInt.h"
#include "lobby/panels/InformationEntityPanel.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "playerdata/PlayerDataEnums.h"
#include "playerdata/StatusBonusData.h"
#include "shell/widgets/SwipeComponent.h"

class FusionRecipeButton;
class InformationBuildingPanel;
class SwipePanel;

// One level page of the building panel: the level's rows with every bonus that applies to it, the owner
// panel's module and special-product previews included.
class InformationBuildingLevelPanel : public InformationEntityPanel<UserDataRecords::BuildingInfo> {
public:
    platform::Ref<InformationBuildingPanel> panel;
    StatusBonusData statusBonusData;

    void ReadLayout(const nlohmann::ordered_json& params) { ReadBaseLayout(params); }
    void Initialize(InformationBuildingPanel& owner, int index);
    using InformationEntityPanel::Initialize;
    void Refresh() override;
    void SetModulePreview(int index, const std::string& guid);
    std::optional<std::string> GetModulePreview(int index) const;
    void SetSpecialProduct(const std::string& id);

private:
    // The enhancement bonus of the building last shown: master data only, so it is summed (its texts
    // parsed) once per building and enhancement level rather than on every refresh.
    struct EnhanceBonus {
        std::weak_ptr<const MasterBuffer> buffer;
        std::string id;
        int enhance = 0;
        StatusBonusData bonus;
    };
    const StatusBonusData& EnhanceOf(const MasterBuilding& building);

    EnhanceBonus enhance_;
};

// The swipe item that shows a level page for the index it is handed: page i is level i + 1.
class InformationBuildingSwipeComponent : public SwipeComponent {
public:
    platform::Ref<InformationBuildingLevelPanel> informationPanel;
    int currentIndex = -1;
    std::string dataId;

    void ReadLayout(const nlohmann::ordered_json& params);
    void Refresh(int index) override;
};

// A target-mode choice of the options area.
class TargetModeButton : public OrvAsset::UIComponent {
public:
    TargetModeType type = TargetModeType::None;
    platform::Ref<ToggleUIComponent> toggleSelected;

    TargetModeType Type() const { return type; }
    bool IsSelected() const;
    void SetIsSelected(bool value);
    void ReadLayout(const nlohmann::ordered_json& params);
    platform::Event<TargetModeButton*>& OnClick() { return onClick_; }

private:
    platform::Event<TargetModeButton*> onClick_;
    platform::Subscription click_;
};

// Where the player picks a building's target mode and whether it attacks enraged monsters first; it
// shows the saved record and re-reads it after every change.
class BuildingOptionPanel : public OrvAsset::UIComponent {
public:
    platform::Ref<ToggleUIComponent> toggleTargetMode;
    std::vector<platform::Ref<TargetModeButton>> targetModeButtons;
    platform::Ref<ToggleUIComponent> toggleTargetRageMonsterFirst;
    UserDataRecords::BuildingInfo data;

    // "toggleTargetMode", "toggleTargetRageMonsterFirst" and "rageButton" by path, "targetModeButtons" paths.
    void ReadLayout(const nlohmann::ordered_json& params);
    void Set(const UserDataRecords::BuildingInfo& record);
    void OnChangeTargetMode(TargetModeButton& button);
    void OnChangeRageMonsterFirst();

private:
    std::vector<platform::Subscription> clicks_;
};

// A player's building: picture, name, mark and level caption, a swiping row of level pages with their
// rows, page dots, a frame by level, the fusion-recipe button and the options area. Module and
// special-product previews feed every page's bonuses without touching the player's data.
class InformationBuildingPanel : public InformationEntityPanel<UserDataRecords::BuildingInfo> {
public:
    struct LevelInfo {
        int level = 0;
        platform::SpritePtr sprite;
    };
    using FusionRecipeOpener = std::function<void(const IGameStatusProvider*, const std::string& buildingId)>;

    platform::Ref<LocalizationText> textLevel;
    platform::Ref<SwipePanel> swipePanel;
    std::vector<platform::Ref<InformationBuildingLevelPanel>> informationPanels;
    platform::Ref<ToggleUIComponent> toggleOption;
    platform::Ref<ToggleUIComponent> toggleFusion;
    HudTemplate<ToggleUIComponent> dotTemplate;
    platform::Ref<FusionRecipeButton> fusionRecipeButton;
    platform::Ref<BuildingOptionPanel> optionPanel;
    bool isFixedLevel = false;
    platform::Ref<platform::Image> imageFrame;
    std::vector<LevelInfo> frameLevelInfo;
    std::map<int, std::string> PreviewModules;
    std::string SpecialProduct;
    std::vector<platform::Ref<ToggleUIComponent>> dots;

    // The base parts, "textLevel", "swipePanel", "informationPanels" (paths), "toggleOption", "toggleFusion",
    // "dotTemplate" as {"parent", "object"}, "fusionRecipeButton", "optionPanel", "imageFrame" by path, "isFixedLevel", and
    // "frameLevelInfo" as [{"level", "sprite": resource id}]; "optionButton" and "fusionRecipeClick" paths
    // to the buttons that flip the options and open the recipes.
    void ReadLayout(const nlohmann::ordered_json& params);

    void Initialize(int index) override;
    void Set(const IGameStatusProvider* statusProvider, const UserDataRecords::BuildingInfo& data, int upgrade,
             MasterDifficultyType difficulty) override;
    void Refresh() override;
    void Refresh(SwipePanel& swipe);

    void SetModulePreview(int index, const std::string& guid);
    std::optional<std::string> GetModulePreview(int index) const;
    // The previewed guid of a slot read in place, null without an entry: for the pages' every refresh.
    const std::string* FindModulePreview(int index) const;
    void SetSpecialProduct(const std::string& id);
    void OnClickOption();
    void OnClickFusionRecipe();

    static void SetFusionRecipeOpener(FusionRecipeOpener opener);

private:
    platform::Subscription swipeRefresh_, optionClick_, recipeClick_;
    // The range the layout gave, restored after a fusion building narrowed it to one page.
    std::optional<OrvAsset::MinMaxInt> authoredRange_;
};
