#pragma once

#include <nlohmann/json.hpp>

#include "battle/interface/GameProtectionStagePanel.h"
#include "foundation/ToggleComponent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// The timed panels that also count a mission: done out of the stage record's total, in the mission
// colour until done reaches the total; the page hears the completion once per panel.
class GameMissionCountStagePanel : public GameProtectionStagePanel {
public:
    platform::Ref<platform::Text> textRemainCount;
    platform::Ref<platform::Text> textTotalCount;
    platform::Ref<ToggleComponent> toggleComplete;
    int prev = -1;

    // Adds "textRemainCount", "textTotalCount" and "toggleComplete" (paths below the panel).
    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Initialize(GameManager& manager, IGamePage* page) override;
    void Process(float deltaTime) override;
    virtual void Refresh();

    struct Counts {
        int totalCount = 0;
        int remainCount = 0;
    };

protected:
    // The panel's own stage record; zeros without a stage.
    virtual Counts Read() const = 0;
    // Shows done out of total; true when done reached the total.
    bool ShowCount(int done, int total);
    // Switches the complete toggle on; true when it was off.
    bool SetComplete();
    void ReportComplete();
};

class GameAltarStagePanel : public GameMissionCountStagePanel {
protected:
    Counts Read() const override;
};
class GameConstructionStagePanel : public GameMissionCountStagePanel {
protected:
    Counts Read() const override;
};
class GameDestructionStagePanel : public GameMissionCountStagePanel {
protected:
    Counts Read() const override;
};
class GameRepairStagePanel : public GameMissionCountStagePanel {
protected:
    Counts Read() const override;
};
class GameRestorationStagePanel : public GameMissionCountStagePanel {
protected:
    Counts Read() const override;
};
class GameSearchStagePanel : public GameMissionCountStagePanel {
protected:
    Counts Read() const override;
};
class GameTrojanHorseStagePanel : public GameMissionCountStagePanel {
protected:
    Counts Read() const override;
};

// Counts the polluted slimes left down to 0; it has no total.
class GamePurifyStagePanel : public GameMissionCountStagePanel {
public:
    void Refresh() override;

protected:
    Counts Read() const override;
};

// Reports once the caves are done and no enemy unit is left.
class GameExterminationStagePanel : public GameMissionCountStagePanel {
public:
    bool isCompleteAll = false;
    void Refresh() override;

protected:
    Counts Read() const override;
};
