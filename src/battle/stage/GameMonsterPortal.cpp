/*
 * Shows the route monsters take from the portal to the player's core, and plays the portal's light
 * and closing effects. While the guide is on and the battle is live, OnTick asks for a path. The
 * answer arrives later in OnPathApply, which replaces the drawn line only if the route has
 * changed. The line pool and the last route are shared state: Load must have made the pool before
 * an answer can be drawn, and the stored route has to be forgotten whenever the guide is switched
 * off.
 */
#include "battle/stage/GameMonsterPortal.h"

#include "battle/entities/GameBuilding.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/stage/GamePathFinding.h"
#include "battle/stage/GamePathLine.h"
#include "battle/manager/TypedTemplate.h"
#include "platform/scene/Transform.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/render/ParticleSystem.h"

namespace {

platform::GameObject* Child(platform::GameObject& root, std::string_view name) {
    platform::Transform* found = root.GetTransform().Find(name);
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get()) o->SetActive(active);
}

} // namespace

void GameMonsterPortal::RegisterComponents() {
    GameScene::RegisterComponent("GameMonsterPortal", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* made = object.AddComponent<GameMonsterPortal>();
        made->isPermanent = true;
        // A missing or non-numeric duration keeps the closing curve's own.
        if (const auto duration = params.find("closingDuration"); duration != params.end() && duration->is_number()) {
            made->closingCurve.duration = duration->get<float>();
        }
    });
    GamePathLine::RegisterComponent();
}

void GameMonsterPortal::FindParts() {
    // The scene builds a template's children after its components, so the parts are found by name.
    const auto find = [this](platform::Ref<platform::GameObject>& part, std::string_view name) {
        // A part that is already set is kept, so both Initialize and Start can call this. One that
        // is not found stays null, and SetActive passes over it.
        if (part.Get() == nullptr) part = Child(GetGameObject(), name);
    };
    find(portal, "Portal");
    find(fxLight, "FxLight");
    find(fxClose, "FxClose");
    find(closingPivot, "ClosingPivot");
}

void GameMonsterPortal::Initialize(GameManager& manager) {
    isPermanent = true;
    GameMagic::Initialize(manager);
    FindParts();
    if (manager.IsMonsterPathGuideOn) Load();
}

void GameMonsterPortal::Start() {
    FindParts();
    SetActive(portal, true);
    SetActive(fxLight, false);
    SetActive(fxClose, false);
}

void GameMonsterPortal::Load() {
    // OnTick calls this on each live tick, so an existing pool has to return at once. That call
    // also covers a guide switched on after Initialize.
    if (pathLinePool) return;
    pathLinePool = std::make_unique<OrvAsset::Pool<GamePathLine>>(
        TypedTemplate<GamePathLine>(BattleServices::Shell().LoadGameSystemPrefab(std::string(PATH_LINE_TEMPLATE))), &GetTransform(), PATH_LINE_POOL_SIZE,
        [](GamePathLine& line) { line.GetGameObject().SetActive(false); });
}

void GameMonsterPortal::Activate() {
    GameMagic::Activate();
    if (GameManager* manager = Manager()) manager->AddFogOfWarView(*this);
    // Opens the portal again, so a later Close plays its effects once more.
    isClosed = false;
}

void GameMonsterPortal::OnTick() {
    GameMagic::OnTick();
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    if (!manager->IsMonsterPathGuideOn || !manager->IsLand || manager->IsSystemClosed) {
        ClearPath();
        // Without this reset, an unchanged route would count as already drawn when the guide comes
        // back on, and no line would appear.
        vectorPath.reset();
        return;
    }
    // A pause only stops new searches. The line already drawn stays.
    if (!manager->IsLive || manager->IsPaused) return;
    Load();
    IGamePlayer* player = manager->Player.Get();
    GameBuilding* core = player != nullptr ? player->CoreEntity() : nullptr;
    if (core != nullptr) SearchAIPath(*core);
}

void GameMonsterPortal::SearchAIPath(GameEntity& target) {
    auto* seeker = GetGameObject().GetComponent<platform::Seeker>();
    if (seeker == nullptr) seeker = GetGameObject().AddComponent<platform::Seeker>();
    // The search covers all graphs unless the manager's path finding is a GamePathFinding, whose
    // own mask then narrows it.
    platform::GraphMask graphs = platform::GraphMask::Everything();
    if (GameManager* manager = Manager()) {
        if (auto* finding = dynamic_cast<GamePathFinding*>(manager->GamePathFinding())) graphs = finding->GraphMask_Real;
    }
    // The answer can come after the portal is gone, so the callback holds a reference it can test
    // and not a bare this.
    platform::Ref<GameMonsterPortal> self(this);
    seeker->StartPath(position, target.position, [self](const std::shared_ptr<platform::Path>& path) {
        if (GameMonsterPortal* portal = self.Get()) portal->OnPathApply(path);
    }, graphs);
}

void GameMonsterPortal::OnPathApply(const std::shared_ptr<platform::Path>& path) {
    GameManager* manager = Manager();
    // IsSamePath has to stay last because it also stores the route. Run earlier, it would record
    // an answer that another check then drops, and the next identical one would be taken as drawn.
    if (!pathLinePool || manager == nullptr || !manager->IsMonsterPathGuideOn || !path || IsSamePath(path)) return;
    ClearPath();
    GamePathLine* line = pathLinePool->GetNext();
    if (line == nullptr) return;
    pathLine = line;
    line->Set(path, true);
}

void GameMonsterPortal::ClearPath() {
    if (GamePathLine* line = pathLine.Get()) line->Remove();
    pathLine = nullptr;
}

bool GameMonsterPortal::IsSamePath(const std::shared_ptr<platform::Path>& path) {
    const std::vector<platform::Vector3>& points = path->Points();
    if (vectorPath && vectorPath->size() == points.size()) {
        bool same = true;
        for (size_t i = 0; i < points.size() && same; ++i) {
            const platform::Vector3 d = (*vectorPath)[i] - points[i];
            // The limit is on the squared distance, so it equals 0.00001 units. A point moved by
            // 0.001 gives 0.000001, well above it, and counts as a new route.
            same = d.x * d.x + d.y * d.y + d.z * d.z < SAME_POINT_SQR_DISTANCE;
        }
        if (same) return true;
    }
    // Reached for the first route, for a different number of points or for a moved point. The new
    // route becomes the one later answers are compared with.
    vectorPath = points;
    return false;
}

void GameMonsterPortal::OnStageTimeOver() {
    GameManager* manager = Manager();
    // Phase mode leaves the light off. Without a manager it is still lit.
    if (manager != nullptr && manager->IsPhaseMode) return;
    SetActive(fxLight, true);
}

void GameMonsterPortal::Close() {
    // A second call does nothing, so the closing routine is not started twice.
    if (isClosed) return;
    isClosed = true;
    ClearPath();
    if (platform::GameObject* light = fxLight.Get()) {
        for (platform::ParticleSystem* particles : light->GetComponentsInChildren<platform::ParticleSystem>(true)) {
            particles->Stop(false);
        }
    }
    SetActive(fxClose, true);
    // The routine outlives this call, so it captures its own reference and tests it at each step
    // in case the pivot has gone.
    platform::Ref<platform::GameObject> pivot = closingPivot;
    StartRoutine(closingCurve.Routine([pivot](float v) {
        if (platform::GameObject* o = pivot.Get()) o->GetTransform().SetLocalScale({v, v, v});
    }));
}
