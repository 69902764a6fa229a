/*
 * Translates master-row ids to their compact integer codes and back. Ids resolve through the
 * master data's own maps, while codes resolve through reverse tables in one static object, which
 * Current() rebuilds when a loaded list has changed. Renovation stats have no id, so both of their
 * directions use those tables. Code 0 means none throughout, which lets a failed lookup and an
 * empty slot look the same to the caller.
 */
#include "masterdata/RankingCodeTables.h"

#include "masterdata/MasterData.h"

#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

namespace {

using CodeToId = std::unordered_map<std::int32_t, std::string>;

// try_emplace leaves an existing entry alone, which is what makes the first row win. A row without
// an id is stored as an empty string, so its code reads back like an unknown one.
template <class Row> void AddFirst(CodeToId& table, const MasterData::ListPtr<Row>& rows) {
    if (!rows) return;
    for (const Row& row : *rows) {
        if (row.Key() != 0) table.try_emplace(row.Key(), row.Id().value_or(std::string()));
    }
}

// Owning the lists, rather than noting their addresses, keeps the old ones alive, so a newly
// loaded list cannot reuse an address and pass for the one already indexed.
struct Tables {
    // The lists the tables were built from; a new load replaces them, and so the tables.
    std::shared_ptr<const void> buildings, modules, skills, items, techs, stats;
    CodeToId building, module, skill, item;
    std::array<CodeToId, 5> tech; // by category
    std::unordered_map<std::int32_t, RankingRenovationInfo> stat;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> statCode;

    // One replaced list is enough to make every table stale. While no list is loaded, null equals
    // null and the empty tables count as current.
    bool Current() const {
        return buildings == MasterData::BuildingList() && modules == MasterData::ModuleList() &&
               skills == MasterData::SkillList() && items == MasterData::ItemList() &&
               techs == MasterData::TechList() && stats == MasterData::RenovationStatList();
    }
};

// The reference points at the static object, which a later call may rewrite after a load, so use
// it at once and don't keep it.
const Tables& Current() {
    static Tables tables;
    if (tables.Current()) return tables;
    // Start from empty tables: try_emplace would otherwise keep entries of the previous load.
    tables = Tables();
    tables.buildings = MasterData::BuildingList();
    tables.modules = MasterData::ModuleList();
    tables.skills = MasterData::SkillList();
    tables.items = MasterData::ItemList();
    tables.techs = MasterData::TechList();
    tables.stats = MasterData::RenovationStatList();
    AddFirst(tables.building, MasterData::BuildingList());
    AddFirst(tables.module, MasterData::ModuleList());
    AddFirst(tables.skill, MasterData::SkillList());
    AddFirst(tables.item, MasterData::ItemList());
    if (const auto& techs = MasterData::TechList()) {
        for (const MasterTech& row : *techs) {
            const auto category = static_cast<std::size_t>(row.Category());
            // The tables are split by category, so one code may name a different tech in each. A
            // category outside the array is skipped.
            if (category < tables.tech.size() && row.Key() != 0) {
                tables.tech[category].try_emplace(row.Key(), row.Id().value_or(std::string()));
            }
        }
    }
    if (const auto& stats = MasterData::RenovationStatList()) {
        for (const MasterRenovationStat& row : *stats) {
            const RankingRenovationInfo info{row.Type(), row.BuildingValue()};
            if (row.Key() != 0) tables.stat.try_emplace(row.Key(), info);
            // Rows with code 0 are entered here too, so a pair whose first row has code 0 reads as
            // none even if a later row repeats it.
            tables.statCode.try_emplace(std::make_pair(static_cast<std::int32_t>(info.ty), info.v), row.Key());
        }
    }
    return tables;
}

template <class MapPtr> std::int32_t CodeIn(const MapPtr& map, std::string_view id) {
    if (id.empty() || !map) return 0;
    const auto found = map->find(id);
    return found != map->end() ? found->second.Key() : 0;
}

// Returns a copy, so the id outlives a rebuild of the tables.
std::string IdIn(const CodeToId& table, std::int32_t code) {
    if (code == 0) return {};
    const auto found = table.find(code);
    return found != table.end() ? found->second : std::string();
}

} // namespace

std::int32_t RankingCodeTables::BuildingCode(std::string_view id) { return CodeIn(MasterData::BuildingMap(), id); }
std::int32_t RankingCodeTables::ModuleCode(std::string_view id) { return CodeIn(MasterData::ModuleMap(), id); }
std::int32_t RankingCodeTables::SkillCode(std::string_view id) { return CodeIn(MasterData::SkillMap(), id); }
std::int32_t RankingCodeTables::ItemCode(std::string_view id) { return CodeIn(MasterData::ItemMap(), id); }

std::int32_t RankingCodeTables::TechCode(MasterTechCategoryType category, std::string_view id) {
    const auto& map = MasterData::TechMap();
    if (id.empty() || !map) return 0;
    const auto found = map->find(id);
    // The category test lets a caller pass techs of mixed categories and get 0 for those that
    // belong elsewhere.
    return found != map->end() && found->second.Category() == category ? found->second.Key() : 0;
}

std::int32_t RankingCodeTables::RenovationStatCode(const RankingRenovationInfo& info) {
    const Tables& tables = Current();
    const auto found = tables.statCode.find(std::make_pair(static_cast<std::int32_t>(info.ty), info.v));
    return found != tables.statCode.end() ? found->second : 0;
}

std::string RankingCodeTables::BuildingId(std::int32_t code) { return IdIn(Current().building, code); }
std::string RankingCodeTables::ModuleId(std::int32_t code) { return IdIn(Current().module, code); }
std::string RankingCodeTables::SkillId(std::int32_t code) { return IdIn(Current().skill, code); }
std::string RankingCodeTables::ItemId(std::int32_t code) { return IdIn(Current().item, code); }

std::string RankingCodeTables::TechId(MasterTechCategoryType category, std::int32_t code) {
    const Tables& tables = Current();
    const auto index = static_cast<std::size_t>(category);
    return index < tables.tech.size() ? IdIn(tables.tech[index], code) : std::string();
}

std::optional<RankingRenovationInfo> RankingCodeTables::RenovationStat(std::int32_t code) {
    if (code == 0) return std::nullopt;
    const Tables& tables = Current();
    const auto found = tables.stat.find(code);
    if (found == tables.stat.end()) return std::nullopt;
    return found->second;
}
