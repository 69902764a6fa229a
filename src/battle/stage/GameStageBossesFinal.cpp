/*
 * Plays the change from the boss to its final monsters as one routine. It blocks scrolling and
 * zooming, plays the alert while the camera moves, takes the boss off the field and then starts
 * the jumps together. Each jump ends in a shared land step that creates the real unit and raises a
 * counter. Once the counter reaches the number of monsters, the units become targets, the blocks
 * are lifted and onEnd runs.
 */
#include "battle/stage/GameStage.h"

#include <memory>
#include <utility>

#include "battle/entities/GameEntity.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameEffector.h"
#include "battle/stage/GameBossAlert.h"
#include "battle/stage/GameFinalMonster.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"

// The final monsters of a Boss stage: when its time is over they jump out of the boss, one to each
// monster exit, while the camera cuts in on the alert's target.

namespace {

// The camera eases from where it is to the alert's target; its depth stays.
platform::Routine CameraCutIn(platform::Ref<IGameCamera> camera, OrvAsset::FromToCurve curve, platform::Vector2 target,
                              float targetZoom) {
    // The camera is fetched again on each curve step, because it can disappear while the curve
    // runs. The start values are read once, so the steps don't build on each other.
    IGameCamera* view = camera.Get();
    if (view == nullptr) co_return;
    const float startZoom = view->ZoomValue();
    const platform::Vector3 start = view->GetTransform().Position();
    co_await curve.Routine([camera, startZoom, start, target, targetZoom](float v) {
        IGameCamera* moved = camera.Get();
        if (moved == nullptr) return;
        // A plain linear blend: from zoom 5 to 3, v = 0.5 gives 4, and v = 1 lands exactly on the
        // target.
        moved->SetZoom(startZoom + (targetZoom - startZoom) * v);
        moved->GetTransform().SetPosition(
            {start.x + (target.x - start.x) * v, start.y + (target.y - start.y) * v, start.z});
    });
}

} // namespace

// Without final monsters onEnd runs before this call returns; otherwise it runs from the routine,
// frames later.
void GameStage::CreateFinalMonster(std::function<void()> onEnd) {
    if (finalMonsters.empty()) {
        if (onEnd) onEnd();
        return;
    }
    ShellServices::Main(FinalMonsterRoutine(std::move(onEnd)));
}

platform::Routine GameStage::FinalMonsterRoutine(std::function<void()> onEnd) {
    const platform::Ref<GameStage> self(this);
    GameManager* manager = Manager();
    if (manager == nullptr) co_return;
    if (GameEntity* boss = Boss.Get()) boss->Stop(9.0f);
    if (GameUIManager* ui = manager->UIManager()) {
        // The stage itself is the key of both blocks, and the same stage must be passed to lift
        // them at the end.
        ui->SetScreenScrollBlock(this, true);
        ui->SetScreenZoomBlock(this, true);
    }
    platform::GameObject* object = InstantiateSystemObject("ingame_final_monster_alert", AlertParent());
    const platform::Ref<GameBossAlert> alert(object != nullptr ? object->GetComponent<GameBossAlert>() : nullptr);
    // Starts as true when there is no alert, so that the wait below ends at once.
    auto alertEnded = std::make_shared<bool>(alert.Get() == nullptr);
    if (GameBossAlert* shown = alert.Get()) {
        shown->Play([alertEnded] { *alertEnded = true; });
        // Runs beside the alert and isn't awaited: the monsters jump when the alert ends, whether
        // or not the camera has arrived.
        ShellServices::Main(CameraCutIn(manager->GameCamera(), shown->CameraCurve(), shown->CameraTargetPosition(),
                                        shown->CameraTargetZoom()));
    }
    if (IGameEffector* effector = manager->Effector()) effector->ClosePortals();
    co_await WaitForEnd(self, alertEnded, alert);
    if (!IsBattleOpen(self)) co_return;

    // Read again after the wait, since the boss may have changed or gone meanwhile. The stage's
    // bossPosition stands in when there is none.
    GameEntity* boss = self->Boss.Get();
    platform::Vector2 bossAt = self->bossPosition;
    if (boss != nullptr) {
        const platform::Vector3 at = boss->GetTransform().Position();
        // The position is taken before the boss is deactivated, as the jumps start from there.
        bossAt = {at.x, at.y};
        boss->Deactivate();
    }
    const bool withBoss = boss != nullptr;
    // Shared with the land callbacks, which may run long after JumpFinalMonster has returned.
    auto landed = std::make_shared<int>(0);
    for (size_t i = 0; i < self->finalMonsters.size(); ++i) self->JumpFinalMonster(i, bossAt, withBoss, landed);
    // With three monsters, one of them without a template, the counter is already 1 here and the
    // loop waits for the other two.
    while (*landed < static_cast<int>(self->finalMonsters.size())) {
        co_await platform::NextFrame{};
        if (!IsBattleOpen(self)) co_return;
    }

    // Done for all units together, so an early lander isn't a target while others are still in the
    // air.
    for (const platform::Ref<GameEntity>& unit : self->finalMonsterUnits) {
        if (GameEntity* monster = unit.Get()) monster->SetTargetExcepted(false);
    }
    if (GameUIManager* ui = self->Manager()->UIManager()) {
        ui->SetScreenScrollBlock(self.Get(), false);
        ui->SetScreenZoomBlock(self.Get(), false);
    }
    if (onEnd) onEnd();
}

// Sends one monster to its exit. The unit itself is created only on landing; until then a
// GameFinalMonster object stands for it.
void GameStage::JumpFinalMonster(size_t index, platform::Vector2 bossAt, bool withBoss, const std::shared_ptr<int>& landed) {
    const std::string id = finalMonsters[index];
    // Fewer exits than monsters: the exits are taken again in turn; none at all: the boss's spot.
    platform::Vector2 target = bossAt;
    if (!monsterOutLocationList.empty()) {
        // With two exits and five monsters the indices run 0, 1, 0, 1, 0. A null exit or location
        // leaves the boss's spot as the target.
        const MonsterOutLocationInfoPtr& exit = monsterOutLocationList[index % monsterOutLocationList.size()];
        if (exit != nullptr && exit->locationInfo != nullptr) target = GetPosition(*exit->locationInfo);
    }
    const platform::Ref<GameStage> self(this);
    // Captures copies and a Ref only, because it is run either right here or from the end of the
    // jump.
    auto land = [self, id, target, landed](float stopTime, float shake) {
        GameStage* stage = self.Get();
        GameManager* manager = stage != nullptr ? stage->Manager() : nullptr;
        if (manager == nullptr) return;
        if (IGameCamera* camera = manager->GameCamera()) camera->Shake(shake);
        if (GameUnit* unit = manager->CreateUnit(MasterData::GetMonster(id), false, true, {target.x, target.y, 0.0f}, true)) {
            // Keeps the unit from being targeted until FinalMonsterRoutine releases the whole
            // group.
            unit->SetTargetExcepted(true);
            unit->Stop(stopTime);
            stage->finalMonsterUnits.emplace_back(unit);
        }
        // Raised even when no unit could be created, or the routine would wait for it forever.
        // When the manager is gone nothing is counted, but then the routine leaves through
        // IsBattleOpen.
        ++*landed;
    };

    platform::GameObject* object = InstantiateSystemObject("ingame_final_monster_" + id, GetTransform());
    GameFinalMonster* jumper = object != nullptr ? object->GetComponent<GameFinalMonster>() : nullptr;
    if (jumper == nullptr) {
        // Nothing to watch: the monster is there at once, so the battle goes on.
        if (object != nullptr) platform::Object::Destroy(object);
        land(0.0f, 0.0f);
        return;
    }
    // Without a boss the jump has nowhere to start from but its target.
    const platform::Vector2 start = withBoss ? bossAt + jumper->positionOffset : target;
    jumper->GetTransform().SetPosition({start.x, start.y, 0.0f});
    if (IGameCamera* camera = Manager()->GameCamera()) camera->Shake(jumper->jumpStartShake);
    const platform::Ref<GameFinalMonster> jumperRef(jumper);
    // Copied out now, so that the end callback doesn't depend on the jumper still being there.
    const float stopTime = jumper->stopTime;
    const float endShake = jumper->jumpEndShake;
    jumper->Jump(
        *Manager(), start, target,
        [jumperRef](platform::Vector2 at) {
            if (GameFinalMonster* moving = jumperRef.Get()) moving->GetTransform().SetPosition({at.x, at.y, 0.0f});
        },
        [jumperRef, land, stopTime, endShake] {
            // The unit is created before the jumper is destroyed, so there is no gap between the
            // two.
            land(stopTime, endShake);
            if (GameFinalMonster* done = jumperRef.Get()) platform::Object::Destroy(&done->GetGameObject());
        });
}
