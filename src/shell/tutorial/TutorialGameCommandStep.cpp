/*
 * Carries out one authored battle command per step and reports when it is finished. Activate runs
 * the command once on the active battle, and IsDone then polls Completed. Completed either reads
 * battle state, such as the time left or the enemy count, or checks isWaitCommand, which Run
 * raises and a building event or drone callback lowers. CleanUp drops those subscriptions and
 * callbacks, so the battle does not call back into a step that is over.
 */
#include "shell/tutorial/TutorialGameCommandStep.h"

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameDrone.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/stage/GameEffector.h"
#include "battle/stage/GameStage.h"
#include "masterdata/MasterData.h"
#include "shell/tutorial/Tutorial.h"

namespace {

// Gives null when the battle has no UI or when the open page is of another type, so users of the
// page must accept null.
GamePage* OpenBattlePage(const GameManager& manager) {
    GameUIManager* ui = manager.UIManager();
    return ui != nullptr ? dynamic_cast<GamePage*>(ui->Page()) : nullptr;
}

GamePlayer* PlayerOf(const GameManager& manager) { return dynamic_cast<GamePlayer*>(manager.Player.Get()); }

GameStage* StageOf(const GameManager& manager) { return dynamic_cast<GameStage*>(manager.Stage.Get()); }

GameEffector* EffectorOf(const GameManager& manager) {
    return dynamic_cast<GameEffector*>(manager.Effector());
}

// Where a tutorial's monsters come out: the stage's first monster exit, else the grid origin.
platform::Vector3 MonsterOutPosition(const GameManager& manager) {
    const IGameStage* stage = manager.Stage.Get();
    const std::optional<platform::Vector2> exit = stage != nullptr ? stage->FirstMonsterOutPosition() : std::nullopt;
    return exit ? platform::Vector3{exit->x, exit->y, 0.0f} : platform::Vector3{0.0f, 0.0f, 0.0f};
}

}  // namespace

// The fallback covers only a missing parameter. One that is present but unreadable gives 0, so a
// "count" of "x" creates no monster, while no "count" at all creates one.
int TutorialGameCommandStep::IntParam(const std::string& name, int fallback) const {
    const Parameter* found = GetParam(name);
    return found != nullptr ? found->GetInt() : fallback;
}

float TutorialGameCommandStep::FloatParam(const std::string& name, float fallback) const {
    const Parameter* found = GetParam(name);
    return found != nullptr ? found->GetFloat() : fallback;
}

void TutorialGameCommandStep::Activate() {
    TutorialStep::Activate();
    GameManager* manager = Tutorial::ActiveGameManager();
    // Without a battle the command is dropped, and IsDone matches this by not waiting for it.
    if (manager == nullptr) return;
    Run(*manager, OpenBattlePage(*manager));
}

bool TutorialGameCommandStep::IsDone() {
    // The base step's own conditions must hold before the command's result is looked at.
    if (!TutorialStep::IsDone()) return false;
    const GameManager* manager = Tutorial::ActiveGameManager();
    return manager == nullptr || Completed(*manager, OpenBattlePage(*manager));
}

void TutorialGameCommandStep::Run(GameManager& manager, GamePage* page) {
    GamePlayer* player = PlayerOf(manager);
    GameStage* stage = StageOf(manager);
    switch (command) {
    case CommandType::SetTouch:
        // The value says whether touch is allowed, hence the negation: "true" unblocks, and
        // anything that does not read as true blocks.
        if (page != nullptr) page->IsTouchBlocked = !GetBool();
        break;
    case CommandType::Landing: manager.Land(OrvAsset::Point(IntParam("x", 0), IntParam("y", 0))); break;
    case CommandType::StopTimeline:
        if (stage != nullptr) stage->SetTimelineStopped(GetBool());
        break;
    case CommandType::StopResource:
        if (player != nullptr) player->SetResourceStop(GetBool());
        break;
    case CommandType::PlayerInvincible:
        // The value is not read: the command always protects the core.
        if (player != nullptr) {
            if (GameBuilding* core = player->Entity.Get()) {
                GameEntity::TestSettings settings;
                settings.isImmortal = true;
                core->SetTestSettings(settings);
            }
        }
        break;
    case CommandType::SetResourceAtLeast: {
        const int least = GetInt();
        // Only tops up: with 30 held and a value of 50 it adds 20, and with 80 held it changes
        // nothing.
        if (player != nullptr && player->Resource < static_cast<float>(least)) {
            player->ModifyResource(static_cast<float>(least) - player->Resource);
            // Runs the page once with no elapsed time, directly after the change.
            if (page != nullptr) page->Process(0.0f);
        }
        break;
    }
    case CommandType::DisablePanelAutoShow:
        if (stage != nullptr) stage->SetDisablePanelAutoShow(GetBool());
        break;
    case CommandType::SetTutorialAlert:
        if (page != nullptr) page->SetTutorialAlert(GetBool());
        break;
    case CommandType::CreateMonster: {
        MasterMonster master;
        if (const auto& monsters = MasterData::MonsterMap()) {
            if (const auto found = monsters->find(GetString()); found != monsters->end())
                master = found->second;
        }
        // One monster by default. A zero or negative count creates none.
        const int count = IntParam("count", 1);
        const platform::Vector3 at = MonsterOutPosition(manager);
        for (int i = 0; i < count; ++i) manager.CreateUnit(master, false, at, false);
        break;
    }
    case CommandType::HideAllPanel:
        if (page != nullptr) page->HideAllPanel();
        break;
    case CommandType::ShowResourcePanel:
        if (page != nullptr) page->ShowResourcePanel();
        break;
    case CommandType::ShowStagePanel:
        if (page != nullptr) page->ShowStagePanel();
        break;
    case CommandType::HighlightBuilding: {
        const Parameter* low = GetParam("level_min");
        const Parameter* high = GetParam("level_max");
        // The level filter needs both bounds, and one alone is ignored. The range is inclusive: 2
        // to 3 accepts levels 2 and 3.
        const bool ranged = low != nullptr && high != nullptr;
        GameBuilding* found = nullptr;
        if (player != nullptr) {
            for (const auto& each : player->Buildings()) {
                GameBuilding* building = each.Get();
                if (building == nullptr || building->Id != GetString()) continue;
                if (ranged && (building->Level < low->GetInt() || building->Level > high->GetInt())) continue;
                // The first match in the player's list wins, even when several buildings share the
                // id.
                found = building;
                break;
            }
        }
        // Also reached when there is no player. The error is reported and nothing gets
        // highlighted.
        if (found == nullptr) {
            OnError();
            break;
        }
        // Starts from the building's present settings, so that only isImmortal changes.
        GameEntity::TestSettings settings = found->GetTestSettings();
        settings.isImmortal = true;
        found->SetTestSettings(settings);
        if (GameEffector* effector = EffectorOf(manager)) effector->ShowBuildingIndicator(found->gridPoint);
        break;
    }
    case CommandType::HighlightRegion: {
        // Cells are inclusive: the far edge is one past the last cell.
        const float x1 = FloatParam("x1", 0.0f);
        const float y1 = FloatParam("y1", 0.0f);
        // For example, x1 = 2 and x2 = 4 mean cells 2, 3 and 4: the edge becomes 5 and the width 5
        // - 2 = 3. With no parameters the region is the single cell at 0, 0.
        const float x2 = FloatParam("x2", 0.0f) + 1.0f;
        const float y2 = FloatParam("y2", 0.0f) + 1.0f;
        if (GameEffector* effector = EffectorOf(manager))
            effector->ShowRegionIndicator(platform::Rect{x1, y1, x2 - x1, y2 - y1});
        break;
    }
    case CommandType::HighlightLandingPoints:
        if (GameEffector* effector = EffectorOf(manager); effector != nullptr && stage != nullptr) {
            for (const OrvAsset::Point& point : stage->LandingPointSet)
                effector->ShowInteractableTarget(point);
            for (const OrvAsset::Point& point : stage->LandingMissionPointSet)
                effector->ShowInteractableTarget(point);
        }
        break;
    case CommandType::WaitDroneBuild: {
        // Raised before the callbacks are set, so that a callback cannot have its result
        // overwritten.
        isWaitCommand = true;
        if (player == nullptr) break;
        // Remembered so that ClearDroneCallbacks reaches the drones of this same battle, whichever
        // one is active by then.
        droneManager_ = &manager;
        droneCallbacksSet_ = true;
        platform::Ref<TutorialGameCommandStep> self = this;
        for (const auto& each : player->Drones) {
            if (GameDrone* drone = each.Get()) {
                // The first drone to start building ends the wait for all of them.
                drone->SetOnBuildStartAction([self] {
                    TutorialGameCommandStep* step = self.Get();
                    if (step == nullptr) return;
                    // Clearing replaces the callback on each drone, including the one now running,
                    // so the code after it uses the local step and not the captured self.
                    step->ClearDroneCallbacks();
                    step->isWaitCommand = false;
                });
            }
        }
        break;
    }
    case CommandType::WaitBuildComplete:
        isWaitCommand = true;
        if (player != nullptr) {
            // Completion of any building ends the wait. The handler captures this, so its
            // subscription is held by the step and goes with it.
            battleHandlers_.push_back(
                player->OnBuildComplete().Subscribe([this](GameBuilding&) { isWaitCommand = false; }));
        }
        break;
    case CommandType::WaitBuildingDestroy:
        isWaitCommand = true;
        if (player != nullptr) {
            battleHandlers_.push_back(
                player->OnBuildingDestroy().Subscribe([this](GameBuilding&) { isWaitCommand = false; }));
        }
        break;
    case CommandType::ClearSelection:
        if (page != nullptr) page->CancelEntitySelection();
        if (GameUIManager* ui = manager.UIManager()) ui->Process(0.0f);
        break;
    // Commands that only watch battle state, such as WaitTimeRemain or WaitMonsterCount, have
    // nothing to start and are handled in Completed alone.
    default: break;
    }
}

bool TutorialGameCommandStep::Completed(const GameManager& manager, const GamePage* page) const {
    switch (command) {
    case CommandType::WaitTimeRemain: {
        const IGameStage* stage = manager.Stage.Get();
        // With a limit of 180, a stage time of 151 and a value of 30, 29 seconds remain and the
        // step is done. Exactly 30 left is not enough, and without a stage the step keeps waiting.
        return stage != nullptr && static_cast<float>(stage->timeLimit) - manager.StageTime < GetFloat();
    }
    // Landing both gives the order and waits until the battle reports the landing, while
    // WaitLanding only waits.
    case CommandType::Landing:
    case CommandType::WaitLanding: return manager.IsLand;
    // The bound is inclusive, so a value of 0 waits until no enemy is left.
    case CommandType::WaitMonsterCount: return manager.EnemyUnitCount() <= GetInt();
    case CommandType::WaitSelectHighlight: return page != nullptr && page->IsSelected;
    case CommandType::WaitDroneBuild:
    case CommandType::WaitBuildComplete:
    case CommandType::WaitBuildingDestroy: return !isWaitCommand;
    case CommandType::WaitMotherShip: return manager.IsInMotherShip;
    // One-shot commands did their work in Run and add no wait.
    default: return true;
    }
}

void TutorialGameCommandStep::ClearDroneCallbacks() {
    // Makes a second call do nothing, as when a drone callback has already cleared the set and
    // CleanUp follows.
    if (!droneCallbacksSet_) return;
    droneCallbacksSet_ = false;
    GameManager* manager = droneManager_.Get();
    GamePlayer* player = manager != nullptr ? PlayerOf(*manager) : nullptr;
    // When the battle or its player is gone, there are no drones left to reach.
    if (player == nullptr) return;
    for (const auto& each : player->Drones) {
        if (GameDrone* drone = each.Get()) drone->SetOnBuildStartAction({});
    }
}

void TutorialGameCommandStep::CleanUp() {
    // A finished or skipped step hears no later battle event.
    battleHandlers_.clear();
    ClearDroneCallbacks();
}
