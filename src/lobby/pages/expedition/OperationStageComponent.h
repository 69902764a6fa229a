#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/UIComponent.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/GameSetting.h"
#include "playerdata/UserDataRecords.h"

namespace OrvAsset {
class UITransitionComponent;
}
namespace platform {
class Text;
}
class LocalizationText;
class ToggleUIComponent;

// One level of an operation in the operation stage popup: playable once the row's planet is open (the
// levels do not open one after another), marked best when it is the level of the last successful run.
class OperationStageComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<LocalizationText> textLevel;
    platform::Ref<ToggleUIComponent> togglePlayable;
    platform::Ref<ToggleUIComponent> toggleSelect;
    platform::Ref<ToggleUIComponent> toggleBest;

    // The master row of the operation's table, boxed by its kind.
    void Set(GameSetting::Operation master, std::int32_t level, const UserDataRecords::PlanetInfo& planetInfo,
             const UserDataRecords::OperationInfo& operationInfo);
    void OnClickButton() { onClick_.Invoke(this); }

    const GameSetting::Operation& Master() const { return master_; }
    std::int32_t Level() const { return level_; }
    const UserDataRecords::PlanetInfo& PlanetInfo() const { return planetInfo_; }
    const UserDataRecords::OperationInfo& OperationInfo() const { return operationInfo_; }
    bool IsPlayable() const { return isPlayable_; }
    bool IsBest() const { return isBest_; }
    void SetIsBest(bool value);
    bool IsSelected() const { return isSelected_; }
    void SetIsSelected(bool value);
    platform::Event<OperationStageComponent*>& OnClick() { return onClick_; }
    // The layout's button binding.
    platform::Subscription clickBinding;

private:
    GameSetting::Operation master_;
    std::int32_t level_ = 0;
    UserDataRecords::PlanetInfo planetInfo_;
    UserDataRecords::OperationInfo operationInfo_;
    bool isPlayable_ = false;
    bool isBest_ = false;
    bool isSelected_ = false;
    platform::Event<OperationStageComponent*> onClick_;
};

// The stronghold-defense block of the operation stage popup: the start resource and its three parts.
class StrongholdDefensePanel : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Text> textResource;
    std::vector<platform::Ref<OrvAsset::UITransitionComponent>> detailPanels;
    platform::Ref<platform::Text> textResourceDetail1;
    platform::Ref<platform::Text> textResourceDetail2;
    platform::Ref<platform::Text> textResourceDetail3;

    // Shown for stronghold defense only.
    void Initialize(MasterOperationContentsType operationType);
    void OnClickResource();
};
