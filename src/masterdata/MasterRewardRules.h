#pragma once

#include "masterdata/ElementInfo.h"
#include "masterdata/MasterEnums.h"
#include "masterdata/MasterSequence.h"
#include "masterdata/MasterShopTables.h"
#include "masterdata/MasterStageTables.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The rules that turn reward fields of stages, planets and game modes into reward lists, count
// stars and price their rewards, price an endless play, test challenge bans, give the level-up life
// and list the elements of store packages. MasterData answers them. Each list is new and owned by
// the caller; an element built from a number field has a kind and an amount only.
//
// Amounts are 32-bit: a product with a float factor is computed in float and then rounded up,
// truncated or rounded half to even, as each rule says.
class MasterRewardRules {
public:
    MasterRewardRules() = delete;

    using PackageElements = MasterSequence<MasterPackage, ElementInfo>;
    using PackagePredicate = std::function<bool(const MasterPackage&)>;

    // Exp (only when asked for), Gold, Parts and Core of a stage's play, scaled by ratio; Gold is
    // halved.
    static std::vector<ElementInfo> GetStandardReward(const MasterStage& stage, bool includeExpReward,
                                                      float ratio);
    // ExpFirst (only when asked for) and the first-clear list; every element but Exp is halved,
    // rounded up.
    static std::vector<ElementInfo> GetStandardFirstClearReward(const MasterStage& stage,
                                                                bool includeExpReward);
    static std::vector<ElementInfo> GetLandingMissionClearReward(const MasterStage& stage);
    static std::vector<ElementInfo> GetEndlessPhaseReward(const MasterStage& stage);
    static std::vector<ElementInfo> GetPlanetHardClearReward(const MasterPlanet& planet);
    // 0 for the empty view.
    static int GetEndlessPlayCostGold(const MasterStage& stage);

    static std::vector<ElementInfo> GetReward(const MasterExpedition& expedition, bool includeExpReward);
    static std::vector<ElementInfo> GetFirstClearReward(const MasterExpedition& expedition);
    static std::vector<ElementInfo> GetReward(const MasterDeepExpedition& deepExpedition,
                                              bool includeExpReward);
    static std::vector<ElementInfo> GetReward(const MasterStrongholdDefense& strongholdDefense,
                                              bool includeExpReward);
    static std::vector<ElementInfo> GetReward(const MasterTrojanHorse& trojanHorse, bool includeExpReward);

    // 0 to 3 stars: all of StarScore gives 3, two thirds 2, a third 1. 0 for the empty view and for a
    // stage without a StarScore.
    static int GetStarCount(const MasterStage& stage, int score);
    // The reward of star 1, 2 or 3 on a difficulty, which multiplies it; elements of amount 0 are
    // left out.
    static std::vector<ElementInfo> GetStarRewards(const MasterStage& stage, MasterDifficultyType difficulty,
                                                   int star);
    static bool IsBanned(const MasterStage& stage, MasterChallengeType type);
    // The entry of LevelUpRewardLife for every ten levels, the last entry beyond its end; 0 when the
    // vector is empty.
    static int GetLevelUpLifeReward(int level);

    static bool IsPackage(const std::optional<std::string>& productId);
    // The elements of the package's records that the predicate accepts (all for none), read from the
    // package table when walked.
    static PackageElements ForEachPackageElementInfos(const std::optional<std::string>& productId,
                                                      PackagePredicate predicate = nullptr);
};
