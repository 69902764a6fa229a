#pragma once

#include <vector>

#include "masterdata/Master.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/UserData.h"
#include "shell/pages/OverlayPopup.h"

class LocalizationText;
class ToggleUIComponent;

// Standard, Challenge or Endless for one planet: Challenge locked without the planet's trophy, Endless
// disabled on a Sub planet and locked until the endless contents open. Each accepted pick is written to
// the player's record at once; every close confirms.
class GameModePopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "GameModePopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<ToggleUIComponent> toggleChallengeLock;
    platform::Ref<ToggleUIComponent> toggleEndlessDisabled;
    platform::Ref<ToggleUIComponent> toggleEndlessLock;
    platform::Ref<ToggleUIComponent> selectStandard;
    platform::Ref<ToggleUIComponent> selectChallenge;
    platform::Ref<ToggleUIComponent> selectEndless;
    platform::Ref<LocalizationText> textGameMode;
    platform::Ref<LocalizationText> textDescription;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(const MasterPlanet& planet, const UserData::PlanetInfo& info);
    MasterGameModeType GameMode() const { return gameMode_; }
    void SetGameMode(MasterGameModeType value) { gameMode_ = value; }
    platform::Event<GameModePopup*>& OnConfirm() { return onConfirm_; }

    void OnClickStandard();
    void OnClickChallenge();
    // Endless is not picked here: the press changes nothing.
    void OnClickEndless() {}
    void OnClickClose();

protected:
    bool OnBackKey() override;

private:
    void Refresh();

    MasterGameModeType gameMode_ = MasterGameModeType::None;
    platform::Event<GameModePopup*> onConfirm_;
    std::vector<platform::Subscription> clicks_;
    bool confirmed_ = false;
};
