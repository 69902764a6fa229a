/*
 * Turns leaderboard entries into flat arrays of detail integers and back, and hashes the keys of
 * the boards. Each value is known by its position alone, so a serializer and its deserializer have
 * to change together. The deck elements pack themselves into words, and the code here decides
 * where those words go. User id, name, relationship, score and rank are not among the details; the
 * caller hands them in when an entry is rebuilt.
 */
#include "masterdata/RankingData.h"

#include <cstddef>

namespace {

// The order fixes which pair of words belongs to which category: Attack has 26 and 27, Support 32
// and 33. Reordering would misread entries already stored.
constexpr MasterTechCategoryType kTechCategories[] = {MasterTechCategoryType::Attack, MasterTechCategoryType::Defence,
                                                      MasterTechCategoryType::Building, MasterTechCategoryType::Support};

// Reads 0 beyond the end, so a short or missing array is a valid entry.
std::int32_t At(const std::vector<std::int32_t>* details, std::size_t index) {
    return details != nullptr && index < details->size() ? (*details)[index] : 0;
}

// 32-bit FNV-1a: the same in every run and on every machine, unlike the standard library's hash.
std::uint32_t StableHash(const std::string& text) {
    if (text.empty()) return 0;
    std::uint32_t hash = 2166136261u;
    // Reading bytes as unsigned keeps those above 127 from being sign-extended, which would make
    // the hash depend on the platform's char type.
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

// Multiplication binds tighter than ^, so the old hash is scaled before the value goes in, and the
// order of the calls matters. Mix(1, 2) is 397 ^ 2 = 399.
std::uint32_t Mix(std::uint32_t hash, std::uint32_t value) { return hash * 397u ^ value; }

} // namespace

// Positions: 0 user level, 1 challenge modes, 2 to 17 buildings, 18 to 21 skills, 22 to 25 items,
// 26 to 33 techs, 34 to 41 the second building group. The last index written, 35 + 2 * 3 = 41,
// just fits DETAIL_COUNT.
std::vector<std::int32_t> StageRankingData::SerializeDetailForSteam() const {
    std::vector<std::int32_t> details(DETAIL_COUNT, 0);
    details[0] = userLevel;
    details[1] = RankingChallengeModeData::SerializeForSteam(challengeModes ? &*challengeModes : nullptr);
    for (std::size_t k = 0; k < buildings.size(); ++k) {
        const auto [first, second] = buildings[k].SerializeForSteam();
        details[2 + 2 * k] = first;
        details[3 + 2 * k] = second;
    }
    for (std::size_t k = 0; k < skills.size(); ++k) details[18 + k] = skills[k].SerializeForSteam();
    for (std::size_t k = 0; k < items.size(); ++k) details[22 + k] = items[k].SerializeForSteam();
    for (std::size_t c = 0; c < std::size(kTechCategories); ++c) {
        // The whole tech list is passed for each category; the packer picks out the techs that
        // belong to it.
        const auto [first, second] = RankingTechData::SerializeForSteam(kTechCategories[c], techs);
        details[26 + 2 * c] = first;
        details[27 + 2 * c] = second;
    }
    for (std::size_t k = 0; k < buildings2.size(); ++k) {
        const auto [first, second] = buildings2[k].SerializeForSteam();
        details[34 + 2 * k] = first;
        details[35 + 2 * k] = second;
    }
    return details;
}

StageRankingData StageRankingData::DeserializeFromSteam(std::string userId, std::string userName,
                                                        UserRelationshipType relationship, std::int32_t score,
                                                        std::int32_t rank, const std::vector<std::int32_t>* details) {
    StageRankingData data;
    data.userId = std::move(userId);
    data.userName = std::move(userName);
    data.relationship = relationship;
    data.score = score;
    data.rank = rank;
    data.userLevel = At(details, 0);
    // An entry saved without modes comes back with an empty list rather than none, since both pack
    // as 0.
    data.challengeModes = RankingChallengeModeData::DeserializeFromSteam(At(details, 1));
    for (std::size_t k = 0; k < data.buildings.size(); ++k) {
        data.buildings[k] = RankingBuildingData::DeserializeFromSteam(At(details, 2 + 2 * k), At(details, 3 + 2 * k));
    }
    for (std::size_t k = 0; k < data.skills.size(); ++k) {
        data.skills[k] = RankingSkillData::DeserializeFromSteam(At(details, 18 + k));
    }
    for (std::size_t k = 0; k < data.items.size(); ++k) {
        data.items[k].id = RankingItemData::DeserializeFromSteam(At(details, 22 + k));
    }
    for (std::size_t c = 0; c < std::size(kTechCategories); ++c) {
        auto techs = RankingTechData::DeserializeFromSteam(kTechCategories[c], At(details, 26 + 2 * c),
                                                           At(details, 27 + 2 * c));
        // Techs come back grouped by category and in code order within each, so the original order
        // of the list is lost.
        data.techs.insert(data.techs.end(), techs.begin(), techs.end());
    }
    for (std::size_t k = 0; k < data.buildings2.size(); ++k) {
        data.buildings2[k] =
            RankingBuildingData::DeserializeFromSteam(At(details, 34 + 2 * k), At(details, 35 + 2 * k));
    }
    return data;
}

std::vector<std::int32_t> TotalRankingData::SerializeDetailForSteam() const {
    return {userLevel, star, medal, trophyBronze, trophySilver, trophyGold, trophyPlatinum, trophyDiamond};
}

TotalRankingData TotalRankingData::DeserializeFromSteam(std::string userId, std::string userName,
                                                        UserRelationshipType relationship, std::int32_t score,
                                                        std::int32_t rank, const std::vector<std::int32_t>* details) {
    TotalRankingData data;
    data.userId = std::move(userId);
    data.userName = std::move(userName);
    data.relationship = relationship;
    data.score = score;
    data.rank = rank;
    // These pointers must follow the order of the list in SerializeDetailForSteam. With a short
    // array the remaining fields become 0.
    std::int32_t* fields[] = {&data.userLevel,    &data.star,       &data.medal,          &data.trophyBronze,
                              &data.trophySilver, &data.trophyGold, &data.trophyPlatinum, &data.trophyDiamond};
    for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = At(details, i);
    return data;
}

// Mixes in every field that operator== compares and nothing else, so equal keys give equal hashes.
std::int32_t StageRankingSearchData::GetHashCode() const {
    std::uint32_t hash = static_cast<std::uint32_t>(gameMode) * 397u ^ static_cast<std::uint32_t>(difficulty);
    hash = Mix(hash, StableHash(planetId));
    hash = Mix(hash, isSpecial ? 1u : 0u);
    hash = Mix(hash, static_cast<std::uint32_t>(stageNumber));
    return static_cast<std::int32_t>(hash);
}

std::int32_t TotalRankingSearchData::GetHashCode() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(gameMode) * 397u ^
                                     static_cast<std::uint32_t>(difficulty));
}
