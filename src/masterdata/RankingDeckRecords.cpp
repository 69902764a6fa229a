/*
 * Packs single deck elements into 32-bit words and reads them back, with RankingCodeTables
 * translating between ids and codes. Fields are assembled and split in unsigned arithmetic, and
 * words become signed just at the edges, where the details are stored as signed integers. An id
 * without a code packs as 0 and reads back as empty or is left out, so a round trip can lose
 * elements but does not shift the others' bits.
 */
#include "masterdata/RankingDeckRecords.h"

#include "masterdata/MasterDataLog.h"
#include "masterdata/RankingCodeTables.h"

#include <algorithm>
#include <array>

namespace {

// A code that does not fit its field packs as none rather than spill into its neighbours.
std::uint32_t Fit(std::int32_t code, std::uint32_t max, const char* what) {
    // max is the largest value the field holds. Module code 300 (0x12C) in an 8-bit field at bit 4
    // would set bit 12, part of the enhance level.
    if (code >= 0 && static_cast<std::uint32_t>(code) <= max) return static_cast<std::uint32_t>(code);
    MasterDataLog::Warning("Data", std::string("Ranking ") + what + " code " + std::to_string(code) +
                                       " does not fit its field; packed as none.");
    return 0;
}

std::uint32_t Enhance(std::int32_t enhance) { return static_cast<std::uint32_t>(std::clamp(enhance, 0, 15)); }

// Unsigned words shift right with zeros coming in; a negative signed word would drag its sign bit
// into the top field.
std::uint32_t Word(std::int32_t word) { return static_cast<std::uint32_t>(word); }
std::int32_t Int(std::uint32_t word) { return static_cast<std::int32_t>(word); }

// Three 7-bit fields at bits 17 to 23, 10 to 16 and 3 to 9, just below the second module's byte.
// The low three bits stay 0.
constexpr std::array<std::uint32_t, 3> kStatShifts{17, 10, 3};

} // namespace

// First word, from the low end: 4 bits tag, 8 bits module, 4 bits enhance, 16 bits building.
// Building code 5, enhance 3 and module code 2 give 0x00053021.
std::pair<std::int32_t, std::int32_t> RankingBuildingData::SerializeForSteam() const {
    std::uint32_t first = LAYOUT_TAG;
    first |= Fit(RankingCodeTables::ModuleCode(module1), 0xFF, "module") << 4;
    first |= Enhance(enhance) << 12;
    first |= Fit(RankingCodeTables::BuildingCode(id), 0xFFFF, "building") << 16;
    std::uint32_t second = Fit(RankingCodeTables::ModuleCode(module2), 0xFF, "module") << 24;
    for (std::size_t i = 0; i < kStatShifts.size(); ++i) {
        const RankingRenovationInfo info =
            renovationInfos && i < renovationInfos->size() ? (*renovationInfos)[i] : RankingRenovationInfo();
        second |= Fit(RankingCodeTables::RenovationStatCode(info), 0x7F, "renovation stat") << kStatShifts[i];
    }
    return {Int(first), Int(second)};
}

RankingBuildingData RankingBuildingData::DeserializeFromSteam(std::int32_t firstWord, std::int32_t secondWord) {
    const std::uint32_t first = Word(firstWord);
    const std::uint32_t second = Word(secondWord);
    RankingBuildingData data;
    // The building and its enhance level sit at the same bits in both layouts, so they are read
    // before the tag is checked.
    data.id = RankingCodeTables::BuildingId(Int(first >> 16));
    data.enhance = Int((first >> 12) & 0xF);
    if ((first & 0xF) == LAYOUT_TAG) {
        data.module1 = RankingCodeTables::ModuleId(Int((first >> 4) & 0xFF));
        data.module2 = RankingCodeTables::ModuleId(Int(second >> 24));
        // Created even if no stat follows: an empty list marks the current layout, none the older
        // one.
        data.renovationInfos.emplace();
        for (const std::uint32_t shift : kStatShifts) {
            // Empty or unknown codes are dropped and the list closes up, so a stat's index may
            // differ from the one it was packed at.
            if (auto stat = RankingCodeTables::RenovationStat(Int((second >> shift) & 0x7F))) {
                data.renovationInfos->push_back(*stat);
            }
        }
    } else {
        // The older layout keeps both modules in the second word, 12 bits each.
        data.module1 = RankingCodeTables::ModuleId(Int(second >> 20));
        data.module2 = RankingCodeTables::ModuleId(Int((second >> 8) & 0xFFF));
    }
    return data;
}

std::int32_t RankingSkillData::SerializeForSteam() const {
    // Skill code 7 with enhance 2 gives 0x00072000; the low 12 bits are unused.
    return Int(Fit(RankingCodeTables::SkillCode(id), 0xFFFF, "skill") << 16 | Enhance(enhance) << 12);
}

RankingSkillData RankingSkillData::DeserializeFromSteam(std::int32_t word) {
    return RankingSkillData{RankingCodeTables::SkillId(Int(Word(word) >> 16)), Int((Word(word) >> 12) & 0xF)};
}

std::int32_t RankingItemData::SerializeForSteam() const {
    return Int(Fit(RankingCodeTables::ItemCode(id), 0xFFFF, "item") << 16);
}

std::string RankingItemData::DeserializeFromSteam(std::int32_t word) {
    return RankingCodeTables::ItemId(Int(Word(word) >> 16));
}

std::pair<std::int32_t, std::int32_t> RankingTechData::SerializeForSteam(MasterTechCategoryType category,
                                                                         const std::vector<RankingTechData>& techs) {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    for (const RankingTechData& tech : techs) {
        const std::int32_t code = RankingCodeTables::TechCode(category, tech.id);
        // Code 1 lands on bit 31 and code 32 on bit 0; the second word repeats this for 33 to 64.
        // A repeated tech sets the same bit again.
        if (code >= 1 && code <= 32) {
            first |= 1u << (32 - code);
        } else if (code >= 33 && code <= 64) {
            second |= 1u << (64 - code);
        } else if (code != 0) {
            MasterDataLog::Warning("Data", "Ranking tech code " + std::to_string(code) + " is outside 1..64; left out.");
        }
    }
    return {Int(first), Int(second)};
}

std::vector<RankingTechData> RankingTechData::DeserializeFromSteam(MasterTechCategoryType category,
                                                                   std::int32_t firstWord, std::int32_t secondWord) {
    std::vector<RankingTechData> techs;
    const std::uint32_t words[2] = {Word(firstWord), Word(secondWord)};
    for (std::int32_t code = 1; code <= 64; ++code) {
        const std::uint32_t word = words[code <= 32 ? 0 : 1];
        // Has to mirror the shifts in SerializeForSteam: code 33 reads bit 31 of the second word.
        const int bit = code <= 32 ? 32 - code : 64 - code;
        if ((word >> bit & 1u) == 0) continue;
        std::string id = RankingCodeTables::TechId(category, code);
        if (!id.empty()) techs.push_back(RankingTechData{std::move(id)});
    }
    return techs;
}

std::int32_t RankingChallengeModeData::SerializeForSteam(const std::vector<RankingChallengeModeData>* modes) {
    if (modes == nullptr) return 0;
    if (modes->size() > MAX_MODES) {
        MasterDataLog::Warning("Data", "Ranking entry names " + std::to_string(modes->size()) +
                                           " challenge modes; only the first four are packed.");
    }
    std::uint32_t word = 0;
    // The cap also keeps the shift valid: it runs 24, 16, 8, 0, and a fifth mode would take it
    // below zero.
    for (std::size_t i = 0; i < std::min(modes->size(), MAX_MODES); ++i) {
        word |= Fit(static_cast<std::int32_t>((*modes)[i].type), 0xFF, "challenge mode") << (24 - 8 * i);
    }
    return Int(word);
}

std::vector<RankingChallengeModeData> RankingChallengeModeData::DeserializeFromSteam(std::int32_t word) {
    std::vector<RankingChallengeModeData> modes;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const std::uint32_t type = Word(word) >> shift & 0xFF;
        // A zero byte is an unused place and is skipped, so 0x02050000 yields types 2 and 5.
        if (type != 0) modes.push_back(RankingChallengeModeData{static_cast<MasterChallengeType>(type)});
    }
    return modes;
}
