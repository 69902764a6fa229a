#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/FlexibleList.h"
#include "foundation/ObjectTemplate.h"
#include "lobby/pages/expedition/ExpeditionAreaPanel.h"
#include "lobby/pages/expedition/StageChooserPopup.h"
#include "playerdata/UserDataRecords.h"

namespace platform {
class Image;
}
class ElementPanel;
class LocalizationText;

// The chooser of expedition levels: areas swiped in a carousel, the levels of the shown area, the
// selected level's time, field pictures, rewards and cost, and Play through the ready popup. Each
// launch draws a new seed; the battle plays the level's three planets in turn.
class ExpeditionStagePopup : public StageChooserPopup {
public:
    static constexpr const char* kClassName = "ExpeditionStagePopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<ExpeditionAreaPanel> areaPanel;
    std::vector<platform::Ref<platform::Image>> areaPanelBackground;
    OrvAsset::ObjectTemplate<ExpeditionStageComponent> stageTemplate;
    platform::Ref<platform::GameObject> stageParent;
    platform::Ref<ToggleUIComponent> togglePlayCostGold;
    platform::Ref<platform::Text> textPlayCostGold;
    platform::Ref<LocalizationText> textStage;
    platform::Ref<platform::Text> textStageTime;
    platform::Ref<platform::Image> imageField1;
    platform::Ref<platform::Image> imageField2;
    platform::Ref<platform::Image> imageField3;
    platform::Ref<ElementPanel> firstClearRewardPanel;
    platform::Ref<ElementPanel> normalRewardPanel;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(int areaNumber);
    void OnRefreshArea(ExpeditionAreaPanel* panel);
    void OnClickStage(ExpeditionStageComponent* component);
    void SelectStage(int level);
    void OnClickPrevStage();
    void OnClickNextStage();
    void OnClickPrevArea();
    void OnClickNextArea();
    void OnClickHelp();
    void OnClickPlay();
    void OnClickLocked();
    GameSetting GetGameSetting() const override;
    void FocusStage() override;

    int AreaNumber() const { return areaNumber_; }
    const UserDataRecords::ExpeditionInfo& ExpeditionInfo() const { return expeditionInfo_; }
    ExpeditionStageComponent* SelectedStage() const { return selectedStage_.Get(); }
    const FlexibleList<ExpeditionStageComponent>* StageComponents() const { return stageComponents_.get(); }

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    // The shown button of that level; none when no shown button has it.
    ExpeditionStageComponent* FindShown(int level) const;

    int areaNumber_ = 0;
    std::string areaPlanetId_;
    UserDataRecords::PlanetInfo planetInfo_;
    UserDataRecords::ExpeditionInfo expeditionInfo_;
    platform::Ref<ExpeditionStageComponent> selectedStage_;
    std::unique_ptr<FlexibleList<ExpeditionStageComponent>> stageComponents_;
    std::vector<platform::Subscription> clickHandlers_;
    platform::Subscription areaRefresh_;
};
