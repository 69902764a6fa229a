#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/interface/GameProtectionStagePanel.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace OrvAsset {
class UITransitionComponent;
}
class ToggleUIComponent;

// The stage panels of the modes that run in phases of the stage's time limit, the monsters growing
// stronger with each: the phase number, the time left in the phase, the monsters' accumulated bonuses and,
// for waitTime seconds of real time at each phase start, a banner with the new phase and its bonus step.
// Their Process replaces the timed panel's whole: neither the stage time gauge nor the monster count is
// refreshed, and the time number is never hidden.

// One bonus as shown: "+120+25%", "-10%", "-5"; "-" when there is none.
std::string GetPhaseStatString(int value, float ratio);

class GameEndlessStagePanel : public GameProtectionStagePanel {
public:
    platform::Ref<platform::Text> textPhase;
    platform::Ref<OrvAsset::UITransitionComponent> phasePanel;
    float waitTime = 3.0f;
    platform::Ref<platform::Text> textTotalTime;
    platform::Ref<platform::Text> textNewPhase;
    platform::Ref<ToggleUIComponent> toggleHp, toggleDef, toggleAtt, toggleMove, toggleResist;
    platform::Ref<platform::Text> textHp, textDef, textAtt, textMove, textResist;
    platform::Ref<platform::Text> textTotalHp, textTotalDef, textTotalAtt, textTotalMove, textTotalResist;
    int lastPhase = 0;

    // Adds the fields above by path below the panel, and "waitTime".
    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Initialize(GameManager& manager, IGamePage* page) override;
    void Process(float deltaTime) override;
    void OnStartNextPhase() override;

    void RefreshTotal();
    void ShowNewPhasePanel(bool hp, bool def, bool att, bool move, bool resist);
    static std::string GetStatString(int value, float ratio) { return GetPhaseStatString(value, ratio); }

private:
    std::int64_t shownLiveTime = -1;
};

class GameStrongholdDefenseStagePanel : public GameProtectionStagePanel {
public:
    platform::Ref<platform::Text> textPhase;
    platform::Ref<OrvAsset::UITransitionComponent> phasePanel;
    float waitTime = 3.0f;
    platform::Ref<platform::Text> textNewPhase;
    platform::Ref<ToggleUIComponent> toggleHp, toggleShield, toggleAtt, toggleResist;
    platform::Ref<platform::Text> textHp, textShield, textAtt, textResist;
    // The resource granted with each phase.
    platform::Ref<platform::Text> textResource;
    platform::Ref<platform::Text> textTotalHp, textTotalShield, textTotalAtt, textTotalResist;
    int lastPhase = 0;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Initialize(GameManager& manager, IGamePage* page) override;
    void Process(float deltaTime) override;
    void OnStartNextPhase() override;

    void RefreshTotal();
    void ShowNewPhasePanel(bool hp, bool shield, bool att, bool resist);
    static std::string GetStatString(int value, float ratio) { return GetPhaseStatString(value, ratio); }
};
