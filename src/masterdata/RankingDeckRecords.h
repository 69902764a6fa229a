#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/MasterEnums.h"
#include "masterdata/RankingRenovationInfo.h"

// One deck element of a leaderboard entry, by master ids, packed into 32-bit words through the
// compact `Key` code of its master row. A code of 0 stands for none. A value beyond its field's width
// is never let into a neighbouring field: an oversized code packs as 0 (and is logged), an enhance
// level is clamped to 0..15.
struct RankingBuildingData {
    // The layout tag this game writes; words of any other tag are read through the older layout.
    static constexpr std::uint32_t LAYOUT_TAG = 1;

    std::string id;
    std::int32_t enhance = 0;
    std::string module1;
    std::string module2;
    // The active renovation slot's stats; only the first three are packed. None in the older layout.
    std::optional<std::vector<RankingRenovationInfo>> renovationInfos;

    bool operator==(const RankingBuildingData&) const = default;
    std::pair<std::int32_t, std::int32_t> SerializeForSteam() const;
    static RankingBuildingData DeserializeFromSteam(std::int32_t first, std::int32_t second);
};

struct RankingSkillData {
    std::string id;
    std::int32_t enhance = 0;

    bool operator==(const RankingSkillData&) const = default;
    std::int32_t SerializeForSteam() const;
    static RankingSkillData DeserializeFromSteam(std::int32_t word);
};

struct RankingItemData {
    std::string id;

    bool operator==(const RankingItemData&) const = default;
    std::int32_t SerializeForSteam() const;
    // The item id, empty when no row carries the code.
    static std::string DeserializeFromSteam(std::int32_t word);
};

// The techs of one category as a 64-bit set over their codes 1..64: code 1 is the first word's top bit.
struct RankingTechData {
    std::string id;

    bool operator==(const RankingTechData&) const = default;
    static std::pair<std::int32_t, std::int32_t> SerializeForSteam(MasterTechCategoryType category,
                                                                   const std::vector<RankingTechData>& techs);
    // In ascending code order; set bits without a row are skipped.
    static std::vector<RankingTechData> DeserializeFromSteam(MasterTechCategoryType category, std::int32_t first,
                                                             std::int32_t second);
};

// Up to four challenge modes, one byte each from the most significant down.
struct RankingChallengeModeData {
    static constexpr std::size_t MAX_MODES = 4;

    MasterChallengeType type = MasterChallengeType::None;

    bool operator==(const RankingChallengeModeData&) const = default;
    static std::int32_t SerializeForSteam(const std::vector<RankingChallengeModeData>* modes);
    static std::vector<RankingChallengeModeData> DeserializeFromSteam(std::int32_t word);
};
