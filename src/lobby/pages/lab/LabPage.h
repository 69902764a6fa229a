/*
 * Declares a page that is steered by two private values, the current tab and the panel on display,
 * which ChangePanel sets together. The public click handlers are thin entries that end in
 * ChangePanel, Refresh or OnClickResearch, while the protected overrides hook into the page's life
 * cycle. The skin popup also calls in from outside, using Refresh and then OnBroughtSkin after a
 * purchase.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/UITransitionComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/ui/UIPage.h"

namespace platform {
class Animator;
class InputField;
class Text;
}
class LockedContentsPanel;
class PlayerSkinWindow;
class RocketUpgradeComponent;
class TechPanel;
class ToggleUIComponent;

// The lobby's lab: the technology tree of one of nine named tech decks with research and resets, the
// rocket's battle statistics with its upgrade rows, and the player skins.
class LabPage : public UIPage {
public:
    static constexpr const char* kClassName = "LabPage";
    const char* ClassName() const override { return kClassName; }
    // Typing stops here; a stored longer name still shows whole.
    static constexpr int kTechDeckNameLimit = 32;

    // The value selects the branch in both ChangePanel and Refresh, so a new tab needs a case in
    // each.
    enum class TabType : int { Tech = 0, Rocket = 1, Skin = 2 };

    // ReadLayout fills these references. Any of them may be empty, so call Get and test the result
    // before use.
    platform::Ref<ToggleUIComponent> toggleTech;
    platform::Ref<ToggleUIComponent> toggleRocket;
    platform::Ref<ToggleUIComponent> toggleSkin;
    platform::Ref<OrvAsset::UITransitionComponent> techPanel;
    platform::Ref<OrvAsset::UITransitionComponent> rocketPanel;
    platform::Ref<PlayerSkinWindow> skinWindow;
    platform::Ref<LockedContentsPanel> techLock;
    platform::Ref<LockedContentsPanel> rocketLock;
    platform::Ref<ToggleUIComponent> toggleSkinNew;
    platform::Ref<platform::InputField> inputTechDeckName;
    platform::Ref<TechPanel> techScroll;
    platform::Ref<platform::Text> textHp;
    platform::Ref<platform::Text> textDef;
    platform::Ref<platform::Text> textShield;
    platform::Ref<platform::Text> textResource;
    platform::Ref<platform::Text> textStartResource;
    platform::Ref<platform::Text> textDrone;
    platform::Ref<platform::Text> textPower;
    platform::Ref<platform::Text> textPowerRecover;
    // The order matters: the upgrade button at index i in the layout drives the row at index i.
    std::vector<platform::Ref<RocketUpgradeComponent>> rocketUpgradeComponents;
    platform::Ref<platform::Animator> rocketAnimator;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    TabType Tab() const { return tab_; }
    OrvAsset::UITransitionComponent* CurrentPanel() const { return currentPanel_.Get(); }
    // With refresh false only the panel, toggles and header change; the contents wait for a call
    // to Refresh.
    void ChangePanel(TabType tab, bool refresh);
    void Refresh();
    void OnClickTechTab() { ChangePanel(TabType::Tech, true); }
    void OnClickRocketTab() { ChangePanel(TabType::Rocket, true); }
    void OnClickSkinTab();
    void OnTechDeckNameChanged(const std::string& value);
    void OnClickPreviousTechDeck();
    void OnClickNextTechDeck();
    void OnScrollTechDeck() {}
    // True removes the selected technology, false researches it; the two button handlers below
    // only choose the flag.
    void OnClickResearch(bool reset);
    void OnClickResearchButton() { OnClickResearch(false); }
    void OnClickResetButton() { OnClickResearch(true); }
    // Clears the whole current deck, after a question to the player.
    void OnClickReset();
    void RocketUpgradeAnimation();
    void OnBroughtSkin(const std::string& skinId);

protected:
    void OnOpen() override;
    void OnClose() override;
    bool OnBackKey() override;
    void OnLoad() override;

private:
    void RefreshRocketStatistics();
    static void SetLockFor(const platform::Ref<LockedContentsPanel>& lock);
    // The selection cleared and the information closed, after a research or a reset.
    void CloseTechInfo();

    // Matches the first tab that OnOpen shows.
    TabType tab_ = TabType::Tech;
    // Empty until the first ChangePanel, so nothing is hidden then.
    platform::Ref<OrvAsset::UITransitionComponent> currentPanel_;
    // Renewed at each opening, unlike clicks_, which is filled once by ReadLayout.
    platform::Subscription nameChanged_;
    std::vector<platform::Subscription> clicks_;
};
