#pragma once

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/entities/GameDrone.h"
#include "battle/entities/GamePlayerBuildingInfo.h"
#include "battle/entities/GamePlayerCastListeners.h"
#include "battle/entities/GamePlayerSkillInfo.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GridPointOrder.h"
#include "battle/manager/IGamePlayer.h"
#include "foundation/Point.h"
#include "masterdata/ElementInfo.h"
#include "masterdata/MasterShopTables.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector2.h"

class GameBuilding;
class GamePlayerTestData;
class GameSkillCast;
struct GameSkillCastData;
class GameWeaponSlot;
class IGameMagic;
class IGameStatusProvider;

// The player's side of a battle: the building resource and the skill power, the drones, the in-battle
// records of the building deck (every level of every deck building), of fusion buildings and of buildings
// from outside the deck, the planet's special products, building cards and the bonus rewards collected.
// Every order of the battle interface that builds, upgrades, fuses, repairs, destroys, orders a drone or
// sends one to a map object goes through it. Abstract: the real player supplies the build it reads.
class GamePlayer : public IGamePlayer {
public:
    using BuildingInfo = GamePlayerBuildingInfo;
    using SkillInfo = GamePlayerSkillInfo;
    using ItemInfo = GamePlayerItemInfo;
    using SkillFunctionData = ::SkillFunctionData;
    using ItemFunctionData = ::ItemFunctionData;

    // One special product of the planet with its stock.
    class SpecialProductInfo {
    public:
        std::string id;
        int count = 0;
        MasterSpecialProduct master;
    };

    static constexpr int BUILDING_SLOT_COUNT = 12;
    static constexpr int SKILL_SLOT_COUNT = 3;
    static constexpr int ITEM_SLOT_COUNT = 3;
    // Seconds between two drone dispatch passes.
    static constexpr float DRONE_BUILDING_PROCESS_FRAME_TIME = 0.05f;

    GamePlayer();
    ~GamePlayer() override;

    // State, in the order the battle reads it. ModifyResource and ModifyPower keep the invariants.

    // The core: the lander, or a landmark on landmark stages.
    platform::Ref<GameBuilding> Entity;
    // Income stopped (stronghold defense, tutorial).
    bool IsResourceStopped = false;
    // The resource when play started.
    float StartResource = 0.0f;
    // Never below 0.
    float Resource = 0.0f;
    // Per second.
    float ResourceIncrease = 0.0f;
    // Kept in [0, PowerMax].
    float Power = 0.0f;
    float PowerMax = 0.0f;
    // Per second.
    float PowerRecover = 0.0f;
    // Hp a repairing drone restores per second: a flat part and a share of the target's max hp.
    float RepairSpeedPerSecond = 0.0f;
    float RepairSpeedRatio = 0.0f;
    // Seconds a destroyed building's debris lasts.
    float debrisDuration = 0.0f;
    // Most drones the player may own, drones on order included.
    float DroneCountMax = 0.0f;
    // The price of a drone while the player owns and awaits exactly the starting count.
    float DroneOriginalPrice = 0.0f;
    // Drones ordered and not yet delivered.
    int DroneCreation = 0;
    // Delivery time up to the starting count, and added per drone above it (seconds).
    float DroneCreationTimeStart = 0.0f;
    float DroneCreationTimeAdd = 0.0f;
    // Time spent on the drone being delivered (counts up).
    float DroneCreationRemainTime = 0.0f;
    float DroneSpeed = 0.0f;
    float DroneAccel = 0.0f;
    // Builds left that arrive finished by air drop.
    int BuildingAirDrop = 0;
    // Most stacks of stability given to each completed building; 0: none.
    int BuildingStability = 0;
    // Collect percent added to every player building.
    int recycling = 0;
    // Resource paid back so far for destroyed buildings under construction or finished.
    int RecycledResource = 0;
    int BuildingCardRemainCount = 0;
    bool isLootDouble = false;
    bool isBuildShieldAvailable = false;
    bool isLanderShieldAvailable = false;
    bool isCoreShieldAvailable = false;
    // Reward percent added by technology.
    int IncreasedReward = 0;
    std::vector<ElementInfo> BonusRewards;
    // Test data standing in for the saved build, or none.
    GamePlayerTestData* Test = nullptr;
    // In creation order; a drone stays from its creation to the clean-up.
    std::vector<platform::Ref<GameDrone>> Drones;

    // The core's position; (0, 0) without a core.
    platform::Vector2 Position() const;
    // Counts drones on order; no lower bound.
    float DronePrice() const;
    float DroneCreationTime() const;

    // The player's seam as the manager and the buildings read it.
    GameBuilding* CoreEntity() const override;
    float DebrisDuration() const override { return debrisDuration; }
    bool IsLootDouble() const override { return isLootDouble; }
    bool IsBuildShieldAvailable() const override { return isBuildShieldAvailable; }
    bool IsCoreShieldAvailable() const override { return isCoreShieldAvailable; }
    bool IsLanderShieldAvailable() const override { return isLanderShieldAvailable; }
    int Recycling() const override { return recycling; }

    // Life ------------------------------------------------------------------------------------------

    // Stores the manager, listens to its landing, start-of-play and build-completed events (once, also
    // when called again) and reads the drone start count and price step.
    void Initialize(GameManager& manager) override;
    // The player's build.
    virtual const IGameStatusProvider& StatusProvider() const = 0;
    // Whether the player takes part now.
    virtual bool IsLive() const = 0;
    // Stores the core; with test data the core becomes immortal.
    void Configure(GameBuilding& core) override;
    // Removes the weapon mount and the drones.
    void CleanUp() override;
    // The frame step, only while live.
    void Process(float deltaTime) override;
    // Records of buildings from outside the deck; empty here.
    virtual BuildingInfo CreateExtraBuildingInfo(const std::string& id, int level);
    virtual BuildingInfo CreateExtraFusionBuildingInfo(const std::string& id);

    // The test asset, before Initialize; none without a harness.
    void SetTestSettings(GamePlayerTestData* test);
    void SetTestData(GamePlayerTestData* test) override { SetTestSettings(test); }
    const IGameStatusProvider* PlayerStatusProvider() const override { return &StatusProvider(); }
    void OnLand();
    void OnStartPlay();

    // Currencies ------------------------------------------------------------------------------------

    bool ModifyResource(float amount);
    bool ModifyPower(float amount);
    void SetResourceStop(bool value) { IsResourceStopped = value; }
    void AddResource(int amount) override { ModifyResource(static_cast<float>(amount)); }

    // Building records -------------------------------------------------------------------------------

    // The empty record for a slot outside 0..11, a slot without records, or a level outside 1..count.
    BuildingInfo GetBuildingInfo(int slotIndex, int level) const;
    // The deck first, then the records from outside the deck, then a new one.
    BuildingInfo GetBuildingInfo(const std::string& id, int level);
    // Made on first request and kept, even when empty.
    BuildingInfo GetFusionBuildingInfo(const std::string& id);
    // Ignored for a missing or empty list and a slot outside 0..11.
    void SetBuildingInfo(const std::vector<BuildingInfo>& infos, int slotIndex);
    void SetFusionBuildingInfo(const BuildingInfo& info);
    int GetBuildPrice(const BuildingInfo& info) const;
    int GetBuildingCount(const BuildingInfo& info) const;
    // A complete level-3 partner of the record's fusion list stands on the field.
    bool IsFusionAble(const BuildingInfo& info) const;
    int GetUpgradePrice(const BuildingInfo& next, const BuildingInfo& current) const;
    int GetFusionPrice() const;

    // Skill and item records --------------------------------------------------------------------------

    // None for a slot outside 0..2 or an empty slot; by id the first slot record with it.
    SkillInfo* GetSkillInfo(int slotIndex) const;
    SkillInfo* GetSkillInfo(const std::string& skillId) const;
    ItemInfo* GetItemInfo(int slotIndex) const;
    ItemInfo* GetItemInfo(const std::string& itemId) const;
    // Ignored for an empty id or a slot outside 0..2, and for a skill slot whose cast is pending.
    void SetSkillInfo(const SkillInfo& info, int slotIndex);
    void SetItemInfo(const ItemInfo& info, int slotIndex);

    // Orders ---------------------------------------------------------------------------------------------

    // A blueprint (or an air drop) of the slot's level 1 at the point. price is set as soon as it is
    // known, also when the resource does not reach it.
    GameBuilding* Build(int slotIndex, OrvAsset::Point point, int& price);
    // A finished building arriving by drop box; none unless the battle page is open.
    GameBuilding* AirDrop(const BuildingInfo& info, OrvAsset::Point point);
    // The next level in the old one's place; none when refused.
    GameBuilding* UpgradeBuilding(GameBuilding* building);
    // The two buildings leave after a short show and the fusion building grows in their place.
    bool FusionBuilding(GameBuilding* first, GameBuilding* second, int& fusionPrice,
                        std::function<void(GameBuilding&)> onCreate);
    // The building dies as a suicide; the refund follows.
    bool DestroyBuilding(GameBuilding* building);
    void RepairBuilding(GameBuilding* building);
    // True also when no drone was found; false for a mode the magic does not accept.
    bool Interaction(IGameMagic* magic, int interactionMode);
    // Orders one drone for later delivery.
    bool CreateDrone();

    // Special products -----------------------------------------------------------------------------------

    SpecialProductInfo* GetSpecialProductInfo(const std::string& id) const;
    // Uniform among all; none without special products.
    SpecialProductInfo* GetRandomSpecialProduct() const;
    bool AddRandomSpecialProduct();
    bool AddSpecialProduct(const std::string& id);
    bool UseSpecialProduct(const std::string& id);
    // A targetable complete tower, wall or fusion building of the player without a product stands there.
    bool CanUseSpecialProduct(OrvAsset::Point point) const;
    // Forgets every special product.
    void ClearSpecialProducts();
    // Adds a product with stock 0 (replacing one of the same id).
    void AddSpecialProductInfo(const MasterSpecialProduct& master);

    bool UseBuildingCardCount();
    void AddBonusReward(const ElementInfo& element) override;

    // Hooks of the registry and the manager ----------------------------------------------------------

    void OnActivateBuilding(GameBuilding& building) override;
    // Returns an attached special product to the stock.
    void OnInvalidateBuilding(GameBuilding& building) override;
    // The refund, then OnBuildingDestroy.
    void OnDieBuilding(GameBuilding& building) override;
    void OnCompletedBuild(GameBuilding& building);
    // The nearest candidate of the decision list; none without candidates or target.
    GameDrone* GetClosestDrone(const GameEntity* target);

    // The player's active buildings in activation order (and the stage's landmarks from start of play).
    const std::vector<platform::Ref<GameBuilding>>& Buildings() const { return buildings; }
    std::set<OrvAsset::Point, GridPointOrder>& PositionSet() { return positionSet; }

    platform::Event<GameBuilding&>& OnBuildComplete() { return onBuildComplete; }
    platform::Event<GameBuilding&>& OnBuildingDestroy() { return onBuildingDestroy; }
    platform::Event<const std::vector<ElementInfo>&>& OnChangeBonusRewards() { return onChangeBonusRewards; }

protected:
    // Per deck slot, the records of levels 1, 2, 3... (index = level - 1); empty: no records.
    std::array<std::vector<BuildingInfo>, BUILDING_SLOT_COUNT> buildingInfos;
    std::vector<BuildingInfo> extraBuildingInfos;
    std::map<std::string, BuildingInfo> fusionBuildingInfos;
    // In the order they were added (master order), so a random pick never depends on hashes.
    std::vector<std::unique_ptr<SpecialProductInfo>> specialProductInfos;
    std::array<std::unique_ptr<SkillInfo>, SKILL_SLOT_COUNT> skillInfos;
    std::array<std::unique_ptr<ItemInfo>, ITEM_SLOT_COUNT> itemInfos;
    platform::Ref<GameWeaponSlot> weaponSlot;
    std::vector<platform::Ref<GameBuilding>> buildings;
    float droneBuildingProcessingTimer = 0.0f;
    int droneDefaultCount = 0;
    int dronePriceUp = 0;

private:
    void ProcessCurrencies(float deltaTime);
    void ProcessDroneCreation(float deltaTime);
    void DispatchDrones();
    void DispatchBuildJob();
    void DispatchRepairJob();
    void ProcessSkillCooldowns(float deltaTime);
    // Fills the decision list tier by tier: a tier counts only when the ones before it gave none.
    void CollectDroneCandidates(const std::vector<std::function<bool(const GameDrone&)>>& tiers);
    GameDrone* FindDroneForRepair(const GameBuilding& building);
    GameDrone* FindDroneForInteraction(const IGameMagic& magic);
    void FuseRemove(GameBuilding& building, std::function<void(GameEntity&)> onEnd);
    GameBuilding* CreateFusion(const BuildingInfo& record, const BuildingInfo& donor, platform::Vector3 position,
                               int fusionPrice);
    void SetTargetSettings(GameBuilding& building, const BuildingInfo& info) const;
    bool IsDebugLogOn() const;
    void LogDebug(const std::function<std::string()>& line) const;

    std::vector<GameDrone*> droneDecisionList;
    // Grid points already struck by one Attack skill cast.
    std::set<OrvAsset::Point, GridPointOrder> positionSet;
    GameManager::DistanceComparer<GameDrone> distanceComparer;
    platform::Event<GameBuilding&> onBuildComplete;
    platform::Event<GameBuilding&> onBuildingDestroy;
    platform::Event<const std::vector<ElementInfo>&> onChangeBonusRewards;
    std::vector<platform::Subscription> silentListeners;
    std::vector<platform::Subscription> managerListeners;

    // Active skills (GamePlayerCast.cpp) -------------------------------------------------------------------

public:
    // False while the skill cools down or its slot is locked, and for a Create skill aimed at a point that
    // cannot be built on. Power is not tested: the skill panel offers a skill only while the power reaches its price.
    bool CanCastSkill(const SkillInfo* info, OrvAsset::Point point, platform::Vector2 position) const;
    bool CanCastSkill(int slotIndex, OrvAsset::Point point, platform::Vector2 position) const;
    // Spends the power (too little leaves 0) and hands the cast to the UI system, which starts its routine
    // on this player. The record must stay while the cast is pending (the slot records do).
    bool CastSkill(SkillInfo* info, OrvAsset::Point point, platform::Vector2 position);
    bool CastSkill(int slotIndex, OrvAsset::Point point, platform::Vector2 position);
    // The latest cast, pending or not; none before the first.
    const std::shared_ptr<GameSkillCast>& LastSkillCast() const { return lastSkillCast; }
    // True while a cast of the slot waits for the UI system to fire it: the pending cast reads the slot's
    // record when it fires, so the slot casts nothing else and its record is not replaced meanwhile.
    bool IsSkillSlotLocked(int slotIndex) const;
    // Skill bullets still listened to.
    size_t SkillBulletCount() const { return castListeners.Count(); }

private:
    // Starts the cooldown, then fires the skill's bullet, or an Attack skill's timed series of strikes.
    platform::Routine CastRoutine(SkillInfo& info, OrvAsset::Point point);
    OrvAsset::Point NextStrikeCell(const GameSkillCastData& cast, int& retries);
    void FireSkillBullet(const std::shared_ptr<const GameSkillCastData>& cast, OrvAsset::Point cell);

    GamePlayerCastListeners castListeners;
    std::shared_ptr<GameSkillCast> lastSkillCast;
    // Each slot's latest cast, owned by the UI system while it waits to fire it.
    std::array<std::weak_ptr<GameSkillCast>, SKILL_SLOT_COUNT> slotCasts;
};
