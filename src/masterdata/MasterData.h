/*
 * Keeps the loaded master tables for the whole process and hands out their rows, all through
 * static members, so there is one shared store and no object to pass around. Load takes raw bytes,
 * and LoadFile fetches them from a path first; one of them has to run before lookups give anything
 * useful. Readers then use the shared list and map pointers, test rows with a predicate through
 * Find and FindAll, or ask by key through Get. Rows are views of the buffer, so the vectors inside
 * a row are either copied out or walked in place. A load that stops midway leaves tables of two
 * loads side by side, and after a first load of that kind IsLoaded is still false although some
 * tables already answer.
 */
#pragma once

#include "masterdata/Master.h"
#include "masterdata/MasterEconomyRules.h"
#include "masterdata/MasterRewardRules.h"
#include "masterdata/MasterStageRules.h"
#include "masterdata/MasterVectorEnumerable.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

// The process-wide store of the loaded master data: the root of the buffer, the settings records
// and, per table, a read-only list of its rows in buffer order and, for the keyed tables, a map.
// Everything runs on the main thread; nothing is locked. The rules computed from the tables come
// from the three rule classes.
class MasterData : public MasterStageRules, public MasterRewardRules, public MasterEconomyRules {
public:
    // No instance can be constructed, which fits a class whose member functions are all static and
    // which declares no data members. The inheritance therefore only brings names in: a static
    // rule of a base can be called through MasterData, with no object involved. Keep new members
    // static, since a non-static one could never be called.
    MasterData() = delete;

    // The rules' finders by keys stand beside the finders by predicate.
    using MasterStageRules::FindStage;
    using MasterEconomyRules::FindBuildingStatus;

    // The vector is const behind the pointer, so readers share one list and cannot reorder or edit
    // it. Copying the pointer keeps that vector alive even after a later load has put another list
    // in its place. It owns the vector of rows only; nothing in the type ties the life of the
    // buffer the rows read from to it.
    template <class Row> using ListPtr = std::shared_ptr<const std::vector<Row>>;
    // String keys are found by a view of the id, so a lookup copies nothing.
    struct KeyHash {
        using is_transparent = void;
        // Stored keys and looked-up views both arrive here as a string_view, so equal text gives
        // the equal hash a lookup depends on. A std::string, a view and a literal all convert to
        // the parameter without allocating. Hashing a const char* with std::hash instead would
        // hash the address, not the text. A null char pointer must not be passed, because building
        // the view reads up to the terminator.
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    // Picks the hasher from the key type. For std::string the answer is KeyHash; for std::int32_t
    // or an enum such as MasterBoosterType it is the standard hash, which covers enums as well.
    // The test is for exactly std::string, so a table keyed by some other string type would fall
    // to std::hash and lose lookup by view.
    template <class Key>
    using KeyHashOf = std::conditional_t<std::is_same_v<Key, std::string>, KeyHash, std::hash<Key>>;
    // Lookup by view needs both halves to be transparent: KeyHash through its is_transparent, and
    // equal_to<> which compares a std::string with a string_view directly. With equal_to<Key> in
    // its place, find would accept a std::string only. Rows are stored by value, so the map's row
    // and the list's row for one key are separate objects. Iteration order is unspecified; walk
    // the list where buffer order matters.
    template <class Key, class Row> using Map = std::unordered_map<Key, Row, KeyHashOf<Key>, std::equal_to<>>;
    // Const behind the pointer like the lists, so operator[] does not compile on it and a lookup
    // cannot insert an empty row by accident. Use find and compare the result with end.
    template <class Key, class Row> using MapPtr = std::shared_ptr<const Map<Key, Row>>;
    // An empty std::function is what the comments below call a null predicate; passing nullptr
    // makes one. Calling an empty one throws std::bad_function_call, so code taking a Predicate
    // has to test it before the first row. The row comes in by const reference, and a lambda that
    // declares its parameter as const auto& or as the row type converts implicitly.
    template <class Row> using Predicate = std::function<bool(const Row&)>;

    // Reads the whole buffer, table by table in root order, replacing what an earlier load left.
    // The bytes are verified first: a buffer that fails is refused whole and nothing is replaced.
    // A keyed table with a duplicate or missing key stops the load at that row with a
    // MasterDataError; the tables before it hold the new data, it and the later ones their old.
    static void Load(std::vector<std::uint8_t> bytes);
    // Reads the bundled buffer file and loads it; a file that cannot be read is a MasterDataError.
    static void LoadFile(const std::filesystem::path& path);
    // Gives the bytes as an owned vector, the type Load takes by value, so the result can be moved
    // straight in without a second copy of the buffer. Having it apart from LoadFile lets a caller
    // get at the bytes without starting a load.
    static std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path);

    // True once a load has run to its end; nothing resets it.
    static bool IsLoaded();

    // The thirteen settings records; the empty view when the buffer lacks one, whose fields read
    // as their defaults.
    static const MasterUserSetting& UserSetting();
    // Like the other settings accessors this returns a const reference, not a pointer, so there is
    // no null to test for. An absent record shows up only as default field values, which a caller
    // cannot tell from a record that really holds those defaults by reading the fields alone.
    static const MasterContentsSetting& ContentsSetting();
    static const MasterPriceSetting& PriceSetting();
    static const MasterBuildingCard& BuildingCard();
    // One record, not to be mixed up with the renovation tables below, which have rows for levels,
    // categories and stats. Its two slot price vectors are read through CopyBuildingSlotPrice and
    // CopyWeaponSlotPrice or their enumerables.
    static const MasterRenovation& Renovation();
    // Besides its plain fields this record carries four integer vectors: the life exchange counts,
    // the level-up life rewards, and the box reward levels and counts. Each has its own Copy
    // function and enumerable near the end of the class.
    static const MasterMobileSetting& MobileSetting();
    static const MasterGameStatSetting& GameStatSetting();
    static const MasterGamePlaySetting& GamePlaySetting();
    static const MasterGamePlayerSetting& GamePlayerSetting();
    static const MasterGameDifficultySetting& GameDifficultySetting();
    static const MasterGameStageSetting& GameStageSetting();
    // Passing this record to the nine CopyEndless functions, or to the matching enumerables, is
    // how its stat vectors are read.
    static const MasterEndlessModeSetting& EndlessModeSetting();
    // The record of mode-wide values, while StrongholdDefenseList holds a table of rows. Its
    // vectors are read by the Copy functions without a prefix, such as CopyStatPhase and
    // CopyMonsterHp; those with Endless in the name take the other record and do not compile with
    // this one.
    static const MasterStrongholdDefenseModeSetting& StrongholdDefenseModeSetting();

    // One list per table in buffer order, and a map by key for the keyed tables; none before the
    // table has been loaded.
    static const ListPtr<MasterText>& TextList();
    // Accessors return a reference to the shared pointer itself. Before the load that pointer is
    // null, so test it before dereferencing. To hold on to one set of rows, copy the pointer; a
    // kept reference gives no such hold on the vector. Since a duplicate or missing key stops the
    // load, a table that loaded has as many map entries as list rows.
    static const MapPtr<std::string, MasterText>& TextMap();
    // No map goes with this table, and so no GetDialogue either. Rows are reached by walking the
    // list or through FindDialogue and FindAllDialogue, each of which has to test row after row.
    static const ListPtr<MasterDialogue>& DialogueList();
    static const ListPtr<MasterPlanet>& PlanetList();
    static const MapPtr<std::string, MasterPlanet>& PlanetMap();
    // Stages have a list but no map of their own. The finder by keys comes from MasterStageRules
    // and is made visible by the using-declaration at the top of the class.
    static const ListPtr<MasterStage>& StageList();
    static const ListPtr<MasterStageProperty>& StagePropertyList();
    // The key is text, so find accepts a string_view here, for example a part of a longer id,
    // without first building a std::string from it.
    static const MapPtr<std::string, MasterStageProperty>& StagePropertyMap();
    static const ListPtr<MasterExpedition>& ExpeditionList();
    static const ListPtr<MasterDeepExpedition>& DeepExpeditionList();
    static const ListPtr<MasterStrongholdDefense>& StrongholdDefenseList();
    static const ListPtr<MasterTrojanHorse>& TrojanHorseList();
    static const ListPtr<MasterChallengeMode>& ChallengeModeList();
    // Keyed by the enum value itself, hashed with std::hash, so there is no string to build and no
    // text to compare. One row per challenge type is the rule the load enforces: a second row of
    // the same type would stop it.
    static const MapPtr<MasterChallengeType, MasterChallengeMode>& ChallengeModeMap();
    static const ListPtr<MasterBuilding>& BuildingList();
    static const MapPtr<std::string, MasterBuilding>& BuildingMap();
    // List only, in contrast to WeaponStatusList, which has a map beside it. A building status is
    // found by predicate or by the finder that MasterEconomyRules contributes.
    static const ListPtr<MasterBuildingStatus>& BuildingStatusList();
    static const ListPtr<MasterWeapon>& WeaponList();
    static const MapPtr<std::string, MasterWeapon>& WeaponMap();
    static const ListPtr<MasterWeaponStatus>& WeaponStatusList();
    // Weapon status rows have a string key of their own, so this map is separate from WeaponMap.
    // Both are keyed by std::string, and the compiler will not notice an id looked up in the wrong
    // one.
    static const MapPtr<std::string, MasterWeaponStatus>& WeaponStatusMap();
    static const ListPtr<MasterNeutralBuilding>& NeutralBuildingList();
    static const ListPtr<MasterMonster>& MonsterList();
    static const MapPtr<std::string, MasterMonster>& MonsterMap();
    static const ListPtr<MasterFieldObject>& FieldObjectList();
    static const MapPtr<std::string, MasterFieldObject>& FieldObjectMap();
    static const ListPtr<MasterParameter>& ParameterList();
    static const MapPtr<std::string, MasterParameter>& ParameterMap();
    static const ListPtr<MasterModule>& ModuleList();
    static const MapPtr<std::string, MasterModule>& ModuleMap();
    static const ListPtr<MasterItem>& ItemList();
    static const MapPtr<std::string, MasterItem>& ItemMap();
    static const ListPtr<MasterSkill>& SkillList();
    static const MapPtr<std::string, MasterSkill>& SkillMap();
    static const ListPtr<MasterTech>& TechList();
    static const MapPtr<std::string, MasterTech>& TechMap();
    static const ListPtr<MasterRocket>& RocketList();
    static const ListPtr<MasterRenovationLevel>& RenovationLevelList();
    // The integer is a key to look up, not a position in the list. Asking for 3 finds the row
    // whose key is 3, wherever it stands in RenovationLevelList; indexing the list with 3 gives
    // its fourth row instead.
    static const MapPtr<std::int32_t, MasterRenovationLevel>& RenovationLevelMap();
    static const ListPtr<MasterRenovationCategory>& RenovationCategoryList();
    static const MapPtr<MasterRenovationType, MasterRenovationCategory>& RenovationCategoryMap();
    // The one renovation table without a map; levels and categories have one. Several rows may
    // therefore share whatever field a caller filters on, and FindAllRenovationStat collects them.
    static const ListPtr<MasterRenovationStat>& RenovationStatList();
    static const ListPtr<MasterPlayerSkin>& PlayerSkinList();
    static const MapPtr<std::string, MasterPlayerSkin>& PlayerSkinMap();
    static const ListPtr<MasterBooster>& BoosterList();
    // An enum key again, as in ChallengeModeMap. Adding an enumerator does not add a row, so a
    // lookup can still end in no match and the result of find has to be compared with end.
    static const MapPtr<MasterBoosterType, MasterBooster>& BoosterMap();
    static const ListPtr<MasterShop>& ShopList();
    static const ListPtr<MasterPackage>& PackageList();
    static const ListPtr<MasterTimeSalePackage>& TimeSalePackageList();
    static const ListPtr<MasterLevelPackage>& LevelPackageList();
    static const ListPtr<MasterGachaSet>& GachaSetList();
    // Sets are keyed while the rows of GachaList are not, so a set is reached directly by its id
    // and gacha rows by filtering.
    static const MapPtr<std::string, MasterGachaSet>& GachaSetMap();
    static const ListPtr<MasterGacha>& GachaList();
    static const ListPtr<MasterExchange>& ExchangeList();
    static const ListPtr<MasterBoxRewards>& BoxRewardsList();
    static const ListPtr<MasterAttendance>& AttendanceList();
    static const ListPtr<MasterSeasonPass>& SeasonPassList();
    static const ListPtr<MasterLevel>& LevelList();
    // Keyed by std::int32_t like RenovationLevelMap. The two key types are the same, so only the
    // row type tells a player of the API which table a number was looked up in.
    static const MapPtr<std::int32_t, MasterLevel>& LevelMap();
    static const ListPtr<MasterResource>& ResourceList();
    static const MapPtr<std::string, MasterResource>& ResourceMap();
    static const ListPtr<MasterSpecialProduct>& SpecialProductList();
    static const MapPtr<std::string, MasterSpecialProduct>& SpecialProductMap();

    // Find answers the first row the predicate accepts, FindAll every one (all rows for a null
    // predicate) appended to a new or the given list, Get the row of a key. Before the table is
    // loaded they log that and answer the empty view or no list.
    static MasterText FindText(const Predicate<MasterText>& predicate);
    // The optional separates two outcomes that an empty vector would merge: no value means the
    // table is not loaded, and an engaged vector means the table was searched, even if it has no
    // rows in it. Test the optional before reading it. With rows 0 to 4 of which 1 and 3 are
    // accepted, FindText answers row 1 and this collects both.
    static std::optional<std::vector<MasterText>>
    FindAllText(const Predicate<MasterText>& predicate = nullptr);
    // Appends without clearing, so a list that holds two rows and gains three matches ends with
    // five; clear it first when reusing it as scratch space. The pointer result exists to report
    // an unloaded table as null. It owns nothing, the caller keeps the list, and it must not be
    // deleted. Neither parameter has a default, which keeps a call with one argument bound to the
    // overload above.
    static std::vector<MasterText>* FindAllText(const Predicate<MasterText>& predicate,
                                                std::vector<MasterText>& list);
    // The optional lets an id that may be absent be handed on without unwrapping it. A std::string
    // or a literal converts implicitly, at the price of building a string for the call; a
    // string_view does not, because std::string takes a view only explicitly. Code that has just a
    // view can go through TextMap, where find takes it as it is.
    static MasterText GetText(const std::optional<std::string>& key);
    // Unlike FindAllDialogue, this has no default predicate: null stands for all rows only in the
    // FindAll functions, and there is no such meaning for a search that ends at the first hit.
    // Where several rows qualify, buffer order decides which one is returned.
    static MasterDialogue FindDialogue(const Predicate<MasterDialogue>& predicate);
    static std::optional<std::vector<MasterDialogue>>
    FindAllDialogue(const Predicate<MasterDialogue>& predicate = nullptr);
    // Useful for gathering matches of several predicates into one vector. A row accepted by two of
    // them is then appended twice, as each call only adds to what is there.
    static std::vector<MasterDialogue>* FindAllDialogue(const Predicate<MasterDialogue>& predicate,
                                                        std::vector<MasterDialogue>& list);
    static MasterPlanet FindPlanet(const Predicate<MasterPlanet>& predicate);
    static std::optional<std::vector<MasterPlanet>>
    FindAllPlanet(const Predicate<MasterPlanet>& predicate = nullptr);
    static std::vector<MasterPlanet>* FindAllPlanet(const Predicate<MasterPlanet>& predicate,
                                                    std::vector<MasterPlanet>& list);
    // Returns the row by value, so the caller holds its own view and not a pointer into the map. A
    // before-load call is told by the empty view, since the return type has no other way to say
    // it.
    static MasterPlanet GetPlanet(const std::optional<std::string>& key);
    // Declaring this name hides every FindStage inherited from MasterStageRules, which is why the
    // class repeats the base's name in a using-declaration. Removing that line would make calls
    // with keys through MasterData fail to compile, while calls with a predicate would go on
    // working.
    static MasterStage FindStage(const Predicate<MasterStage>& predicate);
    // The returned vector is complete when the call ends, so a predicate may capture locals by
    // reference; nothing keeps it for later. The vector belongs to the caller, but its rows are
    // still views of the buffer.
    static std::optional<std::vector<MasterStage>>
    FindAllStage(const Predicate<MasterStage>& predicate = nullptr);
    static std::vector<MasterStage>* FindAllStage(const Predicate<MasterStage>& predicate,
                                                  std::vector<MasterStage>& list);
    static MasterStageProperty FindStageProperty(const Predicate<MasterStageProperty>& predicate);
    static std::optional<std::vector<MasterStageProperty>>
    FindAllStageProperty(const Predicate<MasterStageProperty>& predicate = nullptr);
    static std::vector<MasterStageProperty>*
    FindAllStageProperty(const Predicate<MasterStageProperty>& predicate,
                         std::vector<MasterStageProperty>& list);
    // Takes the key of the property row, a table apart from the stages themselves. Stage has no
    // Get of its own, so there is no name here that would accept a stage's key.
    static MasterStageProperty GetStageProperty(const std::optional<std::string>& key);
    static MasterExpedition FindExpedition(const Predicate<MasterExpedition>& predicate);
    static std::optional<std::vector<MasterExpedition>>
    FindAllExpedition(const Predicate<MasterExpedition>& predicate = nullptr);
    static std::vector<MasterExpedition>* FindAllExpedition(const Predicate<MasterExpedition>& predicate,
                                                            std::vector<MasterExpedition>& list);
    // Works on DeepExpeditionList, whose row type is distinct from MasterExpedition. A predicate
    // written for one of the two does not convert to the other unless its parameter is generic.
    static MasterDeepExpedition FindDeepExpedition(const Predicate<MasterDeepExpedition>& predicate);
    static std::optional<std::vector<MasterDeepExpedition>>
    FindAllDeepExpedition(const Predicate<MasterDeepExpedition>& predicate = nullptr);
    static std::vector<MasterDeepExpedition>*
    FindAllDeepExpedition(const Predicate<MasterDeepExpedition>& predicate,
                          std::vector<MasterDeepExpedition>& list);
    static MasterStrongholdDefense FindStrongholdDefense(const Predicate<MasterStrongholdDefense>& predicate);
    static std::optional<std::vector<MasterStrongholdDefense>>
    FindAllStrongholdDefense(const Predicate<MasterStrongholdDefense>& predicate = nullptr);
    static std::vector<MasterStrongholdDefense>*
    FindAllStrongholdDefense(const Predicate<MasterStrongholdDefense>& predicate,
                             std::vector<MasterStrongholdDefense>& list);
    static MasterTrojanHorse FindTrojanHorse(const Predicate<MasterTrojanHorse>& predicate);
    static std::optional<std::vector<MasterTrojanHorse>>
    FindAllTrojanHorse(const Predicate<MasterTrojanHorse>& predicate = nullptr);
    static std::vector<MasterTrojanHorse>* FindAllTrojanHorse(const Predicate<MasterTrojanHorse>& predicate,
                                                              std::vector<MasterTrojanHorse>& list);
    static MasterChallengeMode FindChallengeMode(const Predicate<MasterChallengeMode>& predicate);
    static std::optional<std::vector<MasterChallengeMode>>
    FindAllChallengeMode(const Predicate<MasterChallengeMode>& predicate = nullptr);
    static std::vector<MasterChallengeMode>*
    FindAllChallengeMode(const Predicate<MasterChallengeMode>& predicate,
                         std::vector<MasterChallengeMode>& list);
    // The enum is passed by value and has no absent state, so unlike the string overloads there is
    // no empty optional to handle. A number cannot slip in by accident if the enum is scoped;
    // either way the value asked for need not have a row.
    static MasterChallengeMode GetChallengeMode(MasterChallengeType key);
    static MasterBuilding FindBuilding(const Predicate<MasterBuilding>& predicate);
    static std::optional<std::vector<MasterBuilding>>
    FindAllBuilding(const Predicate<MasterBuilding>& predicate = nullptr);
    static std::vector<MasterBuilding>* FindAllBuilding(const Predicate<MasterBuilding>& predicate,
                                                        std::vector<MasterBuilding>& list);
    // First of three overloads, found also on GetModule and GetItem. This one serves optional ids
    // and std::nullopt, which neither of the others can take.
    static MasterBuilding GetBuilding(const std::optional<std::string>& key);
    // An existing std::string binds here directly, by reference. Through the optional overload
    // alone it would be copied into a temporary first.
    static MasterBuilding GetBuilding(const std::string& key);
    // Needed for literals once the std::string overload exists. A call such as GetBuilding("id")
    // could otherwise turn the literal into a std::string or into an optional, two conversions of
    // equal rank, and would be ambiguous. Anyone adding a std::string overload to another Get has
    // to add this one too.
    static MasterBuilding GetBuilding(const char* key);
    // Shares its name with the finder by keys in MasterEconomyRules. As with FindStage, the
    // using-declaration at the top keeps both callable, and the argument types select between
    // them.
    static MasterBuildingStatus FindBuildingStatus(const Predicate<MasterBuildingStatus>& predicate);
    static std::optional<std::vector<MasterBuildingStatus>>
    FindAllBuildingStatus(const Predicate<MasterBuildingStatus>& predicate = nullptr);
    static std::vector<MasterBuildingStatus>*
    FindAllBuildingStatus(const Predicate<MasterBuildingStatus>& predicate,
                          std::vector<MasterBuildingStatus>& list);
    static MasterWeapon FindWeapon(const Predicate<MasterWeapon>& predicate);
    static std::optional<std::vector<MasterWeapon>>
    FindAllWeapon(const Predicate<MasterWeapon>& predicate = nullptr);
    static std::vector<MasterWeapon>* FindAllWeapon(const Predicate<MasterWeapon>& predicate,
                                                    std::vector<MasterWeapon>& list);
    // Only the optional overload exists for weapons, so a literal is not ambiguous here and
    // converts through the optional.
    static MasterWeapon GetWeapon(const std::optional<std::string>& key);
    static MasterWeaponStatus FindWeaponStatus(const Predicate<MasterWeaponStatus>& predicate);
    static std::optional<std::vector<MasterWeaponStatus>>
    FindAllWeaponStatus(const Predicate<MasterWeaponStatus>& predicate = nullptr);
    static std::vector<MasterWeaponStatus>*
    FindAllWeaponStatus(const Predicate<MasterWeaponStatus>& predicate,
                        std::vector<MasterWeaponStatus>& list);
    static MasterWeaponStatus GetWeaponStatus(const std::optional<std::string>& key);
    // Neutral buildings are a table of their own without a key, so GetBuilding does not cover them
    // and a predicate is the way in.
    static MasterNeutralBuilding FindNeutralBuilding(const Predicate<MasterNeutralBuilding>& predicate);
    static std::optional<std::vector<MasterNeutralBuilding>>
    FindAllNeutralBuilding(const Predicate<MasterNeutralBuilding>& predicate = nullptr);
    static std::vector<MasterNeutralBuilding>*
    FindAllNeutralBuilding(const Predicate<MasterNeutralBuilding>& predicate,
                           std::vector<MasterNeutralBuilding>& list);
    static MasterMonster FindMonster(const Predicate<MasterMonster>& predicate);
    static std::optional<std::vector<MasterMonster>>
    FindAllMonster(const Predicate<MasterMonster>& predicate = nullptr);
    static std::vector<MasterMonster>* FindAllMonster(const Predicate<MasterMonster>& predicate,
                                                      std::vector<MasterMonster>& list);
    static MasterMonster GetMonster(const std::optional<std::string>& key);
    static MasterFieldObject FindFieldObject(const Predicate<MasterFieldObject>& predicate);
    static std::optional<std::vector<MasterFieldObject>>
    FindAllFieldObject(const Predicate<MasterFieldObject>& predicate = nullptr);
    static std::vector<MasterFieldObject>* FindAllFieldObject(const Predicate<MasterFieldObject>& predicate,
                                                              std::vector<MasterFieldObject>& list);
    static MasterFieldObject GetFieldObject(const std::optional<std::string>& key);
    static MasterParameter FindParameter(const Predicate<MasterParameter>& predicate);
    static std::optional<std::vector<MasterParameter>>
    FindAllParameter(const Predicate<MasterParameter>& predicate = nullptr);
    static std::vector<MasterParameter>* FindAllParameter(const Predicate<MasterParameter>& predicate,
                                                          std::vector<MasterParameter>& list);
    static MasterParameter GetParameter(const std::optional<std::string>& key);
    static MasterModule FindModule(const Predicate<MasterModule>& predicate);
    static std::optional<std::vector<MasterModule>>
    FindAllModule(const Predicate<MasterModule>& predicate = nullptr);
    static std::vector<MasterModule>* FindAllModule(const Predicate<MasterModule>& predicate,
                                                    std::vector<MasterModule>& list);
    // The same three overloads as GetBuilding, for the same reason; keep them together, as
    // dropping only the const char* one breaks calls with literals.
    static MasterModule GetModule(const std::optional<std::string>& key);
    static MasterModule GetModule(const std::string& key);
    static MasterModule GetModule(const char* key);
    static MasterItem FindItem(const Predicate<MasterItem>& predicate);
    static std::optional<std::vector<MasterItem>>
    FindAllItem(const Predicate<MasterItem>& predicate = nullptr);
    static std::vector<MasterItem>* FindAllItem(const Predicate<MasterItem>& predicate,
                                                std::vector<MasterItem>& list);
    // Completes the set of Gets with three overloads: buildings, modules and items. The remaining
    // string-keyed tables offer the optional form alone.
    static MasterItem GetItem(const std::optional<std::string>& key);
    static MasterItem GetItem(const std::string& key);
    static MasterItem GetItem(const char* key);
    static MasterSkill FindSkill(const Predicate<MasterSkill>& predicate);
    static std::optional<std::vector<MasterSkill>>
    FindAllSkill(const Predicate<MasterSkill>& predicate = nullptr);
    static std::vector<MasterSkill>* FindAllSkill(const Predicate<MasterSkill>& predicate,
                                                  std::vector<MasterSkill>& list);
    static MasterSkill GetSkill(const std::optional<std::string>& key);
    static MasterTech FindTech(const Predicate<MasterTech>& predicate);
    static std::optional<std::vector<MasterTech>>
    FindAllTech(const Predicate<MasterTech>& predicate = nullptr);
    static std::vector<MasterTech>* FindAllTech(const Predicate<MasterTech>& predicate,
                                                std::vector<MasterTech>& list);
    static MasterTech GetTech(const std::optional<std::string>& key);
    static MasterRocket FindRocket(const Predicate<MasterRocket>& predicate);
    static std::optional<std::vector<MasterRocket>>
    FindAllRocket(const Predicate<MasterRocket>& predicate = nullptr);
    static std::vector<MasterRocket>* FindAllRocket(const Predicate<MasterRocket>& predicate,
                                                    std::vector<MasterRocket>& list);
    static MasterRenovationLevel FindRenovationLevel(const Predicate<MasterRenovationLevel>& predicate);
    static std::optional<std::vector<MasterRenovationLevel>>
    FindAllRenovationLevel(const Predicate<MasterRenovationLevel>& predicate = nullptr);
    static std::vector<MasterRenovationLevel>*
    FindAllRenovationLevel(const Predicate<MasterRenovationLevel>& predicate,
                           std::vector<MasterRenovationLevel>& list);
    // Takes the level as a plain number and compares it with the row's key, so no conversion from
    // a list index, such as adding one, belongs in front of the call.
    static MasterRenovationLevel GetRenovationLevel(std::int32_t key);
    static MasterRenovationCategory
    FindRenovationCategory(const Predicate<MasterRenovationCategory>& predicate);
    static std::optional<std::vector<MasterRenovationCategory>>
    FindAllRenovationCategory(const Predicate<MasterRenovationCategory>& predicate = nullptr);
    static std::vector<MasterRenovationCategory>*
    FindAllRenovationCategory(const Predicate<MasterRenovationCategory>& predicate,
                              std::vector<MasterRenovationCategory>& list);
    // The key type is the renovation type, hence at most one category row for each type. To get at
    // rows by any other field, use FindRenovationCategory.
    static MasterRenovationCategory GetRenovationCategory(MasterRenovationType key);
    // With no key on this table, a predicate has to name every field that matters. If it accepts
    // more than one row, the earliest in the buffer wins, so a loose test makes the answer depend
    // on row order in the data.
    static MasterRenovationStat FindRenovationStat(const Predicate<MasterRenovationStat>& predicate);
    static std::optional<std::vector<MasterRenovationStat>>
    FindAllRenovationStat(const Predicate<MasterRenovationStat>& predicate = nullptr);
    static std::vector<MasterRenovationStat>*
    FindAllRenovationStat(const Predicate<MasterRenovationStat>& predicate,
                          std::vector<MasterRenovationStat>& list);
    static MasterPlayerSkin FindPlayerSkin(const Predicate<MasterPlayerSkin>& predicate);
    static std::optional<std::vector<MasterPlayerSkin>>
    FindAllPlayerSkin(const Predicate<MasterPlayerSkin>& predicate = nullptr);
    static std::vector<MasterPlayerSkin>* FindAllPlayerSkin(const Predicate<MasterPlayerSkin>& predicate,
                                                            std::vector<MasterPlayerSkin>& list);
    static MasterPlayerSkin GetPlayerSkin(const std::optional<std::string>& key);
    static MasterBooster FindBooster(const Predicate<MasterBooster>& predicate);
    static std::optional<std::vector<MasterBooster>>
    FindAllBooster(const Predicate<MasterBooster>& predicate = nullptr);
    static std::vector<MasterBooster>* FindAllBooster(const Predicate<MasterBooster>& predicate,
                                                      std::vector<MasterBooster>& list);
    // Looks up by enum, where FindBooster would test rows one after another for the same result.
    // Prefer it whenever the type is known.
    static MasterBooster GetBooster(MasterBoosterType key);
    static MasterShop FindShop(const Predicate<MasterShop>& predicate);
    static std::optional<std::vector<MasterShop>>
    FindAllShop(const Predicate<MasterShop>& predicate = nullptr);
    static std::vector<MasterShop>* FindAllShop(const Predicate<MasterShop>& predicate,
                                                std::vector<MasterShop>& list);
    // Packages, time sale packages and level packages are three tables with three row types. A
    // search here sees only MasterPackageList's rows, so a question about all packages takes three
    // searches and three result lists.
    static MasterPackage FindPackage(const Predicate<MasterPackage>& predicate);
    static std::optional<std::vector<MasterPackage>>
    FindAllPackage(const Predicate<MasterPackage>& predicate = nullptr);
    static std::vector<MasterPackage>* FindAllPackage(const Predicate<MasterPackage>& predicate,
                                                      std::vector<MasterPackage>& list);
    static MasterTimeSalePackage FindTimeSalePackage(const Predicate<MasterTimeSalePackage>& predicate);
    static std::optional<std::vector<MasterTimeSalePackage>>
    FindAllTimeSalePackage(const Predicate<MasterTimeSalePackage>& predicate = nullptr);
    static std::vector<MasterTimeSalePackage>*
    FindAllTimeSalePackage(const Predicate<MasterTimeSalePackage>& predicate,
                           std::vector<MasterTimeSalePackage>& list);
    static MasterLevelPackage FindLevelPackage(const Predicate<MasterLevelPackage>& predicate);
    static std::optional<std::vector<MasterLevelPackage>>
    FindAllLevelPackage(const Predicate<MasterLevelPackage>& predicate = nullptr);
    static std::vector<MasterLevelPackage>*
    FindAllLevelPackage(const Predicate<MasterLevelPackage>& predicate,
                        std::vector<MasterLevelPackage>& list);
    static MasterGachaSet FindGachaSet(const Predicate<MasterGachaSet>& predicate);
    static std::optional<std::vector<MasterGachaSet>>
    FindAllGachaSet(const Predicate<MasterGachaSet>& predicate = nullptr);
    static std::vector<MasterGachaSet>* FindAllGachaSet(const Predicate<MasterGachaSet>& predicate,
                                                        std::vector<MasterGachaSet>& list);
    // Finds the set's row. The rows of GachaList are not part of the answer; they are fetched by
    // FindAllGacha with a predicate that selects those wanted.
    static MasterGachaSet GetGachaSet(const std::optional<std::string>& key);
    static MasterGacha FindGacha(const Predicate<MasterGacha>& predicate);
    static std::optional<std::vector<MasterGacha>>
    FindAllGacha(const Predicate<MasterGacha>& predicate = nullptr);
    static std::vector<MasterGacha>* FindAllGacha(const Predicate<MasterGacha>& predicate,
                                                  std::vector<MasterGacha>& list);
    static MasterExchange FindExchange(const Predicate<MasterExchange>& predicate);
    static std::optional<std::vector<MasterExchange>>
    FindAllExchange(const Predicate<MasterExchange>& predicate = nullptr);
    static std::vector<MasterExchange>* FindAllExchange(const Predicate<MasterExchange>& predicate,
                                                        std::vector<MasterExchange>& list);
    // One call gives one row, even though the type name is a plural; FindAllBoxRewards is the one
    // that gives several.
    static MasterBoxRewards FindBoxRewards(const Predicate<MasterBoxRewards>& predicate);
    static std::optional<std::vector<MasterBoxRewards>>
    FindAllBoxRewards(const Predicate<MasterBoxRewards>& predicate = nullptr);
    static std::vector<MasterBoxRewards>* FindAllBoxRewards(const Predicate<MasterBoxRewards>& predicate,
                                                            std::vector<MasterBoxRewards>& list);
    static MasterAttendance FindAttendance(const Predicate<MasterAttendance>& predicate);
    static std::optional<std::vector<MasterAttendance>>
    FindAllAttendance(const Predicate<MasterAttendance>& predicate = nullptr);
    static std::vector<MasterAttendance>* FindAllAttendance(const Predicate<MasterAttendance>& predicate,
                                                            std::vector<MasterAttendance>& list);
    static MasterSeasonPass FindSeasonPass(const Predicate<MasterSeasonPass>& predicate);
    static std::optional<std::vector<MasterSeasonPass>>
    FindAllSeasonPass(const Predicate<MasterSeasonPass>& predicate = nullptr);
    static std::vector<MasterSeasonPass>* FindAllSeasonPass(const Predicate<MasterSeasonPass>& predicate,
                                                            std::vector<MasterSeasonPass>& list);
    static MasterLevel FindLevel(const Predicate<MasterLevel>& predicate);
    static std::optional<std::vector<MasterLevel>>
    FindAllLevel(const Predicate<MasterLevel>& predicate = nullptr);
    static std::vector<MasterLevel>* FindAllLevel(const Predicate<MasterLevel>& predicate,
                                                  std::vector<MasterLevel>& list);
    // Same parameter type as GetRenovationLevel, so the compiler accepts either number in either
    // function. Only the returned row type shows a mix-up.
    static MasterLevel GetLevel(std::int32_t key);
    static MasterResource FindResource(const Predicate<MasterResource>& predicate);
    static std::optional<std::vector<MasterResource>>
    FindAllResource(const Predicate<MasterResource>& predicate = nullptr);
    static std::vector<MasterResource>* FindAllResource(const Predicate<MasterResource>& predicate,
                                                        std::vector<MasterResource>& list);
    static MasterResource GetResource(const std::optional<std::string>& key);
    static MasterSpecialProduct FindSpecialProduct(const Predicate<MasterSpecialProduct>& predicate);
    static std::optional<std::vector<MasterSpecialProduct>>
    FindAllSpecialProduct(const Predicate<MasterSpecialProduct>& predicate = nullptr);
    static std::vector<MasterSpecialProduct>*
    FindAllSpecialProduct(const Predicate<MasterSpecialProduct>& predicate,
                          std::vector<MasterSpecialProduct>& list);
    // Last of the Gets. They correspond one to one with the map accessors above, so a new keyed
    // table needs its list, its map, Find, both FindAll forms and a Get with the map's key type.
    static MasterSpecialProduct GetSpecialProduct(const std::optional<std::string>& key);

    // Copies of the vectors of plain values, and enumerables that read them from the buffer only
    // while walked.
    using MasterRenovationBuildingSlotPriceEnumerable =
        MasterVectorEnumerable<MasterRenovation, &MasterRenovation::BuildingSlotPrice,
                               &MasterRenovation::BuildingSlotPriceLength>;
    using MasterRenovationWeaponSlotPriceEnumerable =
        MasterVectorEnumerable<MasterRenovation, &MasterRenovation::WeaponSlotPrice,
                               &MasterRenovation::WeaponSlotPriceLength>;
    using MasterMobileSettingLifeExchangeCountEnumerable =
        MasterVectorEnumerable<MasterMobileSetting, &MasterMobileSetting::LifeExchangeCount,
                               &MasterMobileSetting::LifeExchangeCountLength>;
    using MasterMobileSettingLevelUpRewardLifeEnumerable =
        MasterVectorEnumerable<MasterMobileSetting, &MasterMobileSetting::LevelUpRewardLife,
                               &MasterMobileSetting::LevelUpRewardLifeLength>;
    using MasterMobileSettingBoxRewardsLevelsEnumerable =
        MasterVectorEnumerable<MasterMobileSetting, &MasterMobileSetting::BoxRewardsLevels,
                               &MasterMobileSetting::BoxRewardsLevelsLength>;
    using MasterMobileSettingBoxRewardsCountsEnumerable =
        MasterVectorEnumerable<MasterMobileSetting, &MasterMobileSetting::BoxRewardsCounts,
                               &MasterMobileSetting::BoxRewardsCountsLength>;
    using MasterEndlessModeSettingEndlessStatPhaseEnumerable =
        MasterVectorEnumerable<MasterEndlessModeSetting, &MasterEndlessModeSetting::EndlessStatPhase,
                               &MasterEndlessModeSetting::EndlessStatPhaseLength>;
    using MasterEndlessModeSettingEndlessMonsterHpEnumerable =
        MasterVectorEnumerable<MasterEndlessModeSetting, &MasterEndlessModeSetting::EndlessMonsterHp,
                               &MasterEndlessModeSetting::EndlessMonsterHpLength>;
    using MasterEndlessModeSettingEndlessMonsterHpRatioEnumerable =
        MasterVectorEnumerable<MasterEndlessModeSetting, &MasterEndlessModeSetting::EndlessMonsterHpRatio,
                               &MasterEndlessModeSetting::EndlessMonsterHpRatioLength>;
    using MasterEndlessModeSettingEndlessMonsterDefEnumerable =
        MasterVectorEnumerable<MasterEndlessModeSetting, &MasterEndlessModeSetting::EndlessMonsterDef,
                               &MasterEndlessModeSetting::EndlessMonsterDefLength>;
    using MasterEndlessModeSettingEndlessMonsterAttEnumerable =
        MasterVectorEnumerable<MasterEndlessModeSetting, &MasterEndlessModeSetting::EndlessMonsterAtt,
                               &MasterEndlessModeSetting::EndlessMonsterAttLength>;
    using MasterEndlessModeSettingEndlessMonsterAttRatioEnumerable =
        MasterVectorEnumerable<MasterEndlessModeSetting, &MasterEndlessModeSetting::EndlessMonsterAttRatio,
                               &MasterEndlessModeSetting::EndlessMonsterAttRatioLength>;
    using MasterEndlessModeSettingEndlessMonsterMoveEnumerable =
        MasterVectorEnumerable<MasterEndlessModeSetting, &MasterEndlessModeSetting::EndlessMonsterMove,
                               &MasterEndlessModeSetting::EndlessMonsterMoveLength>;
    using MasterEndlessModeSettingEndlessMonsterMoveRatioEnumerable =
        MasterVectorEnumerable<MasterEndlessModeSetting, &MasterEndlessModeSetting::EndlessMonsterMoveRatio,
                               &MasterEndlessModeSetting::EndlessMonsterMoveRatioLength>;
    using MasterEndlessModeSettingEndlessMonsterResistEnumerable =
        MasterVectorEnumerable<MasterEndlessModeSetting, &MasterEndlessModeSetting::EndlessMonsterResist,
                               &MasterEndlessModeSetting::EndlessMonsterResistLength>;
    using MasterStrongholdDefenseModeSettingStatPhaseEnumerable =
        MasterVectorEnumerable<MasterStrongholdDefenseModeSetting,
                               &MasterStrongholdDefenseModeSetting::StatPhase,
                               &MasterStrongholdDefenseModeSetting::StatPhaseLength>;
    using MasterStrongholdDefenseModeSettingMonsterHpEnumerable =
        MasterVectorEnumerable<MasterStrongholdDefenseModeSetting,
                               &MasterStrongholdDefenseModeSetting::MonsterHp,
                               &MasterStrongholdDefenseModeSetting::MonsterHpLength>;
    using MasterStrongholdDefenseModeSettingMonsterHpRatioEnumerable =
        MasterVectorEnumerable<MasterStrongholdDefenseModeSetting,
                               &MasterStrongholdDefenseModeSetting::MonsterHpRatio,
                               &MasterStrongholdDefenseModeSetting::MonsterHpRatioLength>;
    using MasterStrongholdDefenseModeSettingMonsterShieldEnumerable =
        MasterVectorEnumerable<MasterStrongholdDefenseModeSetting,
                               &MasterStrongholdDefenseModeSetting::MonsterShield,
                               &MasterStrongholdDefenseModeSetting::MonsterShieldLength>;
    using MasterStrongholdDefenseModeSettingMonsterShieldRatioEnumerable =
        MasterVectorEnumerable<MasterStrongholdDefenseModeSetting,
                               &MasterStrongholdDefenseModeSetting::MonsterShieldRatio,
                               &MasterStrongholdDefenseModeSetting::MonsterShieldRatioLength>;
    using MasterStrongholdDefenseModeSettingMonsterAttEnumerable =
        MasterVectorEnumerable<MasterStrongholdDefenseModeSetting,
                               &MasterStrongholdDefenseModeSetting::MonsterAtt,
                               &MasterStrongholdDefenseModeSetting::MonsterAttLength>;
    using MasterStrongholdDefenseModeSettingMonsterAttRatioEnumerable =
        MasterVectorEnumerable<MasterStrongholdDefenseModeSetting,
                               &MasterStrongholdDefenseModeSetting::MonsterAttRatio,
                               &MasterStrongholdDefenseModeSetting::MonsterAttRatioLength>;
    using MasterStrongholdDefenseModeSettingMonsterResistEnumerable =
        MasterVectorEnumerable<MasterStrongholdDefenseModeSetting,
                               &MasterStrongholdDefenseModeSetting::MonsterResist,
                               &MasterStrongholdDefenseModeSetting::MonsterResistLength>;
    using MasterStageBannedChallengeTypesEnumerable =
        MasterVectorEnumerable<MasterStage, &MasterStage::BannedChallengeTypes,
                               &MasterStage::BannedChallengeTypesLength>;
    using MasterTechPrevEnumerable =
        MasterVectorEnumerable<MasterTech, &MasterTech::Prev, &MasterTech::PrevLength>;
    using MasterTechNextEnumerable =
        MasterVectorEnumerable<MasterTech, &MasterTech::Next, &MasterTech::NextLength>;
    // The result is an owned vector: it stays valid and unchanged whatever happens to the buffer
    // later, and the caller may sort or edit it without touching the master data. Each call makes
    // a new vector, so take the copy once outside a loop.
    static std::vector<std::int32_t> CopyBuildingSlotPrice(const MasterRenovation& element);
    // The alias fixes the element getter and its Length method as template arguments, so the walk
    // is bounded by the vector it reads: a length of 3 means indices 0, 1 and 2. Reading happens
    // during the walk, not in this call, so the buffer must still be there then. Use the Copy
    // function when values have to outlast it.
    static MasterRenovationBuildingSlotPriceEnumerable
    GetBuildingSlotPriceEnumerable(const MasterRenovation& element);
    // Separate from the building slot prices, with a length of its own. An index valid in one
    // vector need not be valid in the other.
    static std::vector<std::int32_t> CopyWeaponSlotPrice(const MasterRenovation& element);
    static MasterRenovationWeaponSlotPriceEnumerable
    GetWeaponSlotPriceEnumerable(const MasterRenovation& element);
    static std::vector<std::int32_t> CopyLifeExchangeCount(const MasterMobileSetting& element);
    static MasterMobileSettingLifeExchangeCountEnumerable
    GetLifeExchangeCountEnumerable(const MasterMobileSetting& element);
    static std::vector<std::int32_t> CopyLevelUpRewardLife(const MasterMobileSetting& element);
    static MasterMobileSettingLevelUpRewardLifeEnumerable
    GetLevelUpRewardLifeEnumerable(const MasterMobileSetting& element);
    // Levels and counts are two vectors, each with its own Length method. Code that pairs them by
    // index should stop at the shorter one, since nothing in these signatures makes the lengths
    // equal.
    static std::vector<std::int32_t> CopyBoxRewardsLevels(const MasterMobileSetting& element);
    static MasterMobileSettingBoxRewardsLevelsEnumerable
    GetBoxRewardsLevelsEnumerable(const MasterMobileSetting& element);
    static std::vector<std::int32_t> CopyBoxRewardsCounts(const MasterMobileSetting& element);
    static MasterMobileSettingBoxRewardsCountsEnumerable
    GetBoxRewardsCountsEnumerable(const MasterMobileSetting& element);
    static std::vector<std::int32_t> CopyEndlessStatPhase(const MasterEndlessModeSetting& element);
    static MasterEndlessModeSettingEndlessStatPhaseEnumerable
    GetEndlessStatPhaseEnumerable(const MasterEndlessModeSetting& element);
    // Integer values, while the Ratio vector beside it holds floats. They are distinct fields, and
    // keeping the element types apart avoids losing the fraction by storing a ratio in an int.
    static std::vector<std::int32_t> CopyEndlessMonsterHp(const MasterEndlessModeSetting& element);
    static MasterEndlessModeSettingEndlessMonsterHpEnumerable
    GetEndlessMonsterHpEnumerable(const MasterEndlessModeSetting& element);
    // Floats come out as stored. Compare them with a tolerance, not for equality, after any
    // arithmetic.
    static std::vector<float> CopyEndlessMonsterHpRatio(const MasterEndlessModeSetting& element);
    static MasterEndlessModeSettingEndlessMonsterHpRatioEnumerable
    GetEndlessMonsterHpRatioEnumerable(const MasterEndlessModeSetting& element);
    static std::vector<std::int32_t> CopyEndlessMonsterDef(const MasterEndlessModeSetting& element);
    static MasterEndlessModeSettingEndlessMonsterDefEnumerable
    GetEndlessMonsterDefEnumerable(const MasterEndlessModeSetting& element);
    static std::vector<std::int32_t> CopyEndlessMonsterAtt(const MasterEndlessModeSetting& element);
    static MasterEndlessModeSettingEndlessMonsterAttEnumerable
    GetEndlessMonsterAttEnumerable(const MasterEndlessModeSetting& element);
    static std::vector<float> CopyEndlessMonsterAttRatio(const MasterEndlessModeSetting& element);
    static MasterEndlessModeSettingEndlessMonsterAttRatioEnumerable
    GetEndlessMonsterAttRatioEnumerable(const MasterEndlessModeSetting& element);
    static std::vector<std::int32_t> CopyEndlessMonsterMove(const MasterEndlessModeSetting& element);
    static MasterEndlessModeSettingEndlessMonsterMoveEnumerable
    GetEndlessMonsterMoveEnumerable(const MasterEndlessModeSetting& element);
    static std::vector<float> CopyEndlessMonsterMoveRatio(const MasterEndlessModeSetting& element);
    static MasterEndlessModeSettingEndlessMonsterMoveRatioEnumerable
    GetEndlessMonsterMoveRatioEnumerable(const MasterEndlessModeSetting& element);
    static std::vector<std::int32_t> CopyEndlessMonsterResist(const MasterEndlessModeSetting& element);
    static MasterEndlessModeSettingEndlessMonsterResistEnumerable
    GetEndlessMonsterResistEnumerable(const MasterEndlessModeSetting& element);
    // Takes the stronghold record; the endless one has its phases behind CopyEndlessStatPhase. The
    // record type in the signature is what stops the two modes' vectors from being exchanged.
    static std::vector<std::int32_t> CopyStatPhase(const MasterStrongholdDefenseModeSetting& element);
    static MasterStrongholdDefenseModeSettingStatPhaseEnumerable
    GetStatPhaseEnumerable(const MasterStrongholdDefenseModeSetting& element);
    static std::vector<std::int32_t> CopyMonsterHp(const MasterStrongholdDefenseModeSetting& element);
    static MasterStrongholdDefenseModeSettingMonsterHpEnumerable
    GetMonsterHpEnumerable(const MasterStrongholdDefenseModeSetting& element);
    static std::vector<float> CopyMonsterHpRatio(const MasterStrongholdDefenseModeSetting& element);
    static MasterStrongholdDefenseModeSettingMonsterHpRatioEnumerable
    GetMonsterHpRatioEnumerable(const MasterStrongholdDefenseModeSetting& element);
    // Shield values exist in this record's set of functions only; the endless set has defence and
    // movement vectors in their place.
    static std::vector<std::int32_t> CopyMonsterShield(const MasterStrongholdDefenseModeSetting& element);
    static MasterStrongholdDefenseModeSettingMonsterShieldEnumerable
    GetMonsterShieldEnumerable(const MasterStrongholdDefenseModeSetting& element);
    static std::vector<float> CopyMonsterShieldRatio(const MasterStrongholdDefenseModeSetting& element);
    static MasterStrongholdDefenseModeSettingMonsterShieldRatioEnumerable
    GetMonsterShieldRatioEnumerable(const MasterStrongholdDefenseModeSetting& element);
    static std::vector<std::int32_t> CopyMonsterAtt(const MasterStrongholdDefenseModeSetting& element);
    static MasterStrongholdDefenseModeSettingMonsterAttEnumerable
    GetMonsterAttEnumerable(const MasterStrongholdDefenseModeSetting& element);
    static std::vector<float> CopyMonsterAttRatio(const MasterStrongholdDefenseModeSetting& element);
    static MasterStrongholdDefenseModeSettingMonsterAttRatioEnumerable
    GetMonsterAttRatioEnumerable(const MasterStrongholdDefenseModeSetting& element);
    static std::vector<std::int32_t> CopyMonsterResist(const MasterStrongholdDefenseModeSetting& element);
    static MasterStrongholdDefenseModeSettingMonsterResistEnumerable
    GetMonsterResistEnumerable(const MasterStrongholdDefenseModeSetting& element);
    // Elements come out as MasterChallengeType, the key type of ChallengeModeMap, so each can be
    // passed to GetChallengeMode without a cast.
    static std::vector<MasterChallengeType> CopyBannedChallengeTypes(const MasterStage& element);
    // Suits a membership test, which can stop at the first match without allocating a vector.
    // CopyBannedChallengeTypes reads the whole vector in each case.
    static MasterStageBannedChallengeTypesEnumerable
    GetBannedChallengeTypesEnumerable(const MasterStage& element);
    // Each element becomes a std::string of its own, so this costs more than the numeric copies:
    // the vector and, for longer text, an allocation per element. In return the strings do not
    // depend on the buffer.
    static std::vector<std::string> CopyPrev(const MasterTech& element);
    // Prev and Next are separate vectors of the same row, each with its own getter and length.
    // Walking in place avoids building the whole vector of strings when only the first few
    // elements are wanted.
    static MasterTechPrevEnumerable GetPrevEnumerable(const MasterTech& element);
    static std::vector<std::string> CopyNext(const MasterTech& element);
    // Reads during the walk like the other enumerables, so finish the walk before a load or
    // ResetForTests takes the data away; use CopyNext for anything kept longer.
    static MasterTechNextEnumerable GetNextEnumerable(const MasterTech& element);

    // Back to the state at process start: nothing loaded, no lists. For tests only.
    static void ResetForTests();
};
