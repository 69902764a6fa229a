#pragma once

#include "playerdata/PlayerDataServices.h"

// What player data asks of the interface, answered by the shell: sounds through the sound manager, toasts
// in the interface manager, the message as the one-button message popup and the rewards in the reward
// popup. The information popups live above the shell: here they answer false (nothing opened).
class ShellPlayerDataUi : public IPlayerDataUi {
public:
    void PlaySound(std::string_view key) override;
    void ShowToast(const std::string& text) override;
    bool OpenMessagePopup(const std::string& title, const std::string& message, std::function<void()> onClosed) override;
    bool OpenBuildingInformation(const UserDataRecords::BuildingInfo&, bool, std::function<void()>) override { return false; }
    bool OpenModuleInformation(const UserDataRecords::ModuleInfo&, std::function<void()>) override { return false; }
    bool OpenItemInformation(const UserDataRecords::ItemInfo&, std::function<void()>) override { return false; }
    bool OpenSkillInformation(const UserDataRecords::SkillInfo&, std::function<void()>) override { return false; }
    bool OpenBuildingCardInformation(const UserDataRecords::BuildingCardInfo&, std::function<void()>) override {
        return false;
    }
    bool OpenMonsterInformation(const MasterMonster&, MasterDifficultyType, std::function<void()>) override {
        return false;
    }
    bool OpenSpecialProductInformation(const MasterSpecialProduct&, std::function<void()>) override { return false; }
    bool OpenPlayerSkinInformation(const std::string&, std::function<void()>) override { return false; }
    bool OpenRewardPopup(const std::string& message, const std::vector<ElementInfo>& rewards,
                         std::function<void()> onClosed) override;
};
