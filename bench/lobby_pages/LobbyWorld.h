/*
 * Writes one world twice as text, as master tables and as a player record, from the same nested
 * loops over planets and stages, so the ids on both sides agree. The tables are loaded on the
 * first call only, while the record is parsed and made current on each call. A bench that has
 * changed the record can therefore call the loader again for a fresh one.
 */
#pragma once

#include <memory>
#include <string>

#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"
#include "playerdata/UserData.h"

// The lobby benches' world: 20 open Main planets in a chain, 40 main stages each, every stage cleared
// and scored on the three difficulties with its star rewards received, and every planet unlocked.
namespace lobbyworld {

constexpr int kPlanets = 20;
constexpr int kStages = 40;

// Pads to two digits, so 3 gives "n03" and 20 gives "n20". Master rows, Next links and record rows
// all take their ids from here and match by text.
inline std::string PlanetId(int planet) {
    return "n" + std::string(planet < 10 ? "0" : "") + std::to_string(planet);
}

// Loads the master data once and makes a fresh record of it current; without rewardsReceived the star
// rewards are still to be taken.
inline void Load(bool rewardsReceived = true) {
    // The function is inline, so this flag is one object for the whole program, however many
    // sources include the header.
    static bool loaded = false;
    std::string planets;
    std::string stages;
    std::string planetInfos;
    std::string stageInfos;
    std::string rewards;
    for (int p = 1; p <= kPlanets; ++p) {
        const std::string id = PlanetId(p);
        // Planet 19 names n20 as its successor, and planet 20 names none, which ends the chain.
        const std::string next = p < kPlanets ? PlanetId(p + 1) : std::string();
        // With 40 stages the star total comes to 40 * 9 = 360 for each planet.
        planets += (p > 1 ? "," : "") + std::string("{ Id: \"") + id + "\", ContentsType: Main, Number: " +
                   std::to_string(p) + ", Next: \"" + next + "\", IsOpen: true, TotalStageCount: " +
                   std::to_string(kStages) + ", MainStageCount: " + std::to_string(kStages) +
                   ", TotalStarCount: " + std::to_string(kStages * 9) + " }";
        planetInfos += std::string(planetInfos.empty() ? "" : ",") + "{\"id\": \"" + id + "\", \"ul\": true}";
        for (int s = 1; s <= kStages; ++s) {
            // Shared by the stage's record row and its three reward rows, so the four cannot
            // disagree on planet or number.
            const std::string stage = "\"id\": \"" + id + "\", \"sp\": false, \"no\": " + std::to_string(s);
            stages += std::string(stages.empty() ? "" : ",") + "{ PlanetId: \"" + id + "\", StageNumber: " +
                      std::to_string(s) + ", ContentsType: Main, StageType: Protection, StarScore: 90, StarGold: 10,"
                      " Exp: 20, RewardGold: 200, RewardParts: 4 }";
            stageInfos += std::string(stageInfos.empty() ? "" : ",") + "{" + stage +
                          ", \"ec\": true, \"nc\": true, \"hc\": true, \"lm\": true, \"cm\": 2}";
            // One reward row per difficulty, 20 * 40 * 3 = 2400 in all.
            for (int d = 1; d <= 3; ++d) {
                rewards += std::string(rewards.empty() ? "" : ",") + "{" + stage + ", \"df\": " + std::to_string(d) +
                           ", \"sc\": 90, \"rw\": " + (rewardsReceived ? "true" : "false") + "}";
            }
        }
    }
    // rewardsReceived reaches only the record, so skipping the tables on later calls loses
    // nothing.
    if (!loaded) {
        loaded = true;
        // The stage page's mode and difficulty badges name their pictures by resource id.
        std::string badges;
        // Seven ids with two suffixes each make 14 Resource rows, such as "difficulty_easy_big".
        for (const char* id : {"gamemode_standard", "gamemode_challenge", "gamemode_endless", "difficulty_easy",
                               "difficulty_normal", "difficulty_hard", "difficulty_tutorial"}) {
            for (const char* kind : {"_big", "_title"}) {
                const std::string name = std::string(id) + kind;
                badges += std::string(badges.empty() ? "" : ",") + "{ Id: \"" + name + "\", Path: \"Sprite/Stage/" +
                          name + "\" }";
            }
        }
        MasterFixture::Load("{ Planet: [" + planets + "], Stage: [" + stages + "], Resource: [" + badges +
                            "], Level: [{ Level: 1, NextExp: 100 }], UserSetting: { Level: 1 }, MobileSetting: {},"
                            " ContentsSetting: {}, PriceSetting: {}, BuildingCard: {}, Renovation: {}, GameStatSetting: {},"
                            " GamePlaySetting: {}, GamePlayerSetting: {}, GameDifficultySetting: {}, GameStageSetting: {},"
                            " EndlessModeSetting: {}, StrongholdDefenseModeSetting: {} }");
    }
    // Stays outside the guard so that a later call with another rewardsReceived still takes
    // effect.
    UserData::SetData(UserData::FromJsonText("{\"playContents\": 1, \"planetInfos\": [" + planetInfos +
                                             "], \"stageInfos\": [" + stageInfos + "], \"stageRewardInfos\": [" +
                                             rewards + "]}"));
}

} // namespace lobbyworld
