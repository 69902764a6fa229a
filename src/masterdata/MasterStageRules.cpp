/*
 * Answers questions about stage order, expedition slots, planet unlocking and play limits by
 * querying MasterData on each call, with no state of its own. Planets form a chain through Next,
 * and inside a planet the main stages come before the special ones; NextStage and PreviousStage
 * walk that order in opposite directions. A lookup that finds nothing yields a view whose
 * ByteBuffer is false, or null where the return type is optional, so views are tested before their
 * fields are used. Unlocking also reads the current player's progress from UserDataSource.
 */
#include "masterdata/MasterStageRules.h"

#include "masterdata/MasterData.h"
#include "masterdata/ServiceTypeCheck.h"
#include "masterdata/UserDataSource.h"

#include <algorithm>
#include <cstdint>

namespace {

// The planet whose Next names the given id: the one before it in its chain.
MasterPlanet PlanetBefore(const std::optional<std::string>& id) {
    // Two empty optionals compare equal, so without this guard a null id would match a planet that
    // has no Next.
    if (!id) return MasterPlanet{};
    return MasterData::FindPlanet([&](const MasterPlanet& planet) { return planet.Next() == id; });
}

std::vector<MasterStage> StagesOfPlanet(const std::optional<std::string>& planetId) {
    // When the search returns null, callers get an empty list and can loop without a check.
    return MasterData::FindAllStage([&](const MasterStage& stage) { return stage.PlanetId() == planetId; })
        .value_or(std::vector<MasterStage>());
}

// The largest stage number among the stages with that special flag; 0 when there is none.
std::int32_t HighestNumber(const std::vector<MasterStage>& stages, bool isSpecial) {
    // Starting from no value rather than 0 keeps negative numbers right: a lone stage -3 gives -3.
    // Gaps don't matter, so 1, 2 and 5 give 5.
    std::optional<std::int32_t> highest;
    for (const MasterStage& stage : stages) {
        if (stage.IsSpecial() == isSpecial)
            highest = std::max(highest.value_or(stage.StageNumber()), stage.StageNumber());
    }
    return highest.value_or(0);
}

// Needed beside HighestNumber, whose 0 can mean either no such stage or a highest number of 0.
bool HasStage(const std::vector<MasterStage>& stages, bool isSpecial) {
    return std::any_of(stages.begin(), stages.end(),
                       [&](const MasterStage& stage) { return stage.IsSpecial() == isSpecial; });
}

// Wide number so that a neighbour of the int range's ends is just a number no stage has.
MasterStage FirstWith(const std::vector<MasterStage>& stages, bool isSpecial, std::int64_t number) {
    // If two stages share flag and number, the earlier one in the list wins.
    for (const MasterStage& stage : stages) {
        if (stage.IsSpecial() == isSpecial && stage.StageNumber() == number) return stage;
    }
    return MasterStage{};
}

} // namespace

std::optional<std::string> MasterStageRules::GetExpeditionAreaPlanet(int areaNumber) {
    const MasterExpedition expedition =
        MasterData::FindExpedition([&](const MasterExpedition& row) { return row.Area() == areaNumber; });
    // Null means either no row for the area or a row without a third planet; callers can't tell
    // which.
    if (!expedition.ByteBuffer()) return std::nullopt;
    return expedition.Planet3();
}

std::optional<std::string> MasterStageRules::GetPlanetId(const MasterExpedition& expedition, int gameIndex) {
    // The index counts from zero while the fields count from one, so index 2 reads Planet3.
    // GetDifficulty must keep the same mapping, or a game would get another slot's level.
    switch (gameIndex) {
    case 0: return expedition.Planet1();
    case 1: return expedition.Planet2();
    case 2: return expedition.Planet3();
    default: return std::nullopt;
    }
}

int MasterStageRules::GetDifficulty(const MasterExpedition& expedition, int gameIndex) {
    switch (gameIndex) {
    case 0: return expedition.Lv1();
    case 1: return expedition.Lv2();
    case 2: return expedition.Lv3();
    // An index outside 0 to 2 gives 0, the same as a stored level of 0.
    default: return 0;
    }
}

std::optional<MasterStage> MasterStageRules::FindStage(const std::optional<std::string>& planetId,
                                                       int stageNumber, bool isSpecial) {
    const MasterStage stage = MasterData::FindStage([&](const MasterStage& row) {
        // A null planetId matches rows that have no planet id, because empty optionals are equal.
        return row.PlanetId() == planetId && row.StageNumber() == stageNumber && row.IsSpecial() == isSpecial;
    });
    if (!stage.ByteBuffer()) return std::nullopt;
    return stage;
}

std::optional<std::vector<MasterStage>>
MasterStageRules::FindAllMainOrSubStage(const std::optional<std::string>& planetId) {
    return MasterData::FindAllStage([&](const MasterStage& stage) {
        return stage.PlanetId() == planetId && IsMainOrSub(stage.ContentsType());
    });
}

bool MasterStageRules::IsSame(const MasterStage& a, const MasterStage& b) {
    // An empty view equals nothing, not even another empty view.
    if (!a.ByteBuffer() || !b.ByteBuffer()) return false;
    return a.IsSpecial() == b.IsSpecial() && a.StageNumber() == b.StageNumber() &&
           a.PlanetNumber() == b.PlanetNumber() && a.PlanetId() == b.PlanetId();
}

bool MasterStageRules::IsLastStage(const MasterStage& stage) {
    // A stage or planet that can't be resolved counts as last, so a caller that advances until the
    // last stage stops.
    if (!stage.ByteBuffer()) return true;
    const MasterPlanet planet = MasterData::GetPlanet(stage.PlanetId());
    if (!planet.ByteBuffer()) return true;
    const auto openOfType = MasterData::FindAllPlanet([&](const MasterPlanet& other) {
                                // Only open planets of the same contents type can come later. With
                                // open planets 1 to 5, a stage on planet 3 is not last; if planet
                                // 6 is closed, planet 5 is still the final one.
                                return other.IsOpen() && other.ContentsType() == planet.ContentsType();
                            }).value_or(std::vector<MasterPlanet>());
    for (const MasterPlanet& other : openOfType) {
        if (planet.Number() < other.Number()) return false;
    }
    const std::vector<MasterStage> stages = StagesOfPlanet(stage.PlanetId());
    if (stage.IsSpecial()) return stage.StageNumber() == HighestNumber(stages, true);
    // A main stage ends the line only as the last main stage of a planet without special stages.
    return !HasStage(stages, true) && stage.StageNumber() == HighestNumber(stages, false);
}

bool MasterStageRules::IsLastStageOnPlanetAndType(const MasterStage& stage) {
    if (!stage.ByteBuffer()) return true;
    // Compared only within the stage's own flag. With main stages 1 to 10 and special stages 1 to
    // 3, both main 10 and special 3 return true.
    return stage.StageNumber() == HighestNumber(StagesOfPlanet(stage.PlanetId()), stage.IsSpecial());
}

MasterStage MasterStageRules::NextStage(const MasterStage& stage) {
    if (!stage.ByteBuffer()) return MasterStage{};
    const MasterPlanet planet = MasterData::GetPlanet(stage.PlanetId());
    if (!planet.ByteBuffer()) return MasterStage{};
    const std::vector<MasterStage> stages =
        FindAllMainOrSubStage(stage.PlanetId()).value_or(std::vector<MasterStage>());

    // Widened before adding, since adding 1 to the largest int would overflow. With main stages 1
    // to 10, stage 4 gives 5 and stage 10 finds nothing and falls through.
    MasterStage next = FirstWith(stages, stage.IsSpecial(), std::int64_t{stage.StageNumber()} + 1);
    if (next.ByteBuffer()) return next;
    // Only a main stage moves on to special stage 1; a special stage with no successor goes
    // straight to the next planet.
    if (!stage.IsSpecial()) {
        next = FirstWith(stages, true, 1);
        if (next.ByteBuffer()) return next;
    }
    const std::optional<std::string> following = planet.Next();
    // Entry to the following planet is always its main stage 1. A null or empty Next ends the
    // chain with an empty view.
    if (following && !following->empty()) return FindStage(following, 1, false).value_or(MasterStage{});
    return MasterStage{};
}

MasterStage MasterStageRules::PreviousStage(const MasterStage& stage) {
    if (!stage.ByteBuffer()) return MasterStage{};
    const MasterPlanet planet = MasterData::GetPlanet(stage.PlanetId());
    if (!planet.ByteBuffer()) return MasterStage{};
    const std::vector<MasterStage> stages =
        FindAllMainOrSubStage(stage.PlanetId()).value_or(std::vector<MasterStage>());

    MasterStage previous = FirstWith(stages, stage.IsSpecial(), std::int64_t{stage.StageNumber()} - 1);
    if (previous.ByteBuffer()) return previous;
    if (stage.IsSpecial()) {
        const std::int32_t lastMain = HighestNumber(stages, false);
        // 0 stands for no main stage, so the search goes on to the planet before.
        if (lastMain > 0) return FirstWith(stages, false, lastMain);
    }
    // Must stay below the special-stage step: on planet 1, special stage 1 still steps back to the
    // last main stage, and only then does the chain end.
    if (stage.PlanetNumber() == 1) return MasterStage{};

    const MasterPlanet before = PlanetBefore(stage.PlanetId());
    if (!before.ByteBuffer()) return MasterStage{};
    const std::vector<MasterStage> beforeStages =
        FindAllMainOrSubStage(before.Id()).value_or(std::vector<MasterStage>());
    // Special stages close a planet, so going backwards they are tried before the main ones. With
    // main stages 1 to 10 and special 1 to 3, the result is special 3.
    const std::int32_t lastSpecial = HighestNumber(beforeStages, true);
    if (lastSpecial >= 1) return FirstWith(beforeStages, true, lastSpecial);
    const std::int32_t lastMain = HighestNumber(beforeStages, false);
    if (lastMain >= 1) return FirstWith(beforeStages, false, lastMain);
    return MasterStage{};
}

bool MasterStageRules::IsUnlockAble(const MasterPlanet& planet) {
    if (!planet.ByteBuffer()) return false;
    if (!planet.IsHidden()) return true;
    const MasterPlanet before = PlanetBefore(planet.Id());
    // A hidden planet that no other planet leads to stays locked.
    if (!before.ByteBuffer()) return false;
    const UserDataSource* player = UserDataSource::Current();
    // With no current player the count is 0, so the planet unlocks only if the one before has a
    // total of 0 or less. With a total of 10, 9 clears keep it locked and 10 open it.
    const int cleared = player != nullptr ? player->GetPlanetEasyClearCount(before.Id().value_or("")) : 0;
    return cleared >= before.TotalStageCount();
}

bool MasterStageRules::CanPlayEndlessMode(const MasterPlanet& planet) {
    return planet.ByteBuffer() && planet.IsOpen() && planet.ContentsType() == MasterPlayContentsType::Main;
}

bool MasterStageRules::CanPlayEndlessMode(const MasterStage& stage) {
    // Looks at the stage alone; whether its planet is open and of the main type is the other
    // overload's test, so a caller that needs both must call both.
    return stage.ByteBuffer() && !stage.IsTutorial() && !IsNoTimelineStage(stage.StageType());
}

int MasterStageRules::GetOperationPlayCountPerDay() {
    const MasterContentsSetting& setting = MasterData::ContentsSetting();
    // The service type is checked on every call, so the limit follows the current result instead
    // of a cached one.
    return ServiceTypeCheck::Check(ServiceType::Monetization) ? setting.OperationCountPerDay()
                                                              : setting.OperationCountPerDayPc();
}
