#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/manager/BattleServices.h"
#include "battle/manager/IGameEffector.h"
#include "foundation/Pool.h"
#include "foundation/PoolableAlphaSprite.h"
#include "foundation/PoolableParticle.h"
#include "foundation/PoolableSceneObject.h"
#include "battle/stage/GameFlowMark.h"
#include "battle/stage/GameIndicators.h"
#include "foundation/FlexibleList.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Rect.h"
#include "battle/stage/GameMark.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class GameEntity;
class GamePathLine;
namespace platform {
class Path;
}
class GameMark;
class GameMonsterPortal;

// The battle's visual feedback: pooled particle effects by id, the resource and gold marks of killed
// monsters with the delayed credit of their resource, and the stage's monster portals. Its one rule:
// a resource mark's amount reaches the player resourceMarkTime seconds of battle time after the mark,
// in the order the marks were played, or at once when the battle ends first.
class GameEffector : public IGameEffector {
public:
    // The seam's forms stay callable beside this effector's own.
    using IGameEffector::PlaySpecialProductOut;
    using IGameEffector::ShowHelpBubble;

    // A pending credit (pooled plain record).
    struct ResourceMarkData {
        float time = 0.0f;
        int value = 0;
        std::function<void(int)> action;
        bool isUsing = false;

        bool IsUsing() const { return isUsing; }
        void Release();
    };

    static constexpr int RESOURCE_MARK_DATA_POOL_SIZE = 16;
    static constexpr std::string_view RESOURCE_MARK_1 = "ingame_resource_mark_001";
    static constexpr std::string_view RESOURCE_MARK_2 = "ingame_resource_mark_002";
    static constexpr std::string_view RESOURCE_MARK_5 = "ingame_resource_mark_005";
    static constexpr std::string_view RESOURCE_MARK_10 = "ingame_resource_mark_010";
    static constexpr std::string_view GOLD_MARK_SMALL = "ingame_gold_mark_small";
    static constexpr std::string_view GOLD_MARK_LARGE = "ingame_gold_mark_large";

    float largeUnitShieldScale = 1.8f;
    float resourceMarkTime = 3.15f;
    // The templates of the seven mark pools.
    OrvAsset::ObjectTemplate<GameMark> gridValidMark, gridInvalidMark, targetMark, selectionMark, focusEmptyMark,
        focusValidMark, focusInvalidMark;

    // Flashes, markers, indicators and the skill rectangle, authored with the scene.
    OrvAsset::ObjectTemplate<PoolableAlphaSprite> fxInvalidMarkPrefab, fxNotBuildablePrefab;
    OrvAsset::ObjectTemplate<platform::GameObject> fxItemTargetPrefab, fxItemValidPrefab, fxItemInvalidPrefab;
    OrvAsset::ObjectTemplate<PoolableSceneObject> fxLandingPointPrefab, fxLandingMissionPointPrefab;
    OrvAsset::ObjectTemplate<platform::GameObject> fxInteractableTarget, fxMissionTarget;
    OrvAsset::ObjectTemplate<GameItemIndicator> itemIndicatorPrefab;
    OrvAsset::ObjectTemplate<GameRegionIndicator> regionIndicatorPrefab;
    // Authored ("templates" of the scene node): the system template of each mark pool, flash, marker
    // and indicator by its field's name ("gridValidMark" ... "focusInvalidMark", "fxInvalidMarkPrefab",
    // "fxNotBuildablePrefab", "fxItemTargetPrefab" ... "fxLandingMissionPointPrefab",
    // "itemIndicatorPrefab", "regionIndicatorPrefab"), for the fields not set in code; read when the
    // pools are made.
    std::map<std::string, std::string, std::less<>> templateIds;
    // Authored paths below the effector of "skillIndicator", "skillIndicatorInvalid" and "cancelUX",
    // for the references not set in code.
    std::map<std::string, std::string, std::less<>> nodePaths;
    platform::Ref<platform::SpriteRenderer> skillIndicator, skillIndicatorInvalid;
    platform::Ref<platform::Transform> cancelUX;
    // Materials whose texture scrolls by itself.
    struct MaterialTextureScrollData {
        platform::MaterialPtr material;
        platform::Vector2 scrollSpeed; // texture units per second
        platform::Vector2 scroll;
    };
    std::vector<MaterialTextureScrollData> materialTextureScrollDatas;

    static constexpr std::string_view SHADER_MAIN_TEX = "_MainTex";
    static constexpr std::string_view SHADER_SCROLL_TIME = "_ScrollTime";
    static constexpr std::string_view HELP_BUBBLE_TEMPLATE = "ingame_bubble";

    // The scene class "GameEffector" in place of the manager's null effector.
    static void RegisterComponent();

    // The sum of the values of every resource mark played in this battle.
    int DroppedResourced() const override { return droppedResourced; }
    float LargeUnitShieldScale() const override { return largeUnitShieldScale; }
    size_t PendingCredits() const { return resourceMarkDataList.size() - resourceMarkFront; }
    const std::vector<platform::Ref<GameMonsterPortal>>& MonsterPortals() const { return monsterPortals; }
    platform::GameObject* StageFx() const { return fxStage.Get(); }

    platform::Routine LoadRoutine() override;
    platform::Routine ReadyRoutine() override;
    void OnStartLand(OrvAsset::Point point) override;
    void Process(float deltaTime) override;
    void OnGamePreFinished(GameResultType result) override;
    void OnStageTimeOver() override;
    void CleanUp() override;

    void PlayResourceMark(MasterUnitType unitType, bool isFusion, bool isDouble, platform::Vector3 position,
                          std::function<void(int amount)> credit) override;
    void PlayGoldMark(int value, platform::Vector3 position) override;

    // One mark of each of these kinds at a time: showing one hides the one shown before.
    void SetGridValidMark(platform::Vector3 position) { SetCurrent(gridValid, position); }
    void SetGridInvalidMark(platform::Vector3 position) { SetCurrent(gridInvalid, position); }
    void SetFocusEmptyMark(platform::Vector3 position) { SetCurrent(focusEmpty, position); }
    void SetFocusValidMark(platform::Vector3 position) { SetCurrent(focusValid, position); }
    void SetFocusInvalidMark(platform::Vector3 position) { SetCurrent(focusInvalid, position); }
    void ClearGridValidMark() { ClearCurrent(gridValid); }
    void ClearGridInvalidMark() { ClearCurrent(gridInvalid); }
    void ClearFocusEmptyMark() { ClearCurrent(focusEmpty); }
    void ClearFocusValidMark() { ClearCurrent(focusValid); }
    void ClearFocusInvalidMark() { ClearCurrent(focusInvalid); }
    GameMark* CurrentGridValidMark() const { return gridValid.current.Get(); }
    // Target and selection marks add up; clearing hides every one shown.
    void SetTargetMark(GameEntity& entity);
    void SetTargetMark(platform::Vector3 position);
    void SetSelectionMark(GameEntity& entity);
    void SetSelectionMark(platform::Vector3 position);
    void ClearTargetMark();
    void ClearSelectionMark();
    int ShownTargetMarks() const;

    // Floating numbers and marks. Numbers of 0 or less show nothing; completed and danger marks only once
    // landed (the completed mark with its sound).
    void PlayHealMark(int value, platform::Vector3 position) override;
    void PlayDamageMark(int value, platform::Vector3 position, bool isCritical) override;
    void PlayMissMark(platform::Vector3 position) override { ShowFlow(miss, position); }
    void PlayBlockedMark(platform::Vector3 position) override { ShowFlow(blocked, position); }
    void PlayCompletedMark(platform::Vector3 position) override;
    void PlayDangerMark(platform::Vector3 position) override;
    // Nothing for type None or a type without a template ("ingame_reward_mark_" + its lower-case name).
    void PlayRewardMark(MasterElementType type, int value, platform::Vector3 position) override;

    // Effects attached under an entity (none without one); the clear calls take them back.
    platform::GameObject* SetShieldUnitEffect(GameEntity* entity) override;
    platform::GameObject* SetShieldBuildingEffect(GameEntity* entity) override;
    // An empty variant uses the shared fusion loop; a variant without its template shows none.
    platform::GameObject* SetFusionEffect(GameEntity* entity, const std::string& variant) override;
    void ClearShieldEffect(platform::GameObject* effect) override { Release(effect); }
    void ClearFusionEffect(platform::GameObject* effect) override { Release(effect); }
    void ClearSpecialProductEffect(platform::GameObject* effect) override { Release(effect); }

    static constexpr std::string_view COMPLETED_SOUND = "ui/sfx_mission";

    // For the battle page and the tutorial. A grid point is shown at its own coordinates.
    void PlayInvalidMark(platform::Vector3 position) { ShowFlash(fxInvalidMarks, position); }
    void PlayNotBuildableMark(platform::Vector3 position) { ShowFlash(fxNotBuildableMarks, position); }
    // One shown marker per position, the rest hidden (none hides all).
    void SetItemTargetPoints(const std::vector<platform::Vector3>* positions) { SetPoints(itemTargetPoints, positions); }
    void SetItemValidPoints(const std::vector<platform::Vector3>* positions) { SetPoints(itemValidPoints, positions); }
    void SetItemInvalidPoints(const std::vector<platform::Vector3>* positions) { SetPoints(itemInvalidPoints, positions); }
    void SetItemValidPoint(platform::Vector3 position);
    void SetItemInvalidPoint(platform::Vector3 position);
    void SetLandingPoints(const std::vector<OrvAsset::Point>* points);
    void AddLandingPoints(const std::vector<OrvAsset::Point>* points) { AddPoints(landingPoints, points); }
    void SetLandingMissionPoints(const std::vector<OrvAsset::Point>* points);
    int ShownLandingPoints() const { return landingPoints ? landingPoints->UsingCount() : 0; }
    // The skill's target rectangle, sizeX by sizeY world units, with the cancel sign under it.
    void ShowSkillIndicator(platform::Vector3 position, int sizeX, int sizeY, bool isValid);
    void HideSkillIndicator();
    // New objects each call; the caller owns the indicators.
    GameItemIndicator* ShowItemIndicator(platform::SpritePtr sprite, OrvAsset::Point point, int size);
    GameRegionIndicator* ShowBuildingIndicator(OrvAsset::Point point);
    GameRegionIndicator* ShowRegionIndicator(platform::Rect rect);
    void ShowInteractableTarget(OrvAsset::Point point) { ShowAt(fxInteractableTarget, point); }
    void ShowMissionTarget(OrvAsset::Point point) { ShowAt(fxMissionTarget, point); }
    GameHelpBubble* ShowHelpBubble(platform::Transform& target, DirectionType direction, bool isShowIndicator,
                                   const std::string& textKey);
    GameHelpBubble* ShowHelpBubble(platform::Transform& target, DirectionType direction, bool isShowIndicator,
                                   std::function<std::string()> text);
    // Special products show nothing.
    void PlaySpecialProductIn(const platform::SpritePtr&, platform::Vector3) {}
    void PlaySpecialProductOut(const platform::SpritePtr&, platform::Vector3) {}
    float MaterialTime() const { return materialTime; }

    // A monster's route while the path guide is on; the line fades and frees itself.
    GamePathLine* ShowPath(GameEntity& entity, const std::shared_ptr<platform::Path>& path);
    static constexpr std::string_view PATH_LINE_TEMPLATE = "ingame_path_line";

    GameMonsterPortal* CreateMonsterPortal(platform::Vector3 position);
    void ClosePortals() override;

    // Particle effects by id: the template is loaded once (a missing one is remembered as none).
    IBattleShell::Template Load(const std::string& id);
    void Cache(const std::string& id, int count);
    void Play(const std::string& id, platform::Vector3 position) override;
    OrvAsset::PoolableParticle* PlayParticle(const std::string& id, platform::Vector3 position) override;
    // Stopped, back under the effector and hidden: free for its pool to hand out again.
    void ReleaseParticle(OrvAsset::PoolableParticle& particle) override;
    // Forgets the loaded template; its pool stays.
    void Clear(const std::string& id);
    // Destroys every copy of the id's pool and forgets the pool.
    void ClearPool(const std::string& id);
    void ForEachEffect(const std::string& id, const std::function<void(OrvAsset::PoolableParticle&)>& action);

private:
    template <class T> using PoolOf = std::unique_ptr<OrvAsset::Pool<T>>;
    using MarkPool = OrvAsset::Pool<GameMark>;

    // A pool of the system template of the id; none when it is missing.
    template <class T> PoolOf<T> MakePool(std::string_view id, int size);
    void MakeFlowPools();
    static void ShowFlow(const PoolOf<GameFlowMark>& pool, platform::Vector3 position);
    static void ShowNumber(const PoolOf<GameDamageMark>& pool, int value, platform::Vector3 position);
    platform::GameObject* Attach(const PoolOf<PoolableSceneObject>& pool, GameEntity* entity, float scale);
    void Release(platform::GameObject* effect);
    bool IsLanded() const;

    using ObjectList = FlexibleList<platform::GameObject>;
    void MakeInterfacePools();
    static void ShowFlash(const PoolOf<PoolableAlphaSprite>& pool, platform::Vector3 position);
    static void SetPoints(const std::unique_ptr<ObjectList>& list, const std::vector<platform::Vector3>* positions);
    static void AddPoints(const PoolOf<PoolableSceneObject>& pool, const std::vector<OrvAsset::Point>* points);
    static void FreePoints(const PoolOf<PoolableSceneObject>& pool);
    void ShowAt(const OrvAsset::ObjectTemplate<platform::GameObject>& effect, OrvAsset::Point point);
    GameHelpBubble* NewHelpBubble();
    void ScrollMaterials();
    void ResetMaterials();

    PoolOf<PoolableAlphaSprite> fxInvalidMarks, fxNotBuildableMarks;
    std::unique_ptr<ObjectList> itemTargetPoints, itemValidPoints, itemInvalidPoints;
    PoolOf<PoolableSceneObject> landingPoints, landingMissionPoints;
    platform::MaterialPtr interactionMaterial, missionMaterial;
    float materialTime = 0.0f;

    PoolOf<GameDamageMark> healMarks, damageMarks, criticalDamageMarks;
    PoolOf<GameFlowMark> miss, blocked, complete, completeCheck, danger;
    PoolOf<PoolableSceneObject> fxFusion, fxShieldUnit, fxShieldBuilding;
    std::map<std::string, PoolOf<PoolableSceneObject>, std::less<>> fxFusionVariants;
    std::map<MasterElementType, PoolOf<GameRewardMark>> rewardMarks;
    struct MarkSlot {
        std::unique_ptr<MarkPool> pool;
        platform::Ref<GameMark> current;
    };

    void MakeMarkPools();
    void ResolveTemplates();
    GameMark* NextMark(MarkSlot& slot);
    void SetCurrent(MarkSlot& slot, platform::Vector3 position);
    void ClearCurrent(MarkSlot& slot);
    static void HideAll(const MarkSlot& slot);

    using ParticlePool = OrvAsset::Pool<OrvAsset::PoolableParticle>;

    ParticlePool* FindPool(const std::string& id, int size);
    ResourceMarkData& NextResourceMarkData();
    void PayAllCredits();
    void PayFirstCredit();
    void ClearResourceMarks();

    int droppedResourced = 0;
    std::map<std::string, std::optional<IBattleShell::Template>, std::less<>> templateMap;
    std::map<std::string, std::unique_ptr<ParticlePool>, std::less<>> poolMap;
    std::vector<std::unique_ptr<ResourceMarkData>> resourceMarkDataPool;
    // The marks waiting, in the order they are paid, from resourceMarkFront on. The paid ones are dropped
    // in bulk, so the queue keeps its room where a deque's blocks came and went with the kills.
    std::vector<ResourceMarkData*> resourceMarkDataList;
    std::size_t resourceMarkFront = 0;
    std::vector<platform::Ref<GameMonsterPortal>> monsterPortals;
    platform::Ref<platform::GameObject> fxStage;
    std::unique_ptr<OrvAsset::Pool<GamePathLine>> pathLinePool;
    MarkSlot gridValid, gridInvalid, target, selection, focusEmpty, focusValid, focusInvalid;
};
