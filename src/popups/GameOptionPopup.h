#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/Button.h"
#include "playerdata/GameSetting.h"
#include "shell/ui/UIPopup.h"
#include "shell/widgets/ToggleUIComponent.h"

class GameManager;

// The battle's pause menu: resume (close), replay and surrender. While it is open the battle stays
// paused. An opener that fills it with Set pauses the battle and answers its events itself; opened by
// class name alone (the battle page cannot name this class), it takes the running battle when it begins
// to show and does that side itself: it pauses the battle it found running, replays through
// GameManager::Restart, surrenders through GameManager::OnGameFinished and resumes on closing unless the
// battle has finished meanwhile.
class GameOptionPopup : public UIPopup {
public:
    static constexpr const char* kClassName = "GameOptionPopup";
    const char* ClassName() const override { return kClassName; }

    using OnRegameEvent = platform::Event<GameOptionPopup&, const GameSetting&>;
    using OnExitEvent = platform::Event<GameOptionPopup&>;

    // Authored.
    platform::Ref<ToggleUIComponent> toggleChallengeMode;
    platform::Ref<ToggleUIComponent> toggleRegame;
    platform::Ref<platform::Button> buttonClose;
    platform::Ref<platform::Button> buttonRegame;
    platform::Ref<platform::Button> buttonExit;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(GameManager& manager);
    GameManager* Manager() const { return gameManager.Get(); }
    bool IsRegameOrExit() const { return isRegameOrExit; }

    OnRegameEvent& OnRegame() { return onRegame; }
    OnExitEvent& OnExit() { return onExit; }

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
    platform::Subscription clickClose_;
    platform::Subscription clickRegame_;
    platform::Subscription clickExit_;
};
