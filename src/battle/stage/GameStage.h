#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/magics/MagicRef.h"
#include "battle/manager/GridPointOrder.h"
#include "battle/manager/IGameStage.h"
#include "battle/stage/GameMonsterSequence.h"
#include "battle/stage/InsertionOrderedMap.h"
#include "battle/stage/InsertionOrderedSet.h"
#include "battle/stage/StageTiles.h"
#include "foundation/GameResultType.h"
#include "foundation/SafeCoroutine.h"
#include "foundation/Point.h"
#include "masterdata/MasterEntityTables.h"
#include "masterdata/MasterEnums.h"
#include "platform/math/Color.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Random.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/tilemap/BoundsInt.h"

namespace platform {
class Grid;
class Tilemap;
} // namespace platform
class AltarMagic;
class GameBuilding;
class GameEntity;
class GameFieldMagic;
class GameGrass;
class GameMagic;
class GamePirateShip;
class GamePlayerShip;
class IGameTimeGauge;
class StatueMagic;
class SummonMonsterMagic;
class TrojanHorseMagic;
class TurretMagic;
class GameUnit;
struct MonsterGenBehaviour;

// The battle map: the component every stage layout carries. It owns the layout's four tilemaps and the
// point sets read from them, the authored locations (portals, landing points, mission objects, the boss
// spot), the wave sequence, the mission records and the stage-magic records. Every other part of the
// battle asks it what a grid point is and converts positions to grid points through it.
//
// Grid points are tilemap cells plus (1, 1); the world position of a grid point is the stage's position
// plus the point, one world unit per cell.
class GameStage : public IGameStage {
public:
    using PointSet = std::set<OrvAsset::Point, GridPointOrder>;

    static constexpr int FIRST_MONSTER_TIME = 30;
    // Pirate-ship layouts are numbered from 1 up to, not including, this.
    static constexpr int SPACESHIP_STAGE_PIRATE_PREFAB_NUMBER_MAX = 35;

    struct MonsterOutLocationInfo {
        LocationInfoPtr locationInfo;
        // The world gauge over the portal; none in tutorial stages.
        platform::Ref<IGameTimeGauge> timeGauge;
        // While above 0 the portal spawns nothing.
        float remainTime = 0.0f;
        float duration = 0.0f;
        // The sealing item's magic, while one seals the portal.
        platform::Ref<GameMagic> sealMagic;
    };
    using MonsterOutLocationInfoPtr = std::shared_ptr<MonsterOutLocationInfo>;

    // One per stage-magic id.
    struct StageMagicData {
        bool isFieldMagic = false;
        std::string magicId;
        int magicCount = 0;
        // Instances not fired yet (records that are not dynamic).
        // Kept with the entity id each had: a pooled magic reused elsewhere has left the group.
        std::vector<MagicRef<GameMagic>> magics;
        // Fires every period for ever; otherwise in batches until none is left.
        bool isRepeatable = false;
        bool canActiveAfterTimeOver = false;
        // Instances are looked up by id at each firing.
        bool isDynamic = false;
        std::vector<std::string> dynamicMagicIds;
        // Seconds between firings; 0 or less: never.
        float signalPeriod = 0.0f;
        float signalTime = 0.0f;
        int invokeCount = 0;
    };

    // A wall cell with an extra reward: the neutral wall made there carries it.
    struct TileExtraData {
        OrvAsset::Point point;
        MasterWallExtraType wallExtraType = MasterWallExtraType::None;
    };

    struct CameraSettingData {
        bool useCustomPosition = false;
        platform::Vector2 position;
    };
    // Carried by layouts; nothing in the battle reads it.
    struct DifficultySettingData {
        float overallFactor = 1.0f;
        float startRatio = 0.1f;
        float timePow = 1.05f;
    };

    // Mission records: `totalCount` is what set-up registered, `remainCount` what is still open.
    struct RepairStageInfo {
        int totalCount = 0;
        int remainCount = 0;
        std::vector<platform::Ref<GameMagic>> magics;
    };
    struct SearchStageInfo {
        int totalCount = 0;
        int remainCount = 0;
        std::vector<platform::Ref<GameMagic>> magics;
    };
    struct RestorationStageInfo {
        int totalCount = 0;
        int remainCount = 0;
        std::vector<platform::Ref<TurretMagic>> crystals;
        std::vector<platform::Ref<GameMagic>> mainCrystals;
    };
    struct PurifyStageInfo {
        // Polluted slimes alive.
        int remainCount = 0;
    };
    using ExterminationStageInfo = ExterminationStageData;
    struct ConstructionStageInfo {
        int totalCount = 0;
        int remainCount = 0;
        std::vector<platform::Ref<StatueMagic>> statues;
    };
    struct AltarStageInfo {
        int totalCount = 0;
        int remainCount = 0;
        std::vector<platform::Ref<AltarMagic>> altars;
    };
    struct DestructionStageInfo {
        int totalCount = 0;
        int remainCount = 0;
        std::vector<platform::Ref<TurretMagic>> crystals;
    };
    struct TrojanHorseStageInfo {
        int totalCount = 0;
        int remainCount = 0;
        std::vector<platform::Ref<TrojanHorseMagic>> trojanHorses;
    };
    struct SpaceshipStageInfo {
        // One scheduled pirate ship: the run of one side's generations it brings.
        struct PirateShipInfo {
            bool isUpside = false;
            // The first generation of its group; the ship is shot down once finishTime has passed.
            float startTime = 0.0f;
            float finishTime = 0.0f;
            // The ship's own layout, instantiated under the station, and its scene object on the same root.
            platform::Ref<GameStage> stage;
            platform::Ref<GamePirateShip> ship;
            // Its standable deck cells on the row nearest the station.
            std::vector<OrvAsset::Point> connectionPoints;
            // From the start of its approach to its destruction.
            bool isProcessing = false;
            std::vector<MonsterOutLocationInfoPtr> monsterOutLocationInfos;
            // The station points opened at docking.
            PointSet pathPoints;
        };

        platform::Ref<GamePlayerShip> playerShip;
        std::map<OrvAsset::Point, platform::Ref<platform::GameObject>, GridPointOrder> pathBlockers;
        std::vector<OrvAsset::Point> upsideConnectionPoints;
        std::vector<OrvAsset::Point> downsideConnectionPoints;
        int upsideIndex = 0;
        int downsideIndex = 0;
        std::vector<PirateShipInfo> upsideInfos;
        std::vector<PirateShipInfo> downsideInfos;
        float sideCheck = 0.0f;
        // Ships between the start of their approach and their destruction.
        int upsideShipCount = 0;
        int downsideShipCount = 0;
    };
    using SpaceBossStageInfo = SpaceBossStageData;

    GameStage();
    ~GameStage() override;

    // Authored settings (read-only in battle; `type`, `planetId`, `planetNumber`, `stageNumber`,
    // `isSpecial`, `timeLimit`, `customBgm` and `bossMonsterId` are declared with the manager's view).
    std::string property;
    bool disableMonsterSequence = false;
    CameraSettingData cameraSetting;
    DifficultySettingData difficultySetting;
    std::vector<std::string> finalMonsters;
    int customBossFieldSize = 0;
    std::string fieldMagicId;
    bool disableStageFx = false;
    platform::MaterialPtr waterMaterial;
    int groundDecoRatio = 25;
    int floorDecoRatio = 35;
    std::vector<LocationInfoPtr> locationInfos;
    std::vector<TileExtraData> tileExtraDataList;
    // A stage built in code (a generated one) builds itself again as its copy; authored ones have none.
    std::function<IGameStage*(platform::Transform& parent)> copyBuilder;

    // Run-time state.
    float OriginalTimeLimit = 0.0f;
    bool IsTimelineStopped = false;
    bool DisablePanelAutoShow = false;
    float FirstMonsterTime = 0.0f;
    PointSet GroundPointSet;
    PointSet WaterPointSet;
    PointSet LandingPointSet;
    PointSet LandingMissionPointSet;
    PointSet BuildablePointSet;
    PointSet WallPointSet;
    PointSet MonsterOutPointSet;
    platform::Ref<GameEntity> Boss;
    RepairStageInfo RepairStage;
    SearchStageInfo SearchStage;
    RestorationStageInfo RestorationStage;
    PurifyStageInfo PurifyStage;
    ConstructionStageInfo ConstructionStage;
    AltarStageInfo AltarStage;
    DestructionStageInfo DestructionStage;
    TrojanHorseStageInfo TrojanHorseStage;
    SpaceshipStageInfo SpaceshipStage;

    // The layout's grid and tilemaps, found among the stage's children when first asked for.
    platform::Grid* Grid() const;
    const std::vector<platform::Ref<platform::Tilemap>>& AllTilemaps() const;
    // "Field/Ground": walkable ground, water, props on other layers.
    platform::Tilemap* GroundTilemap();
    const platform::Tilemap* GroundTilemap() const override;
    // "Field/Background": the blocking border; may be absent.
    platform::Tilemap* BackgroundTilemap() const;
    // "Field/Wall": object tiles and wall art; may be absent.
    platform::Tilemap* WallTilemap();
    const platform::Tilemap* WallTilemap() const override;
    // "Field/Floor": floor decoration; may be absent.
    platform::Tilemap* FloorTilemap() const;
    // Background and Wall, each when present.
    const std::vector<platform::Ref<platform::Tilemap>>& BlockedTilemaps() const;
    // The walkable ground points in the order they were found.
    const std::vector<OrvAsset::Point>& GroundPoints() const override { return groundPoints; }
    std::vector<OrvAsset::Point>& GroundPoints() { return groundPoints; }

    // Coordinates.
    static platform::Vector3Int PointToLocalPosition(OrvAsset::Point point) { return {point.x - 1, point.y - 1, 0}; }
    // The world centre of a location's footprint.
    platform::Vector2 GetPosition(const LocationInfo& location) const;
    static int GetLocationSize(LocationType type);
    int GetLocationSize(int locationType) const override {
        return GetLocationSize(static_cast<LocationType>(locationType));
    }
    static platform::Color GetLocationColor(LocationType type);
    // The type a layout names ("MonsterOut"); none for a name of no type.
    static std::optional<LocationType> LocationTypeNamed(std::string_view name);
    // The ground tilemap's bounds grown to hold the background's, in the world (the manager's field).
    platform::Rect Bounds() const override;
    // The ground tilemap's cells, widened to the background's.
    platform::BoundsInt CellBounds() const;

    // Tile tests.
    bool IsWaterTile(OrvAsset::Point point) const { return WaterPointSet.contains(point); }
    bool IsLandingTile(OrvAsset::Point point) const override { return LandingPointSet.contains(point); }
    bool IsLandingMissionTile(OrvAsset::Point point) const override { return LandingMissionPointSet.contains(point); }
    bool IsGroundTile(OrvAsset::Point point) const override { return GroundPointSet.contains(point); }
    bool IsBuildableTile(OrvAsset::Point point) const override { return BuildablePointSet.contains(point); }
    // The ground tile there blocks the whole cell itself: a bridge may go there.
    bool IsCanBuildBridgeTile(OrvAsset::Point point) const;
    // Some authored MonsterOut location has exactly this point (closed portals included).
    bool IsMonsterOutTile(OrvAsset::Point point) const;
    bool IsFinalMonsterExist() const override { return !finalMonsters.empty(); }

    // For the stage information panel.
    std::vector<StageMagicData> GetStageMagicData() const;
    // One magic's record by its id, without a copy; null when the stage has none.
    const StageMagicData* FindStageMagicData(const std::string& magicId) const { return magicDataMap.Find(magicId); }
    std::vector<std::string> GetShowIconMagics() const;
    // Tutorial steps.
    void SetTimelineStopped(bool stopped) { IsTimelineStopped = stopped; }
    void SetDisablePanelAutoShow(bool disabled) { DisablePanelAutoShow = disabled; }

    // Finds the tilemaps and adds what the ground tilemap holds to the point sets: walkable ground (not
    // under a blocking cell), buildable ground and water. The landing and buildable sets start over; the
    // ground and water sets only grow.
    void RefreshTilemaps();

    // The wave sequence of a difficulty slot (Easy, or every other), built once from the stage's timeline
    // with `timeLimit` as its duration; never null.
    GameMonsterSequence* GetMonsterSequence(MasterDifficultyType difficulty) override;
    // Puts the sequence into every slot and subscribes the stage to it once. Not readied here.
    void SetMonsterSequence(std::unique_ptr<IGameMonsterSequence> sequence) override;
    void SetMonsterSequence(std::shared_ptr<GameMonsterSequence> sequence);
    float GetFirstMonsterTime() const override { return FirstMonsterTime; }
    GameMonsterSequence* CurrentMonsterSequence() const { return currentMonsterSequence.get(); }

    // Stage magics (GameStageMagics.cpp). Registers a magic the stage placed: its grid point, the signal
    // flag, its stage-magic group and icon, the landing points under a tile magic, and the railway's and
    // the subway's own settings. `cell` is the magic's tilemap cell.
    void ConfigureMagic(GameMagic& magic, const ObjectTileItem& item, platform::Vector3Int cell, OrvAsset::Point point);
    // The stage's weather: a repeatable record creating the field magic every "fm_" + id seconds.
    void RegisterFieldMagic();
    // Each group on its own clock: repeatable groups every period, non-repeatable ones in shuffled batches
    // spread over the stage time, dynamic ones by looking up their ids.
    void ProcessStageMagics(float deltaTime);
    // w: a non-repeatable group fires in w - 1 batches, one every timeLimit / w seconds.
    int StageMagicBatchCount() const;

    // Entity creation (GameStageCreation.cpp): the unit, building or magic the stage places, through the
    // manager's factories. A location's wave units go to the magic standing on it, when there is one.
    using UnitCallback = std::function<void(GameUnit*)>;
    using MagicCallback = std::function<void(GameMagic&)>;
    void CreateUnit(const LocationInfoPtr& info, const std::string& id, bool isShield, bool isResourceEmpty, int value,
                    float clipDuration, float clipTime, platform::Vector2 offset, UnitCallback onCreated = {});
    void CreateUnit(const LocationInfoPtr& info, const std::string& id, bool isShield, bool isResourceEmpty, int value,
                    platform::Vector2 offset, UnitCallback onCreated = {}) {
        CreateUnit(info, id, isShield, isResourceEmpty, value, 0.0f, 0.0f, offset, std::move(onCreated));
    }
    void CreateUnit(const LocationInfoPtr& info, const std::string& id, bool isShield, bool isResourceEmpty, int value,
                    float clipDuration, float clipTime, UnitCallback onCreated = {}) {
        CreateUnit(info, id, isShield, isResourceEmpty, value, clipDuration, clipTime, {0.0f, 0.0f}, std::move(onCreated));
    }
    void CreateUnit(const LocationInfoPtr& info, const std::string& id, bool isShield, bool isResourceEmpty, int value,
                    UnitCallback onCreated = {}) {
        CreateUnit(info, id, isShield, isResourceEmpty, value, 0.0f, 0.0f, {0.0f, 0.0f}, std::move(onCreated));
    }
    // The planet's neutral building of the type; none when the planet has none.
    GameBuilding* CreateBuilding(OrvAsset::Point point, MasterNeutralBuildingType type, MasterWallExtraType extraType);
    GameBuilding* CreateBuilding(const LocationInfo& info, MasterNeutralBuildingType type, MasterWallExtraType extraType);
    GameBuilding* CreateBuilding(platform::Vector2 position, MasterNeutralBuildingType type, MasterWallExtraType extraType) override;
    // Team None; with autoConfigure the magic is registered by ConfigureMagic. None for an id without a
    // template (the callback does not run). Typed forms: GameStageTemplates.h.
    GameMagic* CreateMagic(bool autoConfigure, OrvAsset::Point point, const std::string& id, MagicCallback onCreated = {});
    GameMagic* CreateMagic(bool autoConfigure, const LocationInfo& info, const std::string& id, MagicCallback onCreated = {});
    template <class T>
    T* CreateMagic(bool autoConfigure, OrvAsset::Point point, const std::string& id, std::function<void(T&)> onCreated);
    template <class T>
    T* CreateMagic(bool autoConfigure, const LocationInfo& info, const std::string& id, std::function<void(T&)> onCreated);
    // Runs ConfigureMagic on the magic at its own grid point unless ignore is set; gives the magic back.
    GameMagic* AfterCreateMagic(bool ignore, GameMagic* magic);

    // Stage run (GameStageRun*.cpp). Spawns a due generation at a portal.
    void OnGenerate(const GameMonsterGenerationData& generation);
    // A generation fired by a playing timeline track.
    void OnTimelineEvent(double duration, double time, const MonsterGenBehaviour& behaviour);
    void Process(float deltaTime) override;
    bool IsMissionCompleted() const override;
    void ActivateAllNonRepeatableStageMagics() override;
    void CleanUp() override;
    void OnCreateEntity(GameEntity& entity) override;
    void OnDieEntity(GameEntity& entity, bool isSuicide) override;
    void OnInvalidatedEntity(GameEntity& entity) override;
    IGameStage* Copy(platform::Transform& parent) const override;

    // Set-up and run (GameStageSetup*.cpp, GameStageRun*.cpp) -------------------------------------------

    // The whole set-up of the layout, once, after the manager placed the stage.
    void Initialize(GameManager& manager) override;
    // Grass and props shown exactly when the battle's low-spec option is off.
    void RefreshLowSpecMode();
    // The start of play: the generations due at 0 s, then the portal gauges.
    void OnStartPlay();
    // A sealing item on a portal: its generations are dropped for the seconds more, then the seal dies.
    void SealingPortal(GameMagic* magic, OrvAsset::Point point, int seconds);
    // A bridge item on a water or gap cell: walkable from now on, not buildable.
    void SetWalkableTile(OrvAsset::Point point);
    // A Spaceship stage's edge cell closed (enabled) or opened, with its path-blocker object.
    void SetPathBlocker(OrvAsset::Point point, bool isEnabled, bool isBuildable);
    // Appends the mission objects of the stage type.
    void GetMissionAlertTargets(std::vector<platform::Ref<GameMagic>>& list) const;
    // The field-object ids of the stage information popup, in the order found.
    std::vector<std::string> GetFieldObjectSet() const;
    std::vector<OrvAsset::Point> LandingPoints() const override { return {LandingPointSet.begin(), LandingPointSet.end()}; }
    std::optional<platform::Vector2> FirstMonsterOutPosition() const override;
    const std::vector<MonsterOutLocationInfoPtr>& MonsterOutLocations() const { return monsterOutLocationList; }
    // The monster-out location recorded under a tag (the first one with it); none when none is.
    MonsterOutLocationInfoPtr FindMonsterOutLocation(const std::string& tag) const;
    platform::GameObject* BossMark() const { return bossMark.Get(); }
    platform::GameObject* EndlessMark() const { return endlessMark.Get(); }
    platform::GameObject* EndlessBossAfter() const { return endlessBossAfter.Get(); }
    platform::GameObject* PropRoot() const { return propRoot.Get(); }

    // One step of one pirate ship; true once its finishTime has passed.
    bool ProcessPirateShip(SpaceshipStageInfo::PirateShipInfo& info);

    platform::Event<const SpaceshipStageInfo::PirateShipInfo&> onPirateShipAppear;
    platform::Event<const SpaceshipStageInfo::PirateShipInfo&> onPirateShipDestroy;

private:
    void FindTilemaps() const;
    void OrientRailway(GameMagic& magic, platform::Vector3Int cell);
    void ConfigureSubway(SummonMonsterMagic& summoner) const;
    void FireStageMagics(StageMagicData& record);
    void CreateFieldMagic(const StageMagicData& record);
    template <class T>
    T* CreateMagicAt(bool autoConfigure, platform::Vector2 position, const std::string& id, std::function<void(T&)> onCreated);

    // Set-up, in its order (GameStageSetup*.cpp).
    void BeginSetUp(GameManager& manager);
    void ClearGroundUnderWalls();
    void RaiseWallAndFloor();
    void CreatePlayerOffMap();
    void LoadNeutralBuildings();
    void ResetLocationTables();
    void PrepareMonsterSequence();
    void SetUpLocations();
    void SetUpMonsterOut(const LocationInfoPtr& location);
    void SetUpBossArea(const LocationInfoPtr& location);
    void SetUpLocationMagic(const LocationInfoPtr& location);
    // Configures a cave with its waves' tag and counts it for the extermination mission.
    void AddCave(MonsterCaveMagic& cave, const std::string& tag);
    void CreateLedPlates();
    void CreateWallObjects();
    void CreateWallMagic(const ObjectTileItem& item, platform::Vector3Int cell, OrvAsset::Point point);
    void PruneLandingPointsOnHard();
    void ClearAroundPortals();
    void CreatePropertyMagic();
    void RegisterStageFieldMagic();
    void DressMap();
    void ApplyRestriction();
    void CreateMarks();
    void FinishSetUp();
    void SetUpSpaceship();
    platform::GameObject* CreateMark(const std::string& templateId);
    // Keeps the points of the extreme row: the highest for upside, the lowest for downside.
    static void OfferConnectionPoint(std::vector<OrvAsset::Point>& points, OrvAsset::Point point, bool upside);
    // Pirate ships (GameStagePirateShips.cpp): one ship per run of a side's generations, loaded and
    // hidden at set-up; the frame step flies, docks and shoots them and keeps the empty sides clear.
    void SchedulePirateShips();
    void ProcessPirateShips(float deltaTime);
    void SchedulePirateShip(const GameMonsterGenerationData& generation, bool isUpside);
    void StartPirateShipApproach(bool isUpside, size_t index);
    void ShootPirateShip(bool isUpside, size_t index);
    void DockPirateShip(bool isUpside, size_t index, OrvAsset::Point targetPoint, OrvAsset::Point shipPoint);
    void DestroyPirateShip(bool isUpside, size_t index);
    // Monsters and buildings beyond y = +-3.5 on the side die; buildings leave no debris.
    void ClearSide(bool isUpside);
    void CheckSides(float deltaTime);
    SpaceshipStageInfo::PirateShipInfo* FindPirateShip(bool isUpside, size_t index);
    // A field magic with the camera's filter on while it lives.
    GameFieldMagic* CreateFilteredFieldMagic(const std::string& magicId);

    // Run, in its order (GameStageRun*.cpp).
    void ProcessPortalTimers(float deltaTime);
    void ProcessWaves(float deltaTime);
    void StartNextPhaseGauges();
    void ProcessMissions(float deltaTime);
    void ProcessTrojanHorses();
    IGameTimeGauge* CreatePortalGauge(const LocationInfo& location, float remainTime) const;

    platform::Subscription onStartPlaySubscription;
    // The station towers' shots, each ending its ship when it goes.
    std::vector<platform::Subscription> pirateShotSubscriptions;
    // Each search target leaves its mission when it goes.
    std::vector<platform::Subscription> searchTargetSubscriptions;

    // The tilemaps, found once.
    mutable bool tilemapsFound = false;
    mutable platform::Ref<platform::Grid> grid;
    mutable std::vector<platform::Ref<platform::Tilemap>> allTilemaps;
    mutable platform::Ref<platform::Tilemap> groundTilemap;
    mutable platform::Ref<platform::Tilemap> backgroundTilemap;
    mutable platform::Ref<platform::Tilemap> wallTilemap;
    mutable platform::Ref<platform::Tilemap> floorTilemap;
    mutable std::vector<platform::Ref<platform::Tilemap>> blockedTilemaps;
    std::vector<OrvAsset::Point> groundPoints;

    // The two difficulty slots and the sequence that runs.
    std::shared_ptr<GameMonsterSequence> monsterSequenceNormal;
    std::shared_ptr<GameMonsterSequence> monsterSequenceHard;
    std::shared_ptr<GameMonsterSequence> currentMonsterSequence;
    platform::Subscription onGenerateSubscription;

    std::map<MasterNeutralBuildingType, MasterNeutralBuilding> masterNeutralBuildings;
    // The first location of each non-empty tag.
    InsertionOrderedMap<std::string, LocationInfoPtr> locationMap;
    InsertionOrderedMap<std::string, MonsterOutLocationInfoPtr> monsterOutLocationMap;
    std::vector<MonsterOutLocationInfoPtr> monsterOutLocationList;
    // In creation order.
    InsertionOrderedMap<std::string, StageMagicData> magicDataMap;
    InsertionOrderedSet<std::string> showIconMagic;
    // Each field magic made turns its camera filter off when it goes; one subscription per pooled copy,
    // replaced when the copy is made again.
    std::vector<std::pair<platform::Ref<GameEntity>, platform::Subscription>> fieldMagicSubscriptions;
    std::map<OrvAsset::Point, TileExtraData, GridPointOrder> tileExtraMap;
    // Shuffles of non-repeatable stage magics; from the battle's seed, so a seed replays them.
    platform::SeededRandom random;
    platform::Vector2 bossOffset;
    platform::Vector2 bossPosition;
    platform::Ref<platform::GameObject> bossMark;
    platform::Ref<platform::GameObject> endlessMark;
    platform::Ref<platform::GameObject> endlessBossAfter;
    std::vector<platform::Ref<GameGrass>> groundGrasses;
    std::vector<platform::Ref<GameGrass>> floorGrasses;
    platform::Ref<platform::GameObject> propRoot;
    platform::TexturePtr propTexture;

    // Bosses, final monsters and the stage's animations (GameStageBosses*.cpp) -------------------------
public:
    // The lander flies in (not on landmark or Spaceship stages), onLand runs, then a boss the player has
    // not met yet shows its alert. Runs nested in the manager's landing on the application's host, so
    // it ends at once when the battle has gone.
    platform::Routine LandAnimation(OrvAsset::Point point, std::function<void()> onLand) override;
    // The landing's scanner cover has closed: the boss steps out of its mark.
    void ShowUpBoss() override;
    // Subscribes OnBossDie to a boss's death (set-up's boss; each successor subscribes itself).
    void SubscribeBossDeath(GameEntity& boss);
    // A boss died: the SpaceBoss counters, then the successor it names, after its dead time.
    void OnBossDie(GameEntity& boss);
    // The final monsters jump out of the boss to the monster exits; onEnd once all have landed.
    void CreateFinalMonster(std::function<void()> onEnd) override;
    // The end of a battle: the failed explosion or the clear flight, then onEnd.
    OrvAsset::SafeCoroutine FinishAnimation(GameResultType result, std::function<void()> onEnd) override;
    // The boss's clear: scripted directing for the entity data's bossAfterDuration, then its "after"
    // object at the centre of its location.
    void PlayBossMonsterClearAnimation();
    // The final monsters made so far, in the order they landed.
    const std::vector<platform::Ref<GameEntity>>& FinalMonsterUnits() const { return finalMonsterUnits; }

private:
    platform::Routine BossAlertRoutine(std::string bossId);
    platform::Routine NextBossRoutine(LocationInfoPtr location, std::string summonId, float deadTime);
    void OnSuccessorCreated(GameEntity& boss, const LocationInfoPtr& location);
    platform::Routine FinalMonsterRoutine(std::function<void()> onEnd);
    void JumpFinalMonster(size_t index, platform::Vector2 bossAt, bool withBoss, const std::shared_ptr<int>& landed);
    platform::Routine FinishRoutine(GameResultType result, std::function<void()> onEnd);
    platform::Routine FailedRoutine();
    platform::Routine ClearRoutine(bool spaceship);
    // Where alerts go: the open battle page, else the battle's UI system, else the stage.
    platform::Transform& AlertParent();
    // A copy of the battle system template under parent; none, with a warning, when there is none.
    static platform::GameObject* InstantiateSystemObject(const std::string& id, platform::Transform& parent);
    // The stage, its manager and the battle are all still there: a routine on the application's host
    // goes on after a wait only then.
    static bool IsBattleOpen(const platform::Ref<GameStage>& stage);
    // One frame at a time until done is set, the animation's component has gone or the battle has.
    static platform::Routine WaitForEnd(platform::Ref<GameStage> stage, std::shared_ptr<bool> done,
                                        platform::Ref<platform::Component> animation);
    std::string PlayerSkinId() const;

    // The current boss's death, once the stage made it.
    platform::Subscription bossDeathHandler;
    friend class GameStageBossesTestAccess;
    std::vector<platform::Ref<GameEntity>> finalMonsterUnits;
};
