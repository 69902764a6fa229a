#pragma once

#include "masterdata/ElementInfo.h"
#include "masterdata/MasterEnums.h"
#include "playerdata/AchievementType.h"
#include "playerdata/GameSetting.h"
#include "playerdata/IGameStatusProvider.h"
#include "playerdata/PartnerUserInfo.h"
#include "playerdata/PlayerDataEnums.h"
#include "playerdata/ResultCode.h"
#include "playerdata/StageRecordIndex.h"
#include "playerdata/UserDataRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/records/JsonRecord.h"

// The player's whole persistent state. Its fields, in declaration order, are the save file: each
// is written under its own name as one compact JSON object (see JsonFields). One record is current
// at a time (Data()); the economy operations change it in memory and the save points write it.
class UserData : public UserDataRecords, public IGameStatusProvider {
public:
    static constexpr std::string_view ID_KEY = "u";
    static constexpr std::string_view DATA_FILE_NAME = "ud";
    static constexpr std::string_view DATA_BACKUP_FILE_NAME = "ud_b";
    static constexpr std::string_view DATA_CHECK = "data_check";
    static constexpr int DECK_COUNT = 9;
    static constexpr int BUILDING_SLOT_COUNT = 12;
    static constexpr int MODULE_SLOT_COUNT = 2;
    static constexpr int SKILL_SLOT_COUNT = 3;
    static constexpr int ITEM_SLOT_COUNT = 3;
    static constexpr int MODULE_COMPOSITION_COUNT = 3;
    static constexpr int ITEM_COMPOSITION_COUNT = 3;
    static constexpr int INVENTORY_CAPACITY = 1000;
    static constexpr int BUILDING_DATA_VERSION = 1;
    static constexpr int SKILL_DATA_VERSION = 1;
    static constexpr int OPERATION_CONTENTS_COUNT = 3;
    static constexpr std::string_view CHECK_APP_RATING = "app_rating";
    static constexpr std::string_view CHECK_GAME_STANDARD_FAIL = "game_standard_fail";
    static constexpr std::string_view CHECK_NEW_CONTENTS_SKIN = "new_contents_skin";
    static constexpr std::string_view CHECK_NEW_CONTENTS_EXPEDITION = "new_contents_expedition";
    static constexpr std::string_view CHECK_NEW_CONTENTS_ARMORY = "new_contents_armory";
    static constexpr std::string_view AUTO_GUIDE_GAME_SPEED = "guide_game_speed";
    static constexpr float AUTO_GUIDE_GAME_SPEED_TIME = 30.0f;
    static constexpr std::string_view AUTO_GUIDE_GAME_SKETCH = "guide_game_sketch";
    static constexpr float AUTO_GUIDE_GAME_SKETCH_TIME = 230.0f;
    static constexpr std::string_view AUTO_GUIDE_GAME_BLOCKED_ROAD_1 = "guide_game_blocked_road_1";
    static constexpr std::string_view AUTO_GUIDE_GAME_BLOCKED_ROAD_2 = "guide_game_blocked_road_2";
    static constexpr std::string_view AUTO_GUIDE_GAME_BLOCKED_ROAD_3 = "guide_game_blocked_road_3";

    // The save file is always enciphered.
    static constexpr bool UseEncryption() { return true; }

    // The current record; none until the first load.
    static UserData* Data();
    static void SetData(std::unique_ptr<UserData> record);

    // Set by the title page after a successful partner login.
    static inline bool loginSuc = false;
    // Set by the lobby when the partner reports a preloaded reward video.
    static inline bool partnerADSuc = false;
    // The partner's login answer, kept for the title page.
    static inline PartnerUserInfo serverData;

    // A new player's record, from the master user and mobile settings and the local clock.
    UserData();

    // Save, load and migration ------------------------------------------------------------------

    // Loads the save into Data() (falling back to the backup copy), creating and saving a new record
    // only when neither can be read; then repairs and migrates it and runs the daily refills.
    static void Load();
    // Writes the current record to both save files and hands a copy to the partner.
    static void Save();
    // Asks for one save at the end of the frame, however often it is asked (FlushQueuedSave).
    static void SaveAsync();
    // The end of the frame: the save asked for meanwhile, once; true when one was written.
    static bool FlushQueuedSave();
    static bool IsSaveQueued();
    // After the title page's load: makes sure a record is loaded, copies in the game-service user
    // id and runs the cloud step; onEnd is called once on every path that reports back.
    static void Check(std::function<void()> onEnd);
    // Hands the plain JSON of the current record to the partner.
    static void SubmitUserData();
    // Writes the partner's copy of the save as the local save, when the device has none that can be
    // read. The copy is outside input: it is decoded like a local save, held to size limits and
    // repaired before it is written. False when it was refused or could not be written.
    static bool WriteToSDKData(std::string_view json);
    // Whether a save (or its backup) exists and decodes to a record.
    static bool IsHaveLocalSave();
    // Makes the record current and saves it.
    static void Overwrite(std::unique_ptr<UserData> record);
    // Deletes both save files; true when "ud" existed.
    static bool Delete();
    // The player's GUID from the preference key "u", made and stored on first use.
    static std::string LoadGuid();
    static std::string GetElementIdForBeginnerGuide(const std::string& planetId, int stageNumber,
                                                    bool isSpecial);
    static std::string GetElementIdForFieldObject(const std::string& fieldObjectId);

    // The repair and migration pass run after every load.
    void OnLoad();
    bool CheckElement(std::string_view id) const;

    // The record's JSON: compact, keys in declaration order.
    std::string ToJsonText() const;
    // Decodes a record: a new player's record with every key of the text read over it, except that a
    // text without "techInfos" reads it as null (there is no older technology list to move). Anything
    // that is not a JSON object of the record gives none, with the reason in error.
    // With limits, outside text that passes one is refused in the same pass.
    static std::unique_ptr<UserData> FromJsonText(std::string_view text, std::string* error = nullptr,
                                                  const platform::JsonLimits* limits = nullptr);

    // Reading -----------------------------------------------------------------------------------

    std::int64_t NextAdsRecoverTime() const { return nextAdsRecoverTime; }
    std::int32_t AdsCount() const { return adsCount; }
    std::int32_t GiftCount() const { return giftCount; }
    std::int64_t NextGiftTime() const { return nextGiftTime; }
    std::int64_t Timestamp() const { return timestamp; }
    const std::string& UserId() const { return userId; }
    std::string UserName() const;
    void SetUserName(std::string_view name);
    bool IsPremiumPass() const { return isPremiumPass; }
    bool IsRewardPass() const { return isRewardPass; }
    std::int64_t NextHourRewardTime() const { return nextHourRewardTime; }
    std::int64_t LastAttendanceTimestamp() const { return lastAttendanceTimestamp; }
    std::int32_t AttendanceNumber() const { return attendanceNumber; }
    std::int32_t NextAttendanceIndex() const { return nextAttendanceIndex; }
    std::int32_t Level() const override { return level; }
    std::int32_t Exp() const { return exp; }
    std::int32_t LastLevel() const { return lastLevel; }
    std::int32_t LastExp() const { return lastExp; }
    std::int32_t Life() const { return life; }
    std::int64_t LifeCheckTime() const { return lifeCheckTime; }
    std::int64_t NextLifeExchangeResetTime() const { return nextLifeExchangeResetTime; }
    std::int32_t LifeExchangedCount() const { return lifeExchangedCount; }
    std::int32_t HyperCell() const { return hyperCell; }
    std::int64_t HyperCellCheckTime() const { return hyperCellCheckTime; }
    std::int64_t NextHyperCellExchangeRecoverTime() const { return nextHyperCellExchangeRecoverTime; }
    std::int32_t HyperCellExchangeCount() const { return hyperCellExchangeCount; }
    std::int32_t Gold() const { return gold; }
    std::int32_t Parts() const { return parts; }
    std::int32_t Core() const { return core; }
    std::int32_t DStone() const { return dStone; }
    std::int32_t ManufacturingPoint() const { return manufacturingPoint; }
    std::int32_t ModuleCard() const { return moduleCard; }
    std::int32_t ItemCard() const { return itemCard; }
    std::int32_t TechPoint() const { return techPoint; }
    const std::vector<std::string>& OrderList() const { return orderList; }
    std::int32_t TotalStarCount() const override { return starCount; }
    std::int32_t TotalMedalCount() const override { return medalCount; }
    std::int64_t OperationClearDay() const { return operationClearDay; }
    std::int32_t OperationClearCountToday() const { return operationClearCountToday; }
    std::int32_t TechDeckIndex() const { return techDeckIndex; }
    std::int32_t BuildingDeckIndex() const { return buildingDeckIndex; }
    std::int32_t SkillDeckIndex() const { return skillDeckIndex; }
    std::int32_t ItemDeckIndex() const { return itemDeckIndex; }
    std::int32_t BuildingSlotUnlock() const { return buildingSlotUnlock; }
    const std::string& WeaponId() const override { return weaponId; }
    const std::string& SkinId() const override { return skinId; }
    const SeasonPassInfo& SeasonPass() const { return seasonPass; }

    MasterPlayContentsType PlayContents() const { return playContents; }
    void SetPlayContents(MasterPlayContentsType value) { playContents = value; }
    EntitySortingType BuildingSorting() const { return buildingSorting; }
    void SetBuildingSorting(EntitySortingType value) { buildingSorting = value; }
    EntitySortingType ModuleSorting() const { return moduleSorting; }
    void SetModuleSorting(EntitySortingType value) { moduleSorting = value; }
    EntitySortingType SkillSorting() const { return skillSorting; }
    void SetSkillSorting(EntitySortingType value) { skillSorting = value; }
    EntitySortingType ItemSorting() const { return itemSorting; }
    void SetItemSorting(EntitySortingType value) { itemSorting = value; }
    EntitySortingType WeaponSorting() const { return weaponSorting; }
    void SetWeaponSorting(EntitySortingType value) { weaponSorting = value; }
    EntitySortingType BuildingCardSorting() const { return buildingCardSorting; }
    void SetBuildingCardSorting(EntitySortingType value) { buildingCardSorting = value; }
    MasterDifficultyType Difficulty() const { return difficulty; }
    void SetDifficulty(MasterDifficultyType value) { difficulty = value; }
    MasterGameModeType GameMode() const { return gameMode; }
    void SetGameMode(MasterGameModeType value) { gameMode = value; }

    // Read-only views of the saved lists.
    const std::vector<BoosterInfo>& BoosterTicketInfos() const { return boosterTicketInfos; }
    const std::vector<PlanetInfo>& PlanetInfos() const { return planetInfos; }
    const std::vector<StageInfo>& StageInfos() const { return stageInfos; }
    const std::vector<HighScoreInfo>& HighScoreInfos() const { return highScoreInfosV2; }
    const std::vector<StageRewardInfo>& StageRewardInfos() const { return stageRewardInfos; }
    const std::vector<ExpeditionInfo>& ExpeditionInfos() const { return expeditionInfos; }
    const std::vector<OperationInfo>& OperationInfos() const { return operationInfos; }
    const std::vector<RocketUpgradeInfo>& RocketUpgradeInfos() const { return rocketUpgradeInfos; }
    const std::optional<std::vector<TechInfo>>& TechInfos() const { return techInfos; }
    const std::vector<TechDeck>& TechDecks() const { return techDecks; }
    const std::vector<BuildingInfo>& BuildingInfos() const { return buildingInfos; }
    const std::vector<ModuleInfo>& ModuleInfos() const { return moduleInfos; }
    const std::vector<SkillInfo>& SkillInfos() const { return skillInfos; }
    const std::vector<ItemInfo>& ItemInfos() const { return itemInfos; }
    const std::vector<BuildingCardInfo>& BuildingCardInfos() const { return buildingCardInfos; }
    const std::vector<BuildingDeck>& BuildingDecks() const { return buildingDecks; }
    const std::vector<SkillDeck>& SkillDecks() const { return skillDecks; }
    const std::vector<ItemDeck>& ItemDecks() const { return itemDecks; }
    const std::vector<WeaponInfo>& WeaponInfos() const { return weaponInfos; }
    const std::vector<SkinInfo>& SkinInfos() const { return skinInfos; }
    const std::vector<PlayContentsInfo>& PlayContentsInfos() const { return playContentsInfos; }
    const std::vector<std::string>& CheckList() const { return checkList; }
    const std::vector<std::int32_t>& Achievements() const { return achievements; }

    // exp over the NextExp of the current level; 1 when the level has no master row or no
    // experience to reach.
    float ExpRatio() const;
    // Records a delivered partner order id once; false when it was recorded before (or is empty).
    bool AddSucOrder(const std::string& orderId);
    bool IsOrderDelivered(const std::string& orderId) const;

    // Status provider -------------------------------------------------------------------------

    std::int32_t GameBuildingDeck() const override { return buildingDeckIndex; }
    std::int32_t GameSkillDeck() const override { return skillDeckIndex; }
    std::int32_t GameItemDeck() const override { return itemDeckIndex; }
    std::int32_t GameTechDeck() const override { return techDeckIndex; }
    std::int32_t TotalTrophyBronze() const override { return CountTrophiesAtLeast(1); }
    std::int32_t TotalTrophySilver() const override { return CountTrophiesAtLeast(2); }
    std::int32_t TotalTrophyGold() const override { return CountTrophiesAtLeast(3); }
    std::int32_t TotalTrophyPlatinum() const override { return CountTrophiesAtLeast(4); }
    std::int32_t TotalTrophyDiamond() const override { return CountTrophiesAtLeast(5); }
    BuildingInfo GetBuildingInfo(int deckIndex, int slotIndex) const override;
    // The deck index is not used: a player owns one record per building.
    BuildingInfo GetBuildingInfo(int deckIndex, const std::string& buildingId) const override;
    // An all-empty record for an empty id; one holding only the id when none is owned.
    BuildingInfo GetBuildingInfo(const std::string& buildingId) const override;
    // An all-empty record when no module has that guid.
    ModuleInfo GetModuleInfo(const std::string& moduleGuid) const override;
    SkillInfo GetSkillInfo(int deckIndex, int slotIndex) const override;
    SkillInfo GetSkillInfo(const std::string& skillId) const;
    ItemInfo GetItemInfo(int deckIndex, int slotIndex) const override;
    ItemInfo GetItemInfo(const std::string& itemGuid) const;
    std::string GetTechInfo(int deckIndex, const std::string& techId) const override;
    const std::vector<TechInfo>* GetAllTechInfos(int deckIndex) const override;
    std::string GetSkinInfo(const std::string& skinId) const override;
    WeaponInfo GetWeaponInfo(const std::string& weaponId) const override;
    const std::vector<SkinInfo>& GetAllSkinInfos() const override { return skinInfos; }

    // Slot ids of the decks; none for a deck or slot index out of range.
    const std::string* GetBuildingSlot(int deckIndex, int slotIndex) const;
    const std::string* GetSkillSlot(int deckIndex, int slotIndex) const;
    const std::string* GetItemSlot(int deckIndex, int slotIndex) const;

    // Operations the load pass relies on ----------------------------------------------------------

    ResultCode SetPlanetUnlocked(const std::string& planetId);
    void SetUnlockContents(ContentsType flags) { unlockedContents |= flags; }
    ResultCode AddSkin(const std::string& skinId);
    // Daily refills, on the first check after the partner day changed; true when refilled.
    bool CheckRecoverAds();
    bool CheckRecoverHyperCellExchange();

    // Level, currencies, lives and hyper cells ----------------------------------------------------

    // Adds experience and levels up; the rest carries over, and the last level keeps none.
    ResultCode AddExp(int amount);
    // The level and experience last shown to the player; then the current ones count as shown.
    // True when the player rose since the last call.
    bool CheckLevelUp(std::int32_t& outLastLevel, std::int32_t& outLastExp);
    // The wallet; a negative amount spends. A change that would take the balance below 0, or past
    // the int range, is refused with ReachTheLimitation. A non-zero change with a place text is
    // reported to analytics under that place.
    ResultCode ModifyGold(int amount, const std::string& place = {});
    ResultCode ModifyParts(int amount, const std::string& place = {});
    ResultCode ModifyCore(int amount, const std::string& place = {});
    ResultCode ModifyDStone(int amount, const std::string& place = {});
    ResultCode ModifyManufacturingPoint(int amount, const std::string& place = {});
    ResultCode ModifyModuleCard(int amount, const std::string& place = {});
    ResultCode ModifyItemCard(int amount, const std::string& place = {});
    // The battle fuels, as the wallet, without an upper limit. Their regeneration clock runs while
    // the fuel is below its master maximum and stops once it reaches it.
    ResultCode ModifyLife(int amount, const std::string& place = {});
    ResultCode ModifyHyperCell(int amount, const std::string& place = {});
    // Regeneration on the partner clock: whole units while below the partner's maxLife, the clock
    // moved on by whole periods. outSecondsToNext counts only while the clock runs.
    ResultCode UpdateLife(bool& outChanged, std::int64_t& outSecondsToNext);
    ResultCode UpdateHyperCell(bool& outChanged, std::int64_t& outSecondsToNext);
    ResultCode SetPremiumPass(bool value);
    ResultCode SetRewardPass(bool value);
    // Recount the totals over the planet records; true when a total changed.
    bool RefreshStarCount();
    bool RefreshMedalCount();
    std::int32_t GetAvailableStarCount() const { return starCount; }
    std::int32_t GetAvailableMedalCount() const { return medalCount; }
    std::int32_t GetBoosterTicketCount(MasterBoosterType type) const;
    // The place is not reported: tickets are no currency.
    ResultCode ModifyBoosterTicket(MasterBoosterType type, int amount, const std::string& place = {});
    void SetTimestamp(std::int64_t value) { timestamp = value; }

private:
    ResultCode ModifyWallet(std::int32_t& balance, MasterElementType type, int amount,
                            const std::string& place);
    ResultCode ModifyFuel(std::int32_t& fuel, std::int64_t& checkTime, std::int32_t masterMax,
                          MasterElementType type, int amount, const std::string& place);
    ResultCode UpdateFuel(std::int32_t& fuel, std::int64_t& checkTime, int period,
                          ResultCode (UserData::*modify)(int, const std::string&), bool& outChanged,
                          std::int64_t& outSecondsToNext);

public:
    // Technologies, rocket upgrades and skins -----------------------------------------------------

    // Recounts the technology points earned by level, planet trophies and skins; true when changed.
    bool RefreshTechPoint();
    // The points a technology deck has left: each technology in it costs TechPricePoint of the
    // points earned. A deck holding an id twice is first reduced to one entry per id. -1 for a bad
    // deck index; negative when the points earned shrank.
    int GetAvailableTechPoint(int deckIndex);
    // Researches a technology in a deck. Neither the master row nor the previous technologies are
    // tested, and a technology already researched still needs the points.
    ResultCode AddTech(int deckIndex, const std::string& techId);
    ResultCode RemoveTech(int deckIndex, const std::string& techId);
    // Empties the deck's technologies; the name stays.
    ResultCode ResetAllTechs(int deckIndex);
    // The state of every master technology in the deck; a bad deck index reads as a deck with none
    // researched.
    std::map<std::string, TechStateType> GetAllTechState(int deckIndex) const;
    // The record of that type, or one at level 0.
    RocketUpgradeInfo GetRocketUpgradeInfo(MasterRocketUpgradeType type) const;
    // Buys the next level of a rocket upgrade. A refusal leaves the record as it was.
    ResultCode AddRocketUpgrade(MasterRocketUpgradeType type);
#ifdef GAME_DEV_BUILD
    // Developer tools: they change progress without paying or refunding anything.
    ResultCode ResetRocketUpgrades();
    // Every skill (buildings: every tower and wall) at that enhancement, limited to the maximum;
    // master rows without a record get one.
    void SetAllSkillsEnhance(int enhance);
    void SetAllBuildingsEnhance(int enhance);
    // Enhancement 0 for every building, skill and weapon; buildings and weapons also lose their
    // rolled stats, keeping their open slots and active slot.
    void ResetAllEnhancement();
    // Every building and weapon loses its rolled stats; the slots stay open.
    void ResetAllRenovation();
#endif

    // Buildings, modules and renovation -----------------------------------------------------------

    ResultCode ClearBuildingNotice(const std::string& buildingId);
    // One enhancement level for gold and parts.
    ResultCode EnhanceBuilding(const std::string& buildingId);
    // Fits a module into slot 0 or 1, first taking it out of wherever it sat and freeing the module
    // the slot held: a module sits in at most one slot of one building.
    ResultCode SetModuleInBuilding(const std::string& buildingId, int index, const std::string& moduleGuid);
    // Empties slot 0 or 1 and frees its module.
    ResultCode UnsetModuleInBuilding(const std::string& buildingId, int index);
    // Empties whichever slot holds the module; Success also when none does.
    ResultCode UnsetModuleInBuilding(const std::string& buildingId, const std::string& moduleGuid);
    // Renovation slots count from 0; slot 0 is always open, and buying slot N opens every slot up to N.
    ResultCode UnlockBuildingRenovationSlot(const std::string& buildingId, int slotIndex);
    // Makes an open slot the one the battle uses.
    ResultCode SetBuildingRenovation(const std::string& buildingId, int slotIndex);
    // Rolls one more stat into a slot of a fully enhanced building. A slot index outside the master
    // slot count is DataError.
    ResultCode RenovateBuilding(const std::string& buildingId, int slotIndex, bool useDStone);
    // Empties a fully rolled slot for gold.
    ResultCode ResetBuildingRenovation(const std::string& buildingId, int slotIndex);
    ResultCode SetBuildingTargetMode(const std::string& buildingId, int value);
    ResultCode SetBuildingTargetRageMonsterFirst(const std::string& buildingId, bool value);
    // Buys building-deck slot 10, 11 or 12, in that order.
    ResultCode UnlockBuildingSlot(int number);
    // Rolls one renovation stat of a building or weapon onto infos, paying the cost of the next
    // level; outResultInfos is infos with the new stat appended. Buildings roll no attack stat
    // without attack and no shield stat without shield.
    ResultCode RenovateElement(MasterElementType type, const std::string& elementId, bool useDStone,
                               const std::vector<RenovationInfo>& infos,
                               std::vector<RenovationInfo>& outResultInfos);

    // A new, free module instance. The out record, when given, is cleared first and filled once the
    // instance is made.
    ResultCode AddModule(const std::string& id, ModuleInfo* outNewModule = nullptr);
    ResultCode ClearModuleNotice(const std::string& guid);
    // Frees the module from its building and removes it.
    ResultCode RemoveModule(const std::string& guid);
    // Pays the module's sale price in gold and removes it.
    ResultCode SaleModule(const std::string& guid);
    // Three distinct owned modules of one grade below the composition maximum.
    ResultCode CheckCompositionModule(const std::vector<std::string>& guids) const;
    // Turns the three modules into one of the next grade, chosen by the caller.
    ResultCode CompositionModule(const std::vector<std::string>& guids, const std::string& composited,
                                 ModuleInfo* outNewModule = nullptr);

    // Skills, items, building cards, manufacture, exchange and reward grant -----------------------

    ResultCode ClearSkillNotice(const std::string& id);
    // One enhancement level for gold and core.
    ResultCode EnhanceSkill(const std::string& id);

    // Out records, when given, are cleared first and filled once the new instance is made.
    ResultCode ClearItemNotice(const std::string& guid);
    ResultCode AddItem(const std::string& id, ItemInfo* outNewItem = nullptr);
    ResultCode RemoveItem(const std::string& guid);
    // Pays the item's sale price in gold and removes it.
    ResultCode SaleItem(const std::string& guid);
    // Three distinct owned items of one grade below the composition maximum.
    ResultCode CheckCompositionItem(const std::vector<std::string>& guids) const;
    // Turns the three items into one of the next grade, chosen by the caller.
    ResultCode CompositionItem(const std::vector<std::string>& guids, const std::string& composited,
                               ItemInfo* outNewItem = nullptr);
    // Buys an item with item cards at the price of its grade.
    ResultCode BuyItem(const std::string& id);

    // An all-empty record when no card has that guid.
    BuildingCardInfo GetBuildingCardInfo(const std::string& guid) const;
    ResultCode ClearBuildingCardNotice(const std::string& guid);
    ResultCode AddBuildingCard(const std::string& id, int level,
                               BuildingCardInfo* outNewBuildingCard = nullptr);
    ResultCode RemoveBuildingCard(const std::string& guid);
    // Makes one building card: Common and Exclusive for gold or D-stones, Special for manufacturing
    // points. A paid manufacture also earns manufacturing points.
    ResultCode Manufacture(MasterManufacturingType type, MasterElementType currency, const std::string& id,
                           BuildingCardInfo* outNewCardInfo = nullptr);
    // Buys a module with module cards at the price of its grade.
    ResultCode BuyModule(const std::string& id);

    // Credits every element in order, through the operation of its kind; kinds that are not kept in
    // the record are skipped. The first refusal stops the grant and is returned: the elements before
    // it stay credited. None is InvalidArgument.
    ResultCode AddRewards(const std::vector<ElementInfo>* rewardInfos, const std::string& place);
    ResultCode AddRewards(const std::vector<ElementInfo>& rewardInfos, const std::string& place) {
        return AddRewards(&rewardInfos, place);
    }
    // Pays multiply x LeftCounts of the left currency for multiply x RightCounts of the right one.
    // Both currencies are checked before anything is paid.
    ResultCode Exchange(const MasterExchange& master, int multiply);
    // One draw of a gacha set: what it grants is picked and checked before the price is paid.
    ResultCode Gacha(const std::string& id, ElementInfo* outResult = nullptr);

    // Decks ---------------------------------------------------------------------------------------

    // Deck indexes are 0..8. Names are kept as Base64 of their UTF-8 bytes and read back decoded;
    // a bad index reads as the empty name.
    std::string GetBuildingDeckName(int deckIndex) const;
    std::string GetSkillDeckName(int deckIndex) const;
    std::string GetItemDeckName(int deckIndex) const;
    std::string GetTechDeckName(int deckIndex) const;
    ResultCode SetBuildingDeckName(int deckIndex, std::string_view name);
    ResultCode SetSkillDeckName(int deckIndex, std::string_view name);
    ResultCode SetItemDeckName(int deckIndex, std::string_view name);
    ResultCode SetTechDeckName(int deckIndex, std::string_view name);
    // The deck of that kind a battle plays.
    ResultCode SetBuildingDeckIndex(int deckIndex);
    ResultCode SetSkillDeckIndex(int deckIndex);
    ResultCode SetItemDeckIndex(int deckIndex);
    ResultCode SetTechDeckIndex(int deckIndex);
    // True also for a bad index.
    bool IsBuildingDeckEmpty(int deckIndex) const;
    bool IsSkillDeckEmpty(int deckIndex) const;
    bool IsItemDeckEmpty(int deckIndex) const;
    // The first slot holding the id (item slots hold guids); -1 when none, for an empty id or a bad
    // deck index.
    int GetBuildingSlotIndex(int deckIndex, const std::string& buildingId) const;
    int GetSkillSlotIndex(int deckIndex, const std::string& skillId) const;
    int GetItemSlotIndex(int deckIndex, const std::string& itemGuid) const;
    bool IsBuildingInDeck(int deckIndex, const std::string& buildingId) const;
    bool IsSkillInDeck(int deckIndex, const std::string& skillId) const;
    bool IsItemInDeck(int deckIndex, const std::string& itemGuid) const;
    // Puts the id into the slot, replacing its occupant. A deck holds an id once; building slots
    // 9, 10 and 11 need the bought slots 10, 11 and 12. Ownership is not tested.
    ResultCode SetBuildingSlot(int deckIndex, int slotIndex, const std::string& buildingId);
    ResultCode SetSkillSlot(int deckIndex, int slotIndex, const std::string& skillId);
    ResultCode SetItemSlot(int deckIndex, int slotIndex, const std::string& itemGuid);
    // Empties the slot that holds the id; InvalidArgument when no slot does.
    ResultCode UnsetBuilding(int deckIndex, const std::string& buildingId);
    ResultCode UnsetSkill(int deckIndex, const std::string& skillId);
    ResultCode UnsetItem(int deckIndex, const std::string& itemGuid);
    // Empties every slot; the name stays.
    ResultCode ClearBuildingDeck(int deckIndex);
    ResultCode ClearSkillDeck(int deckIndex);
    ResultCode ClearItemDeck(int deckIndex);

    // Weapons and weapon skins --------------------------------------------------------------------

    ResultCode ClearWeaponNotice(const std::string& weaponId);
    // Buys a known weapon for gold and parts; buying also clears its new badge.
    ResultCode BuyWeapon(const std::string& weaponId);
    // Equips an owned weapon; an empty id equips none.
    ResultCode SetWeapon(const std::string& weaponId);
    // One enhancement level for D-stones and parts.
    ResultCode EnhanceWeapon(const std::string& weaponId);
    // The weapon twins of the building renovation operations.
    ResultCode UnlockWeaponRenovationSlot(const std::string& weaponId, int slotIndex);
    ResultCode SetWeaponRenovation(const std::string& weaponId, int slotIndex);
    ResultCode RenovateWeapon(const std::string& weaponId, int slotIndex, bool useDStone);
    ResultCode ResetWeaponRenovation(const std::string& weaponId, int slotIndex);
    // Buys a player skin; a skin tied to a planet needs every stage of it cleared on Normal. The
    // skin is not selected.
    ResultCode BuySkin(const std::string& skinId);
    // Selects an owned skin.
    ResultCode SetSkin(const std::string& skinId);

    // Planets, stages, records, operations and battle costs ---------------------------------------

    // Find-or-add locates the record or appends it (a new record holds only its identity) and
    // gives its index, -1 on a refusal. Planets and stages must exist in master data, expedition
    // areas must have an expedition row. The setters write only when they succeed.
    PlanetInfo GetPlanetInfo(const std::string& id) const;
    ResultCode FindOrAddPlanetInfo(const std::string& id, int& outIndex);
    ResultCode SetPlanetSelectedStage(const std::string& id, bool isSpecial, int number);
    ResultCode SetPlanetClearStage(const std::string& id, MasterDifficultyType difficulty, int value);
    ResultCode SetPlanetLandingMission(const std::string& id, int value);
    // Recounts the stars when the value changed.
    ResultCode SetPlanetStar(const std::string& id, MasterDifficultyType difficulty, int value);
    // Recounts the medals when the value changed; the medal statistic is written every time.
    ResultCode SetPlanetMedal(const std::string& id, int value);
    ResultCode SetPlanetTrophyNotice(const std::string& id, TrophyType trophy);
    // The planet's clear rewards, once, when all its stages are cleared on Normal. A grant that is
    // refused part way keeps what it credited and leaves the reward to be taken again.
    ResultCode GetPlanetHardClearReward(const std::string& id);
    ResultCode ClearPlanetCompleteNotice(const std::string& id);
    ResultCode ClearPlanetWildAndChallengeNotice(const std::string& id);

    std::vector<StageInfo> GetStageInfos(const std::string& planetId) const;
    StageInfo GetStageInfo(const std::string& planetId, bool isSpecial, int number) const;
    ResultCode FindOrAddStageInfo(const std::string& planetId, bool isSpecial, int number, int& outIndex);
    ResultCode SetStageCleared(const std::string& planetId, bool isSpecial, int number,
                               MasterDifficultyType difficulty);
    ResultCode SetStageLandingMissionCleared(const std::string& planetId, bool isSpecial, int number);
    ResultCode SetStageChallengeModeMedal(const std::string& planetId, bool isSpecial, int number, int value);
    HighScoreInfo GetHighScoreInfo(const std::string& planetId, bool isSpecial, int number,
                                   MasterGameModeType gameMode, MasterDifficultyType difficulty) const;
    ResultCode FindOrAddHighScoreInfo(const std::string& planetId, bool isSpecial, int number,
                                      MasterGameModeType gameMode, MasterDifficultyType difficulty,
                                      const std::vector<MasterChallengeType>& challengeModes, int& outIndex);
    // Writes whatever it is given: the caller decides that the score is a new best.
    ResultCode SetHighScoreInfo(const std::string& planetId, bool isSpecial, int number,
                                MasterGameModeType gameMode, MasterDifficultyType difficulty, int score,
                                const std::vector<MasterChallengeType>& challengeModes);
    // The leaderboard total of a mode and difficulty.
    std::int32_t GetTotalHighScore(MasterGameModeType gameMode, MasterDifficultyType difficulty) const;
    StageRewardInfo GetStageRewardInfo(const std::string& planetId, bool isSpecial, int number,
                                       MasterDifficultyType difficulty) const;
    ResultCode FindOrAddStageRewardInfo(const std::string& planetId, bool isSpecial, int number,
                                        MasterDifficultyType difficulty, int& outIndex);
    ResultCode SetStageRewardScore(const std::string& planetId, bool isSpecial, int number,
                                   MasterDifficultyType difficulty, int score);
    ResultCode SetStageRewardReceived(const std::string& planetId, bool isSpecial, int number,
                                      MasterDifficultyType difficulty);
    // The stars of the stage over every difficulty; 0 for the empty view.
    std::int32_t GetStageTotalStar(const std::string& planetId, bool isSpecial, int number,
                                   const MasterStage& master) const;

    ExpeditionInfo GetExpeditionInfo(int areaNumber) const;
    ResultCode FindOrAddExpeditionInfo(int areaNumber, int& outIndex);
    ResultCode SetExpeditionSelectedLevel(int areaNumber, int level);
    ResultCode SetExpeditionClearNumber(int areaNumber, int number);
    OperationInfo GetOperationInfo(MasterOperationContentsType operationType) const;
    ResultCode FindOrAddOperationInfo(MasterOperationContentsType operationType, int& outIndex);
    ResultCode SetOperationSelectedLevel(MasterOperationContentsType operationType, int level);
    ResultCode SetOperationClearNumber(MasterOperationContentsType operationType, int number);
    // The operation of today's local date; the three take turns at local midnight.
    static MasterOperationContentsType GetTodayOperation();
    // Counts the operation plays of the local date of a local time (local milliseconds). The date
    // is kept as the file time of its local midnight, as older versions stored it.
    ResultCode SetOperationClearDay(std::int64_t localTime);
    PlayContentsInfo GetPlayContentsInfo(MasterPlayContentsType type) const;
    ResultCode SetPlayContentsPlanetIndex(MasterPlayContentsType type, int planetIndex);
    bool IsUnlockedContents(ContentsType contentsType) const;
    // As IsUnlockedContents, telling the player what unlocks it when it is locked.
    bool CheckUnlockContents(ContentsType contentsType) const;

    // The lives, hyper cells and gold one battle costs.
    struct PlayGameCost {
        std::int32_t life = 0;
        std::int32_t hyperCell = 0;
        std::int32_t gold = 0;
        bool operator==(const PlayGameCost&) const = default;
    };
    PlayGameCost GetPlayGameCost(const GameSetting& gameSetting) const;
    ResultCode CheckPlayGame(const GameSetting& gameSetting) const;
    // Charges the battle's cost, with the season-pass points of the lives and hyper cells spent and
    // a ticket of each booster that has one; nothing when the check refuses.
    ResultCode PlayGame(const GameSetting& gameSetting);
    // Doubled on the premium track; passes as many levels as the points pay for.
    void AddSeasonPassPoint(int amount);

    // Shop state, ads, hourly reward, achievements and tutorial progress --------------------------

    const std::vector<AdsInfo>& AdsInfos() const { return adsInfos; }
    const std::vector<TimeSaleInfo>& TimeSaleInfos() const { return timeSaleInfos; }
    const std::vector<MembershipInfo>& MembershipInfos() const { return membershipInfos; }
    const std::vector<LevelPackageInfo>& LevelPackageInfos() const { return levelPackageInfos; }
    const std::vector<TutorialInfo>& TutorialInfos() const { return tutorialInfos; }
    // The records below are handed out by reference; a reference stays valid until a record is
    // added to the same list.
    AdsInfo& GetAdsInfo(const std::string& productId);
    void RefreshAdsInfo(const std::string& productId);
    ResultCode UseAdsCount();
    void OnBroughtPackage(const std::string& productId);
    void OnBroughtTimeSale(const std::string& productId);
    void OnBroughtMembership(const std::string& productId);
    TimeSaleInfo& GetTimeSaleInfo(const std::string& productId);
    MembershipInfo& GetMembershipInfo(const std::string& productId);
    // Whether some offer is open; may open windows, as TimeSaleInfo::IsEnabled does.
    bool IsTimeSaleExist();
    // Daily resets on the partner clock; true when they happened.
    bool CheckLevelPackages();
    bool CheckGiftBuys();
    bool CheckResetLifeExchange();
    // None when the package has no record.
    const LevelPackageInfo* GetLevelPackageInfo(const std::string& id) const;
    void AddLevelPackageLevel(const std::string& id);
    // One fewer of the day's purchases, never below 0.
    void SubGiftPay();
    // Only where the build sells through an in-app store.
    bool IsHourRewardReady(std::int32_t& outRemainSeconds) const;
    // Opens the hourly box: up to BoxRewardsCounts different rows of the box below the player's
    // level, each with an amount drawn from its range; none on a refusal.
    ResultCode GetHourReward(const std::string& place, std::int32_t& outRemainSeconds,
                             std::optional<std::vector<ElementInfo>>& outRewards);
    void WriteElementCheck(const std::string& id);
    void RemoveElementCheck(const std::string& id);
    bool IsSeenModule(const std::string& id) const;
    bool IsSeenItem(const std::string& id) const;
    bool IsSeenBoss(const std::string& id) const;
    void SetSeenBoss(const std::string& id);
    // Lives and hyper cells for gold (MobileSetting's exchange prices).
    ResultCode BuyLife(const std::string& place, int count);
    ResultCode BuyHyperCell(const std::string& place);
    std::vector<std::int32_t> GetAllAchievements() const { return achievements; }
    bool IsAchievementsExist(AchievementType id) const;
    void AddAchievement(AchievementType id);
    // Progress of the first record of the tutorial (a save may hold one twice); 0 without one.
    std::int32_t GetTutorialProgress(std::int32_t tutorial) const;
    // Stores the progress of the tutorial's first record, or of a new one. A completed tutorial
    // (100) is reported to analytics, skipped when the time is negative.
    void SetTutorialProgress(std::int32_t tutorial, std::int32_t progress, float time);

private:
    // Pays the price in gold, credits the fuel and steps the exchange counter; nothing changes on a
    // refusal.
    ResultCode BuyFuelWithGold(int price, ResultCode (UserData::*credit)(int, const std::string&), int amount,
                               const std::string& place, std::int32_t& counter, int step);

public:
    // Season pass and attendance boards -----------------------------------------------------------

    // Times are local milliseconds (platform::Clock's local time). Boards of 21 days follow each
    // other from the attendance start, seasons of MobileSetting's SeasonPassPeriod days from the
    // season-pass start.
    static constexpr int ATTENDANCE_BOARD_DAYS = 21;
    static std::int64_t GetAttendanceStartTime();
    static bool IsAttendanceStarted();
    static std::int32_t GetAttendanceNumber();
    static std::int32_t GetAttendanceBoardId();
    // The first and the last day of the current board.
    static void GetAttendanceBoardPeriod(std::int64_t& outStart, std::int64_t& outEnd);
    static std::int64_t GetSeasonPassStartTime();
    static bool IsSeasonPassStarted();
    static std::int32_t GetSeasonPassNumber();
    static std::int32_t GetSeasonPassBoardId();
    // Starts the pass of today's season when the current one is finished (true then); in every
    // case adds the missing reward records.
    bool UpdateSeasonPass();
    // Reward records for every level below the pass level that has none.
    void RefreshSeasonPass();
    // Today's reward of the current board, once per partner day: the day after the last one taken
    // on this board, or day 1 of a new board. Only where the build sells through an in-app store.
    ResultCode GetAttendanceReward();
    // The pass itself, for its claims.
    SeasonPassInfo& SeasonPass() { return seasonPass; }

    bool operator==(const UserData& other) const;

    // The only public instance field.
    ContentsType unlockedContents = ContentsType::None;

    static constexpr auto JsonFields() {
        using U = UserData;
        using platform::JsonField;
        return std::make_tuple(
            JsonField("nextAdsRecoverTime", &U::nextAdsRecoverTime), JsonField("adsCount", &U::adsCount),
            JsonField("giftCount", &U::giftCount), JsonField("nextGiftTime", &U::nextGiftTime),
            JsonField("timestamp", &U::timestamp), JsonField("userId", &U::userId),
            JsonField("userName", &U::userName), JsonField("isPremiumPass", &U::isPremiumPass),
            JsonField("isRewardPass", &U::isRewardPass),
            JsonField("nextHourRewardTime", &U::nextHourRewardTime),
            JsonField("lastAttendanceTimestamp", &U::lastAttendanceTimestamp),
            JsonField("attendanceNumber", &U::attendanceNumber),
            JsonField("nextAttendanceIndex", &U::nextAttendanceIndex), JsonField("level", &U::level),
            JsonField("exp", &U::exp), JsonField("lastLevel", &U::lastLevel),
            JsonField("lastExp", &U::lastExp), JsonField("life", &U::life),
            JsonField("lifeCheckTime", &U::lifeCheckTime),
            JsonField("nextLifeExchangeResetTime", &U::nextLifeExchangeResetTime),
            JsonField("lifeExchangedCount", &U::lifeExchangedCount), JsonField("hyperCell", &U::hyperCell),
            JsonField("hyperCellCheckTime", &U::hyperCellCheckTime),
            JsonField("nextHyperCellExchangeRecoverTime", &U::nextHyperCellExchangeRecoverTime),
            JsonField("hyperCellExchangeCount", &U::hyperCellExchangeCount), JsonField("gold", &U::gold),
            JsonField("parts", &U::parts), JsonField("core", &U::core), JsonField("dStone", &U::dStone),
            JsonField("manufacturingPoint", &U::manufacturingPoint), JsonField("moduleCard", &U::moduleCard),
            JsonField("itemCard", &U::itemCard), JsonField("techPoint", &U::techPoint),
            JsonField("starCount", &U::starCount), JsonField("medalCount", &U::medalCount),
            JsonField("orderList", &U::orderList), JsonField("boosterTicketInfos", &U::boosterTicketInfos),
            JsonField("planetInfos", &U::planetInfos), JsonField("stageInfos", &U::stageInfos),
            JsonField("highScoreInfosV2", &U::highScoreInfosV2),
            JsonField("stageRewardInfos", &U::stageRewardInfos),
            JsonField("expeditionInfos", &U::expeditionInfos),
            JsonField("operationClearDay", &U::operationClearDay),
            JsonField("operationClearCountToday", &U::operationClearCountToday),
            JsonField("operationInfos", &U::operationInfos),
            JsonField("rocketUpgradeInfos", &U::rocketUpgradeInfos), JsonField("techInfos", &U::techInfos),
            JsonField("techDeckIndex", &U::techDeckIndex), JsonField("techDecks", &U::techDecks),
            JsonField("buildingInfos", &U::buildingInfos), JsonField("moduleInfos", &U::moduleInfos),
            JsonField("skillInfos", &U::skillInfos), JsonField("itemInfos", &U::itemInfos),
            JsonField("buildingCardInfos", &U::buildingCardInfos),
            JsonField("buildingDeckIndex", &U::buildingDeckIndex),
            JsonField("skillDeckIndex", &U::skillDeckIndex), JsonField("itemDeckIndex", &U::itemDeckIndex),
            JsonField("buildingDecks", &U::buildingDecks), JsonField("skillDecks", &U::skillDecks),
            JsonField("itemDecks", &U::itemDecks), JsonField("buildingSlotUnlock", &U::buildingSlotUnlock),
            JsonField("weaponInfos", &U::weaponInfos), JsonField("weaponId", &U::weaponId),
            JsonField("skinInfos", &U::skinInfos), JsonField("skinId", &U::skinId),
            JsonField("playContents", &U::playContents),
            JsonField("playContentsInfos", &U::playContentsInfos),
            JsonField("buildingSorting", &U::buildingSorting), JsonField("moduleSorting", &U::moduleSorting),
            JsonField("skillSorting", &U::skillSorting), JsonField("itemSorting", &U::itemSorting),
            JsonField("weaponSorting", &U::weaponSorting),
            JsonField("buildingCardSorting", &U::buildingCardSorting),
            JsonField("difficulty", &U::difficulty), JsonField("gameMode", &U::gameMode),
            JsonField("seasonPass", &U::seasonPass), JsonField("adsInfos", &U::adsInfos),
            JsonField("timeSaleInfos", &U::timeSaleInfos), JsonField("membershipInfos", &U::membershipInfos),
            JsonField("levelPackageInfos", &U::levelPackageInfos),
            JsonField("nextLevelPackageResetTime", &U::nextLevelPackageResetTime),
            JsonField("checkList", &U::checkList), JsonField("seenModuleList", &U::seenModuleList),
            JsonField("seenItemList", &U::seenItemList), JsonField("seenBossList", &U::seenBossList),
            JsonField("unlockedContents", &U::unlockedContents),
            JsonField("tutorialInfos", &U::tutorialInfos), JsonField("achievements", &U::achievements));
    }

private:
    std::int32_t CountTrophiesAtLeast(int grade) const;

    // The steps of OnLoad, in the order they run.
    void RepairPlanetsAndLists();
    void MoveOldTechList();
    void MigrateBuildings();
    void RemoveDeletedBuildings();
    void MigrateSkills();
    void RenameRetiredItems();
    void RefundShieldDefUpgrades();
    void MigrateWeapons();
    void RepairSkinsAndChoices();
    // Positions in the stage and star lists through their indexes (-1: none), and the one way records
    // are written back to those lists.
    int StageInfoIndex(const std::string& planetId, bool isSpecial, int number) const;
    int StageRewardInfoIndex(const std::string& planetId, bool isSpecial, int number,
                             MasterDifficultyType difficulty) const;
    void WriteStageInfo(StageInfo stage);
    void WriteStageRewardInfo(StageRewardInfo record);

    std::int64_t nextAdsRecoverTime = 0;
    std::int32_t adsCount = 0;
    std::int32_t giftCount = 0;
    std::int64_t nextGiftTime = 0;
    std::int64_t timestamp = 0;
    std::string userId;
    std::string userName; // Base64 of the UTF-8 name
    bool isPremiumPass = false;
    bool isRewardPass = false;
    std::int64_t nextHourRewardTime = 0;
    std::int64_t lastAttendanceTimestamp = 0;
    std::int32_t attendanceNumber = 0;
    std::int32_t nextAttendanceIndex = 0;
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::int32_t lastLevel = 0;
    std::int32_t lastExp = 0;
    std::int32_t life = 0;
    std::int64_t lifeCheckTime = 0; // partner-clock seconds; 0 while full
    std::int64_t nextLifeExchangeResetTime = 0;
    std::int32_t lifeExchangedCount = 0;
    std::int32_t hyperCell = 0;
    std::int64_t hyperCellCheckTime = 0;
    std::int64_t nextHyperCellExchangeRecoverTime = 0; // partner-clock milliseconds
    std::int32_t hyperCellExchangeCount = 0;
    std::int32_t gold = 0;
    std::int32_t parts = 0;
    std::int32_t core = 0;
    std::int32_t dStone = 0;
    std::int32_t manufacturingPoint = 0;
    std::int32_t moduleCard = 0;
    std::int32_t itemCard = 0;
    std::int32_t techPoint = 0;
    std::int32_t starCount = 0;
    std::int32_t medalCount = 0;
    std::vector<std::string> orderList;
    std::vector<BoosterInfo> boosterTicketInfos;
    std::vector<PlanetInfo> planetInfos;
    std::vector<StageInfo> stageInfos;
    std::vector<HighScoreInfo> highScoreInfosV2;
    std::vector<StageRewardInfo> stageRewardInfos;
    // Where each stage's record and star records are in the two lists above; not saved.
    StageRecordIndex stageIndex_;
    StageRecordIndex stageRewardIndex_;
    std::vector<ExpeditionInfo> expeditionInfos;
    std::int64_t operationClearDay = 0;
    std::int32_t operationClearCountToday = 0;
    std::vector<OperationInfo> operationInfos;
    std::vector<RocketUpgradeInfo> rocketUpgradeInfos;
    // The single technology list of older saves; moved into technology deck 0 on load.
    std::optional<std::vector<TechInfo>> techInfos;
    std::int32_t techDeckIndex = 0;
    std::vector<TechDeck> techDecks;
    std::vector<BuildingInfo> buildingInfos;
    std::vector<ModuleInfo> moduleInfos;
    std::vector<SkillInfo> skillInfos;
    std::vector<ItemInfo> itemInfos;
    std::vector<BuildingCardInfo> buildingCardInfos;
    std::int32_t buildingDeckIndex = 0;
    std::int32_t skillDeckIndex = 0;
    std::int32_t itemDeckIndex = 0;
    std::vector<BuildingDeck> buildingDecks;
    std::vector<SkillDeck> skillDecks;
    std::vector<ItemDeck> itemDecks;
    std::int32_t buildingSlotUnlock = 0;
    std::vector<WeaponInfo> weaponInfos;
    std::string weaponId;
    std::vector<SkinInfo> skinInfos;
    std::string skinId;
    MasterPlayContentsType playContents = MasterPlayContentsType::Main;
    std::vector<PlayContentsInfo> playContentsInfos;
    EntitySortingType buildingSorting = EntitySortingType::Level_Down;
    EntitySortingType moduleSorting = EntitySortingType::Grade_Up;
    EntitySortingType skillSorting = EntitySortingType::Level_Down;
    EntitySortingType itemSorting = EntitySortingType::Grade_Up;
    EntitySortingType weaponSorting = EntitySortingType::Chapter_Down;
    EntitySortingType buildingCardSorting = EntitySortingType::Unlock_Down;
    MasterDifficultyType difficulty = MasterDifficultyType::None;
    MasterGameModeType gameMode = MasterGameModeType::Standard;
    SeasonPassInfo seasonPass;
    std::vector<AdsInfo> adsInfos;
    std::vector<TimeSaleInfo> timeSaleInfos;
    std::vector<MembershipInfo> membershipInfos;
    std::vector<LevelPackageInfo> levelPackageInfos;
    std::int64_t nextLevelPackageResetTime = 0;
    std::vector<std::string> checkList;
    std::vector<std::string> seenModuleList;
    std::vector<std::string> seenItemList;
    std::vector<std::string> seenBossList;
    // unlockedContents sits here in the save (declared public above).
    std::vector<TutorialInfo> tutorialInfos;
    std::vector<std::int32_t> achievements;
};
