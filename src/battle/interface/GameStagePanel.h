#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "battle/interface/GameInterfaceClasses.h"
#include "battle/interface/GamePanel.h"
#include "battle/interface/GameStagePanelData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class GameStage;
class GameStageMissionPanel;
class GameStageTimeGauge;

// The base of every stage panel: the stage time gauge and the monster-remain panel it refreshes each
// landed frame, and its delayed show after the landing. Initialize runs twice per battle (once when the
// page makes it, once with the page's other panels) and gives the same result both times.
class GameStagePanel : public GamePanel {
public:
    std::shared_ptr<const GameStagePanelData> data = std::make_shared<GameStagePanelData>();
    platform::Ref<GameStageTimeGauge> timeGauge;
    platform::Ref<GameStageMissionPanel> missionPanel;

    // The layout class of a stage panel kind: the panel's "mainPanel" and ReadLayout's fields.
    template <class T> static void Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
        GameInterfaceClasses::ReadPanel<T>(object, params);
        if (T* panel = object.GetComponent<T>()) ReadLogged(*panel, params);
    }
    // "data" (GameStagePanelData's record), "timeGauge" and "missionPanel" (paths below the panel).
    // Throws std::runtime_error for a malformed "data".
    virtual void ReadLayout(const nlohmann::ordered_json& params);
    // ReadLayout, a malformed record logged (the panel keeps its defaults for it).
    static void ReadLogged(GameStagePanel& panel, const nlohmann::ordered_json& params);

    void Initialize(GameManager& manager, IGamePage* page) override;
    void OnFinishLand() override;
    void Process(float deltaTime) override;

    GameStage* Stage() const;
    // The stage's time limit in seconds; 0 without a stage.
    float TimeLimit() const;
};
