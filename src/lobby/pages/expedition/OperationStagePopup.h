#pragma once

#include <memory>
#include <vector>

#include "foundation/FlexibleList.h"
#include "foundation/ObjectTemplate.h"
#include "lobby/pages/expedition/OperationStageComponent.h"
#include "lobby/pages/expedition/StageChooserPopup.h"
#include "masterdata/MasterEnums.h"
#include "playerdata/UserDataRecords.h"

namespace platform {
class GameObject;
class Image;
} // namespace platform
class ElementPanel;
class LocalizationText;

// The chooser of one daily operation's levels: its title and picture, the selected level's time, field
// picture, rewards and hyper-cell cost, the start resource of a stronghold defense, and Play through the
// ready popup. A level keeps one map all day: its seed is the level plus the minutes to local midnight.
class OperationStagePopup : public StageChooserPopup {
public:
    static constexpr const char* kClassName = "OperationStagePopup";
    const char* ClassName() const override { return kClassName; }

    OrvAsset::ObjectTemplate<OperationStageComponent> stageTemplate;
    platform::Ref<platform::GameObject> stageParent;
    platform::Ref<platform::Image> imageContents;
    platform::Ref<LocalizationText> textContents;
    platform::Ref<LocalizationText> textStage;
    platform::Ref<platform::Text> textStageTime;
    platform::Ref<platform::Image> imageField;
    platform::Ref<ElementPanel> rewardPanel;
    platform::Ref<StrongholdDefensePanel> strongholdDefensePanel;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(MasterOperationContentsType operationType);
    void OnClickStage(OperationStageComponent* component);
    void SelectStage(int level);
    void OnClickPrevStage();
    void OnClickNextStage();
    void OnClickHelp();
    void OnClickPlay();
    GameSetting GetGameSetting() const override;
    void FocusStage() override;

    MasterOperationContentsType OperationType() const { return operationType_; }
    const UserDataRecords::OperationInfo& OperationInfo() const { return operationInfo_; }
    OperationStageComponent* SelectedStage() const { return selectedStage_.Get(); }
    const FlexibleList<OperationStageComponent>* StageComponents() const { return stageComponents_.get(); }

    // The text key of an operation's title; empty for None.
    static std::string ContentsTitleKey(MasterOperationContentsType type);

protected:
    void OnCreate() override;

private:
    OperationStageComponent* FindShown(int level) const;
    void AddLevel(GameSetting::Operation row, std::int32_t level, const std::string& planetId);

    MasterOperationContentsType operationType_ = MasterOperationContentsType::None;
    UserDataRecords::OperationInfo operationInfo_;
    platform::Ref<OperationStageComponent> selectedStage_;
    std::unique_ptr<FlexibleList<OperationStageComponent>> stageComponents_;
    std::vector<platform::Subscription> clickHandlers_;
};
