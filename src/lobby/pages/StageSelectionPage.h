#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FlexibleList.h"
#include "foundation/ObjectTemplate.h"
#include "lobby/pages/StageComponent.h"
#include "masterdata/Master.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"
#include "playerdata/GameSetting.h"
#include "playerdata/UserData.h"
#include "shell/pages/LobbyEntry.h"
#include "shell/ui/UIPage.h"

namespace OrvAsset {
class UITransitionComponent;
}
namespace platform {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
} // namespace platform
class ChallengeModePanel;
class DifficultyComponent;
class ElementPanel;
class GameStage;
class StageMinimap;
class LocalizationText;
class ToggleUIComponent;
class ProgressComponent;
class TrophyProgressComponent;

// The page on which the player picks one stage of one planet: the planet's stage buttons in a main and
// a special list, the details of the selected stage, the game mode and difficulty in force and the play
// cost. It is cached between openings, so the pools of buttons and the list's scroll position survive;
// each opening sets it again from the player's record.
class StageSelectionPage : public UIPage {
public:
    static constexpr const char* kClassName = LobbyEntry::kStageSelectionPage;
    const char* ClassName() const override { return kClassName; }

    platform::Ref<OrvAsset::UITransitionComponent> sceneChangePanel;
    platform::Ref<LocalizationText> textPlanet;
    platform::Ref<ToggleUIComponent> toggleTrophy;
    platform::Ref<ProgressComponent> progressStar;
    platform::Ref<TrophyProgressComponent> progressTrophy;
    platform::Ref<platform::ScrollRect> stageScroll;
    platform::Ref<ToggleUIComponent> toggleStageHeader;
    // The copies the two lists are made of, and the lists' content they go under.
    OrvAsset::ObjectTemplate<StageComponent> mainStageTemplate;
    OrvAsset::ObjectTemplate<StageComponent> specialStageTemplate;
    platform::Ref<platform::GameObject> mainStageParent;
    platform::Ref<platform::GameObject> specialStageParent;
    platform::Ref<ToggleUIComponent> togglePrevPlanet;
    platform::Ref<ToggleUIComponent> toggleNextPlanet;
    platform::Ref<ToggleUIComponent> togglePlay;
    platform::Ref<ToggleUIComponent> togglePlayCost;
    platform::Ref<ToggleUIComponent> togglePlayCostLife;
    platform::Ref<ToggleUIComponent> togglePlayCostGold;
    platform::Ref<platform::Text> textPlayCostLife;
    platform::Ref<platform::Text> textPlayCostGold;
    platform::Ref<platform::GameObject> infoPanel;
    platform::Ref<LocalizationText> textStage;
    platform::Ref<ToggleUIComponent> toggleStageSubtype;
    // A Sub stage's rule and every stage's type, as pictures beside the title.
    platform::Ref<platform::Image> stageSubtype;
    platform::Ref<ToggleUIComponent> toggleStageType;
    platform::Ref<platform::Image> stageIcon;
    platform::Ref<LocalizationText> textStageCategory;
    platform::Ref<ToggleUIComponent> toggleHighScore;
    platform::Ref<platform::Text> highScore;
    platform::Ref<ToggleUIComponent> toggleStar;
    platform::Ref<platform::Text> textStar1;
    platform::Ref<platform::Text> textStar2;
    platform::Ref<platform::Text> textStar3;
    std::vector<platform::Ref<DifficultyComponent>> difficultyComponents;
    platform::Ref<ToggleUIComponent> toggleChallengeMode;
    platform::Ref<ChallengeModePanel> challengeModePanel;
    // What the selected stage's template tells: its time, its map and a summary of its waves.
    platform::Ref<ToggleUIComponent> toggleStageTime;
    platform::Ref<platform::Text> textStageTime;
    platform::Ref<platform::ScrollRect> minimapScroll;
    platform::Ref<StageMinimap> minimap;
    platform::Ref<platform::GameObject> stageNoise;
    platform::Ref<ToggleUIComponent> toggleStageInfo;
    platform::Ref<ToggleUIComponent> toggleTimeline;
    platform::Ref<ToggleUIComponent> toggleStartResource;
    platform::Ref<platform::Text> textStartResource;
    platform::Ref<ToggleUIComponent> toggleShieldMonster;
    platform::Ref<ToggleUIComponent> toggleLargeMonster;
    platform::Ref<platform::Text> textLargeMonster;
    // What the selected stage gives: a play's reward, the first clear's, the landing mission's and an
    // endless run's phases; the alerts mark a tutorial already cleared and a landing mission still to do.
    platform::Ref<ElementPanel> landingMissionRewardPanel;
    platform::Ref<ElementPanel> firstClearRewardPanel;
    platform::Ref<ElementPanel> normalRewardPanel;
    platform::Ref<ElementPanel> phaseRewardPanel;
    platform::Ref<platform::GameObject> tutorialRewardAlert;
    platform::Ref<platform::GameObject> landingMissionRewardAlert;
    // The player skin a planet gives once every stage of it is cleared on Normal, shown until then.
    platform::Ref<ToggleUIComponent> toggleHardClearBonus;
    platform::Ref<platform::Image> imageHardClearBonusSkinLander;
    platform::Ref<platform::Image> imageHardClearBonusSkinDrone;
    platform::Ref<LocalizationText> textHardClearBonusSkinName;
    platform::Ref<LocalizationText> textHardClearBonusSkinEffect;

    // The badges of the game mode and the difficulty in force: titles and icons by the mode or the
    // difficulty, backs from the authored list, and the buttons that open their choosers.
    struct GameModeSpriteInfo {
        MasterGameModeType type = MasterGameModeType::None;
        platform::SpritePtr sprite;
    };
    struct DifficultySpriteInfo {
        MasterDifficultyType type = MasterDifficultyType::None;
        platform::SpritePtr sprite;
    };
    struct GameModeInfo {
        std::vector<platform::Ref<platform::Image>> imageTitle;
        std::vector<platform::Ref<platform::Image>> imageIcon;
        std::vector<platform::Ref<platform::Button>> button;
        std::vector<platform::Ref<platform::Image>> imageBack;
        std::vector<GameModeSpriteInfo> sprites;
    };
    struct DifficultyInfo {
        std::vector<platform::Ref<platform::Image>> imageTitle;
        std::vector<platform::Ref<platform::Image>> imageIcon;
        std::vector<platform::Ref<platform::Button>> button;
        std::vector<platform::Ref<platform::Image>> imageBack;
        std::vector<DifficultySpriteInfo> sprites;
        std::vector<platform::Ref<ToggleUIComponent>> toggleTutorial;
    };
    GameModeInfo gameModeInfo;
    DifficultyInfo difficultyInfo;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    bool IsSet() const { return isSet_; }
    MasterPlayContentsType PlayContents() const { return playContents_; }
    MasterGameModeType GameMode() const { return gameMode_; }
    MasterDifficultyType Difficulty() const { return difficulty_; }
    const std::string& PlanetId() const { return planetId_; }
    const UserData::PlanetInfo& PlanetInfo() const { return planetInfo_; }
    StageComponent* SelectedStage() const { return selectedStage_.Get(); }
    // The authored template of the selected stage, read for its details; none without a selection.
    GameStage* Stage() const;
    float ScrollPosition() const { return scrollPosition_; }
    const FlexibleList<StageComponent>* MainStages() const { return mainStageComponents_.get(); }
    const FlexibleList<StageComponent>* SpecialStages() const { return specialStageComponents_.get(); }

    void Set(const std::string& planetId, MasterPlayContentsType playContents);
    // Selects the first shown button of that list with that stage number, as a click on it would.
    void SelectStage(bool isSpecial, int number);
    void OnClickStage(StageComponent* button);
    GameSetting GetGameSetting() const;
    void RefreshDifficulty();
    void FocusStage();

    void OnClickPrevPlanet();
    void OnClickNextPlanet();
    void OnClickPrevStage();
    void OnClickNextStage();
    void OnClickClose();

    // Play and the choices that lead to it.
    void OnClickPlay();
    // Hands the record to the battle: an accepted launch charges the play, a refused one makes the page
    // interactable again. Also the ready popup's OnPlay.
    void Launch(const GameSetting& setting);
    void OnClickDifficulty();
    void OnClickGameMode();
    void OnClickChallengeMode();
    // The information popups over the selected stage's template; nothing without one.
    void OnClickStageInfo();
    void OnClickStageTimeline();
    void OnClickStagePropertyHelp();
    // Those popups stand above the lobby pages: they install how they open (none: nothing opens).
    using StagePopupOpener = std::function<void(GameStage* stage, MasterDifficultyType difficulty)>;
    static void SetStagePopupOpeners(StagePopupOpener information, StagePopupOpener timeline,
                                     StagePopupOpener propertyHelp);
    // The selected stage's leaderboard in the mode and difficulty in force, once the service is there.
    void OnClickHighScore();
    // The selected stage's stars and star rewards on every difficulty, through the opener installed the
    // same way (none: nothing opens).
    void OnClickStarInfo();
    using StageRewardOpener = std::function<void(const ::MasterStage& stage)>;
    static void SetStageRewardOpener(StageRewardOpener opener) { rewardOpener_ = std::move(opener); }

    // A replay of a cleared tutorial stage starts that tutorial; installed by the tutorials.
    using TutorialReplay = std::function<void(std::int32_t tutorial)>;
    static void SetTutorialReplay(TutorialReplay replay) { tutorialReplay_ = std::move(replay); }
    static constexpr std::int32_t TUTORIAL_MAIN_1_START = 11;
    static constexpr std::int32_t TUTORIAL_MAIN_2_START = 21;
    static constexpr std::int32_t TUTORIAL_REPLAY_PROGRESS = 40;

    // Entering the battle hides the content and then closes the lobby; coming back shows it again.
    void OnSceneChange(bool entering);

protected:
    void OnLoad() override;
    void OnOpen() override;
    void OnBeginShow() override;
    void OnClose() override;
    bool OnBackKey() override;

private:
    void MakePools();
    void BindButtons(const nlohmann::ordered_json& params);
    void AskTutorialReplay(const MasterStage& stage);
    // The difficulty chosen at Play when none is in force; the record launches once the popup closed.
    void PickDifficultyAndLaunch(GameSetting setting);
    void ClearDetails();
    // The selected stage's template, made under a hidden holder so that nothing of it runs; false when
    // the stage has none.
    bool LoadStage(const ::MasterStage& stage);
    void DropStage();
    // The time, the map and the wave summary of the loaded template.
    void ShowStageTemplate(const ::MasterStage& stage);
    void ShowRewards(const ::MasterStage& stage, const UserData::StageInfo& info);
    // The reward lists of one stage of the planet shown, worked out at its first selection.
    struct StageRewards {
        ::MasterStage stage;
        std::vector<ElementInfo> normal, firstClear, landing, phase;
    };
    const StageRewards& RewardsOf(const ::MasterStage& stage);
    void ShowHardClearBonus(const ::MasterPlanet& planet);
    void ShowHighScore(const ::MasterStage& stage);
    void ShowPlayCost();
    // The first shown button of a list whose stage has that number; none when none has.
    StageComponent* FindShown(bool isSpecial, int number) const;
    platform::Routine LayoutRoutine();

    MasterPlayContentsType playContents_ = MasterPlayContentsType::None;
    MasterGameModeType gameMode_ = MasterGameModeType::None;
    MasterDifficultyType difficulty_ = MasterDifficultyType::None;
    std::string planetId_;
    UserData::PlanetInfo planetInfo_;
    std::int32_t trophy_ = 0;
    platform::Ref<StageComponent> selectedStage_;
    platform::Ref<platform::GameObject> stageHolder_;
    platform::Ref<platform::GameObject> stage_;
    // The stage the template was read for; a selection of it again reads nothing new.
    ::MasterStage loadedStage_;
    // What the planet's and the skin's names were last localized for.
    std::string localizedPlanet_;
    std::string localizedSkin_;
    // The planet's stages' reward lists, kept with the stage table they were read from so that a reload
    // of the master data reads them again; a new selection of a stage seen fills its panels from them.
    std::shared_ptr<const std::vector<::MasterStage>> rewardTable_;
    std::string rewardPlanet_;
    std::vector<StageRewards> rewardLists_;
    // The badge pictures last loaded and the pair they show, so that a selection in the same pair loads none.
    struct BadgeSprites {
        bool loaded = false;
        MasterGameModeType mode = MasterGameModeType::None;
        MasterDifficultyType difficulty = MasterDifficultyType::None;
        platform::SpritePtr modeTitle, modeIcon, difficultyTitle, difficultyIcon;
    };
    BadgeSprites badgeSprites_;
    std::unique_ptr<FlexibleList<StageComponent>> mainStageComponents_;
    std::unique_ptr<FlexibleList<StageComponent>> specialStageComponents_;
    std::vector<platform::Subscription> clickHandlers_;
    std::vector<platform::Subscription> buttonHandlers_;
    // The page's hold on the event of the popup it opened last (one opens at a time).
    platform::Subscription popupHandler_;
    static inline TutorialReplay tutorialReplay_;
    static inline StagePopupOpener informationOpener_;
    static inline StagePopupOpener timelineOpener_;
    static inline StagePopupOpener propertyHelpOpener_;
    static inline StageRewardOpener rewardOpener_;
    float scrollPosition_ = 1.0f;
    bool isSet_ = false;
};
