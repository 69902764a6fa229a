#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/ElementInfo.h"
#include "playerdata/UserData.h"

// The per-planet counters of the player record (stages cleared per difficulty, landing missions, stars
// per difficulty, medals) are derived from the per-stage records: every lobby refresh counts them again
// and writes back the ones that changed. The count also pays, once per stage, the star rewards of a
// lower difficulty as soon as the stage has a star on the next higher one.
class LobbyProgressRecount {
public:
    // Planet id to its counters; a planet missing from it counts as all zero.
    using Counters = std::map<std::string, UserData::PlanetInfo>;

    // First pass: empties the counters and counts every master stage but the expedition and operation
    // ones into them; a stage's collected star rewards are credited with the place "game" and merged
    // into collected, made on the first one.
    static void Count(UserData& user, Counters& counters, std::unique_ptr<std::vector<ElementInfo>>& collected);
    // Second pass: writes every master planet's counters that differ from the record; true when one did.
    static bool WriteBack(UserData& user, const Counters& counters);

private:
    static void Collect(UserData& user, const MasterStage& stage, MasterDifficultyType difficulty,
                        std::unique_ptr<std::vector<ElementInfo>>& collected);
};
