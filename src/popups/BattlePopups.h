#pragma once

#include "battle/interface/GameInfoPopups.h"
#include "battle/manager/IGameResultPopups.h"

// The popups a finished battle opens in the window: the newly earned stars and medals, then the result,
// over which the player leaves or replays. A popup that cannot open counts as closed (logged).
class InterfaceResultPopups final : public IGameResultPopups {
public:
    void OpenStarCollecting(const MasterStage& stage, const Counts& counts, const Counts& prevCounts,
                            std::function<void()> onClosed) override;
    void OpenMedalCollecting(bool wildMedal, std::int32_t newChallengeMedals,
                             std::function<void()> onClosed) override;
    // A result popup that cannot be opened leaves the battle at once, so a finished battle never waits
    // for a popup that is not there.
    void OpenResult(GameResultType result, GameManager& manager, const GameResultData& data,
                    std::function<void(const GameSetting&)> onRegame, std::function<void()> onExit) override;
};

// The information popups the battle's HUD opens. Each Open calls onClosed once, when its popup has
// closed, or at once (logged) when the popup cannot be opened.
class InterfaceInfoPopups final : public IGameInfoPopups {
public:
    void OpenBuildingInformation(const IGameStatusProvider* status, const UserDataRecords::BuildingInfo& building,
                                 int level, std::function<void()> onClosed) override;
    void OpenItemInformation(const IGameStatusProvider* status, const UserDataRecords::ItemInfo& item,
                             std::function<void()> onClosed) override;
    void OpenSkillInformation(const IGameStatusProvider* status, const UserDataRecords::SkillInfo& skill,
                              std::function<void()> onClosed) override;
    void OpenFusionRecipe(const IGameStatusProvider* status, const std::string& buildingId,
                          std::function<void()> onClosed) override;
    void OpenMonsterCave(const std::string& message, const std::vector<MonsterElement>& monsters,
                         std::function<void()> onClosed) override;
    void OpenMonsterInformation(const std::string& monsterId, MasterDifficultyType difficulty,
                                std::function<void()> onClosed) override;
};

// The popups' classes in object layouts ("GameOptionPopup", "GameResultPopup"), registered once and again
// after a reset of the classes.
void RegisterPopupClasses();

// The window's battles: the result popups above through BattleServices and the information popups
// through GameInfoPopups. Headless runs keep their own.
void InstallBattlePopups();
