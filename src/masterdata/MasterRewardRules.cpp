/*
 * Turns rows of master data into reward lists and a few numbers, keeping no state between calls.
 * Row fields pass through file-local helpers that scale in float, halve and truncate, drop fields
 * that are not positive, or decode a list text through ElementInfo::ListFromJson. Rows come in as
 * arguments, while shared factors and lookups are fetched from MasterData during the call.
 * Elements are appended in a fixed order and kinds are not merged, so one kind can occur twice.
 * Only the package walk is lazy and reads its table when iterated.
 */
#include "masterdata/MasterRewardRules.h"

#include "masterdata/MasterData.h"
#include "masterdata/MasterDataLog.h"

#include "platform/math/Rounding.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

using platform::SaturateToInt;

using platform::CeilToInt;
using platform::RoundHalfToEven;
using platform::TruncateToInt;

// The amount of a number field scaled by a float factor, in float as the game computes it.
float Scaled(int amount, float factor) {
    // Keeping the product in float matters to the rounding that follows: 10 * 0.1f is exactly 1 in
    // float and rounds up to 1, while in double it lies slightly above 1 and would round up to 2.
    return static_cast<float>(amount) * factor;
}

// Takes the unrounded product, so an amount is rounded only once: 5 scaled by 1.5 is 7.5, halved
// 3.75, which gives 3, whereas rounding up first would give 4.
int Halved(float amount) {
    return TruncateToInt(amount * 0.5f);
}

// A reward list text's elements. Text that is no list gives none, with a warning, so a broken
// row of content costs its reward and not the whole screen or battle result.
std::vector<ElementInfo> Decode(const std::optional<std::string>& text, const char* field) {
    // A null or empty text decodes to an empty list without a warning; one unreadable element
    // rejects the whole text.
    std::optional<std::vector<ElementInfo>> elements = ElementInfo::ListFromJson(text);
    if (elements) return std::move(*elements);
    MasterDataLog::Warning("Data", std::string(field) + " is no reward list: " + text.value_or(""));
    return {};
}

// Zero and negative fields add nothing; wanted lets a caller switch an element off, as the methods
// below do for Exp.
void AddIfPositive(std::vector<ElementInfo>& list, MasterElementType type, int field, bool wanted = true) {
    if (wanted && field > 0) list.emplace_back(type, field);
}

} // namespace

std::vector<ElementInfo> MasterRewardRules::GetStandardReward(const MasterStage& stage, bool includeExpReward,
                                                              float ratio) {
    std::vector<ElementInfo> list;
    // The tests look at the row's field and not at the scaled amount, so a ratio of 0 yields
    // elements of amount 0. With a ratio of 0.5, an Exp of 33 gives 17 (16.5 rounded up) and a
    // RewardGold of 33 gives 8 (8.25 truncated).
    if (includeExpReward && stage.Exp() > 0)
        list.emplace_back(MasterElementType::Exp, CeilToInt(Scaled(stage.Exp(), ratio)));
    if (stage.RewardGold() > 0)
        list.emplace_back(MasterElementType::Gold, Halved(Scaled(stage.RewardGold(), ratio)));
    if (stage.RewardParts() > 0)
        list.emplace_back(MasterElementType::Parts, CeilToInt(Scaled(stage.RewardParts(), ratio)));
    if (stage.RewardCore() > 0)
        list.emplace_back(MasterElementType::Core, CeilToInt(Scaled(stage.RewardCore(), ratio)));
    return list;
}

std::vector<ElementInfo> MasterRewardRules::GetStandardFirstClearReward(const MasterStage& stage,
                                                                        bool includeExpReward) {
    std::vector<ElementInfo> list;
    // includeExpReward governs this field only; Exp elements inside the list text stay in the
    // result.
    AddIfPositive(list, MasterElementType::Exp, stage.ExpFirst(), includeExpReward);
    for (ElementInfo& element : Decode(stage.FirstClearRewards(), "Stage.FirstClearRewards"))
        list.push_back(std::move(element));
    // Runs after both sources are joined and goes by element type, so Exp from either one keeps
    // its amount. Rounding up keeps a positive amount above zero: 5 becomes 3 and 1 stays 1,
    // unlike with Halved.
    for (ElementInfo& element : list) {
        if (element.type != MasterElementType::Exp) element.amount = CeilToInt(Scaled(element.amount, 0.5f));
    }
    return list;
}

std::vector<ElementInfo> MasterRewardRules::GetLandingMissionClearReward(const MasterStage& stage) {
    return Decode(stage.LandingMissionClearRewards(), "Stage.LandingMissionClearRewards");
}

std::vector<ElementInfo> MasterRewardRules::GetEndlessPhaseReward(const MasterStage& stage) {
    const MasterEndlessModeSetting& setting = MasterData::EndlessModeSetting();
    std::vector<ElementInfo> list;
    if (stage.Exp() > 0) {
        // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        list.emplace_back(MasterElementType::Exp,
                          RoundHalfToEven(Scaled(stage.Exp(), setting.EndlessRewardExpMultiply())));
    }
    if (stage.RewardGold() > 0) {
        list.emplace_back(MasterElementType::Gold,
                          Halved(Scaled(stage.RewardGold(), setting.EndlessRewardGoldMultiply())));
    }
    return list;
}

std::vector<ElementInfo> MasterRewardRules::GetPlanetHardClearReward(const MasterPlanet& planet) {
    return Decode(planet.ClearRewards(), "Planet.ClearRewards");
}

int MasterRewardRules::GetEndlessPlayCostGold(const MasterStage& stage) {
    if (!stage.ByteBuffer()) return 0;
    // The cost is taken from the full RewardGold, without the halving that Gold rewards get: 101
    // with a factor of 0.5 is 50.5 and costs 50.
    return RoundHalfToEven(
        Scaled(stage.RewardGold(), MasterData::EndlessModeSetting().EndlessPlayCostGoldMultiply()));
}

std::vector<ElementInfo> MasterRewardRules::GetReward(const MasterExpedition& expedition,
                                                      bool includeExpReward) {
    std::vector<ElementInfo> list;
    AddIfPositive(list, MasterElementType::Exp, expedition.Exp(), includeExpReward);
    AddIfPositive(list, MasterElementType::DStone, expedition.RewardDStone());
    AddIfPositive(list, MasterElementType::Parts, expedition.RewardParts());
    AddIfPositive(list, MasterElementType::Core, expedition.RewardCore());
    return list;
}

std::vector<ElementInfo> MasterRewardRules::GetFirstClearReward(const MasterExpedition& expedition) {
    std::vector<ElementInfo> list;
    AddIfPositive(list, MasterElementType::DStone, expedition.FirstClearDStone());
    AddIfPositive(list, MasterElementType::Parts, expedition.FirstClearParts());
    AddIfPositive(list, MasterElementType::Core, expedition.FirstClearCore());
    // List elements follow those from the number fields, so DStone in both places gives two DStone
    // elements.
    for (ElementInfo& element : Decode(expedition.FirstClearRewards(), "Expedition.FirstClearRewards"))
        list.push_back(std::move(element));
    return list;
}

std::vector<ElementInfo> MasterRewardRules::GetReward(const MasterDeepExpedition& deepExpedition,
                                                      bool includeExpReward) {
    std::vector<ElementInfo> list;
    AddIfPositive(list, MasterElementType::Exp, deepExpedition.Exp(), includeExpReward);
    AddIfPositive(list, MasterElementType::DStone, deepExpedition.RewardDStone());
    AddIfPositive(list, MasterElementType::BoosterResource, deepExpedition.ResourceBooster());
    AddIfPositive(list, MasterElementType::BoosterPower, deepExpedition.PowerBooster());
    AddIfPositive(list, MasterElementType::BoosterDrone, deepExpedition.DroneBooster());
    return list;
}

std::vector<ElementInfo> MasterRewardRules::GetReward(const MasterStrongholdDefense& strongholdDefense,
                                                      bool includeExpReward) {
    std::vector<ElementInfo> list;
    AddIfPositive(list, MasterElementType::Exp, strongholdDefense.Exp(), includeExpReward);
    AddIfPositive(list, MasterElementType::DStone, strongholdDefense.RewardDStone());
    // Gold is halved here as well, though no ratio applies: 75 gives 37.
    if (strongholdDefense.RewardGold() > 0)
        list.emplace_back(MasterElementType::Gold,
                          Halved(static_cast<float>(strongholdDefense.RewardGold())));
    return list;
}

std::vector<ElementInfo> MasterRewardRules::GetReward(const MasterTrojanHorse& trojanHorse,
                                                      bool includeExpReward) {
    std::vector<ElementInfo> list;
    AddIfPositive(list, MasterElementType::Exp, trojanHorse.Exp(), includeExpReward);
    AddIfPositive(list, MasterElementType::DStone, trojanHorse.RewardDStone());
    AddIfPositive(list, MasterElementType::Parts, trojanHorse.RewardParts());
    return list;
}

int MasterRewardRules::GetStarCount(const MasterStage& stage, int score) {
    if (!stage.ByteBuffer()) return 0;
    const std::int32_t full = stage.StarScore();
    if (full == 0) return 0;
    if (score >= full) return 3;
    // Integer division rounds the threshold down, and the two-star threshold is twice that: a
    // StarScore of 1000 gives 333 and 666, so 665 earns one star and 666 earns two.
    const std::int64_t third = full / 3;
    if (score >= 2 * third) return 2;
    if (score >= third) return 1;
    return 0;
}

std::vector<ElementInfo> MasterRewardRules::GetStarRewards(const MasterStage& stage,
                                                           MasterDifficultyType difficulty, int star) {
    std::vector<ElementInfo> list;
    // Exp is added for whatever star is passed and is not multiplied by the difficulty.
    list.emplace_back(MasterElementType::Exp, stage.StarExp());
    // The number behind the enum member is the multiplier, so renumbering the schema changes
    // rewards. A difficulty outside these three leaves 0, which makes the Gold, Parts and Core
    // amounts 0, and the last step removes them.
    std::int64_t factor = 0;
    if (difficulty == MasterDifficultyType::Easy || difficulty == MasterDifficultyType::Normal ||
        difficulty == MasterDifficultyType::Hard) {
        factor = static_cast<std::int64_t>(difficulty);
    }
    auto addGold = [&] {
        list.emplace_back(MasterElementType::Gold,
                          Halved(static_cast<float>(SaturateToInt(stage.StarGold() * factor))));
    };
    if (star == 1 || star == 2) {
        addGold();
    } else if (star == 3) {
        // Three stars pay Parts and Core in place of Gold; Gold returns only when both fields are
        // 0. With StarParts 2 and StarCore 0 the list gets Parts and no Gold.
        if (stage.StarParts() != 0 || stage.StarCore() != 0) {
            if (stage.StarParts() >= 1)
                list.emplace_back(MasterElementType::Parts, SaturateToInt(stage.StarParts() * factor));
            if (stage.StarCore() >= 1)
                list.emplace_back(MasterElementType::Core, SaturateToInt(stage.StarCore() * factor));
        } else {
            addGold();
        }
    }
    std::erase_if(list, [](const ElementInfo& element) { return element.amount == 0; });
    return list;
}

bool MasterRewardRules::IsBanned(const MasterStage& stage, MasterChallengeType type) {
    for (MasterChallengeType banned : MasterData::GetBannedChallengeTypesEnumerable(stage)) {
        if (banned == type) return true;
    }
    return false;
}

int MasterRewardRules::GetLevelUpLifeReward(int level) {
    const MasterMobileSetting& setting = MasterData::MobileSetting();
    const int length = setting.LevelUpRewardLifeLength();
    // Returning early keeps the bounds of the clamp in order: a length of 0 would make the upper
    // bound -1, below the lower one, which std::clamp does not allow.
    if (length <= 0) return 0;
    // With three entries, level 25 reads entry 2 and so does level 99, whose index 9 is clamped;
    // levels below 10 read entry 0.
    return setting.LevelUpRewardLife(std::clamp(level / 10, 0, length - 1));
}

bool MasterRewardRules::IsPackage(const std::optional<std::string>& productId) {
    return MasterData::FindPackage([&](const MasterPackage& row) {
               return row.Id() == productId;
           }).ByteBuffer() != nullptr;
}

MasterRewardRules::PackageElements
MasterRewardRules::ForEachPackageElementInfos(const std::optional<std::string>& productId,
                                              PackagePredicate predicate) {
    // The sequence is walked after this call has returned, so the lambda owns its copies of the id
    // and the predicate. Whatever the predicate itself captures by reference must stay alive for
    // as long as the sequence is walked.
    return PackageElements([] { return MasterData::PackageList(); },
                           [productId, predicate = std::move(predicate)](
                               const MasterPackage& row) -> std::optional<ElementInfo> {
                               // The id is tested first, so the predicate sees only rows of this
                               // package. An empty predicate is not called, since that would
                               // throw. Turning a row down skips it without ending the walk.
                               if (row.Id() != productId || (predicate && !predicate(row)))
                                   return std::nullopt;
                               return ElementInfo(row.Type(), row.ElementId(), row.Amount());
                           });
}
