#pragma once

#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/ui/UIPage.h"

class ArmoryPanel;
class LockedContentsPanel;
class ToggleUIComponent;
class WarDronePanel;
class WeaponPanel;

// The lobby's armory: the core weapon's list, information, purchase, equipment, enhancement and
// renovation on one tab, the war drones on the other.
class ArmoryPage : public UIPage {
public:
    static constexpr const char* kClassName = "ArmoryPage";
    const char* ClassName() const override { return kClassName; }

    enum class TabType : int { Weapon = 0, WarDrone = 1 };

    platform::Ref<ToggleUIComponent> toggleExpandedContents;
    platform::Ref<ToggleUIComponent> toggleWeapon;
    platform::Ref<ToggleUIComponent> toggleWarDrone;
    platform::Ref<WeaponPanel> weaponPanel;
    platform::Ref<WarDronePanel> warDronePanel;
    platform::Ref<LockedContentsPanel> weaponLock;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    TabType Tab() const { return tab_; }
    ArmoryPanel* CurrentPanel() const { return currentPanel_.Get(); }
    void ChangePanel(TabType tab, bool refresh);
    void Refresh(bool isOpen);
    void Refresh() { Refresh(false); }
    void OnClickWeaponTab() { ChangePanel(TabType::Weapon, true); }
    void OnClickWarDroneTab() { ChangePanel(TabType::WarDrone, true); }
    // Run when the title page enters the lobby: the weapon list is emptied.
    void CleanUp();

protected:
    bool OnBackKey() override;
    void OnLoad() override;
    void OnOpen() override;
    void OnClose() override;

private:
    TabType tab_ = TabType::Weapon;
    platform::Ref<ArmoryPanel> currentPanel_;
    platform::Subscription lobbyEntered_;
    std::vector<platform::Subscription> clicks_;
};
