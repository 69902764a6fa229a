/*
 * Loads a master-data buffer into one process-wide store and answers the lookups on it. Load
 * verifies the bytes, then reads the tables in turn: each gets a list in buffer order, tables with
 * a unique key also get a map, and settings are kept as single views. The Find functions scan a
 * list, the keyed Get functions search a map, and both give an empty row when nothing matches.
 * Load or LoadFile has to come first: until then these lookups log an error, while the plain
 * accessors silently hand out null pointers and empty views.
 */
#include "masterdata/MasterData.h"

#include "masterdata/MasterDataError.h"
#include "masterdata/MasterDataLog.h"

#include "platform/device/Log.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Everything a load produces, kept in one object so that it can be dropped whole. A default Store
// is the not-loaded state: its list and map pointers are null and its settings are empty views.
struct Store {
    // Set as the last step of Load. The lookups do not read it; they test the pointer of their own
    // table instead.
    bool IsLoaded = false;
    // The root view of the buffer accepted last. The rows and settings below are views obtained
    // from it.
    Master Root;
    // Settings are held by value, so a caller never meets a null one, unlike the list and map
    // pointers further down.
    MasterUserSetting UserSetting;
    MasterContentsSetting ContentsSetting;
    MasterPriceSetting PriceSetting;
    MasterBuildingCard BuildingCard;
    MasterRenovation Renovation;
    MasterMobileSetting MobileSetting;
    MasterGameStatSetting GameStatSetting;
    MasterGamePlaySetting GamePlaySetting;
    MasterGamePlayerSetting GamePlayerSetting;
    MasterGameDifficultySetting GameDifficultySetting;
    MasterGameStageSetting GameStageSetting;
    MasterEndlessModeSetting EndlessModeSetting;
    MasterStrongholdDefenseModeSetting StrongholdDefenseModeSetting;
    // A list keeps the rows in buffer order. Where a map follows, it holds the same rows a second
    // time, and the table's loader replaces the two together.
    MasterData::ListPtr<MasterText> TextList;
    MasterData::MapPtr<std::string, MasterText> TextMap;
    // A list without a map belongs to a table whose rows have no key checked at load. Such rows
    // are reached by walking the list or by predicate.
    MasterData::ListPtr<MasterDialogue> DialogueList;
    MasterData::ListPtr<MasterPlanet> PlanetList;
    MasterData::MapPtr<std::string, MasterPlanet> PlanetMap;
    MasterData::ListPtr<MasterStage> StageList;
    MasterData::ListPtr<MasterStageProperty> StagePropertyList;
    MasterData::MapPtr<std::string, MasterStageProperty> StagePropertyMap;
    MasterData::ListPtr<MasterExpedition> ExpeditionList;
    MasterData::ListPtr<MasterDeepExpedition> DeepExpeditionList;
    MasterData::ListPtr<MasterStrongholdDefense> StrongholdDefenseList;
    MasterData::ListPtr<MasterTrojanHorse> TrojanHorseList;
    MasterData::ListPtr<MasterChallengeMode> ChallengeModeList;
    // Keyed by the enum value and not by an id string, so the table can hold one row at most for
    // each challenge type.
    MasterData::MapPtr<MasterChallengeType, MasterChallengeMode> ChallengeModeMap;
    MasterData::ListPtr<MasterBuilding> BuildingList;
    MasterData::MapPtr<std::string, MasterBuilding> BuildingMap;
    MasterData::ListPtr<MasterBuildingStatus> BuildingStatusList;
    MasterData::ListPtr<MasterWeapon> WeaponList;
    MasterData::MapPtr<std::string, MasterWeapon> WeaponMap;
    MasterData::ListPtr<MasterWeaponStatus> WeaponStatusList;
    MasterData::MapPtr<std::string, MasterWeaponStatus> WeaponStatusMap;
    MasterData::ListPtr<MasterNeutralBuilding> NeutralBuildingList;
    MasterData::ListPtr<MasterMonster> MonsterList;
    MasterData::MapPtr<std::string, MasterMonster> MonsterMap;
    MasterData::ListPtr<MasterFieldObject> FieldObjectList;
    MasterData::MapPtr<std::string, MasterFieldObject> FieldObjectMap;
    MasterData::ListPtr<MasterParameter> ParameterList;
    MasterData::MapPtr<std::string, MasterParameter> ParameterMap;
    MasterData::ListPtr<MasterModule> ModuleList;
    MasterData::MapPtr<std::string, MasterModule> ModuleMap;
    MasterData::ListPtr<MasterItem> ItemList;
    MasterData::MapPtr<std::string, MasterItem> ItemMap;
    MasterData::ListPtr<MasterSkill> SkillList;
    MasterData::MapPtr<std::string, MasterSkill> SkillMap;
    MasterData::ListPtr<MasterTech> TechList;
    MasterData::MapPtr<std::string, MasterTech> TechMap;
    MasterData::ListPtr<MasterRocket> RocketList;
    MasterData::ListPtr<MasterRenovationLevel> RenovationLevelList;
    // Keyed by the level number itself. It is a hash-style map and not an array, so levels need
    // not start at 0 or be without gaps.
    MasterData::MapPtr<std::int32_t, MasterRenovationLevel> RenovationLevelMap;
    MasterData::ListPtr<MasterRenovationCategory> RenovationCategoryList;
    MasterData::MapPtr<MasterRenovationType, MasterRenovationCategory> RenovationCategoryMap;
    MasterData::ListPtr<MasterRenovationStat> RenovationStatList;
    MasterData::ListPtr<MasterPlayerSkin> PlayerSkinList;
    MasterData::MapPtr<std::string, MasterPlayerSkin> PlayerSkinMap;
    MasterData::ListPtr<MasterBooster> BoosterList;
    MasterData::MapPtr<MasterBoosterType, MasterBooster> BoosterMap;
    MasterData::ListPtr<MasterShop> ShopList;
    MasterData::ListPtr<MasterPackage> PackageList;
    MasterData::ListPtr<MasterTimeSalePackage> TimeSalePackageList;
    MasterData::ListPtr<MasterLevelPackage> LevelPackageList;
    MasterData::ListPtr<MasterGachaSet> GachaSetList;
    MasterData::MapPtr<std::string, MasterGachaSet> GachaSetMap;
    MasterData::ListPtr<MasterGacha> GachaList;
    MasterData::ListPtr<MasterExchange> ExchangeList;
    MasterData::ListPtr<MasterBoxRewards> BoxRewardsList;
    MasterData::ListPtr<MasterAttendance> AttendanceList;
    MasterData::ListPtr<MasterSeasonPass> SeasonPassList;
    MasterData::ListPtr<MasterLevel> LevelList;
    MasterData::MapPtr<std::int32_t, MasterLevel> LevelMap;
    MasterData::ListPtr<MasterResource> ResourceList;
    MasterData::MapPtr<std::string, MasterResource> ResourceMap;
    MasterData::ListPtr<MasterSpecialProduct> SpecialProductList;
    MasterData::MapPtr<std::string, MasterSpecialProduct> SpecialProductMap;
};

// The one store, private to this source file. Accessors return references to its members and Load
// assigns to those members in place, so a reference obtained earlier shows the new data after
// another load.
Store store;

// Only reports; the caller then returns its own empty result. operation is the name of the public
// function, so FindItem before a load logs "[MasterData] FindItem failed. Master data not
// loaded!".
void NotLoaded(const char* operation) {
    platform::Log::Error(std::string("[MasterData] ") + operation + " failed. Master data not loaded!");
}

// A settings record the buffer lacks reads as the empty view, whose fields give their defaults.
template <class Setting> Setting LoadSetting(const std::optional<Setting>& setting, const char* name) {
    // Returns a copy of the view, because the optional passed in is a temporary of the calling
    // expression.
    if (setting) return *setting;
    // A missing settings record costs a warning and the load goes on. A keyed row without its key,
    // by contrast, ends the load with an exception.
    MasterDataLog::Warning("Data",
                           std::string("Master data has no ") + name + " table; its fields read as 0.");
    return Setting{};
}

// The shape of Master's row accessors; &Master::Text, for example, is a RowAt<MasterText>.
// Together with the matching length accessor it is all a loader needs to know about a table.
template <class Row> using RowAt = std::optional<Row> (Master::*)(int) const;

// Collects the views of one table by asking the accessor for each index in turn. The vector sits
// under a shared pointer from the start, so putting it into the store later copies no rows.
template <class Row>
std::shared_ptr<std::vector<Row>> ReadRows(const Master& root, int (Master::*length)() const, RowAt<Row> at) {
    const int n = (root.*length)();
    auto list = std::make_shared<std::vector<Row>>();
    list->reserve(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) {
        // An index for which the accessor has no row is skipped instead of being stored as an
        // empty row. The list can therefore be shorter than n, and later code goes by the list's
        // own size.
        if (std::optional<Row> row = (root.*at)(j)) list->push_back(std::move(*row));
    }
    return list;
}

// For tables without a checked key. Equal rows are all kept, in order, and Find then gives the
// first of them.
template <class Row>
void LoadList(const Master& root, int (Master::*length)() const, RowAt<Row> at,
              MasterData::ListPtr<Row>& out) {
    // ReadRows finishes before the assignment, so out keeps its previous list if reading throws.
    out = ReadRows(root, length, at);
}

// The list and map are built aside and put in place only once the whole table has been read.
template <class Row>
void LoadStringKeyed(const Master& root, int (Master::*length)() const, RowAt<Row> at,
                     std::optional<std::string> (Row::*keyOf)() const, const char* table,
                     MasterData::ListPtr<Row>& outList, MasterData::MapPtr<std::string, Row>& outMap) {
    auto list = ReadRows(root, length, at);
    auto map = std::make_shared<MasterData::Map<std::string, Row>>();
    // Room for one key per row up front, so that filling the map causes no rehash.
    map->reserve(list->size());
    for (std::size_t j = 0; j < list->size(); ++j) {
        const Row& row = (*list)[j];
        // The accessor gives the key as a string of its own, which can then be moved into the map;
        // the map does not point into the buffer for its keys.
        std::optional<std::string> key = (row.*keyOf)();
        // Only an absent key is refused. An empty string is a key like any other and may occur
        // once in a table. Without this check, dereferencing key below would be undefined.
        if (!key) {
            throw MasterDataError(MasterDataError::Kind::MissingKey, std::string("master data: row ") +
                                                                         std::to_string(j) + " of table " +
                                                                         table + " has no key");
        }
        // try_emplace leaves the key alone when it is already there, for the message.
        if (!map->try_emplace(std::move(*key), row).second) {
            // j counts from 0 and is the second holder of the key: for rows keyed a, b, a the
            // message names row 2, not row 0.
            throw MasterDataError(MasterDataError::Kind::DuplicateKey,
                                  std::string("master data: table ") + table + " holds the key \"" + *key +
                                      "\" twice (row " + std::to_string(j) + ")");
        }
    }
    // The pointers are replaced, not the contents behind them. Whoever copied the old list pointer
    // keeps a complete old list while the store moves on to the new one.
    outList = std::move(list);
    outMap = std::move(map);
}

// The counterpart of LoadStringKeyed for numeric and enum keys. keyOf returns a plain value, so
// there is no missing-key case: two rows that read the same value are a duplicate, even if neither
// of them sets the field.
template <class Row, class Key>
void LoadValueKeyed(const Master& root, int (Master::*length)() const, RowAt<Row> at,
                    Key (Row::*keyOf)() const, const char* table, MasterData::ListPtr<Row>& outList,
                    MasterData::MapPtr<Key, Row>& outMap) {
    auto list = ReadRows(root, length, at);
    auto map = std::make_shared<MasterData::Map<Key, Row>>();
    map->reserve(list->size());
    for (std::size_t j = 0; j < list->size(); ++j) {
        const Row& row = (*list)[j];
        const Key key = (row.*keyOf)();
        if (!map->emplace(key, row).second) {
            // The cast to long long lets enum class keys go through std::to_string, which does not
            // accept them directly. A key of value 5 met again at index 7 reads: holds the key 5
            // twice (row 7).
            throw MasterDataError(MasterDataError::Kind::DuplicateKey,
                                  std::string("master data: table ") + table + " holds the key " +
                                      std::to_string(static_cast<long long>(key)) + " twice (row " +
                                      std::to_string(j) + ")");
        }
    }
    outList = std::move(list);
    outMap = std::move(map);
}

// Scans the list from its start and returns a copy of the first row that matches. An empty row
// stands both for no match and for data not loaded; only the logged error tells the two apart.
template <class Row>
Row Find(const char* operation, const MasterData::ListPtr<Row>& list,
         const MasterData::Predicate<Row>& predicate) {
    if (!list) {
        NotLoaded(operation);
        return Row{};
    }
    // An empty std::function is a caller's mistake here, since a single-row search without a
    // condition has no meaning; FindAllInto reads the same thing as no filter. The load check
    // comes first, so before a load even an empty predicate gives the log line and an empty row,
    // not this exception.
    if (!predicate) throw std::invalid_argument(std::string(operation) + ": no predicate");
    for (const Row& row : *list) {
        // Stops at the first hit, so the predicate is not called for the rows after it.
        if (predicate(row)) return row;
    }
    return Row{};
}

// Appends the matches to the caller's vector without clearing it: a vector that holds 2 rows and
// receives 3 matches ends with 5. The returned pointer is the address of that same vector, or null
// when nothing is loaded, in which case the vector is left untouched.
template <class Row>
std::vector<Row>* FindAllInto(const char* operation, const MasterData::ListPtr<Row>& list,
                              const MasterData::Predicate<Row>& predicate, std::vector<Row>& into) {
    if (!list) {
        NotLoaded(operation);
        return nullptr;
    }
    // No predicate means no filter: the whole table is appended in one insertion.
    if (!predicate) {
        into.insert(into.end(), list->begin(), list->end());
        return &into;
    }
    for (const Row& row : *list) {
        if (predicate(row)) into.push_back(row);
    }
    return &into;
}

// Tells two cases apart that Find cannot: no value means that nothing is loaded, an empty vector
// that the table was searched and no row matched.
template <class Row>
std::optional<std::vector<Row>> FindAllNew(const char* operation, const MasterData::ListPtr<Row>& list,
                                           const MasterData::Predicate<Row>& predicate) {
    std::vector<Row> result;
    // The null pointer is the only sign of missing data from FindAllInto; an empty result alone
    // would not show it.
    if (FindAllInto(operation, list, predicate, result) == nullptr) return std::nullopt;
    return result;
}

// Looks a key up without building a std::string for it. This relies on MasterData::Map accepting a
// string_view when its keys are std::string, so a change to that map type has to keep such lookups
// possible.
template <class Row>
Row GetByString(const char* operation, const MasterData::MapPtr<std::string, Row>& map, std::string_view key) {
    if (!map) {
        NotLoaded(operation);
        return Row{};
    }
    auto found = map->find(key);
    // An unknown key is an ordinary outcome and is not logged. The row is returned by value, so
    // the caller holds its own view and not a reference into the map.
    return found != map->end() ? found->second : Row{};
}

// Lets callers pass on a key field read from another row, which may be absent, without testing it
// first.
template <class Row>
Row GetByString(const char* operation, const MasterData::MapPtr<std::string, Row>& map,
                const std::optional<std::string>& key) {
    if (!key) {
        // With no key there is nothing to search for, but data that is not loaded must still be
        // reported; otherwise an early call with an absent key would go unnoticed.
        if (!map) NotLoaded(operation);
        return Row{};
    }
    // The view refers to the characters of key, which the caller keeps alive for the length of
    // this call. The explicit string_view also selects the overload above instead of calling this
    // one again.
    return GetByString(operation, map, std::string_view(*key));
}

// The same lookup for numeric and enum keys, which are passed by value and are always present.
// Only an exact match counts: there is no fallback to a neighbouring level.
template <class Row, class Key>
Row GetByValue(const char* operation, const MasterData::MapPtr<Key, Row>& map, Key key) {
    if (!map) {
        NotLoaded(operation);
        return Row{};
    }
    auto found = map->find(key);
    return found != map->end() ? found->second : Row{};
}

} // namespace

// Replaces the tables in turn and not all at once. If a keyed table throws for a missing or
// repeated key, the tables read before it already hold the new rows, while it and those after it
// keep what they had. The caller should therefore treat an exception as a failed load and not go
// on with the mixture.
void MasterData::Load(std::vector<std::uint8_t> bytes) {
    // Takes over the bytes without copying them and verifies them before the store is touched, so
    // a buffer that fails verification leaves the current data as it is.
    Master root = Master::GetRootAsMaster(std::make_shared<const MasterBuffer>(std::move(bytes)));
    store.Root = root;

    // The arguments of one call must all name the same table, and the compiler does not check all
    // of it: any of Master's length accessors would fit here, and the table name serves the error
    // messages only. A length taken from a shorter table would drop rows without an error.
    LoadStringKeyed(root, &Master::TextLength, &Master::Text, &MasterText::Id, "Text", store.TextList,
                    store.TextMap);
    // Dialogue rows go into a list only, so a repeated row does not stop the load.
    LoadList(root, &Master::DialogueLength, &Master::Dialogue, store.DialogueList);

    // Settings are assigned whether or not the buffer has them. On a reload, a record missing from
    // the new buffer thus becomes an empty view and does not linger from the old one. The name in
    // each call is what the warning prints.
    store.UserSetting = LoadSetting<MasterUserSetting>(root.UserSetting(), "UserSetting");
    store.ContentsSetting = LoadSetting<MasterContentsSetting>(root.ContentsSetting(), "ContentsSetting");
    store.PriceSetting = LoadSetting<MasterPriceSetting>(root.PriceSetting(), "PriceSetting");
    store.BuildingCard = LoadSetting<MasterBuildingCard>(root.BuildingCard(), "BuildingCard");
    store.Renovation = LoadSetting<MasterRenovation>(root.Renovation(), "Renovation");
    store.MobileSetting = LoadSetting<MasterMobileSetting>(root.MobileSetting(), "MobileSetting");
    store.GameStatSetting = LoadSetting<MasterGameStatSetting>(root.GameStatSetting(), "GameStatSetting");
    store.GamePlaySetting = LoadSetting<MasterGamePlaySetting>(root.GamePlaySetting(), "GamePlaySetting");
    store.GamePlayerSetting =
        LoadSetting<MasterGamePlayerSetting>(root.GamePlayerSetting(), "GamePlayerSetting");
    store.GameDifficultySetting =
        LoadSetting<MasterGameDifficultySetting>(root.GameDifficultySetting(), "GameDifficultySetting");
    store.GameStageSetting = LoadSetting<MasterGameStageSetting>(root.GameStageSetting(), "GameStageSetting");
    store.EndlessModeSetting =
        LoadSetting<MasterEndlessModeSetting>(root.EndlessModeSetting(), "EndlessModeSetting");
    store.StrongholdDefenseModeSetting = LoadSetting<MasterStrongholdDefenseModeSetting>(
        root.StrongholdDefenseModeSetting(), "StrongholdDefenseModeSetting");

    // The keyed and unkeyed tables follow in the order of the fields in Store. The loaders do not
    // depend on one another, and no reference from one table to another is checked here.
    LoadStringKeyed(root, &Master::PlanetLength, &Master::Planet, &MasterPlanet::Id, "Planet",
                    store.PlanetList, store.PlanetMap);
    // Stages get no map: nothing in the load requires a stage key to be unique, and the lookups
    // for stages work by predicate alone.
    LoadList(root, &Master::StageLength, &Master::Stage, store.StageList);
    // Unlike the stages, their property rows must each have an Id, and no Id may occur twice.
    LoadStringKeyed(root, &Master::StagePropertyLength, &Master::StageProperty, &MasterStageProperty::Id,
                    "StageProperty", store.StagePropertyList, store.StagePropertyMap);
    LoadList(root, &Master::ExpeditionLength, &Master::Expedition, store.ExpeditionList);
    LoadList(root, &Master::DeepExpeditionLength, &Master::DeepExpedition, store.DeepExpeditionList);
    LoadList(root, &Master::StrongholdDefenseLength, &Master::StrongholdDefense, store.StrongholdDefenseList);
    LoadList(root, &Master::TrojanHorseLength, &Master::TrojanHorse, store.TrojanHorseList);
    // The row's Type is its key, so a second row of the same challenge type ends the load with a
    // DuplicateKey error.
    LoadValueKeyed(root, &Master::ChallengeModeLength, &Master::ChallengeMode, &MasterChallengeMode::Type,
                   "ChallengeMode", store.ChallengeModeList, store.ChallengeModeMap);
    LoadStringKeyed(root, &Master::BuildingLength, &Master::Building, &MasterBuilding::Id, "Building",
                    store.BuildingList, store.BuildingMap);
    // Building status rows are kept as a list only, whereas the weapon status rows below are keyed
    // by an Id of their own. Code written for one cannot be carried over to the other: there is no
    // keyed lookup for a building's status.
    LoadList(root, &Master::BuildingStatusLength, &Master::BuildingStatus, store.BuildingStatusList);
    LoadStringKeyed(root, &Master::WeaponLength, &Master::Weapon, &MasterWeapon::Id, "Weapon",
                    store.WeaponList, store.WeaponMap);
    LoadStringKeyed(root, &Master::WeaponStatusLength, &Master::WeaponStatus, &MasterWeaponStatus::Id,
                    "WeaponStatus", store.WeaponStatusList, store.WeaponStatusMap);
    // Neutral buildings do not enter BuildingMap, so GetBuilding does not search them.
    LoadList(root, &Master::NeutralBuildingLength, &Master::NeutralBuilding, store.NeutralBuildingList);
    LoadStringKeyed(root, &Master::MonsterLength, &Master::Monster, &MasterMonster::Id, "Monster",
                    store.MonsterList, store.MonsterMap);
    LoadStringKeyed(root, &Master::FieldObjectLength, &Master::FieldObject, &MasterFieldObject::Id,
                    "FieldObject", store.FieldObjectList, store.FieldObjectMap);
    LoadStringKeyed(root, &Master::ParameterLength, &Master::Parameter, &MasterParameter::Id, "Parameter",
                    store.ParameterList, store.ParameterMap);
    LoadStringKeyed(root, &Master::ModuleLength, &Master::Module, &MasterModule::Id, "Module",
                    store.ModuleList, store.ModuleMap);
    // Item ids need to be unique among items only. The same string may also be a module or skill
    // key, since each table has a map of its own.
    LoadStringKeyed(root, &Master::ItemLength, &Master::Item, &MasterItem::Id, "Item", store.ItemList,
                    store.ItemMap);
    LoadStringKeyed(root, &Master::SkillLength, &Master::Skill, &MasterSkill::Id, "Skill", store.SkillList,
                    store.SkillMap);
    LoadStringKeyed(root, &Master::TechLength, &Master::Tech, &MasterTech::Id, "Tech", store.TechList,
                    store.TechMap);
    LoadList(root, &Master::RocketLength, &Master::Rocket, store.RocketList);
    // The level number is the key. Rows may come in any order: the list keeps that order, and the
    // map finds a level wherever its row stands.
    LoadValueKeyed(root, &Master::RenovationLevelLength, &Master::RenovationLevel,
                   &MasterRenovationLevel::Level, "RenovationLevel", store.RenovationLevelList,
                   store.RenovationLevelMap);
    // Keyed by the renovation type, so each category row stands for one type.
    LoadValueKeyed(root, &Master::RenovationCategoryLength, &Master::RenovationCategory,
                   &MasterRenovationCategory::Type, "RenovationCategory", store.RenovationCategoryList,
                   store.RenovationCategoryMap);
    // Stat rows are not keyed, so several rows may share whatever value a predicate tests for.
    LoadList(root, &Master::RenovationStatLength, &Master::RenovationStat, store.RenovationStatList);
    LoadStringKeyed(root, &Master::PlayerSkinLength, &Master::PlayerSkin, &MasterPlayerSkin::Id, "PlayerSkin",
                    store.PlayerSkinList, store.PlayerSkinMap);
    // Boosters, too, are found by their enum type and not by an id string.
    LoadValueKeyed(root, &Master::BoosterLength, &Master::Booster, &MasterBooster::Type, "Booster",
                   store.BoosterList, store.BoosterMap);
    // The shop and package tables are lists only. Their order in the buffer is the order in which
    // callers walk them.
    LoadList(root, &Master::ShopLength, &Master::Shop, store.ShopList);
    LoadList(root, &Master::PackageLength, &Master::Package, store.PackageList);
    LoadList(root, &Master::TimeSalePackageLength, &Master::TimeSalePackage, store.TimeSalePackageList);
    LoadList(root, &Master::LevelPackageLength, &Master::LevelPackage, store.LevelPackageList);
    // The sets have unique ids and a map, while the Gacha rows loaded next form a plain list.
    LoadStringKeyed(root, &Master::GachaSetLength, &Master::GachaSet, &MasterGachaSet::Id, "GachaSet",
                    store.GachaSetList, store.GachaSetMap);
    LoadList(root, &Master::GachaLength, &Master::Gacha, store.GachaList);
    LoadList(root, &Master::ExchangeLength, &Master::Exchange, store.ExchangeList);
    LoadList(root, &Master::BoxRewardsLength, &Master::BoxRewards, store.BoxRewardsList);
    LoadList(root, &Master::AttendanceLength, &Master::Attendance, store.AttendanceList);
    LoadList(root, &Master::SeasonPassLength, &Master::SeasonPass, store.SeasonPassList);
    // A repeated level number ends the load. A gap between levels does not; it shows up later as
    // an empty row from GetLevel.
    LoadValueKeyed(root, &Master::LevelLength, &Master::Level, &MasterLevel::Level, "Level", store.LevelList,
                   store.LevelMap);
    LoadStringKeyed(root, &Master::ResourceLength, &Master::Resource, &MasterResource::Id, "Resource",
                    store.ResourceList, store.ResourceMap);
    LoadStringKeyed(root, &Master::SpecialProductLength, &Master::SpecialProduct, &MasterSpecialProduct::Id,
                    "SpecialProduct", store.SpecialProductList, store.SpecialProductMap);

    // Reached only when nothing above threw. After a failed first load the flag is still false;
    // after a failed reload it is still true from the load before, so it says that some load has
    // succeeded and not that the latest one did.
    store.IsLoaded = true;
}

// Returns the whole content of the file, or throws a MasterDataError of kind File when it cannot
// be opened, cannot be read or is too large. An empty file gives an empty vector, and it is left
// to Load to judge the bytes.
std::vector<std::uint8_t> MasterData::ReadFile(const std::filesystem::path& path) {
    // Far above any real buffer (the bundled one is a few hundred kilobytes), so that an endless file such
    // as /dev/zero, or a huge one named by mistake, stops with an error instead of filling the memory.
    constexpr std::uintmax_t kMaxBytes = 64u << 20;
    // Builds the error without throwing it, because two places need it: the check of the reported
    // size and the check while reading. path is captured by reference, which is enough as the
    // lambda does not leave this function.
    const auto tooLarge = [&path] {
        return MasterDataError(MasterDataError::Kind::File, "master data: " + path.string() +
                                                                " is larger than 64 MiB, more than any master data");
    };
    // Binary mode keeps the bytes as they are; text mode may translate line ends on some
    // platforms, which would damage the buffer.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw MasterDataError(MasterDataError::Kind::File, "master data: cannot open " + path.string());
    }
    // The overload with an error code does not throw for things without a size, such as a device.
    // The error then only means that the size is unknown, and the chunk loop below does all the
    // reading.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The bound itself is allowed: 64 MiB is 67108864 bytes, and a file of exactly that size
    // passes. Testing here avoids allocating memory for a file that is known to be too large.
    if (!error && size > kMaxBytes) throw tooLarge();
    // A read error part-way may throw out of the stream library instead of setting badbit.
    try {
        // One read of the size the file reports, then whatever it holds beyond that (a file that
        // grew meanwhile, or one that reports no size), up to the bound.
        std::vector<std::uint8_t> bytes;
        // A reported size of 0 is not taken as proof of an empty file, since some special files
        // report 0 and still have content; the loop below finds out.
        if (!error && size > 0) {
            bytes.resize(static_cast<std::size_t>(size));
            file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // Cuts the vector to what really arrived. If the file became shorter after its size
            // was asked, the rest would otherwise stay behind as zero bytes that look like data.
            bytes.resize(static_cast<std::size_t>(file.gcount()));
        }
        char chunk[64 * 1024];
        // A first read of exactly the reported size does not set the end-of-file state, so the
        // loop runs once more. For a file of 100000 bytes it then reads nothing and ends; with no
        // size reported, the same file arrives as 65536 and then 34464 bytes.
        while (file.good()) {
            file.read(chunk, sizeof chunk);
            // The last chunk is usually a short one, so gcount and not the size of the array says
            // how many bytes are valid.
            bytes.insert(bytes.end(), chunk, chunk + file.gcount());
            // Checked after each chunk, so an endless source is stopped at most one chunk, 65536
            // bytes, above the bound.
            if (bytes.size() > kMaxBytes) throw tooLarge();
        }
        // Reaching the end sets the eof and fail states, which is the normal way out of the loop.
        // Only badbit means that reading itself went wrong, so that is the one state tested.
        if (!file.bad()) return bytes;
    } catch (const std::ios_base::failure&) {
    }
    // The common end of both kinds of read error: the badbit case falls through to here, and so
    // does the stream exception caught above.
    throw MasterDataError(MasterDataError::Kind::File, "master data: cannot read " + path.string());
}

// The file is read completely before Load starts, so a file error leaves the loaded data
// untouched.
void MasterData::LoadFile(const std::filesystem::path& path) {
    Load(ReadFile(path));
}

// False until the first load has run to its end, and again after ResetForTests.
bool MasterData::IsLoaded() {
    return store.IsLoaded;
}

// Puts the store back to its not-loaded state, so the next lookup logs an error again. Rows that a
// caller still holds share the old buffer and remain readable.
void MasterData::ResetForTests() {
    store = Store{};
}

// The settings accessors return the stored view and log nothing, so before a load they quietly
// yield an empty view. Callers who must know the difference ask IsLoaded.
const MasterUserSetting& MasterData::UserSetting() {
    return store.UserSetting;
}
const MasterContentsSetting& MasterData::ContentsSetting() {
    return store.ContentsSetting;
}
const MasterPriceSetting& MasterData::PriceSetting() {
    return store.PriceSetting;
}
const MasterBuildingCard& MasterData::BuildingCard() {
    return store.BuildingCard;
}
// Source of the slot prices: this is the record to pass to CopyBuildingSlotPrice and
// CopyWeaponSlotPrice.
const MasterRenovation& MasterData::Renovation() {
    return store.Renovation;
}
// Besides its plain fields, this record holds the number sequences for life exchange, level-up
// rewards and box rewards, which are read with the Copy and Enumerable functions near the end.
const MasterMobileSetting& MasterData::MobileSetting() {
    return store.MobileSetting;
}
const MasterGameStatSetting& MasterData::GameStatSetting() {
    return store.GameStatSetting;
}
const MasterGamePlaySetting& MasterData::GamePlaySetting() {
    return store.GamePlaySetting;
}
const MasterGamePlayerSetting& MasterData::GamePlayerSetting() {
    return store.GamePlayerSetting;
}
const MasterGameDifficultySetting& MasterData::GameDifficultySetting() {
    return store.GameDifficultySetting;
}
const MasterGameStageSetting& MasterData::GameStageSetting() {
    return store.GameStageSetting;
}
// The per-phase monster values of the endless mode come from this record, through the functions
// with Endless in their names.
const MasterEndlessModeSetting& MasterData::EndlessModeSetting() {
    return store.EndlessModeSetting;
}
// The counterpart for stronghold defense; its sequences are read by the functions without a
// prefix, such as CopyMonsterHp.
const MasterStrongholdDefenseModeSetting& MasterData::StrongholdDefenseModeSetting() {
    return store.StrongholdDefenseModeSetting;
}

// The list accessors return a reference to the stored pointer, which is null before a load, and
// unlike the Find functions they do not log. To go on using one list while a reload may happen,
// copy the pointer: Load swaps the pointer and leaves the old vector alone.
const MasterData::ListPtr<MasterText>& MasterData::TextList() {
    return store.TextList;
}
// The map serves direct access by key and promises no order; for rows in the order of the buffer,
// use the list.
const MasterData::MapPtr<std::string, MasterText>& MasterData::TextMap() {
    return store.TextMap;
}
const MasterData::ListPtr<MasterDialogue>& MasterData::DialogueList() {
    return store.DialogueList;
}
const MasterData::ListPtr<MasterPlanet>& MasterData::PlanetList() {
    return store.PlanetList;
}
const MasterData::MapPtr<std::string, MasterPlanet>& MasterData::PlanetMap() {
    return store.PlanetMap;
}
// With no map beside it, this list is what FindStage and FindAllStage scan.
const MasterData::ListPtr<MasterStage>& MasterData::StageList() {
    return store.StageList;
}
const MasterData::ListPtr<MasterStageProperty>& MasterData::StagePropertyList() {
    return store.StagePropertyList;
}
const MasterData::MapPtr<std::string, MasterStageProperty>& MasterData::StagePropertyMap() {
    return store.StagePropertyMap;
}
const MasterData::ListPtr<MasterExpedition>& MasterData::ExpeditionList() {
    return store.ExpeditionList;
}
const MasterData::ListPtr<MasterDeepExpedition>& MasterData::DeepExpeditionList() {
    return store.DeepExpeditionList;
}
const MasterData::ListPtr<MasterStrongholdDefense>& MasterData::StrongholdDefenseList() {
    return store.StrongholdDefenseList;
}
const MasterData::ListPtr<MasterTrojanHorse>& MasterData::TrojanHorseList() {
    return store.TrojanHorseList;
}
const MasterData::ListPtr<MasterChallengeMode>& MasterData::ChallengeModeList() {
    return store.ChallengeModeList;
}
// The keys are enum values, so no string needs to be built or compared to find a challenge mode.
const MasterData::MapPtr<MasterChallengeType, MasterChallengeMode>& MasterData::ChallengeModeMap() {
    return store.ChallengeModeMap;
}
const MasterData::ListPtr<MasterBuilding>& MasterData::BuildingList() {
    return store.BuildingList;
}
const MasterData::MapPtr<std::string, MasterBuilding>& MasterData::BuildingMap() {
    return store.BuildingMap;
}
// Lists without a map, like this one, may hold several rows with the same values, so a walk should
// not stop at the first hit unless one row is wanted.
const MasterData::ListPtr<MasterBuildingStatus>& MasterData::BuildingStatusList() {
    return store.BuildingStatusList;
}
const MasterData::ListPtr<MasterWeapon>& MasterData::WeaponList() {
    return store.WeaponList;
}
const MasterData::MapPtr<std::string, MasterWeapon>& MasterData::WeaponMap() {
    return store.WeaponMap;
}
const MasterData::ListPtr<MasterWeaponStatus>& MasterData::WeaponStatusList() {
    return store.WeaponStatusList;
}
const MasterData::MapPtr<std::string, MasterWeaponStatus>& MasterData::WeaponStatusMap() {
    return store.WeaponStatusMap;
}
// Neutral buildings are to be looked for here and not in BuildingList, which is filled from a
// table of its own.
const MasterData::ListPtr<MasterNeutralBuilding>& MasterData::NeutralBuildingList() {
    return store.NeutralBuildingList;
}
const MasterData::ListPtr<MasterMonster>& MasterData::MonsterList() {
    return store.MonsterList;
}
const MasterData::MapPtr<std::string, MasterMonster>& MasterData::MonsterMap() {
    return store.MonsterMap;
}
const MasterData::ListPtr<MasterFieldObject>& MasterData::FieldObjectList() {
    return store.FieldObjectList;
}
const MasterData::MapPtr<std::string, MasterFieldObject>& MasterData::FieldObjectMap() {
    return store.FieldObjectMap;
}
const MasterData::ListPtr<MasterParameter>& MasterData::ParameterList() {
    return store.ParameterList;
}
const MasterData::MapPtr<std::string, MasterParameter>& MasterData::ParameterMap() {
    return store.ParameterMap;
}
const MasterData::ListPtr<MasterModule>& MasterData::ModuleList() {
    return store.ModuleList;
}
const MasterData::MapPtr<std::string, MasterModule>& MasterData::ModuleMap() {
    return store.ModuleMap;
}
// List and map are filled from the same rows in one step, so they have the same number of entries.
const MasterData::ListPtr<MasterItem>& MasterData::ItemList() {
    return store.ItemList;
}
const MasterData::MapPtr<std::string, MasterItem>& MasterData::ItemMap() {
    return store.ItemMap;
}
const MasterData::ListPtr<MasterSkill>& MasterData::SkillList() {
    return store.SkillList;
}
const MasterData::MapPtr<std::string, MasterSkill>& MasterData::SkillMap() {
    return store.SkillMap;
}
const MasterData::ListPtr<MasterTech>& MasterData::TechList() {
    return store.TechList;
}
const MasterData::MapPtr<std::string, MasterTech>& MasterData::TechMap() {
    return store.TechMap;
}
const MasterData::ListPtr<MasterRocket>& MasterData::RocketList() {
    return store.RocketList;
}
const MasterData::ListPtr<MasterRenovationLevel>& MasterData::RenovationLevelList() {
    return store.RenovationLevelList;
}
// A level without a row is absent from the map, so a caller that uses the map directly must
// compare with end() itself; GetRenovationLevel does that.
const MasterData::MapPtr<std::int32_t, MasterRenovationLevel>& MasterData::RenovationLevelMap() {
    return store.RenovationLevelMap;
}
const MasterData::ListPtr<MasterRenovationCategory>& MasterData::RenovationCategoryList() {
    return store.RenovationCategoryList;
}
// Keyed by renovation type, while the levels above are keyed by number and the stats below have no
// key at all.
const MasterData::MapPtr<MasterRenovationType, MasterRenovationCategory>&
MasterData::RenovationCategoryMap() {
    return store.RenovationCategoryMap;
}
const MasterData::ListPtr<MasterRenovationStat>& MasterData::RenovationStatList() {
    return store.RenovationStatList;
}
const MasterData::ListPtr<MasterPlayerSkin>& MasterData::PlayerSkinList() {
    return store.PlayerSkinList;
}
const MasterData::MapPtr<std::string, MasterPlayerSkin>& MasterData::PlayerSkinMap() {
    return store.PlayerSkinMap;
}
const MasterData::ListPtr<MasterBooster>& MasterData::BoosterList() {
    return store.BoosterList;
}
const MasterData::MapPtr<MasterBoosterType, MasterBooster>& MasterData::BoosterMap() {
    return store.BoosterMap;
}
// Check the pointer before ranging over it: until a load it is null, not an empty list.
const MasterData::ListPtr<MasterShop>& MasterData::ShopList() {
    return store.ShopList;
}
const MasterData::ListPtr<MasterPackage>& MasterData::PackageList() {
    return store.PackageList;
}
const MasterData::ListPtr<MasterTimeSalePackage>& MasterData::TimeSalePackageList() {
    return store.TimeSalePackageList;
}
const MasterData::ListPtr<MasterLevelPackage>& MasterData::LevelPackageList() {
    return store.LevelPackageList;
}
const MasterData::ListPtr<MasterGachaSet>& MasterData::GachaSetList() {
    return store.GachaSetList;
}
// Covers the sets only; the single Gacha rows are available through GachaList.
const MasterData::MapPtr<std::string, MasterGachaSet>& MasterData::GachaSetMap() {
    return store.GachaSetMap;
}
const MasterData::ListPtr<MasterGacha>& MasterData::GachaList() {
    return store.GachaList;
}
const MasterData::ListPtr<MasterExchange>& MasterData::ExchangeList() {
    return store.ExchangeList;
}
const MasterData::ListPtr<MasterBoxRewards>& MasterData::BoxRewardsList() {
    return store.BoxRewardsList;
}
const MasterData::ListPtr<MasterAttendance>& MasterData::AttendanceList() {
    return store.AttendanceList;
}
const MasterData::ListPtr<MasterSeasonPass>& MasterData::SeasonPassList() {
    return store.SeasonPassList;
}
const MasterData::ListPtr<MasterLevel>& MasterData::LevelList() {
    return store.LevelList;
}
// Good for asking about one level. To find, say, the highest level, walk LevelList, since the map
// has no order.
const MasterData::MapPtr<std::int32_t, MasterLevel>& MasterData::LevelMap() {
    return store.LevelMap;
}
const MasterData::ListPtr<MasterResource>& MasterData::ResourceList() {
    return store.ResourceList;
}
const MasterData::MapPtr<std::string, MasterResource>& MasterData::ResourceMap() {
    return store.ResourceMap;
}
const MasterData::ListPtr<MasterSpecialProduct>& MasterData::SpecialProductList() {
    return store.SpecialProductList;
}
// The last of the keyed tables that Load fills, so while a first load has not got this far the
// pointer is still null.
const MasterData::MapPtr<std::string, MasterSpecialProduct>& MasterData::SpecialProductMap() {
    return store.SpecialProductMap;
}

// Each public lookup hands its own name and table to a shared template, and the name appears in
// the log or exception. A search by Id alone is cheaper with GetText, which does not scan.
MasterText MasterData::FindText(const Predicate<MasterText>& predicate) {
    return Find("FindText", store.TextList, predicate);
}
// The optional is empty only when nothing is loaded, so it must be tested before the rows are
// used. An empty predicate returns every text.
std::optional<std::vector<MasterText>> MasterData::FindAllText(const Predicate<MasterText>& predicate) {
    return FindAllNew("FindAllText", store.TextList, predicate);
}
// For callers that reuse a vector or gather several searches in one. Earlier content stays, so
// clear the vector first if only the new matches are wanted; a row that matches in two calls is
// added twice.
std::vector<MasterText>* MasterData::FindAllText(const Predicate<MasterText>& predicate,
                                                 std::vector<MasterText>& list) {
    return FindAllInto("FindAllText", store.TextList, predicate, list);
}
// An absent key, an unknown key and data not loaded all give the empty text; the last of these is
// also logged.
MasterText MasterData::GetText(const std::optional<std::string>& key) {
    return GetByString("GetText", store.TextMap, key);
}
// When several lines match, the one that comes first in the buffer wins, so the result depends on
// row order.
MasterDialogue MasterData::FindDialogue(const Predicate<MasterDialogue>& predicate) {
    return Find("FindDialogue", store.DialogueList, predicate);
}
std::optional<std::vector<MasterDialogue>>
MasterData::FindAllDialogue(const Predicate<MasterDialogue>& predicate) {
    return FindAllNew("FindAllDialogue", store.DialogueList, predicate);
}
// The returned pointer is not a new object to be freed: it is the address of the list argument, or
// null without loaded data.
std::vector<MasterDialogue>* MasterData::FindAllDialogue(const Predicate<MasterDialogue>& predicate,
                                                         std::vector<MasterDialogue>& list) {
    return FindAllInto("FindAllDialogue", store.DialogueList, predicate, list);
}
MasterPlanet MasterData::FindPlanet(const Predicate<MasterPlanet>& predicate) {
    return Find("FindPlanet", store.PlanetList, predicate);
}
std::optional<std::vector<MasterPlanet>> MasterData::FindAllPlanet(const Predicate<MasterPlanet>& predicate) {
    return FindAllNew("FindAllPlanet", store.PlanetList, predicate);
}
std::vector<MasterPlanet>* MasterData::FindAllPlanet(const Predicate<MasterPlanet>& predicate,
                                                     std::vector<MasterPlanet>& list) {
    return FindAllInto("FindAllPlanet", store.PlanetList, predicate, list);
}
// Takes an optional, so a planet id read from another row can be passed as it is. A std::string
// argument is converted to an optional first, which copies it.
MasterPlanet MasterData::GetPlanet(const std::optional<std::string>& key) {
    return GetByString("GetPlanet", store.PlanetMap, key);
}
// There is no lookup by key for stages. The predicate must be strict enough to single out one
// stage, as the scan ends at the first that fits.
MasterStage MasterData::FindStage(const Predicate<MasterStage>& predicate) {
    return Find("FindStage", store.StageList, predicate);
}
std::optional<std::vector<MasterStage>> MasterData::FindAllStage(const Predicate<MasterStage>& predicate) {
    return FindAllNew("FindAllStage", store.StageList, predicate);
}
// Matches come out in buffer order, after whatever list already held.
std::vector<MasterStage>* MasterData::FindAllStage(const Predicate<MasterStage>& predicate,
                                                   std::vector<MasterStage>& list) {
    return FindAllInto("FindAllStage", store.StageList, predicate, list);
}
MasterStageProperty MasterData::FindStageProperty(const Predicate<MasterStageProperty>& predicate) {
    return Find("FindStageProperty", store.StagePropertyList, predicate);
}
std::optional<std::vector<MasterStageProperty>>
MasterData::FindAllStageProperty(const Predicate<MasterStageProperty>& predicate) {
    return FindAllNew("FindAllStageProperty", store.StagePropertyList, predicate);
}
std::vector<MasterStageProperty>*
MasterData::FindAllStageProperty(const Predicate<MasterStageProperty>& predicate,
                                 std::vector<MasterStageProperty>& list) {
    return FindAllInto("FindAllStageProperty", store.StagePropertyList, predicate, list);
}
// Searches the keys of the StageProperty table itself, which are its own Ids.
MasterStageProperty MasterData::GetStageProperty(const std::optional<std::string>& key) {
    return GetByString("GetStageProperty", store.StagePropertyMap, key);
}
// The predicate must not be empty: after a load that throws std::invalid_argument, while
// FindAllExpedition accepts it and returns all rows.
MasterExpedition MasterData::FindExpedition(const Predicate<MasterExpedition>& predicate) {
    return Find("FindExpedition", store.ExpeditionList, predicate);
}
std::optional<std::vector<MasterExpedition>>
MasterData::FindAllExpedition(const Predicate<MasterExpedition>& predicate) {
    return FindAllNew("FindAllExpedition", store.ExpeditionList, predicate);
}
std::vector<MasterExpedition>* MasterData::FindAllExpedition(const Predicate<MasterExpedition>& predicate,
                                                             std::vector<MasterExpedition>& list) {
    return FindAllInto("FindAllExpedition", store.ExpeditionList, predicate, list);
}
// Scans the DeepExpedition rows alone; the Expedition rows are a separate table and are not
// considered.
MasterDeepExpedition MasterData::FindDeepExpedition(const Predicate<MasterDeepExpedition>& predicate) {
    return Find("FindDeepExpedition", store.DeepExpeditionList, predicate);
}
std::optional<std::vector<MasterDeepExpedition>>
MasterData::FindAllDeepExpedition(const Predicate<MasterDeepExpedition>& predicate) {
    return FindAllNew("FindAllDeepExpedition", store.DeepExpeditionList, predicate);
}
std::vector<MasterDeepExpedition>*
MasterData::FindAllDeepExpedition(const Predicate<MasterDeepExpedition>& predicate,
                                  std::vector<MasterDeepExpedition>& list) {
    return FindAllInto("FindAllDeepExpedition", store.DeepExpeditionList, predicate, list);
}
MasterStrongholdDefense
MasterData::FindStrongholdDefense(const Predicate<MasterStrongholdDefense>& predicate) {
    return Find("FindStrongholdDefense", store.StrongholdDefenseList, predicate);
}
// With data loaded and no matching row the result is an optional that holds an empty vector, so
// has_value() does not mean that something was found.
std::optional<std::vector<MasterStrongholdDefense>>
MasterData::FindAllStrongholdDefense(const Predicate<MasterStrongholdDefense>& predicate) {
    return FindAllNew("FindAllStrongholdDefense", store.StrongholdDefenseList, predicate);
}
std::vector<MasterStrongholdDefense>*
MasterData::FindAllStrongholdDefense(const Predicate<MasterStrongholdDefense>& predicate,
                                     std::vector<MasterStrongholdDefense>& list) {
    return FindAllInto("FindAllStrongholdDefense", store.StrongholdDefenseList, predicate, list);
}
// The result is a view returned by value, so it can be kept after the call without regard to the
// store.
MasterTrojanHorse MasterData::FindTrojanHorse(const Predicate<MasterTrojanHorse>& predicate) {
    return Find("FindTrojanHorse", store.TrojanHorseList, predicate);
}
std::optional<std::vector<MasterTrojanHorse>>
MasterData::FindAllTrojanHorse(const Predicate<MasterTrojanHorse>& predicate) {
    return FindAllNew("FindAllTrojanHorse", store.TrojanHorseList, predicate);
}
std::vector<MasterTrojanHorse>* MasterData::FindAllTrojanHorse(const Predicate<MasterTrojanHorse>& predicate,
                                                               std::vector<MasterTrojanHorse>& list) {
    return FindAllInto("FindAllTrojanHorse", store.TrojanHorseList, predicate, list);
}
// Meant for conditions on other fields; for the type itself, GetChallengeMode asks the map.
MasterChallengeMode MasterData::FindChallengeMode(const Predicate<MasterChallengeMode>& predicate) {
    return Find("FindChallengeMode", store.ChallengeModeList, predicate);
}
std::optional<std::vector<MasterChallengeMode>>
MasterData::FindAllChallengeMode(const Predicate<MasterChallengeMode>& predicate) {
    return FindAllNew("FindAllChallengeMode", store.ChallengeModeList, predicate);
}
std::vector<MasterChallengeMode>*
MasterData::FindAllChallengeMode(const Predicate<MasterChallengeMode>& predicate,
                                 std::vector<MasterChallengeMode>& list) {
    return FindAllInto("FindAllChallengeMode", store.ChallengeModeList, predicate, list);
}
// A type without a row gives an empty view and no log entry, so a missing entry in the data shows
// only in the default values that are read from it.
MasterChallengeMode MasterData::GetChallengeMode(MasterChallengeType key) {
    return GetByValue("GetChallengeMode", store.ChallengeModeMap, key);
}
MasterBuilding MasterData::FindBuilding(const Predicate<MasterBuilding>& predicate) {
    return Find("FindBuilding", store.BuildingList, predicate);
}
std::optional<std::vector<MasterBuilding>>
MasterData::FindAllBuilding(const Predicate<MasterBuilding>& predicate) {
    return FindAllNew("FindAllBuilding", store.BuildingList, predicate);
}
std::vector<MasterBuilding>* MasterData::FindAllBuilding(const Predicate<MasterBuilding>& predicate,
                                                         std::vector<MasterBuilding>& list) {
    return FindAllInto("FindAllBuilding", store.BuildingList, predicate, list);
}
// Buildings, modules and items have three forms of the keyed lookup. This one is for keys that may
// be absent; std::nullopt returns the empty building without searching.
MasterBuilding MasterData::GetBuilding(const std::optional<std::string>& key) {
    return GetByString("GetBuilding", store.BuildingMap, key);
}
// Spares the copy that turning a std::string into an optional would make: the key is only viewed
// during the search.
MasterBuilding MasterData::GetBuilding(const std::string& key) {
    return GetByString("GetBuilding", store.BuildingMap, std::string_view(key));
}
// Needed for string literals: a const char* converts equally well to std::string and to an
// optional string, so without this overload such a call would be ambiguous. A string_view must not
// be built from a null pointer, hence the replacement; unlike std::nullopt, a null pointer then
// goes through the search like any other key.
MasterBuilding MasterData::GetBuilding(const char* key) {
    return GetByString("GetBuilding", store.BuildingMap, std::string_view(key != nullptr ? key : ""));
}
// The only way to a single status row, as this table has no map. The cost grows with the number of
// rows, so a caller that needs it often should keep the result.
MasterBuildingStatus MasterData::FindBuildingStatus(const Predicate<MasterBuildingStatus>& predicate) {
    return Find("FindBuildingStatus", store.BuildingStatusList, predicate);
}
std::optional<std::vector<MasterBuildingStatus>>
MasterData::FindAllBuildingStatus(const Predicate<MasterBuildingStatus>& predicate) {
    return FindAllNew("FindAllBuildingStatus", store.BuildingStatusList, predicate);
}
std::vector<MasterBuildingStatus>*
MasterData::FindAllBuildingStatus(const Predicate<MasterBuildingStatus>& predicate,
                                  std::vector<MasterBuildingStatus>& list) {
    return FindAllInto("FindAllBuildingStatus", store.BuildingStatusList, predicate, list);
}
MasterWeapon MasterData::FindWeapon(const Predicate<MasterWeapon>& predicate) {
    return Find("FindWeapon", store.WeaponList, predicate);
}
std::optional<std::vector<MasterWeapon>> MasterData::FindAllWeapon(const Predicate<MasterWeapon>& predicate) {
    return FindAllNew("FindAllWeapon", store.WeaponList, predicate);
}
std::vector<MasterWeapon>* MasterData::FindAllWeapon(const Predicate<MasterWeapon>& predicate,
                                                     std::vector<MasterWeapon>& list) {
    return FindAllInto("FindAllWeapon", store.WeaponList, predicate, list);
}
// The weapon table has this form only, so a string literal converts to the optional without
// ambiguity.
MasterWeapon MasterData::GetWeapon(const std::optional<std::string>& key) {
    return GetByString("GetWeapon", store.WeaponMap, key);
}
// Useful for conditions that span several fields; a status whose own Id is known is found faster
// by GetWeaponStatus.
MasterWeaponStatus MasterData::FindWeaponStatus(const Predicate<MasterWeaponStatus>& predicate) {
    return Find("FindWeaponStatus", store.WeaponStatusList, predicate);
}
std::optional<std::vector<MasterWeaponStatus>>
MasterData::FindAllWeaponStatus(const Predicate<MasterWeaponStatus>& predicate) {
    return FindAllNew("FindAllWeaponStatus", store.WeaponStatusList, predicate);
}
std::vector<MasterWeaponStatus>*
MasterData::FindAllWeaponStatus(const Predicate<MasterWeaponStatus>& predicate,
                                std::vector<MasterWeaponStatus>& list) {
    return FindAllInto("FindAllWeaponStatus", store.WeaponStatusList, predicate, list);
}
// The key is the status row's Id as stored in WeaponStatus, and it is looked up in that table's
// map only.
MasterWeaponStatus MasterData::GetWeaponStatus(const std::optional<std::string>& key) {
    return GetByString("GetWeaponStatus", store.WeaponStatusMap, key);
}
// Logs under its own name, so a call made too early can be told from one to FindBuilding.
MasterNeutralBuilding MasterData::FindNeutralBuilding(const Predicate<MasterNeutralBuilding>& predicate) {
    return Find("FindNeutralBuilding", store.NeutralBuildingList, predicate);
}
std::optional<std::vector<MasterNeutralBuilding>>
MasterData::FindAllNeutralBuilding(const Predicate<MasterNeutralBuilding>& predicate) {
    return FindAllNew("FindAllNeutralBuilding", store.NeutralBuildingList, predicate);
}
std::vector<MasterNeutralBuilding>*
MasterData::FindAllNeutralBuilding(const Predicate<MasterNeutralBuilding>& predicate,
                                   std::vector<MasterNeutralBuilding>& list) {
    return FindAllInto("FindAllNeutralBuilding", store.NeutralBuildingList, predicate, list);
}
// The predicate sees each row as a const reference to a stored view, so testing a field reads it
// from the buffer at that moment.
MasterMonster MasterData::FindMonster(const Predicate<MasterMonster>& predicate) {
    return Find("FindMonster", store.MonsterList, predicate);
}
std::optional<std::vector<MasterMonster>>
MasterData::FindAllMonster(const Predicate<MasterMonster>& predicate) {
    return FindAllNew("FindAllMonster", store.MonsterList, predicate);
}
std::vector<MasterMonster>* MasterData::FindAllMonster(const Predicate<MasterMonster>& predicate,
                                                       std::vector<MasterMonster>& list) {
    return FindAllInto("FindAllMonster", store.MonsterList, predicate, list);
}
// A monster id that the data does not know yields an empty view, whose fields read as defaults.
// Callers for whom that matters have to check the result.
MasterMonster MasterData::GetMonster(const std::optional<std::string>& key) {
    return GetByString("GetMonster", store.MonsterMap, key);
}
MasterFieldObject MasterData::FindFieldObject(const Predicate<MasterFieldObject>& predicate) {
    return Find("FindFieldObject", store.FieldObjectList, predicate);
}
std::optional<std::vector<MasterFieldObject>>
MasterData::FindAllFieldObject(const Predicate<MasterFieldObject>& predicate) {
    return FindAllNew("FindAllFieldObject", store.FieldObjectList, predicate);
}
// The list is changed only by appending, so references into it may become invalid when the vector
// grows, as with any std::vector.
std::vector<MasterFieldObject>* MasterData::FindAllFieldObject(const Predicate<MasterFieldObject>& predicate,
                                                               std::vector<MasterFieldObject>& list) {
    return FindAllInto("FindAllFieldObject", store.FieldObjectList, predicate, list);
}
MasterFieldObject MasterData::GetFieldObject(const std::optional<std::string>& key) {
    return GetByString("GetFieldObject", store.FieldObjectMap, key);
}
MasterParameter MasterData::FindParameter(const Predicate<MasterParameter>& predicate) {
    return Find("FindParameter", store.ParameterList, predicate);
}
std::optional<std::vector<MasterParameter>>
MasterData::FindAllParameter(const Predicate<MasterParameter>& predicate) {
    return FindAllNew("FindAllParameter", store.ParameterList, predicate);
}
std::vector<MasterParameter>* MasterData::FindAllParameter(const Predicate<MasterParameter>& predicate,
                                                           std::vector<MasterParameter>& list) {
    return FindAllInto("FindAllParameter", store.ParameterList, predicate, list);
}
// Returns the parameter's row, not its value; the caller reads the field it needs from the view.
MasterParameter MasterData::GetParameter(const std::optional<std::string>& key) {
    return GetByString("GetParameter", store.ParameterMap, key);
}
MasterModule MasterData::FindModule(const Predicate<MasterModule>& predicate) {
    return Find("FindModule", store.ModuleList, predicate);
}
std::optional<std::vector<MasterModule>> MasterData::FindAllModule(const Predicate<MasterModule>& predicate) {
    return FindAllNew("FindAllModule", store.ModuleList, predicate);
}
std::vector<MasterModule>* MasterData::FindAllModule(const Predicate<MasterModule>& predicate,
                                                     std::vector<MasterModule>& list) {
    return FindAllInto("FindAllModule", store.ModuleList, predicate, list);
}
// The overload for an id that may be absent, typically one taken from another record.
MasterModule MasterData::GetModule(const std::optional<std::string>& key) {
    return GetByString("GetModule", store.ModuleMap, key);
}
// For a key already at hand as a std::string; it must stay alive only until the call returns.
MasterModule MasterData::GetModule(const std::string& key) {
    return GetByString("GetModule", store.ModuleMap, std::string_view(key));
}
// For literals and C strings, with the same handling of a null pointer as in GetBuilding.
MasterModule MasterData::GetModule(const char* key) {
    return GetByString("GetModule", store.ModuleMap, std::string_view(key != nullptr ? key : ""));
}
MasterItem MasterData::FindItem(const Predicate<MasterItem>& predicate) {
    return Find("FindItem", store.ItemList, predicate);
}
// Builds a new vector per call. In code that runs often, the overload below with a reused vector
// avoids repeated allocations.
std::optional<std::vector<MasterItem>> MasterData::FindAllItem(const Predicate<MasterItem>& predicate) {
    return FindAllNew("FindAllItem", store.ItemList, predicate);
}
std::vector<MasterItem>* MasterData::FindAllItem(const Predicate<MasterItem>& predicate,
                                                 std::vector<MasterItem>& list) {
    return FindAllInto("FindAllItem", store.ItemList, predicate, list);
}
// Does not fall back to other tables: a module's id given here finds an item only if an item
// happens to have the same id.
MasterItem MasterData::GetItem(const std::optional<std::string>& key) {
    return GetByString("GetItem", store.ItemMap, key);
}
MasterItem MasterData::GetItem(const std::string& key) {
    return GetByString("GetItem", store.ItemMap, std::string_view(key));
}
// Chosen for a literal such as an item id written in the code, and also for nullptr, whereas
// std::nullopt selects the optional form.
MasterItem MasterData::GetItem(const char* key) {
    return GetByString("GetItem", store.ItemMap, std::string_view(key != nullptr ? key : ""));
}
MasterSkill MasterData::FindSkill(const Predicate<MasterSkill>& predicate) {
    return Find("FindSkill", store.SkillList, predicate);
}
std::optional<std::vector<MasterSkill>> MasterData::FindAllSkill(const Predicate<MasterSkill>& predicate) {
    return FindAllNew("FindAllSkill", store.SkillList, predicate);
}
std::vector<MasterSkill>* MasterData::FindAllSkill(const Predicate<MasterSkill>& predicate,
                                                   std::vector<MasterSkill>& list) {
    return FindAllInto("FindAllSkill", store.SkillList, predicate, list);
}
// Each call is one map search and one copy of a view, so there is little need to cache the result.
MasterSkill MasterData::GetSkill(const std::optional<std::string>& key) {
    return GetByString("GetSkill", store.SkillMap, key);
}
MasterTech MasterData::FindTech(const Predicate<MasterTech>& predicate) {
    return Find("FindTech", store.TechList, predicate);
}
std::optional<std::vector<MasterTech>> MasterData::FindAllTech(const Predicate<MasterTech>& predicate) {
    return FindAllNew("FindAllTech", store.TechList, predicate);
}
std::vector<MasterTech>* MasterData::FindAllTech(const Predicate<MasterTech>& predicate,
                                                 std::vector<MasterTech>& list) {
    return FindAllInto("FindAllTech", store.TechList, predicate, list);
}
// The ids given by CopyPrev and CopyNext are strings, and each can be passed here one by one; one
// that names no row gives an empty view.
MasterTech MasterData::GetTech(const std::optional<std::string>& key) {
    return GetByString("GetTech", store.TechMap, key);
}
// Rockets have no keyed lookup, so the caller's predicate states which field identifies the one
// wanted.
MasterRocket MasterData::FindRocket(const Predicate<MasterRocket>& predicate) {
    return Find("FindRocket", store.RocketList, predicate);
}
std::optional<std::vector<MasterRocket>> MasterData::FindAllRocket(const Predicate<MasterRocket>& predicate) {
    return FindAllNew("FindAllRocket", store.RocketList, predicate);
}
std::vector<MasterRocket>* MasterData::FindAllRocket(const Predicate<MasterRocket>& predicate,
                                                     std::vector<MasterRocket>& list) {
    return FindAllInto("FindAllRocket", store.RocketList, predicate, list);
}
// For a condition such as the first level that meets some requirement. It takes the first row in
// buffer order, which is the lowest level only if the rows are stored in ascending order; Load
// does not check that.
MasterRenovationLevel MasterData::FindRenovationLevel(const Predicate<MasterRenovationLevel>& predicate) {
    return Find("FindRenovationLevel", store.RenovationLevelList, predicate);
}
std::optional<std::vector<MasterRenovationLevel>>
MasterData::FindAllRenovationLevel(const Predicate<MasterRenovationLevel>& predicate) {
    return FindAllNew("FindAllRenovationLevel", store.RenovationLevelList, predicate);
}
std::vector<MasterRenovationLevel>*
MasterData::FindAllRenovationLevel(const Predicate<MasterRenovationLevel>& predicate,
                                   std::vector<MasterRenovationLevel>& list) {
    return FindAllInto("FindAllRenovationLevel", store.RenovationLevelList, predicate, list);
}
// The key is the value of the row's Level field, not an index into RenovationLevelList. If the
// rows are levels 1, 2 and 3, the key 1 gives the first row and the key 0 an empty one.
MasterRenovationLevel MasterData::GetRenovationLevel(std::int32_t key) {
    return GetByValue("GetRenovationLevel", store.RenovationLevelMap, key);
}
MasterRenovationCategory
MasterData::FindRenovationCategory(const Predicate<MasterRenovationCategory>& predicate) {
    return Find("FindRenovationCategory", store.RenovationCategoryList, predicate);
}
std::optional<std::vector<MasterRenovationCategory>>
MasterData::FindAllRenovationCategory(const Predicate<MasterRenovationCategory>& predicate) {
    return FindAllNew("FindAllRenovationCategory", store.RenovationCategoryList, predicate);
}
std::vector<MasterRenovationCategory>*
MasterData::FindAllRenovationCategory(const Predicate<MasterRenovationCategory>& predicate,
                                      std::vector<MasterRenovationCategory>& list) {
    return FindAllInto("FindAllRenovationCategory", store.RenovationCategoryList, predicate, list);
}
// The key type is the enum, so a level number cannot be passed here by mistake.
MasterRenovationCategory MasterData::GetRenovationCategory(MasterRenovationType key) {
    return GetByValue("GetRenovationCategory", store.RenovationCategoryMap, key);
}
// Gives one stat row even if several fit; use FindAllRenovationStat when all the stats that match
// are wanted.
MasterRenovationStat MasterData::FindRenovationStat(const Predicate<MasterRenovationStat>& predicate) {
    return Find("FindRenovationStat", store.RenovationStatList, predicate);
}
std::optional<std::vector<MasterRenovationStat>>
MasterData::FindAllRenovationStat(const Predicate<MasterRenovationStat>& predicate) {
    return FindAllNew("FindAllRenovationStat", store.RenovationStatList, predicate);
}
std::vector<MasterRenovationStat>*
MasterData::FindAllRenovationStat(const Predicate<MasterRenovationStat>& predicate,
                                  std::vector<MasterRenovationStat>& list) {
    return FindAllInto("FindAllRenovationStat", store.RenovationStatList, predicate, list);
}
MasterPlayerSkin MasterData::FindPlayerSkin(const Predicate<MasterPlayerSkin>& predicate) {
    return Find("FindPlayerSkin", store.PlayerSkinList, predicate);
}
std::optional<std::vector<MasterPlayerSkin>>
MasterData::FindAllPlayerSkin(const Predicate<MasterPlayerSkin>& predicate) {
    return FindAllNew("FindAllPlayerSkin", store.PlayerSkinList, predicate);
}
std::vector<MasterPlayerSkin>* MasterData::FindAllPlayerSkin(const Predicate<MasterPlayerSkin>& predicate,
                                                             std::vector<MasterPlayerSkin>& list) {
    return FindAllInto("FindAllPlayerSkin", store.PlayerSkinList, predicate, list);
}
// An absent id, for instance when no skin is chosen, simply gives the empty view.
MasterPlayerSkin MasterData::GetPlayerSkin(const std::optional<std::string>& key) {
    return GetByString("GetPlayerSkin", store.PlayerSkinMap, key);
}
MasterBooster MasterData::FindBooster(const Predicate<MasterBooster>& predicate) {
    return Find("FindBooster", store.BoosterList, predicate);
}
std::optional<std::vector<MasterBooster>>
MasterData::FindAllBooster(const Predicate<MasterBooster>& predicate) {
    return FindAllNew("FindAllBooster", store.BoosterList, predicate);
}
std::vector<MasterBooster>* MasterData::FindAllBooster(const Predicate<MasterBooster>& predicate,
                                                       std::vector<MasterBooster>& list) {
    return FindAllInto("FindAllBooster", store.BoosterList, predicate, list);
}
// Since Type is unique among boosters, this gives the same row that FindBooster would for a
// predicate on the type, without the scan.
MasterBooster MasterData::GetBooster(MasterBoosterType key) {
    return GetByValue("GetBooster", store.BoosterMap, key);
}
// The shop, package and exchange tables can be asked by predicate only, as Load builds no map for
// them.
MasterShop MasterData::FindShop(const Predicate<MasterShop>& predicate) {
    return Find("FindShop", store.ShopList, predicate);
}
std::optional<std::vector<MasterShop>> MasterData::FindAllShop(const Predicate<MasterShop>& predicate) {
    return FindAllNew("FindAllShop", store.ShopList, predicate);
}
std::vector<MasterShop>* MasterData::FindAllShop(const Predicate<MasterShop>& predicate,
                                                 std::vector<MasterShop>& list) {
    return FindAllInto("FindAllShop", store.ShopList, predicate, list);
}
MasterPackage MasterData::FindPackage(const Predicate<MasterPackage>& predicate) {
    return Find("FindPackage", store.PackageList, predicate);
}
// The rows in the vector are views of their own, so sorting or erasing them does not affect the
// loaded list.
std::optional<std::vector<MasterPackage>>
MasterData::FindAllPackage(const Predicate<MasterPackage>& predicate) {
    return FindAllNew("FindAllPackage", store.PackageList, predicate);
}
std::vector<MasterPackage>* MasterData::FindAllPackage(const Predicate<MasterPackage>& predicate,
                                                       std::vector<MasterPackage>& list) {
    return FindAllInto("FindAllPackage", store.PackageList, predicate, list);
}
// Package, TimeSalePackage and LevelPackage are three separate tables with separate row types; a
// search in one does not look into the others.
MasterTimeSalePackage MasterData::FindTimeSalePackage(const Predicate<MasterTimeSalePackage>& predicate) {
    return Find("FindTimeSalePackage", store.TimeSalePackageList, predicate);
}
std::optional<std::vector<MasterTimeSalePackage>>
MasterData::FindAllTimeSalePackage(const Predicate<MasterTimeSalePackage>& predicate) {
    return FindAllNew("FindAllTimeSalePackage", store.TimeSalePackageList, predicate);
}
std::vector<MasterTimeSalePackage>*
MasterData::FindAllTimeSalePackage(const Predicate<MasterTimeSalePackage>& predicate,
                                   std::vector<MasterTimeSalePackage>& list) {
    return FindAllInto("FindAllTimeSalePackage", store.TimeSalePackageList, predicate, list);
}
MasterLevelPackage MasterData::FindLevelPackage(const Predicate<MasterLevelPackage>& predicate) {
    return Find("FindLevelPackage", store.LevelPackageList, predicate);
}
// An empty predicate is a short way to get a copy of the table that the caller may rearrange.
std::optional<std::vector<MasterLevelPackage>>
MasterData::FindAllLevelPackage(const Predicate<MasterLevelPackage>& predicate) {
    return FindAllNew("FindAllLevelPackage", store.LevelPackageList, predicate);
}
std::vector<MasterLevelPackage>*
MasterData::FindAllLevelPackage(const Predicate<MasterLevelPackage>& predicate,
                                std::vector<MasterLevelPackage>& list) {
    return FindAllInto("FindAllLevelPackage", store.LevelPackageList, predicate, list);
}
MasterGachaSet MasterData::FindGachaSet(const Predicate<MasterGachaSet>& predicate) {
    return Find("FindGachaSet", store.GachaSetList, predicate);
}
std::optional<std::vector<MasterGachaSet>>
MasterData::FindAllGachaSet(const Predicate<MasterGachaSet>& predicate) {
    return FindAllNew("FindAllGachaSet", store.GachaSetList, predicate);
}
std::vector<MasterGachaSet>* MasterData::FindAllGachaSet(const Predicate<MasterGachaSet>& predicate,
                                                         std::vector<MasterGachaSet>& list) {
    return FindAllInto("FindAllGachaSet", store.GachaSetList, predicate, list);
}
// Gives the set's own row. The Gacha rows are not attached to it and have to be searched for
// separately.
MasterGachaSet MasterData::GetGachaSet(const std::optional<std::string>& key) {
    return GetByString("GetGachaSet", store.GachaSetMap, key);
}
MasterGacha MasterData::FindGacha(const Predicate<MasterGacha>& predicate) {
    return Find("FindGacha", store.GachaList, predicate);
}
// Whatever links a Gacha row to something else must be expressed in the predicate; nothing is
// grouped beforehand at load.
std::optional<std::vector<MasterGacha>> MasterData::FindAllGacha(const Predicate<MasterGacha>& predicate) {
    return FindAllNew("FindAllGacha", store.GachaList, predicate);
}
std::vector<MasterGacha>* MasterData::FindAllGacha(const Predicate<MasterGacha>& predicate,
                                                   std::vector<MasterGacha>& list) {
    return FindAllInto("FindAllGacha", store.GachaList, predicate, list);
}
MasterExchange MasterData::FindExchange(const Predicate<MasterExchange>& predicate) {
    return Find("FindExchange", store.ExchangeList, predicate);
}
std::optional<std::vector<MasterExchange>>
MasterData::FindAllExchange(const Predicate<MasterExchange>& predicate) {
    return FindAllNew("FindAllExchange", store.ExchangeList, predicate);
}
std::vector<MasterExchange>* MasterData::FindAllExchange(const Predicate<MasterExchange>& predicate,
                                                         std::vector<MasterExchange>& list) {
    return FindAllInto("FindAllExchange", store.ExchangeList, predicate, list);
}
// Searches the BoxRewards rows, which are separate from the box-reward levels and counts stored in
// the mobile setting.
MasterBoxRewards MasterData::FindBoxRewards(const Predicate<MasterBoxRewards>& predicate) {
    return Find("FindBoxRewards", store.BoxRewardsList, predicate);
}
std::optional<std::vector<MasterBoxRewards>>
MasterData::FindAllBoxRewards(const Predicate<MasterBoxRewards>& predicate) {
    return FindAllNew("FindAllBoxRewards", store.BoxRewardsList, predicate);
}
std::vector<MasterBoxRewards>* MasterData::FindAllBoxRewards(const Predicate<MasterBoxRewards>& predicate,
                                                             std::vector<MasterBoxRewards>& list) {
    return FindAllInto("FindAllBoxRewards", store.BoxRewardsList, predicate, list);
}
MasterAttendance MasterData::FindAttendance(const Predicate<MasterAttendance>& predicate) {
    return Find("FindAttendance", store.AttendanceList, predicate);
}
// Rows keep the order of the buffer. A caller that needs them by day or number should sort the
// returned vector.
std::optional<std::vector<MasterAttendance>>
MasterData::FindAllAttendance(const Predicate<MasterAttendance>& predicate) {
    return FindAllNew("FindAllAttendance", store.AttendanceList, predicate);
}
std::vector<MasterAttendance>* MasterData::FindAllAttendance(const Predicate<MasterAttendance>& predicate,
                                                             std::vector<MasterAttendance>& list) {
    return FindAllInto("FindAllAttendance", store.AttendanceList, predicate, list);
}
MasterSeasonPass MasterData::FindSeasonPass(const Predicate<MasterSeasonPass>& predicate) {
    return Find("FindSeasonPass", store.SeasonPassList, predicate);
}
// As elsewhere, test the optional first: dereferencing it before a load would be undefined
// behaviour.
std::optional<std::vector<MasterSeasonPass>>
MasterData::FindAllSeasonPass(const Predicate<MasterSeasonPass>& predicate) {
    return FindAllNew("FindAllSeasonPass", store.SeasonPassList, predicate);
}
std::vector<MasterSeasonPass>* MasterData::FindAllSeasonPass(const Predicate<MasterSeasonPass>& predicate,
                                                             std::vector<MasterSeasonPass>& list) {
    return FindAllInto("FindAllSeasonPass", store.SeasonPassList, predicate, list);
}
MasterLevel MasterData::FindLevel(const Predicate<MasterLevel>& predicate) {
    return Find("FindLevel", store.LevelList, predicate);
}
std::optional<std::vector<MasterLevel>> MasterData::FindAllLevel(const Predicate<MasterLevel>& predicate) {
    return FindAllNew("FindAllLevel", store.LevelList, predicate);
}
std::vector<MasterLevel>* MasterData::FindAllLevel(const Predicate<MasterLevel>& predicate,
                                                   std::vector<MasterLevel>& list) {
    return FindAllInto("FindAllLevel", store.LevelList, predicate, list);
}
// Exact lookup by the Level field. A level beyond the last row gives an empty view and not the
// last row, so callers that want a cap must apply it themselves.
MasterLevel MasterData::GetLevel(std::int32_t key) {
    return GetByValue("GetLevel", store.LevelMap, key);
}
MasterResource MasterData::FindResource(const Predicate<MasterResource>& predicate) {
    return Find("FindResource", store.ResourceList, predicate);
}
std::optional<std::vector<MasterResource>>
MasterData::FindAllResource(const Predicate<MasterResource>& predicate) {
    return FindAllNew("FindAllResource", store.ResourceList, predicate);
}
std::vector<MasterResource>* MasterData::FindAllResource(const Predicate<MasterResource>& predicate,
                                                         std::vector<MasterResource>& list) {
    return FindAllInto("FindAllResource", store.ResourceList, predicate, list);
}
// Finds the row by its Id within the Resource table; equal ids in other tables play no part.
MasterResource MasterData::GetResource(const std::optional<std::string>& key) {
    return GetByString("GetResource", store.ResourceMap, key);
}
MasterSpecialProduct MasterData::FindSpecialProduct(const Predicate<MasterSpecialProduct>& predicate) {
    return Find("FindSpecialProduct", store.SpecialProductList, predicate);
}
std::optional<std::vector<MasterSpecialProduct>>
MasterData::FindAllSpecialProduct(const Predicate<MasterSpecialProduct>& predicate) {
    return FindAllNew("FindAllSpecialProduct", store.SpecialProductList, predicate);
}
std::vector<MasterSpecialProduct>*
MasterData::FindAllSpecialProduct(const Predicate<MasterSpecialProduct>& predicate,
                                  std::vector<MasterSpecialProduct>& list) {
    return FindAllInto("FindAllSpecialProduct", store.SpecialProductList, predicate, list);
}
// The keyed lookup for special products; the rows in ShopList are not searched.
MasterSpecialProduct MasterData::GetSpecialProduct(const std::optional<std::string>& key) {
    return GetByString("GetSpecialProduct", store.SpecialProductMap, key);
}

// From here on, sequences stored inside a record are read in two ways: the Copy functions return a
// vector that the caller owns, and the Enumerable functions return the object that walks the
// elements. Both use the same enumerable type, so they yield the same elements in the same order.
std::vector<std::int32_t> MasterData::CopyBuildingSlotPrice(const MasterRenovation& element) {
    return CopyVector(MasterRenovationBuildingSlotPriceEnumerable{element});
}
// For a single pass over the prices without filling a vector. Take CopyBuildingSlotPrice when the
// values are kept or modified.
MasterData::MasterRenovationBuildingSlotPriceEnumerable
MasterData::GetBuildingSlotPriceEnumerable(const MasterRenovation& element) {
    return MasterRenovationBuildingSlotPriceEnumerable{element};
}
// Weapon slots have a price sequence apart from that of the building slots, so an index into one
// must not be used for the other.
std::vector<std::int32_t> MasterData::CopyWeaponSlotPrice(const MasterRenovation& element) {
    return CopyVector(MasterRenovationWeaponSlotPriceEnumerable{element});
}
MasterData::MasterRenovationWeaponSlotPriceEnumerable
MasterData::GetWeaponSlotPriceEnumerable(const MasterRenovation& element) {
    return MasterRenovationWeaponSlotPriceEnumerable{element};
}
// Works on the record given and not on the store, so it needs a MasterMobileSetting, normally the
// one from MobileSetting().
std::vector<std::int32_t> MasterData::CopyLifeExchangeCount(const MasterMobileSetting& element) {
    return CopyVector(MasterMobileSettingLifeExchangeCountEnumerable{element});
}
MasterData::MasterMobileSettingLifeExchangeCountEnumerable
MasterData::GetLifeExchangeCountEnumerable(const MasterMobileSetting& element) {
    return MasterMobileSettingLifeExchangeCountEnumerable{element};
}
std::vector<std::int32_t> MasterData::CopyLevelUpRewardLife(const MasterMobileSetting& element) {
    return CopyVector(MasterMobileSettingLevelUpRewardLifeEnumerable{element});
}
MasterData::MasterMobileSettingLevelUpRewardLifeEnumerable
MasterData::GetLevelUpRewardLifeEnumerable(const MasterMobileSetting& element) {
    return MasterMobileSettingLevelUpRewardLifeEnumerable{element};
}
// Despite the name, these levels belong to the mobile setting and not to the rows of the
// BoxRewards table.
std::vector<std::int32_t> MasterData::CopyBoxRewardsLevels(const MasterMobileSetting& element) {
    return CopyVector(MasterMobileSettingBoxRewardsLevelsEnumerable{element});
}
MasterData::MasterMobileSettingBoxRewardsLevelsEnumerable
MasterData::GetBoxRewardsLevelsEnumerable(const MasterMobileSetting& element) {
    return MasterMobileSettingBoxRewardsLevelsEnumerable{element};
}
// Levels and counts are two separate sequences. Nothing here makes sure that they are equally
// long, so code that reads them side by side should check both sizes.
std::vector<std::int32_t> MasterData::CopyBoxRewardsCounts(const MasterMobileSetting& element) {
    return CopyVector(MasterMobileSettingBoxRewardsCountsEnumerable{element});
}
MasterData::MasterMobileSettingBoxRewardsCountsEnumerable
MasterData::GetBoxRewardsCountsEnumerable(const MasterMobileSetting& element) {
    return MasterMobileSettingBoxRewardsCountsEnumerable{element};
}
// The phases and the monster values of the endless mode are stored as parallel sequences in one
// record; each function reads a single one of them.
std::vector<std::int32_t> MasterData::CopyEndlessStatPhase(const MasterEndlessModeSetting& element) {
    return CopyVector(MasterEndlessModeSettingEndlessStatPhaseEnumerable{element});
}
MasterData::MasterEndlessModeSettingEndlessStatPhaseEnumerable
MasterData::GetEndlessStatPhaseEnumerable(const MasterEndlessModeSetting& element) {
    return MasterEndlessModeSettingEndlessStatPhaseEnumerable{element};
}
std::vector<std::int32_t> MasterData::CopyEndlessMonsterHp(const MasterEndlessModeSetting& element) {
    return CopyVector(MasterEndlessModeSettingEndlessMonsterHpEnumerable{element});
}
MasterData::MasterEndlessModeSettingEndlessMonsterHpEnumerable
MasterData::GetEndlessMonsterHpEnumerable(const MasterEndlessModeSetting& element) {
    return MasterEndlessModeSettingEndlessMonsterHpEnumerable{element};
}
// The ratio sequences are float, while the base values are 32-bit integers; the two are read
// separately and not combined here.
std::vector<float> MasterData::CopyEndlessMonsterHpRatio(const MasterEndlessModeSetting& element) {
    return CopyVector(MasterEndlessModeSettingEndlessMonsterHpRatioEnumerable{element});
}
MasterData::MasterEndlessModeSettingEndlessMonsterHpRatioEnumerable
MasterData::GetEndlessMonsterHpRatioEnumerable(const MasterEndlessModeSetting& element) {
    return MasterEndlessModeSettingEndlessMonsterHpRatioEnumerable{element};
}
// Defence has a base sequence only: there is no ratio function for it, unlike for hp, attack and
// movement.
std::vector<std::int32_t> MasterData::CopyEndlessMonsterDef(const MasterEndlessModeSetting& element) {
    return CopyVector(MasterEndlessModeSettingEndlessMonsterDefEnumerable{element});
}
MasterData::MasterEndlessModeSettingEndlessMonsterDefEnumerable
MasterData::GetEndlessMonsterDefEnumerable(const MasterEndlessModeSetting& element) {
    return MasterEndlessModeSettingEndlessMonsterDefEnumerable{element};
}
std::vector<std::int32_t> MasterData::CopyEndlessMonsterAtt(const MasterEndlessModeSetting& element) {
    return CopyVector(MasterEndlessModeSettingEndlessMonsterAttEnumerable{element});
}
MasterData::MasterEndlessModeSettingEndlessMonsterAttEnumerable
MasterData::GetEndlessMonsterAttEnumerable(const MasterEndlessModeSetting& element) {
    return MasterEndlessModeSettingEndlessMonsterAttEnumerable{element};
}
std::vector<float> MasterData::CopyEndlessMonsterAttRatio(const MasterEndlessModeSetting& element) {
    return CopyVector(MasterEndlessModeSettingEndlessMonsterAttRatioEnumerable{element});
}
MasterData::MasterEndlessModeSettingEndlessMonsterAttRatioEnumerable
MasterData::GetEndlessMonsterAttRatioEnumerable(const MasterEndlessModeSetting& element) {
    return MasterEndlessModeSettingEndlessMonsterAttRatioEnumerable{element};
}
// Movement values exist for the endless mode only; the stronghold functions below have no
// counterpart.
std::vector<std::int32_t> MasterData::CopyEndlessMonsterMove(const MasterEndlessModeSetting& element) {
    return CopyVector(MasterEndlessModeSettingEndlessMonsterMoveEnumerable{element});
}
MasterData::MasterEndlessModeSettingEndlessMonsterMoveEnumerable
MasterData::GetEndlessMonsterMoveEnumerable(const MasterEndlessModeSetting& element) {
    return MasterEndlessModeSettingEndlessMonsterMoveEnumerable{element};
}
std::vector<float> MasterData::CopyEndlessMonsterMoveRatio(const MasterEndlessModeSetting& element) {
    return CopyVector(MasterEndlessModeSettingEndlessMonsterMoveRatioEnumerable{element});
}
MasterData::MasterEndlessModeSettingEndlessMonsterMoveRatioEnumerable
MasterData::GetEndlessMonsterMoveRatioEnumerable(const MasterEndlessModeSetting& element) {
    return MasterEndlessModeSettingEndlessMonsterMoveRatioEnumerable{element};
}
// Resistance, like defence, comes without a ratio sequence.
std::vector<std::int32_t> MasterData::CopyEndlessMonsterResist(const MasterEndlessModeSetting& element) {
    return CopyVector(MasterEndlessModeSettingEndlessMonsterResistEnumerable{element});
}
MasterData::MasterEndlessModeSettingEndlessMonsterResistEnumerable
MasterData::GetEndlessMonsterResistEnumerable(const MasterEndlessModeSetting& element) {
    return MasterEndlessModeSettingEndlessMonsterResistEnumerable{element};
}
// The same pattern for the stronghold mode. The parameter type keeps the modes apart: an endless
// setting cannot be passed to this function.
std::vector<std::int32_t> MasterData::CopyStatPhase(const MasterStrongholdDefenseModeSetting& element) {
    return CopyVector(MasterStrongholdDefenseModeSettingStatPhaseEnumerable{element});
}
MasterData::MasterStrongholdDefenseModeSettingStatPhaseEnumerable
MasterData::GetStatPhaseEnumerable(const MasterStrongholdDefenseModeSetting& element) {
    return MasterStrongholdDefenseModeSettingStatPhaseEnumerable{element};
}
std::vector<std::int32_t> MasterData::CopyMonsterHp(const MasterStrongholdDefenseModeSetting& element) {
    return CopyVector(MasterStrongholdDefenseModeSettingMonsterHpEnumerable{element});
}
MasterData::MasterStrongholdDefenseModeSettingMonsterHpEnumerable
MasterData::GetMonsterHpEnumerable(const MasterStrongholdDefenseModeSetting& element) {
    return MasterStrongholdDefenseModeSettingMonsterHpEnumerable{element};
}
// Read from the stronghold record alone; a ratio of the endless mode does not stand in if this
// sequence is empty.
std::vector<float> MasterData::CopyMonsterHpRatio(const MasterStrongholdDefenseModeSetting& element) {
    return CopyVector(MasterStrongholdDefenseModeSettingMonsterHpRatioEnumerable{element});
}
MasterData::MasterStrongholdDefenseModeSettingMonsterHpRatioEnumerable
MasterData::GetMonsterHpRatioEnumerable(const MasterStrongholdDefenseModeSetting& element) {
    return MasterStrongholdDefenseModeSettingMonsterHpRatioEnumerable{element};
}
// Shield values belong to the stronghold mode only, which in turn has no functions for defence or
// movement.
std::vector<std::int32_t> MasterData::CopyMonsterShield(const MasterStrongholdDefenseModeSetting& element) {
    return CopyVector(MasterStrongholdDefenseModeSettingMonsterShieldEnumerable{element});
}
MasterData::MasterStrongholdDefenseModeSettingMonsterShieldEnumerable
MasterData::GetMonsterShieldEnumerable(const MasterStrongholdDefenseModeSetting& element) {
    return MasterStrongholdDefenseModeSettingMonsterShieldEnumerable{element};
}
std::vector<float> MasterData::CopyMonsterShieldRatio(const MasterStrongholdDefenseModeSetting& element) {
    return CopyVector(MasterStrongholdDefenseModeSettingMonsterShieldRatioEnumerable{element});
}
MasterData::MasterStrongholdDefenseModeSettingMonsterShieldRatioEnumerable
MasterData::GetMonsterShieldRatioEnumerable(const MasterStrongholdDefenseModeSetting& element) {
    return MasterStrongholdDefenseModeSettingMonsterShieldRatioEnumerable{element};
}
std::vector<std::int32_t> MasterData::CopyMonsterAtt(const MasterStrongholdDefenseModeSetting& element) {
    return CopyVector(MasterStrongholdDefenseModeSettingMonsterAttEnumerable{element});
}
MasterData::MasterStrongholdDefenseModeSettingMonsterAttEnumerable
MasterData::GetMonsterAttEnumerable(const MasterStrongholdDefenseModeSetting& element) {
    return MasterStrongholdDefenseModeSettingMonsterAttEnumerable{element};
}
// Each call makes a fresh copy, so code that needs the values for every monster should fetch them
// once and keep the vector.
std::vector<float> MasterData::CopyMonsterAttRatio(const MasterStrongholdDefenseModeSetting& element) {
    return CopyVector(MasterStrongholdDefenseModeSettingMonsterAttRatioEnumerable{element});
}
MasterData::MasterStrongholdDefenseModeSettingMonsterAttRatioEnumerable
MasterData::GetMonsterAttRatioEnumerable(const MasterStrongholdDefenseModeSetting& element) {
    return MasterStrongholdDefenseModeSettingMonsterAttRatioEnumerable{element};
}
// The last of the stronghold sequences, and the only one of the monster values there without a
// ratio partner.
std::vector<std::int32_t> MasterData::CopyMonsterResist(const MasterStrongholdDefenseModeSetting& element) {
    return CopyVector(MasterStrongholdDefenseModeSettingMonsterResistEnumerable{element});
}
MasterData::MasterStrongholdDefenseModeSettingMonsterResistEnumerable
MasterData::GetMonsterResistEnumerable(const MasterStrongholdDefenseModeSetting& element) {
    return MasterStrongholdDefenseModeSettingMonsterResistEnumerable{element};
}
// The elements come out as MasterChallengeType, so they can be passed to GetChallengeMode without
// a cast.
std::vector<MasterChallengeType> MasterData::CopyBannedChallengeTypes(const MasterStage& element) {
    return CopyVector(MasterStageBannedChallengeTypesEnumerable{element});
}
MasterData::MasterStageBannedChallengeTypesEnumerable
MasterData::GetBannedChallengeTypesEnumerable(const MasterStage& element) {
    return MasterStageBannedChallengeTypesEnumerable{element};
}
// Gives the ids as std::string, so the result does not depend on the buffer staying in memory. No
// check is made that a tech with each id exists.
std::vector<std::string> MasterData::CopyPrev(const MasterTech& element) {
    return CopyVector(MasterTechPrevEnumerable{element});
}
MasterData::MasterTechPrevEnumerable MasterData::GetPrevEnumerable(const MasterTech& element) {
    return MasterTechPrevEnumerable{element};
}
// Next is stored in its own right and not derived from the Prev entries of other techs, so the two
// directions agree only as far as the data does.
std::vector<std::string> MasterData::CopyNext(const MasterTech& element) {
    return CopyVector(MasterTechNextEnumerable{element});
}
MasterData::MasterTechNextEnumerable MasterData::GetNextEnumerable(const MasterTech& element) {
    return MasterTechNextEnumerable{element};
}
