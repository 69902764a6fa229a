#pragma once

#include <vector>

#include "battle/manager/GameResultData.h"
#include "foundation/GameResultType.h"
#include "foundation/UITransitionComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/GameSetting.h"
#include "shell/ui/UIPopup.h"
#include "shell/widgets/ToggleUIComponent.h"

class GameManager;
class GameStageRewardPanel;

// The screen that ends a battle: clear or failed, the experience and the other rewards, the previous
// and the new high score with the recycled resource, and the stars of the stage. Close (or the back key)
// raises OnExit and closes it; the regame operation raises OnRegame with the launch record of the replay.
class GameResultPopup : public UIPopup {
public:
    static constexpr const char* kClassName = "GameResultPopup";
    const char* ClassName() const override { return kClassName; }

    using ResultData = GameResultData;
    using OnRegameEvent = platform::Event<GameResultPopup&, const GameSetting&>;
    using OnExitEvent = platform::Event<GameResultPopup&>;

    // Authored.
    platform::Ref<platform::Text> textResult;
    platform::Ref<platform::Text> textExp;
    platform::Ref<ToggleUIComponent> toggleFailed;
    platform::Ref<ToggleUIComponent> toggleClear;
    platform::Ref<ToggleUIComponent> toggleLandingMission;
    // The reward rows are copies of rewardElement (an object node: an "Icon" image and an "Amount" text)
    // under rewardPanel.
    platform::Ref<platform::Transform> rewardPanel;
    nlohmann::ordered_json rewardElement;
    platform::Ref<ToggleUIComponent> toggleWildMode;
    platform::Ref<platform::GameObject> buttonRegame;
    platform::Ref<platform::GameObject> buttonNextStage;
    platform::Ref<OrvAsset::UITransitionComponent> highScorePanel;
    platform::Ref<platform::Text> textPrevHighScore;
    platform::Ref<platform::Text> textCurHighScore;
    platform::Ref<ToggleUIComponent> toggleRecycledResource;
    platform::Ref<platform::Text> textRecycledResource;
    platform::Ref<ToggleUIComponent> toggleStar;
    std::vector<platform::Ref<ToggleUIComponent>> stars;
    platform::Ref<platform::Button> buttonClose;
    // The score against the stage's star levels, after a battle of the standard mode.
    platform::Ref<GameStageRewardPanel> stageRewardPanel;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(GameResultType resultType, GameManager& manager, const ResultData& data);

    GameResultType ResultType() const { return resultType; }
    // The record as shown: the rewards without the empty ones and without the experience.
    const ResultData& Data() const { return resultData; }
    int Experience() const { return experience_; }
    // The reward rows shown, in order.
    const std::vector<platform::Ref<platform::GameObject>>& RewardElements() const { return rewardElements_; }

    OnRegameEvent& OnRegame() { return onRegame; }
    OnExitEvent& OnExit() { return onExit; }

    void OnClickClose();
    void OnClickRegame();

protected:
    bool OnBackKey() override;
    void OnOpen() override;
    void OnBeginShow() override;
    void OnBeginHide() override;

private:
    void ShowRewards();
    void ShowHighScore(const GameManager& manager);
    void HideHighScore();

    GameResultType resultType = GameResultType::None;
    platform::Ref<GameManager> gameManager;
    ResultData resultData;
    int experience_ = 0;
    std::vector<platform::Ref<platform::GameObject>> rewardElements_;
    OnRegameEvent onRegame;
    OnExitEvent onExit;
    bool answered_ = false;
    platform::Subscription clickClose_;
};
