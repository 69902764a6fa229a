#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/HudTemplate.h"
#include "lobby/panels/InformationEntityPanel.h"
#include "masterdata/Master.h"
#include "shell/widgets/SwipeComponent.h"

class SwipePanel;
class Tooltip;

// One difficulty page of a monster: its rows as they are at that difficulty.
class InformationMonsterDifficultyPanel : public InformationEntityPanel<MasterMonster> {
public:
    void ReadLayout(const nlohmann::ordered_json& params) { ReadBaseLayout(params); }
    void Refresh() override;
};

// The swipe item that shows a difficulty page for the index it is handed: page i is difficulty i + 1.
class InformationMonsterSwipeComponent : public SwipeComponent {
public:
    platform::Ref<InformationMonsterDifficultyPanel> informationPanel;
    int currentIndex = -1;
    std::string dataId;

    void ReadLayout(const nlohmann::ordered_json& params);
    void Refresh(int index) override;
};

// A monster of the master data: picture, name, unit type with its tooltip, level, the difficulty in view
// and a swiping row of the Easy, Normal and Hard pages.
class InformationMonsterPanel : public InformationEntityPanel<MasterMonster> {
public:
    platform::Ref<platform::Image> iconType;
    platform::Ref<Tooltip> typeTooltip;
    platform::Ref<LocalizationText> textLevel;
    platform::Ref<platform::Image> iconDifficulty;
    platform::Ref<SwipePanel> swipePanel;
    std::vector<platform::Ref<InformationMonsterDifficultyPanel>> informationPanels;
    HudTemplate<ToggleUIComponent> dotTemplate;
    std::vector<platform::Ref<ToggleUIComponent>> dots;

    // The base parts and "iconType", "typeTooltip", "textLevel", "iconDifficulty", "swipePanel" by path,
    // "informationPanels" paths, "dotTemplate" as {"parent", "object"}.
    void ReadLayout(const nlohmann::ordered_json& params);

    // None shows Normal's page; any other difficulty its own.
    static int GetPageIndex(MasterDifficultyType difficulty);

    void Initialize(int index) override;
    void Set(const IGameStatusProvider* statusProvider, const MasterMonster& data, int upgrade,
             MasterDifficultyType difficulty) override;
    void Refresh() override;
    void Refresh(SwipePanel& swipe);
    // Moves the row at once to the difficulty's page.
    void MoveToDifficulty(MasterDifficultyType difficulty);

private:
    platform::Subscription swipeRefresh_;
};
