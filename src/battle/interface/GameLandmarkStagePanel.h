#pragma once

#include <nlohmann/json.hpp>

#include "battle/interface/GameProtectionStagePanel.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// The panel of the stages where the player moves from landmark to landmark, one phase per landmark: the
// stage's time shared out among the landmarks, the phase out of their number and a marker on the next
// landmark. Its Process replaces the timed panel's: the stage time gauge is not refreshed.
class GameLandmarkStagePanel : public GameProtectionStagePanel {
public:
    platform::Ref<platform::Text> textPhase;
    platform::Ref<GameTargetIndicator> nextIndicator;
    int lastPhase = 0;

    // Adds "textPhase" and "nextIndicator" (paths below the panel).
    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Initialize(GameManager& manager, IGamePage* page) override;
    void Process(float deltaTime) override;
    void SetTargetIndicator() override;

    // The seconds left in the phase (1-based) of a stage of timeLimit whole seconds over its landmarks;
    // none when there is no share to count: no landmark, or shares of 0 s.
    struct PhaseShare {
        float remaining = 0.0f;
        float segment = 0.0f;
    };
    static bool SharePhase(int timeLimit, int landmarks, int phase, float stageTime, PhaseShare& share);
};

class GameLandmarkBossStagePanel : public GameLandmarkStagePanel {};
