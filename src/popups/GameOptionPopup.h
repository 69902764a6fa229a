#pragma once

#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/Button.h"
#include "playerdata/GameSetting.h"
#include "popups/ChallengeModeRow.h"
#include "shell/pages/OverlayPopup.h"
#include "shell/widgets/ToggleUIComponent.h"

class GameManager;
class OptionPopup;

// The battle's pause menu: the battle's challenge modes, the stage's guide, information and leaderboard,
// the settings (forwarded to the paused battle at once), replay through the ready popup, surrender after
// a question, and resume (close). While it is open the battle stays paused. An opener that fills it with
// Set pauses the battle and answers its events itself; opened by class name alone (the battle page
// cannot name this class), it takes the running battle when it begins to show and does that side
// itself: it pauses the battle it found running, replays through GameManager::Restart, surrenders
// through GameManager::OnGameFinished and resumes on closing unless the battle has finished meanwhile.
class GameOptionPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "GameOptionPopup";
    const char* ClassName() const override { return kClassName; }

    using OnRegameEvent = platform::Event<GameOptionPopup&, const GameSetting&>;
    using OnExitEvent = platform::Event<GameOptionPopup&>;

    // Authored.
    platform::Ref<ToggleUIComponent> toggleChallengeMode;
    // {"parent", "object"}: one challenge-mode icon.
    ChallengeModeRow challengeModeComponents;
    platform::Ref<ToggleUIComponent> toggleRegame;
    platform::Ref<platform::Button> buttonClose;
    platform::Ref<platform::Button> buttonRegame;
    platform::Ref<platform::Button> buttonExit;
    platform::Ref<platform::Button> buttonGuide;
    platform::Ref<platform::Button> buttonStageInfo;
    platform::Ref<platform::Button> buttonRanking;
    platform::Ref<platform::Button> buttonOption;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(GameManager& manager);
    GameManager* Manager() const { return gameManager.Get(); }
    bool IsRegameOrExit() const { return isRegameOrExit; }

    OnRegameEvent& OnRegame() { return onRegame; }
    OnExitEvent& OnExit() { return onExit; }

    void OnClickGuide();
    void OnClickStageInfo();
    void OnClickRanking();
    void OnClickOption();
    void OnClickRegame();
    void OnClickExit();
    void OnClickClose();

protected:
    bool OnBackKey() override;
    void OnOpen() override;
    void OnClose() override;
    void OnBeginShow() override;
    void OnBeginHide() override;

private:
    void TakeRunningBattle();
    void ForwardSettings(OptionPopup& settings);

    bool isRegameOrExit = false;
    OnRegameEvent onRegame;
    OnExitEvent onExit;
    platform::Ref<GameManager> gameManager;
    // From the exit press until its question has closed.
    bool isAskingExit_ = false;
    bool isClosing_ = false;
    // Whether the popup paused the battle it took itself, and so resumes it.
    bool pausedBattle_ = false;
    platform::Subscription regameToBattle_;
    platform::Subscription exitToBattle_;
    platform::Subscription readyPlay_;
    std::vector<platform::Subscription> clicks_;
};
