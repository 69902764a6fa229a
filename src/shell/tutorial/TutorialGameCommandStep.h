#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "shell/tutorial/TutorialStep.h"

class GameManager;
class GamePage;

// The step that drives a battle: one command with a text value and named text parameters, run at
// activation on the tutorial's battle and open battle page, and for waiting commands a battle event.
class TutorialGameCommandStep : public TutorialStep {
public:
    enum class CommandType : std::int32_t {
        None = 0,
        SetTouch = 1,
        WaitTimeRemain = 2,
        Landing = 3,
        StopTimeline = 4,
        StopResource = 5,
        PlayerInvincible = 6,
        SetResourceAtLeast = 7,
        DisablePanelAutoShow = 8,
        SetTutorialAlert = 9,
        CreateMonster = 10,
        WaitMonsterCount = 11,
        HideAllPanel = 20,
        ShowResourcePanel = 21,
        ShowStagePanel = 22,
        HighlightBuilding = 29,
        HighlightRegion = 30,
        WaitSelectHighlight = 31,
        HighlightLandingPoints = 32,
        WaitDroneBuild = 40,
        WaitBuildComplete = 50,
        WaitBuildingDestroy = 51,
        WaitLanding = 60,
        WaitMotherShip = 61,
        ClearSelection = 70,
    };
    using Parameter = TutorialParameter;

    // Authored.
    CommandType command = CommandType::None;
    std::string value;
    std::vector<Parameter> parameters;

    // A waiting command has not yet seen its battle event.
    bool isWaitCommand = false;

    bool GetBool() const { return TutorialValue::GetBool(value); }
    int GetInt() const { return TutorialValue::GetInt(value); }
    float GetFloat() const { return TutorialValue::GetFloat(value); }
    const std::string& GetString() const { return value; }
    const Parameter* GetParam(const std::string& name) const {
        return FindTutorialParameter(parameters, name);
    }

    void Activate() override;
    bool IsDone() override;

protected:
    void CleanUp() override;

private:
    void Run(GameManager& manager, GamePage* page);
    bool Completed(const GameManager& manager, const GamePage* page) const;
    int IntParam(const std::string& name, int fallback) const;
    float FloatParam(const std::string& name, float fallback) const;
    void ClearDroneCallbacks();

    std::vector<platform::Subscription> battleHandlers_;
    bool droneCallbacksSet_ = false;
    platform::Ref<GameManager> droneManager_;
};
