#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "foundation/GameResultType.h"
#include "masterdata/MasterStageTables.h"
#include "playerdata/GameSetting.h"

class GameManager;
struct GameResultData;

// The popups a finished battle opens: the star and medal popups, then the result popup. The popups layer
// implements them; each calls its close callback once when the player closes it.
class IGameResultPopups {
public:
    using Counts = std::array<std::int32_t, 3>; // Easy, Normal, Hard

    virtual ~IGameResultPopups() = default;
    // The newly earned stars of the stage and their rewards.
    virtual void OpenStarCollecting(const MasterStage& stage, const Counts& counts, const Counts& prevCounts,
                                    std::function<void()> onClosed) = 0;
    // The wild medal and the number of newly earned challenge medals.
    virtual void OpenMedalCollecting(bool wildMedal, std::int32_t newChallengeMedals,
                                     std::function<void()> onClosed) = 0;
    // The result; onRegame hears the launch record of a replay the player chose, onExit the close.
    virtual void OpenResult(GameResultType result, GameManager& manager, const GameResultData& data,
                            std::function<void(const GameSetting&)> onRegame, std::function<void()> onExit) = 0;
};

// Without a popups layer (headless): every popup closes at once, the result without a replay.
class ClosingResultPopups : public IGameResultPopups {
public:
    void OpenStarCollecting(const MasterStage&, const Counts&, const Counts&, std::function<void()> onClosed) override {
        if (onClosed) onClosed();
    }
    void OpenMedalCollecting(bool, std::int32_t, std::function<void()> onClosed) override {
        if (onClosed) onClosed();
    }
    void OpenResult(GameResultType, GameManager&, const GameResultData&, std::function<void(const GameSetting&)>,
                    std::function<void()> onExit) override {
        if (onExit) onExit();
    }
};
