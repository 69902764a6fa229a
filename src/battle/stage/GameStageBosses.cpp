/*
 * Drives a boss from first alert to last successor, with the lander's flight before it. The
 * waiting steps are coroutines that hold the stage through a Ref and ask IsBattleOpen after a
 * wait, since the battle can close between frames. An animation reports its end by setting a
 * shared flag, which WaitForEnd polls. SubscribeBossDeath leads to OnBossDie, which starts
 * NextBossRoutine when the dead boss names a successor; OnSuccessorCreated then subscribes the new
 * boss in turn, so the chain goes on until a boss names none.
 */
#include "battle/stage/GameStage.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "battle/entities/GameEntity.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGamePage.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/stage/GameBossAlert.h"
#include "battle/stage/GamePlayerAnimator.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "playerdata/IGameStatusProvider.h"
#include "playerdata/UserData.h"

// The boss's life on the stage and the landing: the lander's flight, the first sight of a boss, the
// show-up when the scanner cover closes, and the chain of successors a dying boss names.

namespace {

// An empty text counts as blank, because all_of holds for an empty range. The character is taken
// as unsigned since isspace is undefined for negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

// Takes a Ref and not this, so that a routine can still ask after its stage is gone.
bool GameStage::IsBattleOpen(const platform::Ref<GameStage>& stage) {
    const GameStage* self = stage.Get();
    return self != nullptr && self->Manager() != nullptr && GameManager::IsActivate;
}

// Ends in three cases: the flag is set, the animated object is gone, or the battle has closed. The
// caller can't tell them apart, so it checks IsBattleOpen itself before touching the stage again.
// The parameters are taken by value because the routine outlives the call that made them.
platform::Routine GameStage::WaitForEnd(platform::Ref<GameStage> stage, std::shared_ptr<bool> done,
                                        platform::Ref<platform::Component> animation) {
    while (!*done && animation.Get() != nullptr) {
        co_await platform::NextFrame{};
        if (!IsBattleOpen(stage)) co_return;
    }
}

// The result can be null, which is logged here, so callers only have to skip what they would have
// shown.
platform::GameObject* GameStage::InstantiateSystemObject(const std::string& id, platform::Transform& parent) {
    platform::GameObject* object = BattleServices::Shell().LoadGameSystemPrefab(id).Instantiate(&parent);
    if (object == nullptr) GlobalLogger::LogWarning(LogCategory::Game, "[GameStage] No system template " + id + ".");
    return object;
}

// Tries the current page, then the UI manager, then the stage itself, so there is a parent even
// without a UI. A null page also fails the cast and falls through.
platform::Transform& GameStage::AlertParent() {
    GameManager* manager = Manager();
    GameUIManager* ui = manager != nullptr ? manager->UIManager() : nullptr;
    if (ui == nullptr) return GetTransform();
    if (auto* page = dynamic_cast<platform::Component*>(ui->Page())) return page->GetTransform();
    return ui->GetTransform();
}

// Gives an empty string as soon as one link from the manager to the status provider is missing.
std::string GameStage::PlayerSkinId() const {
    const GameManager* manager = Manager();
    const IGamePlayer* player = manager != nullptr ? manager->Player.Get() : nullptr;
    const IGameStatusProvider* provider = player != nullptr ? player->PlayerStatusProvider() : nullptr;
    return provider != nullptr ? provider->SkinId() : std::string();
}

// The lander flies only on stages that are neither landmark nor Spaceship stages. On those, or
// when the template is missing, onLand runs without a wait. It doesn't run if the battle closed
// during the flight.
platform::Routine GameStage::LandAnimation(OrvAsset::Point point, std::function<void()> onLand) {
    const platform::Ref<GameStage> self(this);
    if (!MasterData::IsLandmarkStage(type) && type != MasterStageType::Spaceship) {
        platform::GameObject* object = InstantiateSystemObject("ingame_player_anim", GetTransform());
        const platform::Ref<GamePlayerAnimator> lander(object != nullptr ? object->GetComponent<GamePlayerAnimator>() : nullptr);
        if (GamePlayerAnimator* animator = lander.Get()) {
            // Shared between the callback and the wait, so the flag stays valid whichever of them
            // ends first.
            auto landed = std::make_shared<bool>(false);
            animator->Landing(PlayerSkinId(), Bounds(), point.ToVector(), [landed] { *landed = true; });
            co_await WaitForEnd(self, landed, lander);
            if (!IsBattleOpen(self)) co_return;
        }
    }
    if (onLand) onLand();
    // Asked again because onLand is the caller's code and may have closed the battle.
    if (!IsBattleOpen(self)) co_return;
    const GameEntity* boss = self->Boss.Get();
    UserData* user = UserData::Data();
    if (boss == nullptr || user == nullptr || user->IsSeenBoss(boss->Id)) co_return;
    // Recorded first: a battle left during the alert does not show it again.
    user->SetSeenBoss(boss->Id);
    co_await self->BossAlertRoutine(boss->Id);
}

// The id is taken by value, since the routine goes on across frames in which the boss may change.
// A boss without an alert template ends the routine at once.
platform::Routine GameStage::BossAlertRoutine(std::string bossId) {
    const platform::Ref<GameStage> self(this);
    platform::GameObject* object = InstantiateSystemObject("ingame_boss_alert_" + bossId, AlertParent());
    const platform::Ref<GameBossAlert> alert(object != nullptr ? object->GetComponent<GameBossAlert>() : nullptr);
    if (alert.Get() == nullptr) co_return;
    auto finished = std::make_shared<bool>(false);
    alert->Play([finished] { *finished = true; });
    co_await WaitForEnd(self, finished, alert);
}

void GameStage::ShowUpBoss() {
    if (platform::GameObject* mark = bossMark.Get()) {
        // A SpaceBoss stage drops the whole mark object; other stages lose only its child named
        // Mark and keep the rest.
        if (type == MasterStageType::SpaceBoss) {
            platform::Object::Destroy(mark);
        } else if (platform::Transform* child = mark->GetTransform().Find("Mark")) {
            platform::Object::Destroy(&child->GetGameObject());
        }
    }
    if (GameEntity* boss = Boss.Get()) boss->GetGameObject().SetActive(true);
}

// The handler is kept in bossDeathHandler, which is assigned anew for each successor. It captures
// a Ref, so a death reported after the stage is gone does nothing.
void GameStage::SubscribeBossDeath(GameEntity& boss) {
    const platform::Ref<GameStage> self(this);
    bossDeathHandler = boss.OnDieEntity().Subscribe([self](GameEntity& dead) {
        if (GameStage* stage = self.Get()) stage->OnBossDie(dead);
    });
}

void GameStage::OnBossDie(GameEntity& boss) {
    // Units are pooled: a copy that was a boss once may die again later as something else.
    GameEntity* current = Boss.Get();
    if (current != &boss) return;
    // Counted before the successor check, so the last boss of a chain counts too: a boss with one
    // successor raises bossDieCount by two in all.
    if (type == MasterStageType::SpaceBoss) {
        SpaceBossStage.isSecondPhaseReady = true;
        ++SpaceBossStage.bossDieCount;
    }
    // The id, location and delay are read out now, because the routine uses them only after
    // deadTime, when the dead unit may already serve as something else.
    const std::string summonId = current->specialAbility.deadSummonId;
    if (IsBlank(summonId)) return;
    LocationInfoPtr location = current->LocationInfo;
    const float deadTime = current->deadTime;
    // From here until the successor is created the stage has no boss, and a second death event of
    // the same unit fails the identity test above.
    Boss = nullptr;
    StartRoutine(NextBossRoutine(std::move(location), summonId, deadTime));
}

platform::Routine GameStage::NextBossRoutine(LocationInfoPtr location, std::string summonId, float deadTime) {
    co_await platform::WaitForSeconds{deadTime};
    GameManager* manager = Manager();
    if (manager == nullptr) co_return;
    const platform::Ref<GameStage> self(this);
    // The unit arrives through the callback, which may get null; Boss then stays empty.
    CreateUnit(location, summonId, true, false, 0, bossOffset, [self, location](GameUnit* unit) {
        if (GameStage* stage = self.Get(); stage != nullptr && unit != nullptr) stage->OnSuccessorCreated(*unit, location);
    });
    SpaceBossStage.isSecondPhaseReady = false;
    SpaceBossStage.isSecondPhase = true;
    // The second phase is timed from the stage time after the delay, not from the death.
    SpaceBossStage.secondPhaseTime = manager->StageTime;
}

void GameStage::OnSuccessorCreated(GameEntity& boss, const LocationInfoPtr& location) {
    Boss = &boss;
    // The successor inherits the location, so a third boss in the chain appears at the same place.
    boss.LocationInfo = location;
    // Towards the middle of the field.
    boss.SetLook(boss.GetTransform().Position().x > 0.0f, true);
    SubscribeBossDeath(boss);
}
