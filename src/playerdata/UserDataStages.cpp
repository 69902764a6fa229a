/*
 * Reads and writes the progress records of planets, stages, high scores, stage rewards,
 * expeditions and operations, and works out and charges the price of a battle. Getters return
 * copies, with a default record for a key not yet stored; setters for planets, stages and
 * expeditions check the master data, change such a copy and write it back. Stages and stage
 * rewards are found through an index beside each list, so their writes go through WriteStageInfo
 * and WriteStageRewardInfo. CheckPlayGame and PlayGame both take the price from GetPlayGameCost,
 * and the fuel spent feeds AddSeasonPassPoint.
 */
#include "playerdata/UserData.h"

#include "foundation/GlobalLogger.h"
#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/MasterData.h"
#include "masterdata/ServiceTypeCheck.h"
#include "playerdata/Common.h"
#include "playerdata/PartnerTime.h"
#include "playerdata/PlayerDataServices.h"

#include <algorithm>
#include <limits>

#include "platform/device/Clock.h"
#include "platform/math/Rounding.h"

namespace {

// Returns -1 when nothing matches. If a list holds duplicates, the first one counts, for reading
// as well as for writing.
template <class Info, class Match> int IndexOf(const std::vector<Info>& list, Match match) {
    const auto found = std::find_if(list.begin(), list.end(), match);
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

// The first matching record, or the one made for it; not added.
template <class Info, class Match, class Make>
Info Read(const std::vector<Info>& list, Match match, Make make) {
    // The result is a copy, so changing it has no effect on the list until it is written back.
    // make runs only when there is no match.
    const int index = IndexOf(list, match);
    return index >= 0 ? list[static_cast<std::size_t>(index)] : make();
}

// Writes the record back over the first matching one, or appends it.
template <class Info, class Match> void Write(std::vector<Info>& list, Match match, Info info) {
    // The record must still have the key that match looks for; otherwise the next lookup wouldn't
    // find what was written here.
    const int index = IndexOf(list, match);
    if (index >= 0) {
        list[static_cast<std::size_t>(index)] = std::move(info);
    } else {
        list.push_back(std::move(info));
    }
}

// Locates the record or appends the one made for it.
template <class Info, class Match, class Make>
int FindOrAdd(std::vector<Info>& list, Match match, Make make) {
    // Hands out an index rather than a reference, because an index stays right when the vector
    // grows and moves its elements.
    const int index = IndexOf(list, match);
    if (index >= 0) return index;
    list.push_back(make());
    return static_cast<int>(list.size()) - 1;
}

bool PlanetExists(const std::string& id) { return MasterData::GetPlanet(id).ByteBuffer() != nullptr; }

bool StageExists(const std::string& planetId, bool isSpecial, int number) {
    return MasterData::FindStage(planetId, number, isSpecial).has_value();
}

// Looks for a row of the area. A result without a buffer means that none was found.
bool ExpeditionExists(int areaNumber) {
    return MasterData::FindExpedition([&](const MasterExpedition& row) {
               return row.Area() == areaNumber;
           }).ByteBuffer() != nullptr;
}

// The field of a difficulty; none for None and values past Hard.
template <class Info, class Field>
Field* ByDifficulty(Info& info, MasterDifficultyType difficulty, Field Info::*easy, Field Info::*normal,
                    Field Info::*hard) {
    // The pointer leads into the record passed in. The setters pass their local copy, so a value
    // set through it is lost unless the copy is written back.
    switch (difficulty) {
    case MasterDifficultyType::Easy: return &(info.*easy);
    case MasterDifficultyType::Normal: return &(info.*normal);
    case MasterDifficultyType::Hard: return &(info.*hard);
    default: return nullptr;
    }
}

// Serves both as the test for a matching planet and as the maker of a new one. It holds the id by
// reference, so it must not outlive the caller's string.
struct PlanetKey {
    const std::string& id;
    bool operator()(const UserData::PlanetInfo& p) const { return p.id == id; }
    UserData::PlanetInfo Make() const {
        UserData::PlanetInfo info;
        info.id = id;
        return info;
    }
};

// Identifies a stage by planet id, special flag and number together: special stage 1 and ordinary
// stage 1 of a planet are separate records. The id is held by reference, so the key is meant for
// use within one call.
struct StageKey {
    const std::string& id;
    bool sp;
    int no;
    bool operator()(const UserData::StageInfo& s) const { return s.id == id && s.sp == sp && s.no == no; }
    UserData::StageInfo Make() const {
        UserData::StageInfo info;
        info.id = id;
        info.sp = sp;
        info.no = no;
        return info;
    }
};

// Stages and stage rewards share one key form. A stage has no difficulty and puts 0 in the last
// place, a reward puts its difficulty there; StageInfoIndex and StageRewardInfoIndex must build
// their keys the same way or they find nothing.
StageRecordIndex::Key IndexKeyOf(const UserData::StageInfo& s) { return {s.id, s.sp, s.no, 0}; }
StageRecordIndex::Key IndexKeyOf(const UserData::StageRewardInfo& r) {
    return {r.id, r.sp, r.no, static_cast<std::int32_t>(r.df)};
}

// The challenge modes are not part of the match, so there is one record per stage, game mode and
// difficulty whatever modes were played. Make only stores them in the new record.
struct HighScoreKey {
    const std::string& id;
    bool sp;
    int no;
    MasterGameModeType gm;
    MasterDifficultyType df;
    bool operator()(const UserData::HighScoreInfo& h) const {
        return h.id == id && h.sp == sp && h.no == no && h.gm == gm && h.df == df;
    }
    UserData::HighScoreInfo Make(const std::vector<MasterChallengeType>& challengeModes = {}) const {
        UserData::HighScoreInfo info;
        info.id = id;
        info.no = no;
        info.sp = sp;
        info.gm = gm;
        info.df = df;
        info.cm = challengeModes;
        return info;
    }
};

// Adds the difficulty to the stage's key, so each difficulty of a stage has its own score and
// received flag.
struct StageRewardKey {
    const std::string& id;
    bool sp;
    int no;
    MasterDifficultyType df;
    bool operator()(const UserData::StageRewardInfo& r) const {
        return r.id == id && r.sp == sp && r.no == no && r.df == df;
    }
    UserData::StageRewardInfo Make() const {
        UserData::StageRewardInfo info;
        info.id = id;
        info.no = no;
        info.sp = sp;
        info.df = df;
        return info;
    }
};

// A new record starts with both of its other values at 0.
struct ExpeditionKey {
    int no;
    bool operator()(const UserData::ExpeditionInfo& e) const { return e.no == no; }
    UserData::ExpeditionInfo Make() const { return UserData::ExpeditionInfo{no, 0, 0}; }
};

struct OperationKey {
    MasterOperationContentsType ty;
    bool operator()(const UserData::OperationInfo& o) const { return o.ty == ty; }
    UserData::OperationInfo Make() const { return UserData::OperationInfo{ty, 0, 0}; }
};

}  // namespace

// Planets --------------------------------------------------------------------------------------

UserData::PlanetInfo UserData::GetPlanetInfo(const std::string& id) const {
    const PlanetKey key{id};
    return Read(planetInfos, key, [&] { return key.Make(); });
}

// On failure outIndex is -1 and nothing is added, so planetInfos gets no record here for a planet
// that the master data lacks.
ResultCode UserData::FindOrAddPlanetInfo(const std::string& id, int& outIndex) {
    outIndex = -1;
    if (!PlanetExists(id)) return ResultCode::NotFoundPlanet;
    const PlanetKey key{id};
    outIndex = FindOrAdd(planetInfos, key, [&] { return key.Make(); });
    return ResultCode::Success;
}

// The pattern of the planet setters: check that the planet exists, copy its record or a new one,
// change the copy and write it back. The first change to a planet is what creates its record.
ResultCode UserData::SetPlanetSelectedStage(const std::string& id, bool isSpecial, int number) {
    if (!PlanetExists(id)) return ResultCode::NotFoundPlanet;
    PlanetInfo planet = GetPlanetInfo(id);
    planet.ss = number;
    planet.sp = isSpecial;
    Write(planetInfos, PlanetKey{id}, std::move(planet));
    return ResultCode::Success;
}

// Stores the value as given, even if it is lower than the old one, so a caller that wants only
// progress has to compare first.
ResultCode UserData::SetPlanetClearStage(const std::string& id, MasterDifficultyType difficulty, int value) {
    if (!PlanetExists(id)) return ResultCode::NotFoundPlanet;
    PlanetInfo planet = GetPlanetInfo(id);
    std::int32_t* cleared =
        ByDifficulty(planet, difficulty, &PlanetInfo::ec, &PlanetInfo::nc, &PlanetInfo::hc);
    // Leaves before the write, so a difficulty of None doesn't create a planet record.
    if (cleared == nullptr) return ResultCode::InvalidArgument;
    *cleared = value;
    Write(planetInfos, PlanetKey{id}, std::move(planet));
    return ResultCode::Success;
}

ResultCode UserData::SetPlanetLandingMission(const std::string& id, int value) {
    if (!PlanetExists(id)) return ResultCode::NotFoundPlanet;
    PlanetInfo planet = GetPlanetInfo(id);
    planet.lm = value;
    Write(planetInfos, PlanetKey{id}, std::move(planet));
    return ResultCode::Success;
}

// The total is worked out again only when the value really changed.
ResultCode UserData::SetPlanetStar(const std::string& id, MasterDifficultyType difficulty, int value) {
    if (!PlanetExists(id)) return ResultCode::NotFoundPlanet;
    PlanetInfo planet = GetPlanetInfo(id);
    std::int32_t* stars = ByDifficulty(planet, difficulty, &PlanetInfo::es, &PlanetInfo::ns, &PlanetInfo::hs);
    if (stars == nullptr) return ResultCode::InvalidArgument;
    // Has to be taken before the assignment, which overwrites the old value.
    const bool changed = *stars != value;
    *stars = value;
    Write(planetInfos, PlanetKey{id}, std::move(planet));
    // RefreshStarCount gets no argument, so the new value must already be in planetInfos when it
    // runs.
    if (changed) RefreshStarCount();
    return ResultCode::Success;
}

// The total is refreshed only on a change, but the medal event is logged on each successful call,
// also for an unchanged value.
ResultCode UserData::SetPlanetMedal(const std::string& id, int value) {
    if (!PlanetExists(id)) return ResultCode::NotFoundPlanet;
    PlanetInfo planet = GetPlanetInfo(id);
    const bool changed = planet.mc != value;
    planet.mc = value;
    Write(planetInfos, PlanetKey{id}, std::move(planet));
    if (changed) RefreshMedalCount();
    GlobalLogger::Instance().EventMedal(id, value);
    return ResultCode::Success;
}

// Only a trophy that differs from the stored one is written and logged, so repeating a call
// doesn't log the event twice.
ResultCode UserData::SetPlanetTrophyNotice(const std::string& id, TrophyType trophy) {
    if (!PlanetExists(id)) return ResultCode::NotFoundPlanet;
    PlanetInfo planet = GetPlanetInfo(id);
    if (planet.nt == trophy) return ResultCode::AlreadyHaveOrSet;
    planet.nt = trophy;
    Write(planetInfos, PlanetKey{id}, std::move(planet));
    GlobalLogger::Instance().EventTrophyGet(id, static_cast<int>(trophy));
    return ResultCode::Success;
}

// Pays once per planet, with cr as the mark that it was paid.
ResultCode UserData::GetPlanetHardClearReward(const std::string& id) {
    if (!PlanetExists(id)) return ResultCode::NotFoundPlanet;
    PlanetInfo planet = GetPlanetInfo(id);
    if (planet.cr) return ResultCode::AlreadyHaveOrSet;
    const MasterPlanet master = MasterData::GetPlanet(id);
    if (!master.ByteBuffer()) return ResultCode::DataError;
    // The test is on nc, the count that SetPlanetClearStage writes for Normal. With 20 stages in
    // the master row, 19 returns NeedUnlock and 20 goes on to the reward.
    if (planet.nc < master.TotalStageCount()) return ResultCode::NeedUnlock;
    const ResultCode code = AddRewards(MasterData::GetPlanetHardClearReward(master), "clear_reward");
    // A refused grant leaves cr unset, so the reward can be asked for again.
    if (code != ResultCode::Success) return code;
    planet.cr = true;
    Write(planetInfos, PlanetKey{id}, std::move(planet));
    return ResultCode::Success;
}

// Sets a mark that this file doesn't take back, so the chapter event is logged only the first
// time.
ResultCode UserData::ClearPlanetCompleteNotice(const std::string& id) {
    if (!PlanetExists(id)) return ResultCode::NotFoundPlanet;
    PlanetInfo planet = GetPlanetInfo(id);
    if (planet.nm) return ResultCode::AlreadyHaveOrSet;
    planet.nm = true;
    Write(planetInfos, PlanetKey{id}, std::move(planet));
    GlobalLogger::Instance().EventChapterClear(id);
    return ResultCode::Success;
}

// Works like ClearPlanetCompleteNotice with a mark of its own, but logs no event.
ResultCode UserData::ClearPlanetWildAndChallengeNotice(const std::string& id) {
    if (!PlanetExists(id)) return ResultCode::NotFoundPlanet;
    PlanetInfo planet = GetPlanetInfo(id);
    if (planet.nw) return ResultCode::AlreadyHaveOrSet;
    planet.nw = true;
    Write(planetInfos, PlanetKey{id}, std::move(planet));
    return ResultCode::Success;
}

// Stages, high scores and stars -------------------------------------------------------------------

std::vector<UserData::StageInfo> UserData::GetStageInfos(const std::string& planetId) const {
    std::vector<StageInfo> stages;
    for (const StageInfo& stage : stageInfos)
        if (stage.id == planetId) stages.push_back(stage);
    return stages;
}

// The fourth part of the key is 0, as in IndexKeyOf for stages. Returns a negative value when
// there is no record.
int UserData::StageInfoIndex(const std::string& planetId, bool isSpecial, int number) const {
    return stageIndex_.Find(stageInfos, {planetId, isSpecial, number, 0},
                            [](const StageInfo& s) { return IndexKeyOf(s); });
}

int UserData::StageRewardInfoIndex(const std::string& planetId, bool isSpecial, int number,
                                   MasterDifficultyType difficulty) const {
    return stageRewardIndex_.Find(stageRewardInfos, {planetId, isSpecial, number, static_cast<std::int32_t>(difficulty)},
                                  [](const StageRewardInfo& r) { return IndexKeyOf(r); });
}

// Replacing keeps the record's place and key, so the index needs no notice. Only an append changes
// what the index has to know.
void UserData::WriteStageInfo(StageInfo stage) {
    const int index = StageInfoIndex(stage.id, stage.sp, stage.no);
    if (index >= 0) {
        stageInfos[static_cast<std::size_t>(index)] = std::move(stage);
        return;
    }
    stageInfos.push_back(std::move(stage));
    // Must follow each push_back on this list, so that the index learns of the new record.
    stageIndex_.Appended(stageInfos, [](const StageInfo& s) { return IndexKeyOf(s); });
}

// The same contract as WriteStageInfo, with the difficulty as part of the key.
void UserData::WriteStageRewardInfo(StageRewardInfo record) {
    const int index = StageRewardInfoIndex(record.id, record.sp, record.no, record.df);
    if (index >= 0) {
        stageRewardInfos[static_cast<std::size_t>(index)] = std::move(record);
        return;
    }
    stageRewardInfos.push_back(std::move(record));
    stageRewardIndex_.Appended(stageRewardInfos, [](const StageRewardInfo& r) { return IndexKeyOf(r); });
}

// Returns a copy or an unstored default record, like GetPlanetInfo, but looks it up through the
// index instead of scanning the list.
UserData::StageInfo UserData::GetStageInfo(const std::string& planetId, bool isSpecial, int number) const {
    const int index = StageInfoIndex(planetId, isSpecial, number);
    return index >= 0 ? stageInfos[static_cast<std::size_t>(index)] : StageKey{planetId, isSpecial, number}.Make();
}

ResultCode UserData::FindOrAddStageInfo(const std::string& planetId, bool isSpecial, int number,
                                        int& outIndex) {
    outIndex = -1;
    if (!StageExists(planetId, isSpecial, number)) return ResultCode::NotFoundStage;
    outIndex = StageInfoIndex(planetId, isSpecial, number);
    if (outIndex < 0) {
        WriteStageInfo(StageKey{planetId, isSpecial, number}.Make());
        // WriteStageInfo has just appended the record, as the lookup found none, so it is the last
        // one.
        outIndex = static_cast<int>(stageInfos.size()) - 1;
    }
    return ResultCode::Success;
}

// Each difficulty can be marked once. A second call returns AlreadyHaveOrSet, which lets a caller
// tell a first clear from a repeat.
ResultCode UserData::SetStageCleared(const std::string& planetId, bool isSpecial, int number,
                                     MasterDifficultyType difficulty) {
    if (!StageExists(planetId, isSpecial, number)) return ResultCode::NotFoundStage;
    StageInfo stage = GetStageInfo(planetId, isSpecial, number);
    bool* cleared = ByDifficulty(stage, difficulty, &StageInfo::ec, &StageInfo::nc, &StageInfo::hc);
    if (cleared == nullptr) return ResultCode::InvalidArgument;
    if (*cleared) return ResultCode::AlreadyHaveOrSet;
    *cleared = true;
    WriteStageInfo(std::move(stage));
    return ResultCode::Success;
}

ResultCode UserData::SetStageLandingMissionCleared(const std::string& planetId, bool isSpecial, int number) {
    if (!StageExists(planetId, isSpecial, number)) return ResultCode::NotFoundStage;
    StageInfo stage = GetStageInfo(planetId, isSpecial, number);
    if (stage.lm) return ResultCode::AlreadyHaveOrSet;
    stage.lm = true;
    WriteStageInfo(std::move(stage));
    return ResultCode::Success;
}

// Overwrites the old value without comparing, and reports success even when nothing changes.
ResultCode UserData::SetStageChallengeModeMedal(const std::string& planetId, bool isSpecial, int number,
                                                int value) {
    if (!StageExists(planetId, isSpecial, number)) return ResultCode::NotFoundStage;
    StageInfo stage = GetStageInfo(planetId, isSpecial, number);
    stage.cm = value;
    WriteStageInfo(std::move(stage));
    return ResultCode::Success;
}

UserData::HighScoreInfo UserData::GetHighScoreInfo(const std::string& planetId, bool isSpecial, int number,
                                                   MasterGameModeType gameMode,
                                                   MasterDifficultyType difficulty) const {
    const HighScoreKey key{planetId, isSpecial, number, gameMode, difficulty};
    return Read(highScoreInfosV2, key, [&] { return key.Make(); });
}

// The challenge modes go only into a newly made record; an existing one keeps those it has.
ResultCode UserData::FindOrAddHighScoreInfo(const std::string& planetId, bool isSpecial, int number,
                                            MasterGameModeType gameMode, MasterDifficultyType difficulty,
                                            const std::vector<MasterChallengeType>& challengeModes,
                                            int& outIndex) {
    outIndex = -1;
    if (!StageExists(planetId, isSpecial, number)) return ResultCode::NotFoundStage;
    const HighScoreKey key{planetId, isSpecial, number, gameMode, difficulty};
    outIndex = FindOrAdd(highScoreInfosV2, key, [&] { return key.Make(challengeModes); });
    return ResultCode::Success;
}

// Replaces score and challenge modes together without looking at the old score, so whether a
// result is a new best has to be decided by the caller.
ResultCode UserData::SetHighScoreInfo(const std::string& planetId, bool isSpecial, int number,
                                      MasterGameModeType gameMode, MasterDifficultyType difficulty, int score,
                                      const std::vector<MasterChallengeType>& challengeModes) {
    if (!StageExists(planetId, isSpecial, number)) return ResultCode::NotFoundStage;
    const HighScoreKey key{planetId, isSpecial, number, gameMode, difficulty};
    HighScoreInfo record = GetHighScoreInfo(planetId, isSpecial, number, gameMode, difficulty);
    record.cm = challengeModes;
    record.sc = score;
    Write(highScoreInfosV2, key, std::move(record));
    return ResultCode::Success;
}

// Adds in 64 bits and cuts the sum to the int range at the end, so many large scores can't wrap
// round to a negative total.
std::int32_t UserData::GetTotalHighScore(MasterGameModeType gameMode, MasterDifficultyType difficulty) const {
    std::int64_t total = 0;
    switch (gameMode) {
    case MasterGameModeType::Standard:
    case MasterGameModeType::Endless:
        for (const HighScoreInfo& record : highScoreInfosV2)
            if (record.gm == gameMode && record.df == difficulty) total += record.sc;
        break;
    // A planet with an mc of 12 and an hc of 2 adds (12 - 2) * 100 = 1000. The difficulty argument
    // plays no part here.
    case MasterGameModeType::Challenge:
        // Each planet's medals less its Hard clears, on every difficulty alike.
        for (const PlanetInfo& planet : planetInfos)
            total += (static_cast<std::int64_t>(planet.mc) - planet.hc) * 100;
        break;
    // Other game modes have no total.
    default: return 0;
    }
    if (gameMode == MasterGameModeType::Endless) {
        const StoreType store = GlobalPlatformManager::Instance().store;
        // The sum is divided, not each record, so little is lost to rounding: two records of 600
        // give 1200 / 1000 = 1, where dividing each first would give 0.
        if (store == StoreType::GooglePlayStore || store == StoreType::PortalStore) total /= 1000;
    }
    return platform::SaturateToInt(total);
}

// For a difficulty without a record this returns an unstored one that holds only the key.
UserData::StageRewardInfo UserData::GetStageRewardInfo(const std::string& planetId, bool isSpecial,
                                                       int number, MasterDifficultyType difficulty) const {
    const int index = StageRewardInfoIndex(planetId, isSpecial, number, difficulty);
    return index >= 0 ? stageRewardInfos[static_cast<std::size_t>(index)]
                      : StageRewardKey{planetId, isSpecial, number, difficulty}.Make();
}

ResultCode UserData::FindOrAddStageRewardInfo(const std::string& planetId, bool isSpecial, int number,
                                              MasterDifficultyType difficulty, int& outIndex) {
    outIndex = -1;
    if (!StageExists(planetId, isSpecial, number)) return ResultCode::NotFoundStage;
    outIndex = StageRewardInfoIndex(planetId, isSpecial, number, difficulty);
    if (outIndex < 0) {
        WriteStageRewardInfo(StageRewardKey{planetId, isSpecial, number, difficulty}.Make());
        // As in FindOrAddStageInfo, the record just written is the last one in the list.
        outIndex = static_cast<int>(stageRewardInfos.size()) - 1;
    }
    return ResultCode::Success;
}

// Changes only the score; the received mark of an existing record is carried over in the copy.
ResultCode UserData::SetStageRewardScore(const std::string& planetId, bool isSpecial, int number,
                                         MasterDifficultyType difficulty, int score) {
    if (!StageExists(planetId, isSpecial, number)) return ResultCode::NotFoundStage;
    StageRewardInfo record = GetStageRewardInfo(planetId, isSpecial, number, difficulty);
    record.sc = score;
    WriteStageRewardInfo(std::move(record));
    return ResultCode::Success;
}

// Only sets the mark and grants nothing itself. AlreadyHaveOrSet tells the caller that the reward
// was taken before.
ResultCode UserData::SetStageRewardReceived(const std::string& planetId, bool isSpecial, int number,
                                            MasterDifficultyType difficulty) {
    if (!StageExists(planetId, isSpecial, number)) return ResultCode::NotFoundStage;
    StageRewardInfo record = GetStageRewardInfo(planetId, isSpecial, number, difficulty);
    if (record.rw) return ResultCode::AlreadyHaveOrSet;
    record.rw = true;
    WriteStageRewardInfo(std::move(record));
    return ResultCode::Success;
}

// Adds up the stars of the stage over all its difficulties. The index can't serve here because its
// key needs one difficulty, so the whole list is scanned.
std::int32_t UserData::GetStageTotalStar(const std::string& planetId, bool isSpecial, int number,
                                         const MasterStage& master) const {
    // The stars are counted against the master row, so without one the result is 0.
    if (!master.ByteBuffer()) return 0;
    std::int64_t total = 0;
    for (const StageRewardInfo& record : stageRewardInfos)
        if (record.id == planetId && record.sp == isSpecial && record.no == number)
            total += record.GetStarCount(master);
    return platform::SaturateToInt(total);
}

// Expeditions, operations, chapters and contents --------------------------------------------------

UserData::ExpeditionInfo UserData::GetExpeditionInfo(int areaNumber) const {
    const ExpeditionKey key{areaNumber};
    return Read(expeditionInfos, key, [&] { return key.Make(); });
}

// The area must be in the master data; otherwise outIndex stays -1 and no record is added.
ResultCode UserData::FindOrAddExpeditionInfo(int areaNumber, int& outIndex) {
    outIndex = -1;
    if (!ExpeditionExists(areaNumber)) return ResultCode::NotFoundExpedition;
    const ExpeditionKey key{areaNumber};
    outIndex = FindOrAdd(expeditionInfos, key, [&] { return key.Make(); });
    return ResultCode::Success;
}

// Changes sl alone: the copy brings along the cl that SetExpeditionClearNumber wrote, and the
// reverse holds there.
ResultCode UserData::SetExpeditionSelectedLevel(int areaNumber, int level) {
    if (!ExpeditionExists(areaNumber)) return ResultCode::NotFoundExpedition;
    ExpeditionInfo record = GetExpeditionInfo(areaNumber);
    record.sl = level;
    Write(expeditionInfos, ExpeditionKey{areaNumber}, record);
    return ResultCode::Success;
}

ResultCode UserData::SetExpeditionClearNumber(int areaNumber, int number) {
    if (!ExpeditionExists(areaNumber)) return ResultCode::NotFoundExpedition;
    ExpeditionInfo record = GetExpeditionInfo(areaNumber);
    record.cl = number;
    Write(expeditionInfos, ExpeditionKey{areaNumber}, record);
    return ResultCode::Success;
}

UserData::OperationInfo UserData::GetOperationInfo(MasterOperationContentsType operationType) const {
    const OperationKey key{operationType};
    return Read(operationInfos, key, [&] { return key.Make(); });
}

// Operations are keyed by an enum value and not checked against the master data, so this and the
// setters below return Success in every case.
ResultCode UserData::FindOrAddOperationInfo(MasterOperationContentsType operationType, int& outIndex) {
    const OperationKey key{operationType};
    outIndex = FindOrAdd(operationInfos, key, [&] { return key.Make(); });
    return ResultCode::Success;
}

ResultCode UserData::SetOperationSelectedLevel(MasterOperationContentsType operationType, int level) {
    OperationInfo record = GetOperationInfo(operationType);
    record.sl = level;
    Write(operationInfos, OperationKey{operationType}, record);
    return ResultCode::Success;
}

ResultCode UserData::SetOperationClearNumber(MasterOperationContentsType operationType, int number) {
    OperationInfo record = GetOperationInfo(operationType);
    record.cl = number;
    Write(operationInfos, OperationKey{operationType}, record);
    return ResultCode::Success;
}

// Rotates through the values 1, 2 and 3, one per local day. Day 19,000, for example, leaves 1 when
// divided by 3 and gives 2.
MasterOperationContentsType UserData::GetTodayOperation() {
    const std::int64_t days = platform::Clock::LocalMidnightMs() / PartnerTime::DAY_MS;
    return static_cast<MasterOperationContentsType>(days % 3 + 1);
}

// Counts clears per day: the same day again raises the count, any other day, even an earlier one,
// starts it at 1.
ResultCode UserData::SetOperationClearDay(std::int64_t localTime) {
    // Rounds down to midnight for negative times too. For -1 the inner remainder is -1, which
    // becomes DAY_MS - 1, so the date is -DAY_MS rather than 0.
    const std::int64_t date =
        localTime - ((localTime % PartnerTime::DAY_MS) + PartnerTime::DAY_MS) % PartnerTime::DAY_MS;
    // A file time is an instant, so the local midnight is taken back to UTC; the battle passes
    // today's date, whose offset is the current one.
    const std::int64_t day = PartnerTime::FileTimeFromUtcMs(date - platform::Clock::LocalOffsetMs());
    if (day == operationClearDay) {
        if (operationClearCountToday < std::numeric_limits<std::int32_t>::max()) ++operationClearCountToday;
    } else {
        operationClearDay = day;
        operationClearCountToday = 1;
    }
    return ResultCode::Success;
}

UserData::PlayContentsInfo UserData::GetPlayContentsInfo(MasterPlayContentsType type) const {
    for (const PlayContentsInfo& info : playContentsInfos)
        if (info.type == type) return info;
    return PlayContentsInfo{type, 0};
}

// Writes a whole new record over the old one, as the type and the index are all it is built from.
ResultCode UserData::SetPlayContentsPlanetIndex(MasterPlayContentsType type, int planetIndex) {
    Write(
        playContentsInfos, [&](const PlayContentsInfo& info) { return info.type == type; },
        PlayContentsInfo{type, planetIndex});
    return ResultCode::Success;
}

// For a value that combines several flags all of them must be unlocked: asking for bits 0110 when
// only 0010 is set gives false.
bool UserData::IsUnlockedContents(ContentsType contentsType) const {
    return (unlockedContents & contentsType) == contentsType;
}

// Opens a message popup when the content is locked, so use IsUnlockedContents for a silent test.
bool UserData::CheckUnlockContents(ContentsType contentsType) const {
    if (IsUnlockedContents(contentsType)) return true;
    const auto message = Common::LockedContentsMessageFunc(contentsType);
    IPlayerDataUi& ui = PlayerDataServices::Ui();
    // There may be no message function for the content; the popup then has an empty text.
    if (ui.OpenMessagePopup(LocalizedText("locked_content"), message ? message() : std::string(), {}))
        ui.PlaySound("ui/sfx_warning");
    return false;
}

// Battle costs -------------------------------------------------------------------------------------

UserData::PlayGameCost UserData::GetPlayGameCost(const GameSetting& gameSetting) const {
    PlayGameCost cost;
    // A tutorial stage returns the untouched default cost, before boosters are looked at.
    if (gameSetting.masterStage.ByteBuffer() && gameSetting.masterStage.IsTutorial()) return cost;

    const MasterMobileSetting& mobile = MasterData::MobileSetting();
    // These locals hide the record's own life, hyperCell and gold: from here on the names mean the
    // price, not what the player owns.
    std::int64_t life = 0;
    std::int64_t hyperCell = 0;
    std::int64_t gold = 0;
    switch (gameSetting.gameMode) {
    case MasterGameModeType::Standard:
    case MasterGameModeType::Challenge: life = mobile.GameLife(); break;
    case MasterGameModeType::Endless:
        life = mobile.GameLifeEndlessMode();
        gold = MasterData::GetEndlessPlayCostGold(gameSetting.masterStage);
        break;
    case MasterGameModeType::Expedition:
        hyperCell = mobile.ExpeditionHyperCell();
        gold = gameSetting.masterExpedition.GoldCost();
        break;
    default:
        // Modes without a case of their own are priced by the kind of contents, and only
        // operations cost hyper cells here.
        if (gameSetting.playContents == MasterPlayContentsType::Operation)
            hyperCell = mobile.OperationHyperCell();
        break;
    }
    // The fuels are a phone's; every build pays gold.
    if (!ServiceTypeCheck::Check(ServiceType::Mobile)) life = hyperCell = 0;

    // A booster costs gold only when the player has no ticket for its type. PlayGame takes the
    // ticket in the other case.
    if (gameSetting.boosters) {
        for (const MasterBooster& booster : *gameSetting.boosters)
            if (booster.ByteBuffer() && GetBoosterTicketCount(booster.Type()) == 0) gold += booster.Gold();
    }
    // The premium pass waives the fuels but not the gold, so boosters and entry fees are still
    // paid.
    if (isPremiumPass) life = hyperCell = 0;
    cost.life = platform::SaturateToInt(life);
    cost.hyperCell = platform::SaturateToInt(hyperCell);
    cost.gold = platform::SaturateToInt(gold);
    return cost;
}

// Changes nothing, so it can be asked ahead of PlayGame to learn why a battle can't start.
ResultCode UserData::CheckPlayGame(const GameSetting& gameSetting) const {
    if (gameSetting.gameMode == MasterGameModeType::None) return ResultCode::InvalidArgument;
    // Tutorials skip the checks below, in line with GetPlayGameCost, which adds no cost for them.
    if (gameSetting.masterStage.ByteBuffer() && gameSetting.masterStage.IsTutorial())
        return ResultCode::Success;

    // Stays true for modes that have no case here; for the others the data that the mode needs has
    // to be present.
    bool present = true;
    switch (gameSetting.gameMode) {
    case MasterGameModeType::Standard:
    case MasterGameModeType::Challenge:
    case MasterGameModeType::Endless: present = gameSetting.masterStage.ByteBuffer() != nullptr; break;
    case MasterGameModeType::Expedition:
        present = gameSetting.masterExpedition.ByteBuffer() != nullptr;
        break;
    case MasterGameModeType::DeepExpedition:
        present = gameSetting.HasOperation<MasterDeepExpedition>();
        break;
    case MasterGameModeType::StrongholdDefense:
        present = gameSetting.HasOperation<MasterStrongholdDefense>();
        break;
    case MasterGameModeType::TrojanHorse: present = gameSetting.HasOperation<MasterTrojanHorse>(); break;
    default: break;
    }
    if (!present) return ResultCode::InvalidArgument;

    const PlayGameCost cost = GetPlayGameCost(gameSetting);
    // The first shortage in the order life, hyper cells, gold is the one reported. A value equal
    // to the cost is enough.
    if (life < cost.life) return ResultCode::NotEnoughLife;
    if (hyperCell < cost.hyperCell) return ResultCode::NotEnoughHyperCell;
    if (gold < cost.gold) return ResultCode::NotEnoughGold;
    return ResultCode::Success;
}

ResultCode UserData::PlayGame(const GameSetting& gameSetting) {
    const ResultCode check = CheckPlayGame(gameSetting);
    if (check != ResultCode::Success) return check;
    // Fixed before anything is taken, so all the charges below follow from one price. A refusal up
    // to this point leaves the record unchanged.
    const PlayGameCost cost = GetPlayGameCost(gameSetting);
    if (life < cost.life) return ResultCode::NotEnoughLife;
    if (hyperCell < cost.hyperCell) return ResultCode::NotEnoughHyperCell;
    if (gold < cost.gold) return ResultCode::NotEnoughGold;

    const MasterMobileSetting& mobile = MasterData::MobileSetting();
    // Points come from the fuel really charged: a battle whose life cost was waived adds none
    // here. At 10 points per life, a cost of 5 adds 50.
    if (cost.life > 0) {
        ModifyLife(-cost.life, "play");
        AddSeasonPassPoint(platform::SaturateToInt(static_cast<std::int64_t>(cost.life) * mobile.SeasonPassPointPerLife()));
    }
    if (cost.hyperCell > 0) {
        ModifyHyperCell(-cost.hyperCell, "play");
        AddSeasonPassPoint(
            platform::SaturateToInt(static_cast<std::int64_t>(cost.hyperCell) * mobile.SeasonPassPointPerHyperCell()));
    }
    if (cost.gold > 0) ModifyGold(-cost.gold, "play");
    // Runs after the price was fixed. If the last ticket were spent earlier, GetPlayGameCost would
    // find none and charge gold for the same booster as well.
    if (gameSetting.boosters) {
        for (const MasterBooster& booster : *gameSetting.boosters)
            if (booster.ByteBuffer() && GetBoosterTicketCount(booster.Type()) >= 1)
                ModifyBoosterTicket(booster.Type(), -1);
    }
    return ResultCode::Success;
}

// Adds points, doubled for a premium pass, and turns them into levels.
void UserData::AddSeasonPassPoint(int amount) {
    std::int64_t added = amount;
    if (seasonPass.isPremium) added *= 2;
    seasonPass.point = platform::SaturateToInt(seasonPass.point + added);
    // Each turn buys one level and carries the rest over. At level 3 with 250 points and prices of
    // 100, 120 and 150, the pass reaches level 5 with 30 points left.
    while (true) {
        const std::int32_t boardId = seasonPass.boardId;
        // In 64 bits: a saved level may already be the largest int.
        const std::int64_t next = std::int64_t{seasonPass.level} + 1;
        const MasterSeasonPass row = MasterData::FindSeasonPass(
            [&](const MasterSeasonPass& r) { return r.Id() == boardId && r.Level() == next; });
        // Stops at the board's last level too, where there is no next row; points gained there
        // stay in the record.
        if (!row.ByteBuffer() || seasonPass.point < row.Point()) break;
        seasonPass.point = platform::SaturateToInt(static_cast<std::int64_t>(seasonPass.point) - row.Point());
        // This moves the search on to the next row, so the loop ends after the last level at the
        // latest.
        seasonPass.level = row.Level();
    }
    // Levels may have been gained, so the reward records are brought up to date before anyone
    // reads them.
    RefreshSeasonPass();
}
