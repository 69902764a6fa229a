#pragma once

#include "masterdata/MasterEnums.h"
#include "masterdata/RankingRenovationInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The compact `Key` codes of the master rows a leaderboard deck carries, both ways. The code-to-row
// tables are built on first use after each master-data load (the first row in master order wins a
// shared code), so unpacking a word never searches a table.
class RankingCodeTables {
public:
    // 0 for an empty id or an id without a row.
    static std::int32_t BuildingCode(std::string_view id);
    static std::int32_t ModuleCode(std::string_view id);
    static std::int32_t SkillCode(std::string_view id);
    static std::int32_t ItemCode(std::string_view id);
    // The code of the tech when its row is of that category; 0 otherwise.
    static std::int32_t TechCode(MasterTechCategoryType category, std::string_view id);
    // The first stat row of that type and building value; 0 when none.
    static std::int32_t RenovationStatCode(const RankingRenovationInfo& info);

    // Empty when no row carries the code.
    static std::string BuildingId(std::int32_t code);
    static std::string ModuleId(std::int32_t code);
    static std::string SkillId(std::int32_t code);
    static std::string ItemId(std::int32_t code);
    static std::string TechId(MasterTechCategoryType category, std::int32_t code);
    static std::optional<RankingRenovationInfo> RenovationStat(std::int32_t code);
};
