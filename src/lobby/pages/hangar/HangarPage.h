#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/ui/UIPage.h"

class HangarPanel;
class LockedContentsPanel;
class ToggleUIComponent;

// The lobby page on which the player edits decks: four tabs (buildings, skills, items, cards), one
// shown at a time, with locks over the tabs not unlocked yet and the header's currencies for the tab.
class HangarPage : public UIPage {
public:
    static constexpr const char* kClassName = "HangarPage";
    const char* ClassName() const override { return kClassName; }

    enum class TabType : std::int32_t { None = 0, Building = 1, Skill = 2, Item = 3, Card = 4 };

    // The tab panels, typed on their base so each tab's panel drops in as it is built.
    platform::Ref<HangarPanel> buildingPanel;
    platform::Ref<HangarPanel> skillPanel;
    platform::Ref<HangarPanel> itemPanel;
    platform::Ref<HangarPanel> cardPanel;
    platform::Ref<ToggleUIComponent> toggleBuilding;
    platform::Ref<ToggleUIComponent> toggleSkill;
    platform::Ref<ToggleUIComponent> toggleItem;
    platform::Ref<ToggleUIComponent> toggleCard;
    platform::Ref<LockedContentsPanel> lockSkill;
    platform::Ref<LockedContentsPanel> lockItem;
    platform::Ref<LockedContentsPanel> lockCard;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    TabType Tab() const { return tab_; }
    void SetTab(TabType tab) { tab_ = tab; }
    HangarPanel* CurrentPanel() const;

    void ChangePanel(TabType tab, bool refresh);
    // Redraws the current tab, the header's currencies and the tab locks.
    void Refresh();
    void OnClickBuildingTab() { ChangePanel(TabType::Building, true); }
    void OnClickSkillTab() { ChangePanel(TabType::Skill, true); }
    void OnClickItemTab() { ChangePanel(TabType::Item, true); }
    void OnClickCardTab() { ChangePanel(TabType::Card, true); }
    // Every tab forgets its session state; runs each time the lobby is entered from the title.
    void CleanUp();
    void OnOrganizeFX(const platform::Vector3& position) { (void)position; }
    bool OnBackKey() override;

    // The page's panel for a tab; none for None.
    HangarPanel* PanelOf(TabType tab) const;

protected:
    void OnLoad() override;
    void OnOpen() override;
    void OnClose() override;

private:
    TabType tab_ = TabType::None;
    platform::Ref<HangarPanel> currentPanel_;
    platform::Subscription lobbyEntered_;
    std::vector<platform::Subscription> clicks_;
};
