#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/Master.h"
#include "playerdata/UserDataRecords.h"

class GameManager;
class IGameStatusProvider;

// The popups the battle's HUD opens with records (information, fusion recipe, monster cave). The
// interface cannot name the popups' classes, so whoever links them installs the opener; each Open calls
// onClosed once when its popup has closed (at once when it cannot open).
class IGameInfoPopups {
public:
    struct MonsterElement {
        std::string id;
        int amount = 0;
        bool isShield = false;
    };

    virtual ~IGameInfoPopups() = default;
    // A building as a saved record, shown at the level given.
    virtual void OpenBuildingInformation(const IGameStatusProvider* status, const UserDataRecords::BuildingInfo& building,
                                         int level, std::function<void()> onClosed) = 0;
    virtual void OpenItemInformation(const IGameStatusProvider* status, const UserDataRecords::ItemInfo& item,
                                     std::function<void()> onClosed) = 0;
    virtual void OpenSkillInformation(const IGameStatusProvider* status, const UserDataRecords::SkillInfo& skill,
                                      std::function<void()> onClosed) = 0;
    virtual void OpenFusionRecipe(const IGameStatusProvider* status, const std::string& buildingId,
                                  std::function<void()> onClosed) = 0;
    // A reward-style list of the monsters a cave still holds, under a localized message.
    virtual void OpenMonsterCave(const std::string& message, const std::vector<MonsterElement>& monsters,
                                 std::function<void()> onClosed) = 0;
    // A monster at a difficulty, without a status provider; an opener without it closes at once.
    virtual void OpenMonsterInformation(const std::string& monsterId, MasterDifficultyType difficulty,
                                        std::function<void()> onClosed) {
        (void)monsterId, (void)difficulty;
        if (onClosed) onClosed();
    }
};

class GameInfoPopups {
public:
    GameInfoPopups() = delete;
    // The installed opener; without one every Open closes at once.
    static IGameInfoPopups& Get();
    static void Set(std::unique_ptr<IGameInfoPopups> popups);
    static void Reset() { Set(nullptr); }

    // Pauses the battle (and a skill close-up), opens through open, and resumes when the popup closes
    // unless the battle finished meanwhile.
    static void OpenPaused(GameManager& manager, const std::function<void(std::function<void()> onClosed)>& open);
};
