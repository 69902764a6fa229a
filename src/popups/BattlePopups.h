#pragma once

#include "battle/manager/IGameResultPopups.h"

// The popups a finished battle opens in the window: the result popup, over which the player leaves or
// replays; the star and medal popups close at once until they exist.
class InterfaceResultPopups final : public IGameResultPopups {
public:
    void OpenStarCollecting(const MasterStage& stage, const Counts& counts, const Counts& prevCounts,
                            std::function<void()> onClosed) override;
    void OpenMedalCollecting(bool wildMedal, std::int32_t newChallengeMedals,
                             std::function<void()> onClosed) override;
    // A result popup that cannot be opened leaves the battle at once, so a finished battle never waits
    // for a popup that is not there.
    void OpenResult(GameResultType result, GameManager& manager, const GameResultData& data,
                    std::function<void(const GameSetting&)> onRegame, std::function<void()> onExit) override;
};

// The popups' classes in object layouts ("GameOptionPopup", "GameResultPopup"), registered once and again
// after a reset of the classes.
void RegisterPopupClasses();

// The window's battles: the result popups above through BattleServices. Headless runs keep their own.
void InstallBattlePopups();
