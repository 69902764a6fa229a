#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/manager/GameResultData.h"
#include "foundation/FlexibleList.h"
#include "foundation/GameResultType.h"
#include "foundation/UITransitionComponent.h"
#include "battle/interface/HudTemplate.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/GameSetting.h"
#include "popups/ChallengeModeRow.h"
#include "shell/pages/OverlayPopup.h"
#include "shell/widgets/ToggleUIComponent.h"

class DifficultyComponent;
class ElementPanel;
class GameManager;
class GameStageRewardPanel;
class GameStatisticsPanel;

// The screen that ends a battle: clear or failed, the experience and the other rewards, the challenge
// modes with their medals, the previous and the new high score with the recycled resource, the stars,
// the statistics and the rewarded-ad bonus. Close (or the back key) raises OnExit and closes it. After
// its show it may suggest an easier difficulty (repeated failures of a stage never cleared) and offer
// the first package (a failure).
class GameResultPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "GameResultPopup";
    const char* ClassName() const override { return kClassName; }

    using ResultData = GameResultData;
    using OnRegameEvent = platform::Event<GameResultPopup&, const GameSetting&>;
    using OnExitEvent = platform::Event<GameResultPopup&>;
    // Runs the lobby tutorial due before a next stage, then calls its argument (at once when none is due).
    // The tutorials stand above the popups and put theirs in; without one the stage starts at once.
    using LobbyTutorialGate = std::function<void(std::function<void()> then)>;
    static void SetLobbyTutorialGate(LobbyTutorialGate gate) { lobbyTutorialGate_ = std::move(gate); }

    // Authored.
    platform::Ref<platform::Text> textResult;
    platform::Ref<platform::Text> textExp;
    platform::Ref<ToggleUIComponent> toggleFailed;
    platform::Ref<ToggleUIComponent> toggleClear;
    platform::Ref<platform::Image> iconGameMode;
    platform::Ref<platform::Image> iconDifficulty;
    platform::Ref<ToggleUIComponent> toggleLandingMission;
    platform::Ref<ElementPanel> rewardPanel;
    platform::Ref<ToggleUIComponent> toggleChallengeMode;
    // {"parent", "object"} nodes: one challenge-mode icon, one medal.
    ChallengeModeRow challengeModeComponents;
    HudTemplate<platform::Image> medalTemplate;
    platform::Ref<ToggleUIComponent> toggleWildMode;
    platform::Ref<platform::GameObject> buttonRegame;
    platform::Ref<platform::GameObject> buttonNextStage;
    platform::Ref<OrvAsset::UITransitionComponent> highScorePanel;
    platform::Ref<platform::Text> textPrevHighScore;
    std::vector<platform::Ref<platform::Image>> prevChallengeModes;
    platform::Ref<platform::Text> textCurHighScore;
    std::vector<platform::Ref<platform::Image>> curChallengeModes;
    platform::Ref<ToggleUIComponent> toggleRecycledResource;
    platform::Ref<platform::Text> textRecycledResource;
    platform::Ref<GameStageRewardPanel> stageRewardPanel;
    platform::Ref<ToggleUIComponent> toggleStar;
    std::vector<platform::Ref<ToggleUIComponent>> stars;
    std::vector<platform::Ref<DifficultyComponent>> difficultyComponents;
    platform::Ref<ToggleUIComponent> toggleRewardPass;
    platform::Ref<OrvAsset::UITransitionComponent> extraRewardPanel;
    std::vector<platform::Ref<ElementPanel>> extraRewardElements;
    platform::Ref<GameStatisticsPanel> statisticsPanel;
    platform::Ref<platform::Button> buttonClose;
    platform::Ref<platform::Button> buttonAdsBonus;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(GameResultType resultType, GameManager& manager, const ResultData& data);

    GameResultType ResultType() const { return resultType; }
    // The record as shown: the rewards without the empty ones and without the experience.
    const ResultData& Data() const { return resultData; }
    int Experience() const { return experience_; }
    const std::vector<ElementInfo>& AdsBonusRewards() const { return adsBonusRewards_; }
    int MedalCount() const { return medalCount_; }

    OnRegameEvent& OnRegame() { return onRegame; }
    OnExitEvent& OnExit() { return onExit; }

    void OnClickClose();
    void OnClickAdsBonusRewards();
    void OnClickRegame();
    void OnClickNextStage();
    void PlayNextStage(const GameSetting& setting);

protected:
    bool OnBackKey() override;
    void OnOpen() override;
    void OnBeginShow() override;
    void OnEndShow() override;
    void OnBeginHide() override;

private:
    static inline LobbyTutorialGate lobbyTutorialGate_;

    void CountStandardFailure(const GameManager& manager) const;
    void ShowRewards();
    void ShowChallengeModes(const GameManager& manager);
    void ShowModeIcon(const GameManager& manager);
    void ShowHighScore(GameManager& manager);
    void HideHighScore();
    void ShowAdsBonus(const GameManager& manager);
    void AlertStandardFailure();

    GameResultType resultType = GameResultType::None;
    platform::Ref<GameManager> gameManager;
    ResultData resultData;
    int experience_ = 0;
    int medalCount_ = 0;
    std::vector<ElementInfo> adsBonusRewards_;
    std::unique_ptr<FlexibleList<platform::Image>> medals_;
    OnRegameEvent onRegame;
    OnExitEvent onExit;
    bool answered_ = false;
    bool isStageRewardSet_ = false;
    std::vector<platform::Subscription> clicks_;
    platform::Subscription readyPlay_;
};
