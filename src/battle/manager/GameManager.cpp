/*
 * Connects the manager to the parts of its scene and answers questions about the battle's state.
 * Awake turns the paths in sceneReferences into references, which the accessors then hand out;
 * these can be null, so callers must check. The clock queries combine the manager's clocks with
 * the time limit of Stage. Static members outlive a single manager and are cleared by
 * ResetForTests, while a player record set aside for a test run is given back in OnDestroy, with
 * the destructor checking again.
 */
#include "battle/manager/GameManager.h"

#include <string_view>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameEffect.h"
#include "battle/entities/GameSharedHitEntitySet.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/IGameMagic.h"
#include "battle/entities/IGameSkill.h"
#include "battle/manager/GameDebris.h"
#include "battle/manager/GameSystem.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameEffector.h"
#include "battle/manager/IGameLandscaper.h"
#include "battle/manager/IGamePathFinding.h"
#include "battle/manager/IGameStage.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/manager/IGameTester.h"
#include "battle/manager/IGameWallExtraObject.h"
#include "foundation/ClassicPool.h"
#include "foundation/Pool.h"
#include "platform/math/Rounding.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "playerdata/UserData.h"

namespace {

// An object of the manager's scene by its path from the scene's roots ("Root/Child/...").
platform::GameObject* FindInScene(const platform::GameObject& from, std::string_view path) {
    platform::Scene* scene = from.GetScene();
    if (scene == nullptr || path.empty()) return nullptr;
    const size_t slash = path.find('/');
    // "Root/Child/Leaf" splits into the root name "Root" and the remainder "Child/Leaf". Without a
    // slash, find gives npos and substr takes the whole path as the root name.
    const std::string_view rootName = path.substr(0, slash);
    for (platform::GameObject* root : scene->GetRootGameObjects()) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        // The first root with the right name decides the result: if the remainder is not found
        // below it, a later root of the same name is not tried.
        platform::Transform* found = root->GetTransform().Find(path.substr(slash + 1));
        return found != nullptr ? &found->GetGameObject() : nullptr;
    }
    return nullptr;
}

// Gives null both when the path finds no object and when the object has no component of type T.
template <class T> T* FindComponentInScene(const platform::GameObject& from, std::string_view path) {
    platform::GameObject* object = FindInScene(from, path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

} // namespace

std::int32_t GameManager::StrongholdDefenseModeStartResourceData::Total() const {
    return platform::SaturateToInt(static_cast<std::int64_t>(basic) + timeAdd + techAdd);
}

void GameManager::ResetForTests() {
    IsActivate = false;
    LastGameSetting = GameSetting::Default();
    LAYERMASK_GROUND_WALL = LAYERMASK_OBJECT = LAYERMASK_UNIT = LAYERMASK_BUILDING = 0;
    LAYERMASK_BUILDING_OBJECT_GROUND_WALL = LAYERMASK_ENTITYTARGET = LAYERMASK_ENTITYTARGET_OBJECT_WALL = 0;
    LAYERMASK_ENTITYTARGET_OBJECT_GROUND_WALL = LAYERMASK_ENTITYTARGET_BUILDING_OBJECT_GROUND_WALL = 0;
    // Cleared together with the masks and angle caches: left true, it would declare their zeros to
    // be computed values.
    IsInitialized = false;
    RaycastResults.fill({});
    RaycastResultColliders.fill(nullptr);
    SinCache.fill(0.0f);
    CosCache.fill(0.0f);
    OnStartCallback = nullptr;
    selectedTester = nullptr;
}

GameManager::GameManager()
    : sharedHitEntitySetPool(std::make_shared<OrvAsset::ClassicPool<GameSharedHitEntitySet>>(1)) {
    // Every event starts with one listener that does nothing, so raising one never meets an empty list.
    silentListeners.push_back(onLand.Subscribe([] {}));
    // The subscriptions are held in a member declared after the events, so on destruction they are
    // released before the events themselves go.
    silentListeners.push_back(onStartPlay.Subscribe([] {}));
    silentListeners.push_back(onEntityActivated.Subscribe([](GameEntity&) {}));
    silentListeners.push_back(onEntityInvalidated.Subscribe([](GameEntity&) {}));
    silentListeners.push_back(onStartedBuild.Subscribe([](GameBuilding&) {}));
    silentListeners.push_back(onCompletedBuild.Subscribe([](GameBuilding&) {}));
}

// Defined where UserData.h is included, since destroying the unique_ptr member needs the complete
// type. Without a record set aside, the one in use is left alone.
GameManager::~GameManager() {
    // A test run worked on a copy of the player record; the record in use before it comes back.
    if (recordBeforeTestRun) UserData::SetData(std::move(recordBeforeTestRun));
}

// sceneReferences must be filled before this runs, as the paths are read only here. A path that
// finds nothing leaves its reference null without any report.
void GameManager::Awake() {
    const platform::GameObject& self = GetGameObject();
    const SceneReferences& refs = sceneReferences;
    gameCamera = FindComponentInScene<IGameCamera>(self, refs.gameCamera);
    gameLandscaper = FindComponentInScene<IGameLandscaper>(self, refs.gameLandscaper);
    gamePathFinding = FindComponentInScene<IGamePathFinding>(self, refs.gamePathFinding);
    uiManager = FindComponentInScene<GameUIManager>(self, refs.uiManager);
    effector = FindComponentInScene<IGameEffector>(self, refs.effector);
    unitRoot = FindInScene(self, refs.unitRoot);
    buildingRoot = FindInScene(self, refs.buildingRoot);
    bulletRoot = FindInScene(self, refs.bulletRoot);
    skillRoot = FindInScene(self, refs.skillRoot);
    effectRoot = FindInScene(self, refs.effectRoot);
    magicRoot = FindInScene(self, refs.magicRoot);
    extraRoot = FindInScene(self, refs.extraRoot);
}

void GameManager::OnDestroy() {
    if (recordBeforeTestRun) UserData::SetData(std::move(recordBeforeTestRun));
}

IGameCamera* GameManager::GameCamera() const { return gameCamera.Get(); }
IGameLandscaper* GameManager::GameLandscaper() const { return gameLandscaper.Get(); }
IGamePathFinding* GameManager::GamePathFinding() const { return gamePathFinding.Get(); }
GameUIManager* GameManager::UIManager() const { return uiManager.Get(); }
IGameEffector* GameManager::Effector() const { return effector.Get(); }

platform::Transform* GameManager::MagicRoot() const {
    platform::GameObject* root = magicRoot.Get();
    return root != nullptr ? &root->GetTransform() : nullptr;
}

IGameStage* GameManager::InformationStage() const {
    // An authored stage is a template factory, not an object to read, so its live copy stands for it.
    return isStageGenerated ? referenceStage.Get() : Stage.Get();
}

bool GameManager::IsTimeOver() const {
    const IGameStage* stage = Stage.Get();
    if (stage == nullptr) return false;
    // Reaching the limit already counts: with a limit of 60 in a phase mode, a PhaseTime of 60.0
    // gives true, whatever StageTime says. Without a stage, time is never over.
    return static_cast<float>(stage->timeLimit) <= (IsPhaseMode ? PhaseTime : StageTime);
}

float GameManager::RemainTime() const {
    const IGameStage* stage = Stage.Get();
    // Measured on StageTime in phase modes too, and not clamped: a limit of 60 at a StageTime of
    // 65 gives -5.
    return stage != nullptr ? static_cast<float>(stage->timeLimit) - StageTime : 0.0f;
}

int GameManager::TotalKillUnitCount() const {
    // Widening the first operand is enough, because the additions run from left to right and each
    // one is then done in 64 bits.
    return platform::SaturateToInt(static_cast<std::int64_t>(KillHerdUnitCount) + KillSmallUnitCount +
                                   KillLargeUnitCount + KillFusionUnitCount);
}

bool GameManager::IsTest() const { return static_cast<bool>(tester); }

bool GameManager::IsBattleTest() const {
    const IGameTester* harness = tester.Get();
    return harness != nullptr && harness->testMode == IGameTester::TestModeType::BATTLE_TEST;
}

int GameManager::TestMode() const {
    const IGameTester* harness = tester.Get();
    return harness != nullptr ? static_cast<int>(harness->testMode) : 0;
}

const IGameTester* GameManager::Tester() const { return tester.Get(); }

// Changes only the static selection; the harness this battle's queries read is the separate member
// tester, which this call does not touch.
void GameManager::SelectTester(IGameTester* harness) { selectedTester = harness; }

GameStatisticsData& GameManager::GetStatisticData(GameActorType actor, const std::string& id) {
    // try_emplace leaves an existing entry as it is, so the actor of the first call for an id
    // stays, even if a later call passes another. The returned reference stays valid while other
    // ids are added, as std::map does not move its entries.
    auto [entry, added] = GameStatisticsDataMap.try_emplace(id);
    if (added) {
        entry->second.actor = actor;
        entry->second.id = id;
    }
    return entry->second;
}
