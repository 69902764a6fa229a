/*
 * Picks the closing animation by the battle's result and calls onEnd after it. FinishRoutine
 * awaits the failed or the clear routine, and each of these waits on its animator through a shared
 * flag and WaitForEnd. A missing animator ends the wait early but not the sequence, so onEnd still
 * runs as long as the battle is open. Callbacks that fire in mid-animation hold Refs to the
 * manager and the ship and check them first.
 */
#include "battle/stage/GameStage.h"

#include <memory>
#include <utility>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameEntity.h"
#include "battle/entities/GameEntityCommonData.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/stage/GamePlayerAnimator.h"
#include "battle/stage/GamePlayerShip.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"

// The finish animation the manager plays with the result: the lander's explosion on a loss, the boss's
// clear and the flight home on a win.

namespace {

// Null when the manager, the player or the core is missing; callers handle each of these alike.
GameBuilding* CoreOf(const GameManager* manager) {
    const IGamePlayer* player = manager != nullptr ? manager->Player.Get() : nullptr;
    return player != nullptr ? player->CoreEntity() : nullptr;
}

// Depth is flattened to 0, and a missing core gives the origin.
platform::Vector3 PositionOf(const GameBuilding* core) {
    if (core == nullptr) return {};
    const platform::Vector3 at = core->GetTransform().Position();
    return {at.x, at.y, 0.0f};
}

// A player animator made from the system template under the stage; none when the template has none.
GamePlayerAnimator* AnimatorOf(platform::GameObject* object) {
    return object != nullptr ? object->GetComponent<GamePlayerAnimator>() : nullptr;
}

} // namespace

OrvAsset::SafeCoroutine GameStage::FinishAnimation(GameResultType result, std::function<void()> onEnd) {
    return ShellServices::Main(FinishRoutine(result, std::move(onEnd)));
}

// A result other than Failed or Succeeded plays nothing and goes straight to onEnd.
platform::Routine GameStage::FinishRoutine(GameResultType result, std::function<void()> onEnd) {
    const platform::Ref<GameStage> self(this);
    if (result == GameResultType::Failed) {
        co_await FailedRoutine();
    } else if (result == GameResultType::Succeeded) {
        co_await ClearRoutine(type == MasterStageType::Spaceship);
    }
    // The awaited routines also return when the battle has closed, and onEnd must not run then.
    if (!IsBattleOpen(self)) co_return;
    if (onEnd) onEnd();
}

platform::Routine GameStage::FailedRoutine() {
    const platform::Ref<GameStage> self(this);
    GameBuilding* core = CoreOf(Manager());
    platform::GameObject* object = InstantiateSystemObject("ingame_failed_anim", GetTransform());
    // The explosion takes the core's place before the core is switched off, so the player's base
    // doesn't vanish first.
    if (object != nullptr) object->GetTransform().SetPosition(PositionOf(core));
    if (core != nullptr) core->Deactivate();
    const platform::Ref<GamePlayerAnimator> animator(AnimatorOf(object));
    if (animator.Get() == nullptr) co_return;
    auto ended = std::make_shared<bool>(false);
    animator->Boom([ended] { *ended = true; });
    co_await WaitForEnd(self, ended, animator);
}

// On a Spaceship stage the manager enters the mother ship at once and the animation plays at the
// core. On others that step waits for the boom callback, while the boss's clear and the escaping
// lander play alongside.
platform::Routine GameStage::ClearRoutine(bool spaceship) {
    const platform::Ref<GameStage> self(this);
    GameManager* manager = Manager();
    if (manager == nullptr) co_return;
    // The boom and fly callbacks run later, so they go through this Ref and not the raw pointer.
    const platform::Ref<GameManager> battle(manager);
    GameBuilding* core = CoreOf(manager);
    // Read before the core may be deactivated below; the lander's escape and the clear animation
    // both start from it.
    const platform::Vector3 coreAt = PositionOf(core);
    std::function<void()> onBoom;
    if (spaceship) {
        manager->InMotherShip();
    } else {
        PlayBossMonsterClearAnimation();
        // On a landmark stage no lander flies off, and the core stays active.
        if (!MasterData::IsLandmarkStage(type)) {
            platform::GameObject* escaping = InstantiateSystemObject("ingame_player_anim", GetTransform());
            if (escaping != nullptr) escaping->GetTransform().SetPosition(coreAt);
            if (core != nullptr) core->Deactivate();
            // The escape gets an empty callback, because nothing waits for it: the clear animation
            // alone decides when the routine ends.
            if (GamePlayerAnimator* lander = AnimatorOf(escaping)) lander->Escape(PlayerSkinId(), {coreAt.x, coreAt.y}, {0.0f, 0.0f}, {});
        }
        onBoom = [battle] {
            if (GameManager* home = battle.Get()) home->InMotherShip();
        };
    }
    // On a Spaceship stage the station's ship shows itself cleared at the fly moment too.
    const platform::Ref<GamePlayerShip> station = spaceship ? SpaceshipStage.playerShip : platform::Ref<GamePlayerShip>();
    std::function<void()> onFly = [battle, station] {
        GameManager* home = battle.Get();
        if (IGameCamera* camera = home != nullptr ? home->GameCamera() : nullptr) camera->ClearAnimation();
        if (GamePlayerShip* ship = station.Get()) ship->IsCleared(true);
    };
    platform::GameObject* object = InstantiateSystemObject(spaceship ? "ingame_clear_anim_space" : "ingame_clear_anim", GetTransform());
    if (spaceship && object != nullptr) object->GetTransform().SetPosition(coreAt);
    const platform::Ref<GamePlayerAnimator> animator(AnimatorOf(object));
    if (animator.Get() == nullptr) co_return;
    auto ended = std::make_shared<bool>(false);
    // Both callbacks are moved into the animator, so they must not be used here afterwards.
    animator->ClearAnimation(std::move(onBoom), std::move(onFly), [ended] { *ended = true; });
    co_await WaitForEnd(self, ended, animator);
}

// Hands the boss a directing whose action replaces it with its after-effect object. Does nothing
// without a boss, for example while a successor is still awaited.
void GameStage::PlayBossMonsterClearAnimation() {
    GameEntity* boss = Boss.Get();
    if (boss == nullptr) return;
    const platform::Ref<GameStage> self(this);
    GameEntity::DirectingData clear;
    clear.duration = BattleServices::Shell().EntityCommonData().bossAfterDuration;
    clear.disableHighlight = true;
    clear.action = [self](GameEntity& cleared) {
        // Comes before the stage check, so the boss leaves the field even if the stage is already
        // gone.
        cleared.Deactivate();
        GameStage* stage = self.Get();
        if (stage == nullptr) return;
        platform::GameObject* after = InstantiateSystemObject("ingame_boss_after_" + stage->bossMonsterId, stage->GetTransform());
        if (after == nullptr) return;
        // The centre of the boss's location; a boss without one leaves it where it stood.
        platform::Vector2 at = cleared.position;
        // A boss that has moved still leaves its remains at the centre of its location, not where
        // it ended up.
        if (const LocationInfoPtr& location = cleared.LocationInfo) at = stage->GetPosition(*location);
        after->GetTransform().SetPosition({at.x, at.y, 0.0f});
        after->GetTransform().SetRotationZ(0.0f);
    };
    boss->SetDirecting(std::move(clear));
}
