#pragma once

#include <functional>
#include <vector>

#include "foundation/UIComponent.h"
#include "masterdata/Master.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/UserData.h"

namespace platform {
class Button;
class Image;
class Text;
} // namespace platform
class DifficultyComponent;
class ToggleUIComponent;

// One stage button of the stage list: the stage number and type icon, whether it can be played, the
// difficulties that cleared it, its landing mission, the stars of the difficulty in force and the
// medals. It keeps the records it was set with so the page can read them back.
class StageComponent : public OrvAsset::UIComponent {
public:
    using OnClickEvent = std::function<void(StageComponent*)>;

    platform::Ref<platform::Image> stageBackground;
    platform::Ref<platform::Image> stageBackgroundGold;
    platform::Ref<platform::Image> stageIcon;
    std::vector<platform::Ref<platform::Text>> stageName;
    platform::Ref<ToggleUIComponent> togglePlayable;
    platform::Ref<ToggleUIComponent> toggleSelect;
    platform::Ref<ToggleUIComponent> toggleTutorial;
    platform::Ref<ToggleUIComponent> toggleTutorialCleared;
    platform::Ref<ToggleUIComponent> toggleEasyCleared;
    platform::Ref<ToggleUIComponent> toggleNormalCleared;
    platform::Ref<ToggleUIComponent> toggleLandingMission;
    platform::Ref<ToggleUIComponent> toggleLandingMissionCleared;
    platform::Ref<ToggleUIComponent> toggleHardMedal;
    platform::Ref<ToggleUIComponent> toggleMedal;
    std::vector<platform::Ref<ToggleUIComponent>> medals;
    std::vector<platform::Ref<ToggleUIComponent>> stars;
    platform::Ref<ToggleUIComponent> toggleStarMedal;
    platform::Ref<ToggleUIComponent> toggleChallengeMedal;
    std::vector<platform::Ref<DifficultyComponent>> difficultyComponents;

    void Set(const ::MasterPlanet& masterPlanet, MasterDifficultyType difficulty, MasterGameModeType gameMode,
             const UserData::PlanetInfo& planetInfo, const ::MasterStage& masterStage,
             const UserData::StageInfo& stageInfo, bool canPlay);
    // Redraws the stars of the difficulty in force and the two completion medals.
    void RefreshMedals();

    bool IsSelected() const { return isSelected_; }
    void SetIsSelected(bool value);
    [[nodiscard]] platform::Subscription SubscribeClick(OnClickEvent handler);
    void OnClickButton();
    // The button on the component's object clicks it.
    void BindButton(platform::Button* button);

    const ::MasterPlanet& MasterPlanet() const { return masterPlanet_; }
    MasterDifficultyType Difficulty() const { return difficulty_; }
    const ::MasterStage& MasterStage() const { return masterStage_; }
    const UserData::StageInfo& StageInfo() const { return stageInfo_; }
    bool CanPlay() const { return canPlay_; }

private:
    ::MasterPlanet masterPlanet_;
    MasterDifficultyType difficulty_ = MasterDifficultyType::None;
    ::MasterStage masterStage_;
    UserData::StageInfo stageInfo_;
    bool canPlay_ = false;
    bool isSelected_ = false;
    platform::Event<StageComponent*> onClick_;
    platform::Subscription buttonClick_;
};
