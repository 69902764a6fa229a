#pragma once

#include "shell/ShellPlayerDataUi.h"

// The shell's answers to player data, with the element information opening the information popup on
// the record's panel (the current player as the provider); onClosed runs once it has closed.
class InformationPlayerDataUi : public ShellPlayerDataUi {
public:
    bool OpenBuildingInformation(const UserDataRecords::BuildingInfo& info, bool upgradePreview,
                                 std::function<void()> onClosed) override;
    bool OpenModuleInformation(const UserDataRecords::ModuleInfo& info, std::function<void()> onClosed) override;
    bool OpenItemInformation(const UserDataRecords::ItemInfo& info, std::function<void()> onClosed) override;
    bool OpenSkillInformation(const UserDataRecords::SkillInfo& info, std::function<void()> onClosed) override;
    bool OpenBuildingCardInformation(const UserDataRecords::BuildingCardInfo& info,
                                     std::function<void()> onClosed) override;
    bool OpenMonsterInformation(const MasterMonster& monster, MasterDifficultyType difficulty,
                                std::function<void()> onClosed) override;
    bool OpenSpecialProductInformation(const MasterSpecialProduct& product, std::function<void()> onClosed) override;

    // Puts it in place of the shell's answers, and lets the building panel open its fusion recipes, a recipe
    // panel the full list and the lobby widgets the renovation chances.
    static void Install();
};
