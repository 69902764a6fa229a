#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/MasterEnums.h"
#include "masterdata/RankingDeckRecords.h"

namespace platform { class Sprite; }

// Leaderboard entries (the battle's finish submits them, the ranking popups read them) and their keys.
enum class UserRelationshipType : std::int32_t { None = 0, Me = 1, Friend = 2 };

// One entry of a stage's board: who, the score, the rank (-1 before ranking) and the whole deck of
// the run, which travels as 42 detail integers.
struct StageRankingData {
    static constexpr std::int32_t CHALLENGE_MODE_SCORE_OFFSET = 1000000;
    static constexpr std::size_t DETAIL_COUNT = 42;

    std::string userId;
    std::string userName;
    UserRelationshipType relationship = UserRelationshipType::None;
    std::int32_t score = 0;
    std::int32_t rank = 0;
    std::int32_t userLevel = 0;
    // None when the run named no modes.
    std::optional<std::vector<RankingChallengeModeData>> challengeModes;
    std::array<RankingBuildingData, 8> buildings{};
    // Slots 0 to 2; the fourth is carried but never filled by this game.
    std::array<RankingSkillData, 4> skills{};
    std::array<RankingItemData, 4> items{};
    std::vector<RankingTechData> techs;
    // Building slots 8 to 11.
    std::array<RankingBuildingData, 4> buildings2{};
    std::shared_ptr<const platform::Sprite> avatar;

    std::vector<std::int32_t> SerializeDetailForSteam() const;
    // Reads any number of details; a missing one reads 0.
    static StageRankingData DeserializeFromSteam(std::string userId, std::string userName,
                                                 UserRelationshipType relationship, std::int32_t score,
                                                 std::int32_t rank, const std::vector<std::int32_t>* details);
};

// One entry of a mode's total board, with the player's overall progress in 8 detail integers.
struct TotalRankingData {
    static constexpr std::size_t DETAIL_COUNT = 8;

    std::string userId;
    std::string userName;
    UserRelationshipType relationship = UserRelationshipType::None;
    std::int32_t score = 0;
    std::int32_t rank = 0;
    std::int32_t userLevel = 0;
    std::int32_t star = 0;
    std::int32_t medal = 0;
    std::int32_t trophyBronze = 0;
    std::int32_t trophySilver = 0;
    std::int32_t trophyGold = 0;
    std::int32_t trophyPlatinum = 0;
    std::int32_t trophyDiamond = 0;
    std::shared_ptr<const platform::Sprite> avatar;

    std::vector<std::int32_t> SerializeDetailForSteam() const;
    static TotalRankingData DeserializeFromSteam(std::string userId, std::string userName,
                                                 UserRelationshipType relationship, std::int32_t score,
                                                 std::int32_t rank, const std::vector<std::int32_t>* details);
};

// The key of a stage's board. Planet ids compare case-sensitively.
struct StageRankingSearchData {
    MasterGameModeType gameMode = MasterGameModeType::None;
    MasterDifficultyType difficulty = MasterDifficultyType::None;
    std::string planetId;
    bool isSpecial = false;
    std::int32_t stageNumber = 0;

    bool operator==(const StageRankingSearchData&) const = default;
    // Wraps in unsigned arithmetic over a hash of the planet id that is the same in every run.
    std::int32_t GetHashCode() const;
};

// The key of a mode's total board.
struct TotalRankingSearchData {
    MasterGameModeType gameMode = MasterGameModeType::None;
    MasterDifficultyType difficulty = MasterDifficultyType::None;

    bool operator==(const TotalRankingSearchData&) const = default;
    std::int32_t GetHashCode() const;
};

// What a submission changed on its board, when the service says.
struct RankingUpdateData {
    std::int32_t score = 0;
    bool isChanged = false;
    std::int32_t oldRanking = 0;
    std::int32_t newRanking = 0;
};

template <> struct std::hash<StageRankingSearchData> {
    std::size_t operator()(const StageRankingSearchData& key) const noexcept {
        return static_cast<std::uint32_t>(key.GetHashCode());
    }
};
template <> struct std::hash<TotalRankingSearchData> {
    std::size_t operator()(const TotalRankingSearchData& key) const noexcept {
        return static_cast<std::uint32_t>(key.GetHashCode());
    }
};
