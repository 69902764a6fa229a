/*
 * Takes the battle from a chosen landing cell to the start of play. Land settles the landmarks and
 * the mission flag, tells the systems and starts LandRoutine. The routine starts the path scan,
 * hands TouchDown to the stage's animation as a callback, and waits for both animation and scan.
 * TouchDown brings in the player, whose core is made by CreateCore or whose entity is an existing
 * landmark, and then refreshes the path graphs. IsLand is set only after the waits, and it is one
 * of the conditions under which Process runs the stage clocks.
 */
#include "battle/manager/GameManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "battle/entities/GameBuilding.h"
#include "battle/manager/BattleLogSource.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/GameSystem.h"
#include "battle/manager/IGameEffector.h"
#include "battle/entities/IGameMagic.h"
#include "battle/manager/IGamePathFinding.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/manager/IGameStage.h"
#include "battle/manager/IGameTester.h"
#include "foundation/GlobalLogger.h"
#include "foundation/LoggerSources.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "playerdata/IGameStatusProvider.h"
#include "playerdata/UserData.h"

namespace {

bool IsBlank(const std::string& text) {
    // An empty text counts as blank, because all_of is true for an empty range. The unsigned
    // parameter matters, as std::isspace is undefined for negative values other than EOF.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

void GameManager::Land(OrvAsset::Point point, const std::vector<platform::Ref<GameBuilding>>* landmarks) {
    // Null leaves the landmarks as they are, while an empty list deactivates every one of them.
    if (landmarks != nullptr) {
        // Walks a copy, so a change to Landmarks set off by Deactivate cannot upset the loop.
        const std::vector<platform::Ref<GameBuilding>> current = Landmarks;
        for (const platform::Ref<GameBuilding>& landmark : current) {
            GameBuilding* building = landmark.Get();
            if (building == nullptr) continue;
            const bool chosen = std::any_of(landmarks->begin(), landmarks->end(),
                                            [building](const auto& kept) { return kept.Get() == building; });
            if (!chosen) building->Deactivate();
        }
        Landmarks = *landmarks;
    }
    const IGameStage* stage = Stage.Get();
    // Settled before OnStartLand goes out, so the systems can already read the flag in that call.
    IsLandingMission = IsLandingMissionAvailable && stage != nullptr && stage->IsLandingMissionTile(point);
    ForEachSystem([point](GameSystem& system) { system.OnStartLand(point); });
    ShellServices::Main(LandRoutine(point));
}

platform::Routine GameManager::LandRoutine(OrvAsset::Point point) {
    // The routine runs on the application's host: every step after a wait goes through self.
    const platform::Ref<GameManager> self(this);
    IsLanding = true;
    onLand.Invoke();
    OrvAsset::SafeCoroutine scan;
    if (IGamePathFinding* pathFinding = gamePathFinding.Get()) scan = pathFinding->Scan(nullptr);
    std::function<void()> onTouchDown = [self, point] {
        if (self) self->TouchDown(point);
    };
    IGameStage* stage = Stage.Get();
    // The move happens only when there is a stage, so the callback is still intact for the direct
    // call below.
    platform::Routine animation = stage != nullptr ? stage->LandAnimation(point, std::move(onTouchDown)) : platform::Routine();
    if (stage == nullptr) {
        onTouchDown();
    } else {
        co_await std::move(animation);
    }
    co_await scan;
    // The manager may have been destroyed during the waits, so self is tested before any member is
    // touched.
    if (!self) co_return;
    self->IsLanding = false;
    // Both flags change before OnFinishLand, so the systems see the landed state when they are
    // told.
    self->IsLand = true;
    self->ForEachSystem([](GameSystem& system) { system.OnFinishLand(); });
    self->OnReadyToStartPlay();
}

void GameManager::TouchDown(OrvAsset::Point point) {
    const platform::Vector2 at = point.ToVector();
    // Comes first because SetUpPlayerEntity reads Player and configures it with the landmark.
    CreateRealPlayer(at.x, at.y);
    if (MasterData::IsLandmarkStage(StageType) || StageType == MasterStageType::Spaceship) {
        // A phase without a landmark in the list sets up no entity.
        if (PhaseIndex >= 0 && PhaseIndex < static_cast<int>(Landmarks.size())) {
            if (GameBuilding* landmark = Landmarks[static_cast<size_t>(PhaseIndex)].Get()) SetUpPlayerEntity(*landmark);
        }
    } else if (IGameMagic* magic = FindMagic(point, false)) {
        magic->Die(false);
    }
    // Last on purpose: the core has been placed and the PathBlock children have their layer by the
    // time the graphs are updated.
    if (IGamePathFinding* pathFinding = gamePathFinding.Get()) {
        pathFinding->UpdateRealGraph();
        pathFinding->UpdateIdealGraph();
    }
}

void GameManager::OnReadyToStartPlay() {
    onStartPlay.Invoke();
    const IGameStage* stage = Stage.Get();
    // A customBgm of "storm" plays "bgm/storm"; an empty or blank one falls back to the planet's
    // own track.
    const std::string music = stage != nullptr && !IsBlank(stage->customBgm) ? "bgm/" + stage->customBgm
                                                                             : "bgm/bgm_ingame_" + PlanetId;
    BattleServices::Shell().PlayBGM(music);
    if (!IsTest()) GlobalLogger::Instance().EventGameStart(BattleLogSource(*this));
}

IGamePlayer* GameManager::CreateRealPlayer(float x, float y) {
    IGamePlayer* player = Player.Get();
    // A stage whose record names a landmark gets a player without a lander core, since TouchDown
    // gives it the landmark as its entity.
    if (!MasterStage.Landmark().value_or("").empty()) return player != nullptr ? player : CreatePlayerObject();
    if (player != nullptr) {
        // A player from an earlier call is used again: its core moves to the landing point and its
        // object is switched on.
        if (GameBuilding* core = player->CoreEntity()) core->MovePosition({x, y});
        player->GetGameObject().SetActive(true);
        return player;
    }
    player = CreatePlayerObject();
    if (player == nullptr) return nullptr;
    CreateCore(*player, x, y);
    // The first call leaves the new player inactive, and a later call moves and activates it
    // through the branch above. Player is read again because the calls inside CreateCore could
    // have changed it.
    if (Player.Get() == player) player->GetGameObject().SetActive(false);
    return Player.Get();
}

IGamePlayer* GameManager::CreatePlayerObject() {
    platform::GameObject* object = platform::GameObject::Create("player", &GetTransform());
    if (!GameScene::AddComponent(*object, REAL_PLAYER_CLASS)) {
        GlobalLogger::LogError(LogCategory::Game, "[GameManager] The real player's class is not registered.");
        // Both failure paths destroy the object, so no bare "player" object stays under the
        // manager.
        platform::Object::Destroy(object);
        return nullptr;
    }
    // A class that adds no player leaves the battle without one (the manager's own tests).
    IGamePlayer* player = object->GetComponent<IGamePlayer>();
    if (player == nullptr) {
        platform::Object::Destroy(object);
        return nullptr;
    }
    // Stored before Initialize, so code reached from there can already find the player through the
    // manager. The test data is set before it as well.
    Player = player;
    const IGameTester* harness = tester.Get();
    player->SetTestData(harness != nullptr ? harness->player.get() : nullptr);
    player->Initialize(*this);
    return player;
}

void GameManager::CreateCore(IGamePlayer& player, float x, float y) {
    const IGameStatusProvider* provider = player.PlayerStatusProvider();
    const std::string skinId = provider != nullptr ? provider->SkinId() : std::string();
    const IBattleShell::PlayerSkinData skin = BattleServices::Shell().LoadPlayerSkinDataAsset(skinId);
    platform::GameObject* object = skin.landerPrefab.Instantiate(&GetTransform());
    GameBuilding* core = object != nullptr ? object->GetComponent<GameBuilding>() : nullptr;
    if (core == nullptr) {
        GlobalLogger::LogError(LogCategory::Game, "[GameManager] The skin " + skin.landerName + " has no lander building.");
        // The prefab may have given an object without a GameBuilding; that object is removed. The
        // player then stays without this core.
        if (object != nullptr) platform::Object::Destroy(object);
        return;
    }
    object->SetName(skin.landerName);
    core->Initialize(*this);
    core->MovePosition({x, y});
    const UserData* user = UserData::Data();
    core->Configure(&player, user != nullptr ? user->Level() : 0, nullptr);
    // Activated last, once the core has its position, its player and its level, which is 0 without
    // user data.
    core->Activate();
}

IGamePlayer* GameManager::SetUpPlayerEntity(GameBuilding& entity) {
    IGamePlayer* player = Player.Get();
    if (player != nullptr) player->Configure(entity);
    const int pathBlockLayer = platform::LayerMask::NameToLayer("PathBlock");
    const platform::Transform& transform = entity.GetTransform();
    // A negative index means the layer is unknown, and the loop then does not run. Only direct
    // children are looked at.
    for (int i = 0; i < transform.ChildCount() && pathBlockLayer >= 0; ++i) {
        platform::GameObject& child = transform.GetChild(i)->GetGameObject();
        if (child.Name() == "PathBlock") child.SetLayer(pathBlockLayer);
    }
    entity.SetTargetExcepted(false);
    // The first phase, index 0, shows no effect; later phases mark the new target.
    if (PhaseIndex > 0) {
        if (IGameEffector* fx = effector.Get()) fx->Play("ingame_defense_target", entity.GetTransform().Position());
    }
    return player;
}
