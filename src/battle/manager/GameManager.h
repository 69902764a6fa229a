#pragma once

#include "battle/entities/GameEntity.h"
#include "battle/entities/GameDrone.h"
#include "battle/manager/BulletRegistry.h"
#include "battle/manager/GameActorType.h"
#include "battle/manager/GameBoosterData.h"
#include "battle/manager/GameChallengeData.h"
#include "battle/manager/GameDebugSettings.h"
#include "battle/manager/BuildingCellIndex.h"
#include "battle/manager/EntityTeamMap.h"
#include "battle/manager/FlatIdMap.h"
#include "battle/stage/generation/GameStageGenerationParam.h"
#include "battle/manager/GameStatisticsData.h"
#include "battle/manager/BuildingLevelOrder.h"
#include "battle/manager/GridPointOrder.h"
#include "foundation/GameResultType.h"
#include "foundation/MathUtil.h"
#include "foundation/MinMaxFloat.h"
#include "foundation/MinMaxInt.h"
#include "foundation/Point.h"
#include "foundation/SafeCoroutine.h"
#include "masterdata/MasterEnums.h"
#include "masterdata/MasterStageTables.h"
#include "playerdata/GameSetting.h"
#include "playerdata/PlayerDataEnums.h"
#include "playerdata/StatusBonusData.h"
#include "playerdata/UserConfig.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Snapshots.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/ui/Rect.h"

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {
class Collider2D;
class Transform;
} // namespace platform
namespace OrvAsset {
template <class T> class Pool;
template <class T> class ClassicPool;
class UITransitionComponent;
} // namespace OrvAsset
class GameBuilding;
class GameBullet;
class GameDebris;
class GamePlayer;
class GameEffect;
class GameSharedHitEntitySet;
class GameSystem;
class GameUIManager;
class GameUnit;
class IGameCamera;
class IGameEffector;
class IGameLandscaper;
class IGameMagic;
class IGamePathFinding;
class IGamePlayer;
class IGamePlayerAnimator;
class IGameSkill;
class IGameStage;
class IGameTester;
class IGameWallExtraObject;
class MasterBuildingStatus;
class MasterMonster;
class MasterNeutralBuilding;

// The single controller of the battle scene "Game": it launches a battle from a launch record, runs the
// start routine that builds the stage, drives the frame loop with its clocks, speeds, pause, tick and end
// conditions, and leaves or restarts the battle. The class is declared here once with its whole state;
// its operations are implemented by concern in the GameManager*.cpp files of this folder.
class GameManager : public platform::Component {
public:
    using GameSetting = ::GameSetting;
    using DebugFilterType = GameDebugFilterType;
    using DebugFilter = GameDebugFilter;
    using DebugSettingsData = GameDebugSettingsData;
    using GizmoSettingsData = GameGizmoSettingsData;
    using TeamType = GameEntity::TeamType;
    using TargetModeType = GameEntity::TargetModeType;
    // Result lists of the queries: the caller's list is cleared and filled.
    template <class T> using RefList = std::vector<platform::Ref<T>>;
    using EntityList = RefList<GameEntity>;
    using EntityFilter = std::function<bool(GameEntity&)>;
    using BulletConfigure = std::function<void(GameBullet&)>;

    // Orders components by the squared distance of their scene position to `position`; a missing one sorts
    // last, and two distances within float tolerance of each other compare equal.
    template <class T> struct DistanceComparer {
        platform::Vector2 position;
        int Compare(const T* c1, const T* c2) const;
    };
    // Entities that match the target mode (Melee, Range, Large, Suicide) first, then by distance.
    struct TargetModeComparer {
        platform::Vector2 position;
        TargetModeType targetMode = TargetModeType::None;
        int Compare(const GameEntity* e1, const GameEntity* e2) const;
    };

    // Per-phase monster bonuses of the endless mode.
    struct EndlessModeData {
        int statIndex = 0;
        int hp = 0;
        float hpRatio = 0.0f;
        int def = 0;
        int att = 0;
        float attRatio = 0.0f;
        int move = 0;
        float moveRatio = 0.0f;
        int resist = 0;
    };
    // Per-phase monster bonuses of stronghold defense.
    struct StrongholdDefenseModeData {
        int statIndex = 0;
        int hp = 0;
        float hpRatio = 0.0f;
        int shield = 0;
        float shieldRatio = 0.0f;
        int att = 0;
        float attRatio = 0.0f;
        int resist = 0;
    };
    struct StrongholdDefenseModeStartResourceData {
        std::int32_t basic = 0;
        std::int32_t timeAdd = 0;
        std::int32_t techAdd = 0;
        std::int32_t Total() const;
    };

    // Constants ----------------------------------------------------------------------------------

    static constexpr float EVENT_TICK_TIME = 0.5f;
    static constexpr float RANGE_STANDARD = 100.0f;
    static constexpr float RANGE_STANDARD_SQR = 10000.0f;
    static constexpr float RANGE_STANDARD_LARGE = 200.0f;
    static constexpr float RANGE_STANDARD_LARGE_SQR = 40000.0f;
    static constexpr float SELECT_RANGE = 1.0f;
    static constexpr int STAGE_PLAY_WIDTH = 21;
    static constexpr int STAGE_MIN_WIDTH = 33;
    static constexpr int STAGE_HEIGHT = 11;
    static constexpr float STAGE_OUTER_WIDTH_X = 12.0f;
    static constexpr float STAGE_OUTER_WIDTH_Y = 8.0f;
    static constexpr float STAGE_OUTER_CAMERA_INNER_LIMIT_OFFSET = 1.0f;
    static constexpr float STAGE_OUTER_CAMERA_OUTER_LIMIT_OFFSET = 2.0f;
    static constexpr float SLOW_TIME = 0.08f;
    static constexpr float TIME_SLOWDOWN_SPEED = 100.0f;
    static constexpr float TIME_RESTORE_SPEED = 2.4f;
    static constexpr int MAX_STAGE_MAGIC_COUNT = 120;
    static constexpr float FOG_OF_WAR_UPDATE_TIME = 0.25f;
    static constexpr int FOG_OF_WAR_VIEW_RANGE = 2;
    static constexpr int BULLET_DEFAULT_POOL_SIZE = 1;
    static constexpr int BULLET_RAYCAST_RESULT_SIZE = 128;
    static constexpr float BULLET_MAX_DURATION = 30.0f;
    static constexpr int HERD_UNIT_SET_SIZE = 3;
    static constexpr int HERD_UNIT_POOL_SIZE = 16;
    static constexpr int SMALL_UNIT_POOL_SIZE = 16;
    static constexpr int LARGE_UNIT_POOL_SIZE = 4;
    static constexpr float UNIT_CREATION_DEFAULT_NOISE = 0.1f;
    static constexpr float BUILDING_SIDE_OFFSET = 0.35f;
    static constexpr float BEHAVIOUR_TARGET_SEARCH_PERIOD_ON_IDLE = 1.0f;
    static constexpr float BEHAVIOUR_TARGET_SEARCH_PERIOD_ON_MOVE = 1.5f;
    static constexpr float BEHAVIOUR_TARGET_SEARCH_PERIOD_ON_ATTACK = 5.0f;
    static constexpr float BEHAVIOUR_TARGET_SEARCH_PERIOD_ON_STUCKED = 5.0f;
    static constexpr float BEHAVIOUR_MOVE_TOLERANCE = 0.15f;
    static constexpr float BEHAVIOUR_MOVE_TOLERANCE_SQR = 0.0225f;
    static constexpr float BEHAVIOUR_MOVE_FACTOR = 1.175f;
    static constexpr float AI_PATH_WAYPOINT_RANDOM_FACTOR = 0.25f;
    static constexpr float AI_MELEE_SEARCH_OFFSET = 0.55f;
    static constexpr float AI_RANGE_SEARCH_OFFSET = -0.75f;
    static constexpr int AI_RANGE_SEARCH_DETAILS = 16;
    static constexpr float AI_STUCK_LENGTH_SQR = 0.5625f;
    static constexpr float MONSTER_FUSION_SIZE = 1.55f;
    static constexpr float MONSTER_FUSION_CHECK_PERIOD = 1.0f;
    static constexpr float MONSTER_FUSION_CHECK_RANGE = 3.0f;
    static constexpr float MONSTER_FUSION_CHECK_RANGE_SQR = 9.0f;
    static constexpr float ENTITY_LOOK_CHANGE_TIME = 0.25f;
    static constexpr float BUFF_SKILL_DURATION = 1.0f;
    static constexpr float MULTI_SHOT_SKILL_RANGE_ADJUST = 0.25f;
    static constexpr float HP_BAR_SHOW_TIME = 2.0f;
    static constexpr int LANDMARK_TARGET_COUNT = 3;
    static constexpr float LANDMARK_KNOCK_BACK_DISTANCE = 2.0f;
    static constexpr float LANDMARK_KNOCK_BACK_POWER = 300.0f;
    static constexpr float RAYCAST_OFFSET = 0.1f;
    static constexpr float RAYCAST_MAX_DISTANCE = 40.0f;
    static constexpr float PHYSICS_LINEAR_DRAG = 128.0f;
    static constexpr float PHYSICS_ANGULAR_DRAG = 1024.0f;
    static constexpr float PHYSICS_MASS_HERD_UNIT = 0.5f;
    static constexpr float PHYSICS_MASS_SMALL_UNIT = 1.0f;
    static constexpr float PHYSICS_MASS_LARGE_UNIT = 8.0f;
    static constexpr float PHYSICS_MASS_MAGIC = 2.0f;
    static constexpr float PHYSICS_MASS_ETC = 100.0f;
    static constexpr float PHYSICS_MASS_ON_IDLE = 0.3f;
    static constexpr float PHYSICS_MASS_ON_MOVE = 3.0f;
    static constexpr float PHYSICS_MASS_ON_ATTACK = 1.0f;
    static constexpr float PHYSICS_MASS_ON_SKILL_CASTING = 3.0f;
    static constexpr float PHYSICS_MASS_ON_RAGE = 0.1f;
    static constexpr float PHYSICS_KNOCK_BACK_MAX_VELOCITY = 3.5f;
    static constexpr float PHYSICS_KNOCK_BACK_ATTENUATION = 4.0f;
    static constexpr float PHYSICS_KNOCK_BACK_REFLECTION = 0.3f;
    static constexpr float PHYSICS_MASS_ON_DIRECTING = 10.0f;
    // How long the start routine waits for a stage generation to call back, in seconds of real time,
    // before it gives the battle up instead of staying covered.
    static constexpr float STAGE_GENERATION_TIMEOUT = 60.0f;
    // The error code shown when a battle cannot be launched or started.
    static constexpr int LAUNCH_ERROR_CODE = 10001;

    const std::array<float, 4> TIME_SCALES{1.0f, 1.5f, 2.0f, 0.5f};
    static inline const OrvAsset::MinMaxFloat BEHAVIOUR_ATTACK_DELAY_FACTOR{0.0005f, 0.004f};

    // Static state, kept across battles ---------------------------------------------------------

    // True while a battle runs; the per-frame and after-frame steps do nothing while it is false.
    static inline bool IsActivate = false;
    // The launch record of the battle being launched or played.
    static inline GameSetting LastGameSetting;
    static inline int LAYERMASK_GROUND_WALL = 0;
    static inline int LAYERMASK_OBJECT = 0;
    static inline int LAYERMASK_UNIT = 0;
    static inline int LAYERMASK_BUILDING = 0;
    static inline int LAYERMASK_BUILDING_OBJECT_GROUND_WALL = 0;
    static inline int LAYERMASK_ENTITYTARGET = 0;
    static inline int LAYERMASK_ENTITYTARGET_OBJECT_WALL = 0;
    static inline int LAYERMASK_ENTITYTARGET_OBJECT_GROUND_WALL = 0;
    static inline int LAYERMASK_ENTITYTARGET_BUILDING_OBJECT_GROUND_WALL = 0;
    // The masks and the angle caches have been computed.
    static inline bool IsInitialized = false;
    // Shared result buffers of the physics queries: one query sees at most 64 hits.
    static inline std::array<platform::RaycastHit2D, 64> RaycastResults{};
    static inline std::array<platform::Collider2D*, 64> RaycastResultColliders{};
    static inline std::array<float, 360> SinCache{};
    static inline std::array<float, 360> CosCache{};
    // Set by Launch, called by the start routine with the manager.
    static inline std::function<void(GameManager&)> OnStartCallback;

    // Forgets the static state and the selected test harness, as at start-up.
    static void ResetForTests();

    GameManager();
    ~GameManager() override;

    // Per-battle state ---------------------------------------------------------------------------

    IGameCamera* GameCamera() const;
    IGameLandscaper* GameLandscaper() const;
    IGamePathFinding* GamePathFinding() const;
    GameUIManager* UIManager() const;
    IGameEffector* Effector() const;
    platform::Transform* MagicRoot() const;

    bool IsDebugOn = false;
    DebugSettingsData DebugSettings;
    bool IsGizmoOn = false;
    GizmoSettingsData GizmoSettings;
    int TimeIndex = 0;
    bool IsPaused = false;
    bool IsStageTimeStopped = false;
    bool IsSlow = false;
    bool IsFinished = false;
    bool IsSystemClosed = false;
    bool IsLanding = false;
    bool IsLand = false;
    bool IsInMotherShip = false;
    bool IsLive = false;
    bool CanInput = false;
    // Boss stages: no value until the final monster is asked for, false while it is being created.
    std::optional<bool> IsFinalMonsterLive;
    MasterPlayContentsType PlayContents = MasterPlayContentsType::None;
    MasterDifficultyType Difficulty = MasterDifficultyType::None;
    MasterGameModeType GameMode = MasterGameModeType::None;
    MasterStageType StageType = MasterStageType::None;
    std::string PlanetId;
    int PlanetNumber = 0;
    ::MasterStage MasterStage;
    ::MasterExpedition MasterExpedition;
    ::MasterDeepExpedition MasterDeepExpedition;
    ::MasterStrongholdDefense MasterStrongholdDefense;
    ::MasterTrojanHorse MasterTrojanHorse;
    int OperationLevel = 0;
    platform::Ref<IGameStage> Stage;
    // The generated stage for Expedition and Operation contents, else the authored stage.
    IGameStage* InformationStage() const;
    int StageLevel = 0;
    bool IsPhaseMode = false;
    float PlayTime = 0.0f;
    float StageTime = 0.0f;
    float PhaseTime = 0.0f;
    float LiveTime = 0.0f;
    // The whole-second time limit reached by the phase clock in phase modes, else by the stage clock.
    bool IsTimeOver() const;
    float RemainTime() const;
    platform::Rect PlayRange;
    platform::Rect CameraInnerLimitRange;
    platform::Rect CameraOuterLimitRange;
    platform::Rect FieldRange;
    bool IsFogOfWarStage = false;
    GameChallengeData ChallengeData;
    GameBoosterData BoosterData;
    platform::Ref<IGamePlayer> Player;
    // The player and its core entity exist.
    bool IsPlayerValid() const;
    std::vector<platform::Ref<GameBuilding>> Landmarks;
    int PhaseIndex = 0;
    bool IsTutorialStage = false;
    bool IsBeginnerGuideAvailable = false;
    bool IsLandingMissionAvailable = false;
    bool IsLandingMissionCleared = false;
    bool IsLandingMission = false;
    bool IsNoResourceFromMonster = false;
    float PlayerBulletSlowDown = 0.0f;
    float MonsterBulletSlowDown = 0.0f;
    int AllyUnitCount() const { return static_cast<int>(playerUnits.size()); }
    int AllyBuildingCount() const { return static_cast<int>(playerBuildings.size()); }
    int EnemyUnitCount() const { return static_cast<int>(monsterUnits.size()); }
    int TotalKillUnitCount() const;
    int KillHerdUnitCount = 0;
    int KillSmallUnitCount = 0;
    int KillLargeUnitCount = 0;
    int KillFusionUnitCount = 0;
    int DestroyedAllyBuildingCount = 0;
    int DestroyedWallCount = 0;
    // The pointer's screen position as a world point (z 0).
    platform::Vector3 TouchPosition() const;
    bool IsLowSpecModeOn = false;
    bool IsDisplayHpAlways = false;
    bool IsDisplayWallHpAlways = false;
    bool IsDisplayDamage = false;
    bool IsMonsterPathGuideOn = false;
    bool IsMissionAlertOn = false;
    float GameSetting_MonsterFusionTime = 0.0f;
    float GameSetting_BuildingShieldRecoverDelay = 0.0f;
    int GameSetting_MinAtt = 0;
    int GameSetting_MinDelay = 0;
    int GameSetting_MinRange = 0;
    float GameSetting_PhysicsToShieldDmgRatio = 0.0f;
    int GameSetting_MinerDmgCount = 0;
    float GameSetting_KnockBackDistanceDefault = 0.0f;
    float GameSetting_KnockBackDistance = 0.0f;
    int GameSetting_HerdMonsterKillResource = 0;
    int GameSetting_SmallMonsterKillResource = 0;
    int GameSetting_LargeMonsterKillResource = 0;
    int GameStageSetting_BossSkillTime = 0;
    float GameStageSetting_BossSkillDelayAccel = 0.0f;
    EndlessModeData EndlessMode() const { return endlessMode; }
    StrongholdDefenseModeData StrongholdDefenseMode() const { return strongholdDefenseMode; }
    std::map<std::string, GameStatisticsData> GameStatisticsDataMap;
    bool IsAutoGuideExist() const { return AutoGuideCount > 0; }
    int AutoGuideCount = 0;
    bool AutoGuide_GameSpeed = false;
    bool AutoGuide_BlockedRoad = false;
    bool AutoGuide_GameSketch = false;
    bool IsHelpBubbleExist() const { return !helpBubbles.empty(); }

    // The test harness of a development test run, or null.
    bool IsTest() const;
    bool IsBattleTest() const;
    int TestMode() const;
    const IGameTester* Tester() const;
    // Selects the harness the next start routine runs with; null clears it. Development tools only.
    static void SelectTester(IGameTester* tester);

    // The six battle events; each starts with one listener that does nothing.
    platform::Event<>& OnLand() { return onLand; }
    platform::Event<>& OnStartPlay() { return onStartPlay; }
    platform::Event<GameEntity&>& OnEntityActivated() { return onEntityActivated; }
    platform::Event<GameEntity&>& OnEntityInvalidated() { return onEntityInvalidated; }
    platform::Event<GameBuilding&>& OnStartedBuild() { return onStartedBuild; }
    platform::Event<GameBuilding&>& OnCompletedBuild() { return onCompletedBuild; }

    // Launch -------------------------------------------------------------------------------------

    // True when the battle may be launched; otherwise the reason has been shown.
    static bool CheckPlay(const GameSetting& setting);
    // Stores the record, covers the screen and loads the scene "Game". onResult hears true once the
    // launch is accepted, false on the error path; onStart receives the manager at the start.
    static void Launch(const GameSetting& setting, float delay, std::function<void(bool)> onResult,
                       std::function<void(GameManager&)> onStart);
    // A uniform draw from -2147483647 to 2147483646.
    static int RandomGameSeed();
    // Whole minutes from 1970 to today's local midnight, plus level.
    static int TodayGameSeed(int level);

    // Start routine ------------------------------------------------------------------------------

    OrvAsset::SafeCoroutine CreateStage();
    OrvAsset::SafeCoroutine GenerateStage(const GameStageGenerationParam& param);
    void SetInputStage(bool value) { CanInput = value; }

    // Landing (GameManagerLanding.cpp) -----------------------------------------------------------

    // Starts the landing at the point; on a landmark stage with the landmarks the player chose (the
    // current ones not among them are deactivated).
    void Land(OrvAsset::Point point, const std::vector<platform::Ref<GameBuilding>>* landmarks = nullptr);
    platform::Routine LandRoutine(OrvAsset::Point point);
    // The start of play, at the end of the landing.
    void OnReadyToStartPlay();
    // Creates the player object (class "GameRealPlayer" of the scene's component registry) with its core
    // building at the world position, or moves the core there and shows the existing player.
    IGamePlayer* CreateRealPlayer(float x, float y);
    // A landmark becomes the player's core.
    IGamePlayer* SetUpPlayerEntity(GameBuilding& entity);
    // The lander has returned to the mother ship (the finish animation).
    void InMotherShip() { IsInMotherShip = true; }
    // No test property overrides exist.
    const GameTestPropertyInfo* GetTestProperty(int entityId) const { return (void)entityId, nullptr; }
    // The class name the player object's component is made from.
    static constexpr const char* REAL_PLAYER_CLASS = "GameRealPlayer";

    // Frame loop ---------------------------------------------------------------------------------

    // One frame of the battle with the frame's scaled delta time.
    void Process(float deltaTime);
    // The after-frame step of every valid entity.
    void ProcessLateComponents(float deltaTime);
    void Pause();
    void Resume();
    void RefreshTimeScale();
    void ClearSlow();
    void ChangeTime();
    void ResetTime();
    void SetStageTimeStop(bool value) { IsStageTimeStopped = value; }
    void SetSlow(bool value) { IsSlow = value && !IsFinished; }
    void SlowerTime(bool clamp);
    void FasterTime(bool clamp);
    float GetGameTimeScale() const;

    // Registry (GameManagerRegistry.cpp) ----------------------------------------------------------

    // The entity hooks: at activation (gives the entity its id), death, invalidation and deactivation.
    void OnActivateEntity(GameEntity& entity);
    void OnDieEntity(GameEntity& entity, bool isSuicide);
    void OnInvalidateEntity(GameEntity& entity);
    void OnDeactivateEntity(GameEntity& entity);
    // The bullet hooks: at firing (gives the bullet its id) and removal.
    void OnCreateBullet(GameBullet& bullet);
    void OnRemoveBullet(GameBullet& bullet);
    // A player building's construction starts and completes.
    void OnBuildStart(GameBuilding& building);
    void OnBuildComplete(GameBuilding* building);
    // The player's core has fallen.
    void OnDiePlayer();
    // The slow-down (clamped to 0..1) of the bullets of one team, given to those flying too.
    void SetPlayerBulletSlowDown(float value);
    void SetMonsterBulletSlowDown(float value);
    void CheckSignalMagicExist() { check_signalMagic = true; }
    void OnSignalMagic(IGameMagic& magic);

    // Grid occupancy, fog of war and debris (GameManagerGrid.cpp) -------------------------------

    // The cells an entity covers: gridSize (at least 1) squared from its grid point up.
    void OccupyGridPoint(GameEntity& entity);
    // Frees the covered cells that are still the entity's.
    void ReleaseGridPoint(GameEntity& entity);
    void AddFogOfWarView(GameEntity& entity);
    void RemoveFogOfWarView(GameEntity& entity);
    // Inclusive bounds; counts are not floored.
    void AddFogOfWarView(int minX, int minY, int maxX, int maxY);
    void RemoveFogOfWarView(int minX, int minY, int maxX, int maxY);
    // The target's cell is seen; always on a stage without fog.
    bool CheckFogOfWarView(const GameEntity& target) const;
    void CreateDebris(platform::Vector3 position, OrvAsset::Point point);
    bool IsBuildBlocked(OrvAsset::Point point) const { return buildBlockedPointSet.contains(point); }
    void SetBuildBlocked(OrvAsset::Point point) { buildBlockedPointSet.insert(point); }
    void ClearBuildBlocked(OrvAsset::Point point) { buildBlockedPointSet.erase(point); }
    // The cell tests of building and standing.
    bool CanBuildAt(OrvAsset::Point point) const;
    // Whether the player team's template of the building row exists (a creation of it can succeed).
    bool HasBuildingTemplate(const MasterBuildingStatus& status) const;
    bool CanStandAt(OrvAsset::Point point) const;
    bool IsGroundOrPlayerBuilding(OrvAsset::Point point) const;
    bool IsWallExit(OrvAsset::Point point, int gridSize) const;
    GameBuilding* FindBuilding(OrvAsset::Point point, bool onlyCanTarget) const;

    // Fusion and the clearing blast (GameManagerFusion.cpp) -------------------------------------

    // Turns the unit and its nearest fusable partners into one fused monster after their directing.
    void FusionMonster(GameUnit* unit, float timeOffset, const std::string& fxVariants);
    // The blast of the lander's clear animation at a position.
    void ClearBoom(IGamePlayerAnimator& playerAnimator, platform::Vector3 position);

    // Factories and pools (GameManagerFactories.cpp, GameManagerTemplates.h) --------------------

    GameUnit* CreateUnit(const MasterMonster& master, bool isShield, platform::Vector3 position,
                         bool createImmediately);
    GameUnit* CreateUnit(const MasterMonster& master, bool isShield, bool isResourceEmpty,
                         platform::Vector3 position, bool createImmediately);
    GameUnit* CreateUnit(const MasterMonster& master, bool isShield, const GameEntity::FusionInfo& fusionInfo,
                         platform::Vector3 position, bool createImmediately);
    GameUnit* CreateUnit(const MasterMonster& master, bool isShield, bool isResourceEmpty,
                         const GameEntity::FusionInfo& fusionInfo, platform::Vector3 position,
                         bool createImmediately);
    GameUnit* GetNextUnit(TeamType team, const std::string& id, MasterUnitType unitType);
    GameBuilding* CreateBuilding(const MasterBuildingStatus& status, const StatusBonusData& bonus, int enhance,
                                 const std::vector<UserDataRecords::RenovationInfo>& renovationInfos,
                                 bool isBluePrint, bool isUpgrade, platform::Vector3 position, bool isAirDrop,
                                 int upgradeStartHp, int upgradeStartShield);
    GameBuilding* CreateBuilding(const MasterNeutralBuilding& master, MasterWallExtraType extraType,
                                 platform::Vector3 position);
    GameBuilding* CreateBuilding(const MasterNeutralBuilding& master, MasterWallExtraType extraType, TeamType team,
                                 platform::Vector3 position);
    GameBuilding* CreateLandmark(platform::Vector3 position, const std::string& id);
    // A drone of the player's worn skin at the player's position, configured for the player.
    GameDrone* CreateDrone(GamePlayer& player, int index, GameDrone::FunctionType function);
    // The nine firing forms; each returns the fired bullet or null.
    GameBullet* FireBullet(const std::string& bulletId, const GameAttackInfo& record, platform::Vector2 targetPosition,
                           bool noFeedback, const BulletConfigure& onConfigure = {});
    GameBullet* FireBullet(const std::string& bulletId, GameEntity* attacker, platform::Transform* firePosition,
                           platform::Transform* linePosition, GameEntity* target, bool noFeedback,
                           const BulletConfigure& onConfigure = {});
    GameBullet* FireBullet(const std::string& bulletId, const GameAttackInfo& record, GameEntity* target,
                           platform::Vector2 targetPosition, platform::Vector2 endPosition, bool noFeedback,
                           const BulletConfigure& onConfigure = {});
    GameBullet* FireBullet(const std::string& bulletId, GameEntity* attacker, platform::Transform* firePosition,
                           platform::Transform* linePosition, int index, GameEntity* target, bool noFeedback,
                           const BulletConfigure& onConfigure = {});
    GameBullet* FireBullet(const std::string& bulletId, GameEntity* attacker, platform::Transform* firePosition,
                           platform::Transform* linePosition, platform::Vector2 targetPosition, bool noFeedback,
                           const BulletConfigure& onConfigure = {});
    GameBullet* FireBullet(const std::string& bulletId, GameEntity* attacker, platform::Transform* firePosition,
                           platform::Transform* linePosition, int index, platform::Vector2 targetPosition,
                           bool noFeedback, const BulletConfigure& onConfigure = {});
    GameBullet* FireBullet(const std::string& bulletId, GameEntity* attacker, platform::Transform* firePosition,
                           platform::Transform* linePosition, platform::Vector2 targetPosition,
                           platform::Vector2 endPosition, bool noFeedback, const BulletConfigure& onConfigure = {});
    GameBullet* FireBullet(const std::string& bulletId, const GameAttackInfo& record, GameEntity* target,
                           bool noFeedback, const BulletConfigure& onConfigure = {});
    GameBullet* FireBullet(const std::string& bulletId, const GameAttackInfo& record, platform::Vector2 targetPosition,
                           platform::Vector2 endPosition, bool noFeedback, const BulletConfigure& onConfigure = {});
    // Skills keyed by their JSON text and bonus, effects and magics by id; T is the class the template
    // must be (a template of another class is a content error: logged once, nothing made).
    template <class T = IGameSkill>
    T* AddSkill(GameEntity* entity, const std::string& skillJson, const StatusBonusData& bonus,
                std::type_identity_t<std::function<void(T&)>> onConfigure = {},
                std::type_identity_t<std::function<void(T&)>> onAdded = {});
    template <class T = IGameSkill>
    T* FindOrAddSkill(GameEntity* entity, const std::string& skillJson, const StatusBonusData& bonus,
                      std::type_identity_t<std::function<void(T&)>> onConfigure = {},
                      std::type_identity_t<std::function<void(T&)>> onAdded = {});
    template <class T = GameEffect>
    T* AddEffect(GameEntity* entity, const std::string& effectId,
                 std::type_identity_t<std::function<void(T&)>> onConfigure = {},
                 std::type_identity_t<std::function<void(T&)>> onAdded = {});
    template <class T = GameEffect>
    T* FindOrAddEffect(GameEntity* entity, const std::string& effectId,
                       std::type_identity_t<std::function<void(T&)>> onConfigure = {},
                       std::type_identity_t<std::function<void(T&)>> onAdded = {});
    template <class T = IGameMagic>
    T* CreateMagic(TeamType team, platform::Vector3 position, const std::string& magicId,
                   std::type_identity_t<std::function<void(T&)>> onConfigure = {});
    IGameWallExtraObject* CreateWallExtraObject(GameEntity* entity);
    void RemoveWallExtraObject(GameEntity* entity);
    // Skills and effects leaving their entity.
    void OnDeactivateSkill(IGameSkill& skill);
    void OnDeactivateEffect(GameEffect& effect);

    // A callback run on every battle tick until it returns false; replaces an earlier one of the same
    // owner (true then).
    bool RegisterTickEvent(const void* owner, std::function<bool()> callback);
    bool UnregisterTickEvent(const void* owner);

    // Live player buildings of the id at the level and above (up to 3).
    int GetBuildingCount(const std::string& id, int level) const;
    int GetBuildingPrice(const std::string& id, int level, int defaultPrice) const;
    void OnNewFusionBuildingCreate() { ++playerFusionBuildingCount; }
    int GetFusionPrice() const;

    // Targeting and spatial queries (GameManagerQueries.cpp, GameManagerSpatialQueries.cpp) ----

    // Squared distance within (the attacker's range + both radii) squared.
    static bool CheckRange(const GameEntity& attacker, const GameEntity& target);
    static bool CheckRange(platform::Vector2 position, const GameEntity& attacker, const GameEntity& target);
    static bool CheckRange(platform::Vector2 position, const GameEntity& attacker, const GameEntity& target,
                           float offset);
    static bool CheckDistance(const GameEntity& attacker, const GameEntity& target, float offset);
    // The best target of a mode, falling back to mode None, then to immortal candidates.
    GameEntity* FindTarget(int entityId, platform::Vector2 position, TargetModeType targetMode,
                           bool targetRageMonsterFirst, TeamType targetTeam, const GameEntity* rangeCheckEntity,
                           bool exceptImmortal) const;
    GameEntity* FindTarget(platform::Vector2 position, TargetModeType targetMode, bool targetRageMonsterFirst,
                           TeamType targetTeam, const GameEntity* rangeCheckEntity) const;
    GameEntity* FindClosestTarget(const GameEntity* entity, platform::Vector2 position, TeamType targetTeam,
                                  const GameEntity* rangeCheckEntity, bool exceptImmortal) const;
    GameEntity* FindClosestTarget(platform::Vector2 position, TeamType targetTeam,
                                  const GameEntity* rangeCheckEntity) const;
    // The candidates of FindTarget in order: the team's units, then (modes None, Melee, Range) its buildings
    // and magics. The action may change the registry: the candidates are taken before it first runs.
    void ForEachTargets(TargetModeType targetMode, TeamType targetTeam, bool exceptImmortal,
                        const std::function<void(GameEntity&)>& action) const;
    EntityList& FindTargets(TeamType team, const EntityFilter& filter, EntityList& list) const;
    EntityList& FindTargets(TeamType team, EntityList& list) const;
    EntityList& FindTargets(platform::Vector2 position, float distanceMin, float distanceMax, TeamType team,
                            const EntityFilter& filter, EntityList& list) const;
    EntityList& FindTargets(platform::Vector2 position, float distance, TeamType team, const EntityFilter& filter,
                            EntityList& list) const;
    EntityList& FindTargets(platform::Vector2 position, float distanceMin, float distanceMax, TeamType team,
                            EntityList& list) const;
    EntityList& FindTargets(platform::Vector2 position, float distance, TeamType team, EntityList& list) const;
    EntityList& FindTargets(platform::Vector2 position, float distanceMin, float distanceMax,
                            const EntityFilter& filter, EntityList& list) const;
    EntityList& FindTargets(platform::Vector2 position, float distanceMin, float distanceMax,
                            EntityList& list) const;
    EntityList& FindTargets(platform::Vector2 position, float distance, EntityList& list) const;
    EntityList& FindTargets(const platform::Collider2D* selector, TeamType targetTeam, EntityList& list) const;
    // Hits every target of the circle with one attack record without attacker; the list holds them after.
    void RangeAttack(platform::Vector2 position, TeamType targetTeam, float range, MasterAttackType attType,
                     int att, int pen, EntityList& list, bool noFeedback);
    platform::Vector2 FindDenseGroupPosition(TeamType team, float radius, const EntityFilter& filter,
                                             EntityList& list) const;
    GameEntity* FindFrontTarget(platform::Vector2 position, platform::Vector2 direction, bool includeAllElement,
                                float maxDistance) const;
    GameEntity* FindFrontTarget(const GameEntity* entity, platform::Vector2 position, platform::Vector2 direction,
                                bool includeAllElement, float maxDistance) const;
    GameEntity* FindFrontTarget(const GameEntity* entity, platform::Vector2 direction, bool includeAllElement,
                                float maxDistance) const;
    GameEntity* FindFrontTarget(platform::Vector2 position, platform::Vector2 direction, TeamType team,
                                bool includeAllElement, float maxDistance) const;
    GameEntity* FindFrontTarget(const GameEntity* entity, platform::Vector2 position, platform::Vector2 direction,
                                TeamType team, bool includeAllElement, float maxDistance) const;
    GameEntity* FindFrontTarget(const GameEntity* entity, platform::Vector2 direction, TeamType team,
                                bool includeAllElement, float maxDistance) const;
    EntityList& FindFrontTargetss(platform::Vector2 position, platform::Vector2 direction, bool includeAllElement,
                                  float maxDistance, EntityList& list) const;
    EntityList& FindFrontTargets(const GameEntity* entity, platform::Vector2 position, platform::Vector2 direction,
                                 bool includeAllElement, float maxDistance, EntityList& list) const;
    EntityList& FindFrontTargets(const GameEntity* entity, platform::Vector2 direction, bool includeAllElement,
                                 float maxDistance, EntityList& list) const;
    EntityList& FindFrontTargets(platform::Vector2 position, platform::Vector2 direction, TeamType team,
                                 bool includeAllElement, float maxDistance, EntityList& list) const;
    EntityList& FindFrontTargets(const GameEntity* entity, platform::Vector2 position, platform::Vector2 direction,
                                 TeamType team, bool includeAllElement, float maxDistance, EntityList& list) const;
    EntityList& FindFrontTargets(const GameEntity* entity, platform::Vector2 direction, TeamType team,
                                 bool includeAllElement, float maxDistance, EntityList& list) const;
    // The nearest building, object, ground or wall in front of the entity; an empty hit when none.
    platform::RaycastHit2D RaycastFront(const GameEntity* entity, platform::Vector2 direction,
                                        float maxDistance) const;
    platform::Vector2 RaycastPosition(platform::Vector2 position, platform::Vector2 direction, float offset,
                                      float maxDistance) const;
    platform::Vector2 RaycastPosition(platform::Vector2 position, float range, float offset) const;
    RefList<GameBuilding>& FindBuildings(OrvAsset::Point point, int range, TeamType targetTeam,
                                         RefList<GameBuilding>& list) const;
    GameBuilding* FindBuildingOnLine(platform::Vector2 position, platform::Vector2 p1, platform::Vector2 p2,
                                     TeamType targetTeam, const GameEntity* ignore) const;
    std::set<std::string> GetMagicMap() const;
    RefList<IGameMagic>& FindAllMagics(RefList<IGameMagic>& list) const;
    RefList<IGameMagic>& FindMagics(const std::string& magicId, RefList<IGameMagic>& list) const;
    // onlyCanTarget is not read (the flag filters buildings, not magics).
    IGameMagic* FindMagic(OrvAsset::Point point, bool onlyCanTarget) const;
    IGameMagic* FindMagic(OrvAsset::Point point, const std::string& magicId, bool onlyCanTarget) const;
    static bool ContainPoint(const GameEntity& entity, OrvAsset::Point point);
    // The start point and the standable cells reachable from it through standable neighbours.
    std::vector<OrvAsset::Point>& GetConnectedGrounds(OrvAsset::Point point, std::vector<OrvAsset::Point>& list);
    // pointsSet holds arrays of 1, 2, ... points; the result is one of them, or null.
    using SearchPointsSet = std::vector<std::vector<platform::Vector3>>;
    std::vector<platform::Vector3>* GetAISearchPointsForMelee(platform::Vector3 end, float offset,
                                                              SearchPointsSet& pointsSet,
                                                              const IGameStage* stage) const;
    std::vector<platform::Vector3>* GetAISearchPointsForRanged(platform::Vector3 end, float range,
                                                               SearchPointsSet& pointsSet,
                                                               const IGameStage* stage, bool avoidBlocked) const;
    void SortByDistance(platform::Vector2 position, EntityList& list);
    void SortByTargetMode(platform::Vector2 position, TargetModeType targetMode, EntityList& list);
    // Drops, in place, the elements outside the entity's field (when it is field-limited) or the rectangle.
    template <class T> static RefList<T>& Filtering(const GameEntity* entity, RefList<T>& list);
    template <class T> static RefList<T>& Filtering(const platform::Rect& rect, RefList<T>& list);
    // The entity registered for a collider or an id, or null.
    GameEntity* GetEntity(const platform::Collider2D* collider) const;
    GameEntity* GetEntity(int entityId) const;
    bool IsValidEntity(int entityId) const;
    static TeamType GetTargetTeam(TeamType team) { return GameEntityTypes::GetTargetTeam(team); }
    void ForEachEntity(const std::function<void(GameEntity&)>& action) const;
    void ForEachBullet(const std::function<void(GameBullet&)>& action) const;
    void ForEachDebris(const std::function<void(GameDebris&)>& action) const;
    // One per volley; the bullets release it.
    std::shared_ptr<GameSharedHitEntitySet> GetSharedHitEntitySet();
    // The signal traps' hit records by magic id, shared by the traps of one id from one signal to the next:
    // the battle's own records, not the volleys' pool, forgotten at clean-up.
    std::map<std::string, std::shared_ptr<GameSharedHitEntitySet>> SharedHitEntitySetPool;
    // Inside FieldRange (edges included); otherwise false with the position moved onto the field.
    bool IsInBulletRange(platform::Vector2 position, platform::Vector2& clamped) const;
    // A battle debug line of a kind (about an entity) passes the harness's switches and filter.
    bool IsDebugLogOn(DebugFilterType kind) const;
    bool IsDebugLogOn(DebugFilterType kind, const GameEntity* entity) const;

    // Phases -------------------------------------------------------------------------------------

    // One phase change, then every system's OnStartNextPhase.
    void StartNextPhase();
    // Stronghold defence: the new phase's waves, built from the run's param and installed on the stage.
    void BuildPhaseMonsterSequence();
    // The bubbles the battle page shows beside its buttons (the interface's help bubbles, seen as the
    // show/hide elements they are), by text key: a key already registered is refused (false); removing
    // hides the bubble and destroys it once hidden, and forgets the key at once.
    bool AddHelpBubble(const std::string& key, OrvAsset::UITransitionComponent* helpBubble);
    void RemoveHelpBubble(const std::string& key);
    // Phase index + 1, and the phase clock back by the stage's time limit.
    void PhaseUp();
    // Landmark stages: the lander's role moves on to the landmark of the new phase.
    void MoveLanderToLandmark();

    // Finish -------------------------------------------------------------------------------------

    // Ends the battle once with a result.
    void OnGameFinished(GameResultType resultType);
    // The result of the finished battle; None while it runs.
    GameResultType ResultType() const { return resultType; }

    // Exit and restart ---------------------------------------------------------------------------

    void Exit();
    void Restart(const GameSetting& setting);
    void Restart();
    void ChangeDifficulty(MasterDifficultyType difficulty);

    // Boosters, challenges, statistics and contents levels ---------------------------------------

    GameStatisticsData& GetStatisticData(GameActorType actor, const std::string& id);
    static std::optional<std::string> GetContentsPlanetId(const GameSetting& setting);
    static int GetContentsLevel(const GameSetting& setting);
    static StrongholdDefenseModeStartResourceData GetStrongholdDefenseStartResource();

    // Geometry and random helpers ----------------------------------------------------------------

    // [0, 1], [min, max) and [min, max] from the engine's generator.
    static float Random();
    static int Random(int min, int max);
    static float Random(float min, float max);
    static platform::Vector3 RandomPosition(platform::Vector3 position, float range);
    static platform::Vector3 RandomPosition(platform::Vector3 position, float rangeMin, float rangeMax);
    static platform::Vector3 RandomPositionRect(platform::Vector3 position, float rangeX, float rangeY);
    static platform::Vector3 RandomPositionRect(platform::Vector3 position, float rangeMinX, float rangeMaxX,
                                                float rangeMinY, float rangeMaxY);
    static DirectionType RandomDirection();
    static platform::Vector2 RotationRatio(platform::Vector2 vector, float ratio);
    static platform::Vector2 RotationAngle(platform::Vector2 vector, int degrees);
    static platform::Vector2 RotationAngle(platform::Vector2 vector, float degrees);
    static float BuffValue(float current, float added);
    platform::Vector3 AdjustUnitCreationPosition(platform::Vector3 position) const;
    platform::Vector3 AdjustUnitCreationPosition(OrvAsset::Point point) const;
    // The stage's ground rows shrunk by margin, reordered; empty (min above max) without ground.
    OrvAsset::MinMaxInt GetStageYRange(int margin) const;
    // The rows the entity's special attacks may use: the stage's, within its field (the stage's alone
    // without an entity).
    OrvAsset::MinMaxInt GetStageYRange(const GameEntity* entity, int margin) const;
    // The rows an entity whose field covers fieldRect may use for its special attacks.
    OrvAsset::MinMaxInt GetStageYRange(const platform::Rect& fieldRect, int margin) const;
    platform::Vector3 ClampPosition(platform::Vector3 position, float margin) const;
    platform::Vector3 GetTouchPosition(platform::Vector2 screenPoint) const;
    std::string GetBeginnerGuideElementId() const;

    // Entry points of the outside preparation tool.
    platform::Routine ReadyForTaker();
    void SetDataForTaker(const ::MasterStage& master);
    void SetDataForTaker(IGameStage* stage);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class GameManagerTestAccess;
    friend class GameSceneComponents;
    struct TickEvent {
        const void* owner = nullptr;
        // Shared with the tick's snapshot, so a callback's captured state lasts from tick to tick.
        std::shared_ptr<std::function<bool()>> callback;
    };
    // The references the scene template sets, as object paths from the scene's roots.
    struct SceneReferences {
        std::string gameCamera, gameLandscaper, gamePathFinding, uiManager, effector;
        std::string unitRoot, buildingRoot, bulletRoot, skillRoot, effectRoot, magicRoot, extraRoot;
    };

    // Launch and start (GameManagerLaunch.cpp, GameManagerStart.cpp).
    static DirectionType DirectionFromDraw(float value);
    static platform::Routine LaunchRoutine(GameSetting setting, float delay, std::function<void(bool)> onResult);
    static void ShowLaunchError();
    static void LabelSceneScreen(const GameSetting& setting);
    platform::Routine StartGame();
    platform::Routine StartSteps();
    void InitializeOnce();
    void CopyMasterSettings();
    void SetUpTestRun();
    void ResetBattleState(const UserConfig::Data& config);
    void ResetAutoGuides();
    platform::Routine RunSystemRoutines(bool load);
    platform::Routine CreateStageRoutine();
    platform::Routine GenerateStageRoutine(GameStageGenerationParam param);
    void CreateAuthoredStage();
    void ComputeStageRanges();
    void FailStart(const std::string& reason);
    // Frame loop (GameManagerLoop.cpp, GameManagerEndCondition.cpp).
    void ProcessComponents(float deltaTime);
    void ProcessSystem(float deltaTime);
    void ProcessTick(float deltaTime);
    void RunTickEvents();
    void CheckEndCondition(float deltaTime);
    void CheckStageEndCondition(float deltaTime);
    void CheckFogOfWar(float deltaTime);
    void CheckPeaceAchievement();
    void ChangeSpeed(int index);
    // The registry's share of the start, the frame loop and the clean-up (GameManagerRegistry.cpp).
    void CreatePoolsOnce();
    void EnableFrameSteps();
    void ProcessPlayer(float deltaTime);
    void ProcessEntities(float deltaTime);
    void ProcessBullets(float deltaTime);
    void ProcessDebris(float deltaTime);
    void CheckMonsterFusion();
    void TickEntities();
    void RecalculateAllEntities();
    void RefreshFogOfWarPoints();
    void PauseEntities(bool pause);
    void DeactivateAllEntities();
    void RemoveAllBullets();
    void ClearMagicPools();
    void CleanUpPlayer();
    void UnregisterEntity(GameEntity& entity);
    void ForgetEntity(int entityId, const GameEntity* entity);
    void PurgeDestroyedEntities();
    // Calls the action on each of the nine team maps.
    template <class F> void ForEachTeamMap(F&& action) {
        action(neutralUnits), action(playerUnits), action(monsterUnits);
        action(neutralBuildings), action(playerBuildings), action(monsterBuildings);
        action(neutralMagics), action(playerMagics), action(monsterMagics);
    }
    void AddToTeamMap(GameEntity& entity);
    void RemoveFromTeamMap(const GameEntity& entity);
    void CountPlayerBuilding(const GameBuilding& building, int delta);
    void ApplyBulletSlowDown(TeamType team, float value);
    void CollectFusionPartners(GameUnit& unit, EntityList& list);
    platform::Routine ClearBoomRoutine(platform::Ref<IGamePlayerAnimator> animator, platform::Vector3 position);
    void ClearBossAfterBlast(GameUnit& boss);
    // Factories (GameManagerFactories.cpp, GameManagerTemplates.h).
    void ReportTemplateError(const std::string& key, const std::string& what);
    // The next copy of a pool as a T; a copy of another class is reported once and gives none.
    template <class T, class Base> T* NextOf(OrvAsset::Pool<Base>* pool, const char* kind, const std::string& id);
    OrvAsset::Pool<GameBullet>* FindBulletPool(const std::string& bulletId);
    OrvAsset::Pool<GameEffect>* FindEffectPool(const std::string& effectId);
    OrvAsset::Pool<IGameMagic>* FindMagicPool(const std::string& magicId);
    OrvAsset::Pool<IGameSkill>* FindSkillPool(const std::string& skillJson, const StatusBonusData& bonus);
    GameBullet* FireFromAttacker(const std::string& bulletId, GameEntity* attacker, platform::Transform* firePosition,
                                 platform::Transform* linePosition, int index, GameEntity* target,
                                 platform::Vector2 targetPosition, platform::Vector2 endPosition, bool noFeedback,
                                 const BulletConfigure& onConfigure);
    // The id itself for items and fusion buildings ("plain"), else the id and two-digit level ("_03").
    static std::string BuildingTemplateId(const std::string& id, int level, bool plain);
    GameBuilding* InstantiateBuilding(TeamType team, const std::string& templateId, platform::Transform* parent,
                                      platform::Vector3 position);
    void AfterSkillAdded(GameEntity& entity, IGameSkill& skill);
    void AfterEffectAdded(GameEntity& entity, GameEffect& effect);
    static bool CanHost(const GameEntity* entity);
    // Queries (GameManagerQueries.cpp).
    bool PassesFog(const GameEntity& entity) const;
    // Walks the team's units, then (modes None, Melee, Range) its buildings and magics.
    template <class F> void WalkTargets(TargetModeType targetMode, TeamType targetTeam, F&& visit) const;
    GameEntity* FrontTarget(const GameEntity* asker, platform::Vector2 origin, platform::Vector2 direction,
                            std::optional<TeamType> team, bool includeAllElement, float maxDistance) const;
    EntityList& FrontTargets(const GameEntity* asker, platform::Vector2 origin, platform::Vector2 direction,
                             std::optional<TeamType> team, bool includeAllElement, float maxDistance,
                             EntityList& list) const;
    int CastFront(const GameEntity* asker, platform::Vector2 origin, platform::Vector2 direction,
                  bool includeAllElement, float maxDistance) const;
    std::vector<platform::Vector3>* SearchRing(platform::Vector3 end, float radius, SearchPointsSet& pointsSet,
                                               const IGameStage& stage, bool avoidBlocked) const;
    // The line is only made when it is written.
    void Log(DebugFilterType kind, const GameEntity* entity, const std::function<std::string()>& line) const;
    // Landing (GameManagerLanding.cpp).
    IGamePlayer* CreatePlayerObject();
    void CreateCore(IGamePlayer& player, float x, float y);
    void TouchDown(OrvAsset::Point point);
    // Exit (GameManagerExit.cpp).
    void CleanUp();
    static void OpenLobbyAfterBattle();
    // Calls a hook on every system in list order.
    template <class F> void ForEachSystem(F&& hook) {
        const auto systems = systemSnapshots.Take(gameSystems);
        for (const platform::Ref<GameSystem>& system : systems.Items()) {
            if (GameSystem* target = system.Get()) hook(*target);
        }
    }

    static inline platform::Ref<IGameTester> selectedTester;

    SceneReferences sceneReferences;
    platform::Ref<IGameCamera> gameCamera;
    platform::Ref<IGameLandscaper> gameLandscaper;
    platform::Ref<IGamePathFinding> gamePathFinding;
    platform::Ref<GameUIManager> uiManager;
    platform::Ref<IGameEffector> effector;
    platform::Ref<platform::GameObject> unitRoot;
    platform::Ref<platform::GameObject> buildingRoot;
    platform::Ref<platform::GameObject> bulletRoot;
    platform::Ref<platform::GameObject> skillRoot;
    platform::Ref<platform::GameObject> effectRoot;
    platform::Ref<platform::GameObject> magicRoot;
    platform::Ref<platform::GameObject> extraRoot;
    EndlessModeData endlessMode;
    StrongholdDefenseModeData strongholdDefenseMode;
    // 1 from the start, so the first start's reset does not stop the engine's clock while the systems load.
    float timeScale = 1.0f;
    bool isRestart = false;
    platform::Ref<IGameTester> tester;
    std::vector<platform::Ref<GameSystem>> gameSystems;
    platform::Snapshots<platform::Ref<GameSystem>> systemSnapshots;
    bool isStageGenerated = false;
    GameStageGenerationParam stageGenerationParam;
    // The template path of the authored stage.
    std::string referenceStagePrefab;
    platform::Ref<IGameStage> referenceStage;
    std::list<platform::Ref<GameEntity>> allEntities;
    // Nodes dropped from the two registry lists, taken again by the next additions (NodeReuse.h).
    std::list<platform::Ref<GameEntity>> spareEntityNodes;
    std::list<platform::Ref<GameDebris>> spareDebrisNodes;
    FlatIdMap<int, platform::Ref<GameEntity>> allEntityMap;
    std::map<OrvAsset::Point, platform::Ref<GameEntity>, GridPointOrder> occupiedPointMap;
    // Keyed by the collider's instance id and only looked up (the purge of destroyed entities, the one
    // walk, does not depend on its order).
    FlatIdMap<std::int64_t, platform::Ref<GameEntity>> colliderMap;
    int entityIdSequence = 0;
    EntityTeamMap<GameUnit> neutralUnits;
    EntityTeamMap<GameBuilding> neutralBuildings;
    EntityTeamMap<IGameMagic> neutralMagics;
    EntityTeamMap<GameUnit> playerUnits;
    EntityTeamMap<GameBuilding> playerBuildings;
    EntityTeamMap<IGameMagic> playerMagics;
    EntityTeamMap<GameUnit> monsterUnits;
    EntityTeamMap<GameBuilding> monsterBuildings;
    EntityTeamMap<IGameMagic> monsterMagics;
    BulletRegistry allBullets;
    std::shared_ptr<OrvAsset::ClassicPool<GameSharedHitEntitySet>> sharedHitEntitySetPool;
    int bulletIdSequence = 0;
    // A null pool marks an id without a template: it is not looked up again.
    std::map<std::string, std::shared_ptr<OrvAsset::Pool<GameUnit>>> unitPools;
    std::map<std::string, std::shared_ptr<OrvAsset::Pool<GameBullet>>> bulletPools;
    std::map<std::string, std::shared_ptr<OrvAsset::Pool<GameEffect>>> effectPools;
    std::map<std::string, std::shared_ptr<OrvAsset::Pool<IGameMagic>>> magicPools;
    // By the skill's JSON text, then by the bonus its copies are set up with.
    struct SkillPool {
        StatusBonusData bonus;
        std::shared_ptr<OrvAsset::Pool<IGameSkill>> pool;
    };
    std::map<std::string, std::vector<SkillPool>> skillPools;
    std::shared_ptr<OrvAsset::Pool<GameBullet>> testBulletPool;
    std::map<std::pair<std::string, int>, int, BuildingLevelOrder> playerBuildingCountMap;
    int playerFusionBuildingCount = 0;
    std::set<OrvAsset::Point, GridPointOrder> buildBlockedPointSet;
    std::shared_ptr<OrvAsset::Pool<GameDebris>> debrisPool;
    std::list<platform::Ref<GameDebris>> debrisList;
    std::map<MasterWallExtraType, std::shared_ptr<OrvAsset::Pool<IGameWallExtraObject>>> wallExtraObjectPools;
    // Template keys already reported as content errors.
    std::set<std::string> reportedTemplateErrors;
    float fogOfWarUpdateTime = 0.0f;
    bool fogOfWarUpdate = false;
    std::map<OrvAsset::Point, int, GridPointOrder> fogOfWarData;
    float monsterFusionCheckTime = 0.0f;
    bool isTimeOverChecked = false;
    // In registration order, so the tick runs them in an order that never depends on addresses.
    std::list<TickEvent> tickEvents;
    std::unordered_map<const void*, std::list<TickEvent>::iterator> tickEventIndex;
    // Nodes of removed tick events, kept for the next registrations.
    std::list<TickEvent> spareTickEvents;
    std::vector<std::unordered_map<const void*, std::list<TickEvent>::iterator>::node_type> spareTickEventIndex;
    std::vector<TickEvent> tickEventActions;
    float tickTime = 0.0f;
    EntityList sharedEntities;
    std::list<OrvAsset::Point> sharedPointList;
    std::set<OrvAsset::Point, GridPointOrder> sharedPointSet;
    DistanceComparer<GameEntity> distanceComparer;
    TargetModeComparer targetModeComparer;
    int standardTimeScale = 1;
    std::map<std::string, platform::Ref<OrvAsset::UITransitionComponent>> helpBubbles;
    bool check_ac_builder = false;
    bool check_ac_peace = false;
    int check_build_complete = 0;
    bool check_ac_fusion = false;
    std::set<std::string> check_usedBuildings;
    bool check_signalMagic = false;
    int check_signal = 0;
    platform::Event<> onLand;
    platform::Event<> onStartPlay;
    platform::Event<GameEntity&> onEntityActivated;
    platform::Event<GameEntity&> onEntityInvalidated;
    platform::Event<GameBuilding&> onStartedBuild;
    platform::Event<GameBuilding&> onCompletedBuild;
    // The do-nothing listener every event starts with.
    std::vector<platform::Subscription> silentListeners;

    GameResultType resultType = GameResultType::None;
    // What stopped the last stage creation; empty when it succeeded.
    std::shared_ptr<std::string> stageCreationFailure = std::make_shared<std::string>();
    // The player record in use before a test run put its throwaway copy in place.
    std::unique_ptr<class UserData> recordBeforeTestRun;

    // The finish's records and rewards (GameFinish*.cpp) and the sequence after its animation
    // (GameManagerFinish.cpp). The result record lives until the result popups are closed.
    friend class GameFinish;
    std::shared_ptr<struct GameResultData> resultData;
    void RunFinishSequence(GameResultType result);
    void ChainExpedition();
    void OpenResultPopups(GameResultType result, std::shared_ptr<GameResultData> data);
    void OpenResultPopup(GameResultType result, std::shared_ptr<GameResultData> data);
    // The three building maps by cell, for FindBuildings; ReleaseGridPoint marks a building's move.
    mutable BuildingCellIndex buildingCells;

public:
    // The result record of the last finish; null before one.
    const GameResultData* ResultData() const { return resultData.get(); }
};

// The text form of a launch record.
std::string ToString(const GameSetting& setting);

template <class T> int GameManager::DistanceComparer<T>::Compare(const T* c1, const T* c2) const {
    if (c1 == nullptr) return 1;
    if (c2 == nullptr) return -1;
    const platform::Vector3 p1 = c1->GetTransform().Position();
    const platform::Vector3 p2 = c2->GetTransform().Position();
    const float d1 = platform::Vector2(p1.x - position.x, p1.y - position.y).SqrMagnitude();
    const float d2 = platform::Vector2(p2.x - position.x, p2.y - position.y).SqrMagnitude();
    if (OrvAsset::MathUtil::Approximately(d1, d2)) return 0;
    return d1 < d2 ? -1 : 1;
}

template <class T> GameManager::RefList<T>& GameManager::Filtering(const GameEntity* entity, RefList<T>& list) {
    if (entity == nullptr || !entity->IsFieldLimited) return list;
    return Filtering(entity->FieldRect, list);
}

template <class T> GameManager::RefList<T>& GameManager::Filtering(const platform::Rect& rect, RefList<T>& list) {
    std::erase_if(list, [&rect](const platform::Ref<T>& item) {
        const T* element = item.Get();
        if (element == nullptr) return false;
        const platform::Vector2 at = element->position;
        return !(at.x >= rect.XMin() && at.x < rect.XMax() && at.y >= rect.YMin() && at.y < rect.YMax());
    });
    return list;
}
