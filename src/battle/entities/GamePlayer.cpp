/*
 * Runs the player's economy and drones during a battle: it accrues resource and power, delivers
 * ordered drones, sends drones to build and repair, and pays refunds when buildings die.
 * Initialize hooks it to the manager's events, and Configure supplies the core that Position and
 * the weapon slot lookup rest on. Process then drives the frame work, but only while the player is
 * live. The buildings list, filled on activation and at start of play and pruned on invalidation,
 * is what the dispatch passes search. Test data has to be set before Configure, which reads it.
 */
#include "battle/entities/GamePlayer.h"

#include <algorithm>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameFilterEffects.h"
#include "battle/entities/GamePlayerTestData.h"
#include "battle/entities/GameWeaponSlot.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGameEffector.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Rounding.h"
#include "platform/records/TextFormat.h"
#include "playerdata/Common.h"
#include "playerdata/UserData.h"

namespace {

constexpr const char* kDroneCreatedSound = "ui/sfx_drone_created";

// Compares by address, so two buildings with equal contents still count as different ones.
bool IsListed(const std::vector<platform::Ref<GameBuilding>>& list, const GameBuilding& building) {
    return std::any_of(list.begin(), list.end(), [&building](const platform::Ref<GameBuilding>& item) {
        return item.Get() == &building;
    });
}

} // namespace

GamePlayer::GamePlayer() {
    Drones.reserve(4);
    droneDecisionList.reserve(4);
    // The stored subscriptions keep these empty listeners attached to the three events for as long
    // as the player exists.
    silentListeners.push_back(onBuildComplete.Subscribe([](GameBuilding&) {}));
    silentListeners.push_back(onBuildingDestroy.Subscribe([](GameBuilding&) {}));
    silentListeners.push_back(onChangeBonusRewards.Subscribe([](const std::vector<ElementInfo>&) {}));
}

GamePlayer::~GamePlayer() = default;

platform::Vector2 GamePlayer::Position() const {
    const GameBuilding* core = Entity.Get();
    return core != nullptr ? core->position : platform::Vector2();
}

// Each drone owned or on order beyond the default count adds one price step. With a base of 100, a
// step of 50, a default of 2, 3 owned and 1 on order, the price is 100 + 50 * 2 = 200.
float GamePlayer::DronePrice() const {
    return DroneOriginalPrice +
           static_cast<float>(dronePriceUp * (static_cast<int>(Drones.size()) + DroneCreation - droneDefaultCount));
}

// Counts only delivered drones, unlike the price. With a start of 10, 5 added per drone, a default
// of 2 and 4 owned, it takes 20 seconds; at or below the default it stays 10.
float GamePlayer::DroneCreationTime() const {
    return DroneCreationTimeStart +
           DroneCreationTimeAdd * static_cast<float>(std::max(static_cast<int>(Drones.size()) - droneDefaultCount, 0));
}

GameBuilding* GamePlayer::CoreEntity() const { return Entity.Get(); }

// Life ---------------------------------------------------------------------------------------------------------

void GamePlayer::Initialize(GameManager& manager) {
    IGamePlayer::Initialize(manager);
    // Dropping the earlier subscriptions first keeps a second call from listening twice.
    managerListeners.clear();
    managerListeners.push_back(manager.OnLand().Subscribe([this] { OnLand(); }));
    managerListeners.push_back(manager.OnStartPlay().Subscribe([this] { OnStartPlay(); }));
    managerListeners.push_back(
        manager.OnCompletedBuild().Subscribe([this](GameBuilding& building) { OnCompletedBuild(building); }));
    // Until these two are read they are 0, and DronePrice returns the plain base price.
    const MasterGamePlayerSetting& setting = MasterData::GamePlayerSetting();
    droneDefaultCount = setting.DroneCount();
    dronePriceUp = setting.DronePriceUp();
}

void GamePlayer::SetTestSettings(GamePlayerTestData* test) {
    Test = test;
    if (Test != nullptr) Test->Ready();
}

void GamePlayer::Configure(GameBuilding& core) {
    Entity = &core;
    if (Test == nullptr) return;
    GameEntity::TestSettings settings;
    settings.isImmortal = true;
    core.SetTestSettings(settings);
    LogDebug([this] { return platform::Format("[Game] Player({0}) : Set test settings.", GetGameObject().Name()); });
}

// Can run more than once: after the first pass the slot reference and the lists are empty. Each
// drone cleans up before its object is destroyed, since the component lives on that object.
void GamePlayer::CleanUp() {
    if (GameWeaponSlot* slot = weaponSlot.Get()) slot->CleanUp();
    weaponSlot = nullptr;
    for (const platform::Ref<GameDrone>& item : Drones) {
        GameDrone* drone = item.Get();
        if (drone == nullptr) continue;
        drone->CleanUp();
        platform::Object::Destroy(&drone->GetGameObject());
    }
    Drones.clear();
    // The list holds raw pointers, so it must not outlive the drones destroyed above.
    droneDecisionList.clear();
    castListeners.Clear();
}

// Only writes the loadout to the log and changes no battle state. Without user data the skin,
// weapon and module ids are logged as empty text.
void GamePlayer::OnLand() {
    const UserData* user = UserData::Data();
    GlobalLogger::Log(LogCategory::Game, "Skin : " + (user != nullptr ? user->SkinId() : std::string()));
    GlobalLogger::Log(LogCategory::Game, "Weapon : " + (user != nullptr ? user->WeaponId() : std::string()));
    const auto moduleId = [user](const std::string& guid) {
        return user != nullptr && !guid.empty() ? user->GetModuleInfo(guid).id : std::string();
    };
    for (int slot = 0; slot < BUILDING_SLOT_COUNT; ++slot) {
        // Only the level 1 record is looked at; an empty first record makes the whole slot log as
        // null.
        const std::vector<BuildingInfo>& infos = buildingInfos[static_cast<size_t>(slot)];
        if (infos.empty() || infos.front().IsEmpty()) {
            GlobalLogger::Log(LogCategory::Game, platform::Format("Building {0}: null", slot));
            continue;
        }
        const BuildingInfo& first = infos.front();
        GlobalLogger::Log(LogCategory::Game,
                          platform::Format("Building {0}: {1}+{2}, M1: {3} M2: {4}", slot, first.id, first.enhance,
                                           moduleId(first.module1), moduleId(first.module2)));
    }
}

void GamePlayer::OnStartPlay() {
    const platform::Vector2 at = Position();
    for (const platform::Ref<GameDrone>& item : Drones) {
        GameDrone* drone = item.Get();
        if (drone == nullptr) continue;
        // Moves the drone onto the core in x and y but keeps its own z, so its depth in the scene
        // is unchanged.
        drone->GetTransform().SetPosition({at.x, at.y, drone->GetTransform().Position().z});
        drone->GetGameObject().SetActive(true);
    }
    if (GameManager* manager = Manager()) {
        GameBuilding* core = Entity.Get();
        weaponSlot = core != nullptr ? core->GetComponent<GameWeaponSlot>() : nullptr;
        if (GameWeaponSlot* slot = weaponSlot.Get()) slot->Set(*manager);
        // Landmarks go through the same hook as other buildings, which skips those already listed,
        // so none is entered twice.
        for (const platform::Ref<GameBuilding>& landmark : manager->Landmarks) {
            if (GameBuilding* building = landmark.Get()) OnActivateBuilding(*building);
        }
    }
    StartResource = Resource;
}

// Frame step ---------------------------------------------------------------------------------------------------

void GamePlayer::Process(float deltaTime) {
    if (!IsLive()) return;
    ProcessCurrencies(deltaTime);
    ProcessDroneCreation(deltaTime);
    // The timer is reset to the full interval instead of carrying the overshoot, so a long frame
    // brings one pass, not several: a step of 0.2 still dispatches once.
    droneBuildingProcessingTimer -= deltaTime;
    if (droneBuildingProcessingTimer <= 0.0f) {
        droneBuildingProcessingTimer = DRONE_BUILDING_PROCESS_FRAME_TIME;
        DispatchDrones();
    }
    ProcessSkillCooldowns(deltaTime);
    // The index and the size are read anew each turn, so the loop stays valid if the list grows
    // while a drone is processed. A drone delivered earlier in this frame gets its first step
    // here.
    for (size_t i = 0; i < Drones.size(); ++i) {
        if (GameDrone* drone = Drones[i].Get()) drone->Process(deltaTime);
    }
}

// A closed system freezes both currencies. Time running out or a resource stop halts only the
// resource, while power keeps recovering. PowerMax must not be negative, because std::clamp needs
// its lower bound to be no greater than its upper one.
void GamePlayer::ProcessCurrencies(float deltaTime) {
    const GameManager* manager = Manager();
    if (manager == nullptr || manager->IsSystemClosed) return;
    if (!IsResourceStopped && !manager->IsTimeOver()) Resource = std::max(Resource + ResourceIncrease * deltaTime, 0.0f);
    Power = std::clamp(Power + PowerRecover * deltaTime, 0.0f, PowerMax);
}

// Delivers at most one drone per call. The time beyond the delivery moment is dropped, and the
// next order starts again from 0.
void GamePlayer::ProcessDroneCreation(float deltaTime) {
    if (DroneCreation < 1) {
        DroneCreationRemainTime = 0.0f;
        return;
    }
    DroneCreationRemainTime += deltaTime;
    if (DroneCreationRemainTime < DroneCreationTime()) return;
    // The order count falls as the drone joins the list, so owned plus ordered, and with it
    // DronePrice, is the same after the delivery.
    DroneCreation -= 1;
    DroneCreationRemainTime = 0.0f;
    GameManager* manager = Manager();
    // The current list size is passed as the new drone's index, which is the place it takes in
    // Drones.
    GameDrone* drone = manager != nullptr
                           ? manager->CreateDrone(*this, static_cast<int>(Drones.size()), GameDrone::FunctionType::Default)
                           : nullptr;
    if (drone != nullptr) Drones.emplace_back(drone);
    ShellServices::Play(kDroneCreatedSound);
}

void GamePlayer::ProcessSkillCooldowns(float deltaTime) {
    for (const std::unique_ptr<SkillInfo>& skill : skillInfos) {
        // The last step may end slightly below 0: 0.01 left and a step of 0.05 gives -0.04.
        // Readers should therefore test for 0 or less, not for exactly 0.
        if (skill != nullptr && skill->remainTime > 0.0f) skill->remainTime -= deltaTime;
    }
}

// Building goes first, so it has first choice of the free drones. Each pass gives out at most one
// job of either kind; further jobs wait for later passes.
void GamePlayer::DispatchDrones() {
    DispatchBuildJob();
    DispatchRepairJob();
}

namespace {

// The drone and building of the smallest squared distance among the pairs that qualify; the first pair found
// wins a tie.
template <class DroneTest, class BuildingTest>
std::pair<GameDrone*, GameBuilding*> NearestPair(const std::vector<platform::Ref<GameDrone>>& drones,
                                                 const std::vector<platform::Ref<GameBuilding>>& buildings,
                                                 DroneTest&& droneTest, BuildingTest&& buildingTest) {
    std::pair<GameDrone*, GameBuilding*> best{nullptr, nullptr};
    float bestDistance = 0.0f;
    for (const platform::Ref<GameDrone>& droneRef : drones) {
        GameDrone* drone = droneRef.Get();
        if (drone == nullptr || !droneTest(*drone)) continue;
        const platform::Vector2 from = drone->Position();
        for (const platform::Ref<GameBuilding>& buildingRef : buildings) {
            GameBuilding* building = buildingRef.Get();
            if (building == nullptr || !buildingTest(*building)) continue;
            // Squared distances order the pairs just as real ones do, without a square root: an
            // offset of (3, 4) gives 25 and beats (0, 6) with 36.
            const float distance = (building->position - from).SqrMagnitude();
            // The null test lets the first qualifying pair in whatever its distance; the strict
            // comparison after it keeps the earlier pair on a tie.
            if (best.first == nullptr || distance < bestDistance) {
                best = {drone, building};
                bestDistance = distance;
            }
        }
    }
    return best;
}

bool HasInteractingDrone(const GameEntity& entity) { return entity.interactingDrone.Get() != nullptr; }

} // namespace

void GamePlayer::DispatchBuildJob() {
    const auto [drone, building] = NearestPair(
        Drones, buildings,
        [](const GameDrone& candidate) {
            // A drone on an automatic repair may be pulled away to build, but one on a manual
            // repair is left to finish it.
            return candidate.Mode() == GameDrone::ModeType::None ||
                   (candidate.Mode() == GameDrone::ModeType::Repair && !candidate.IsManualMode());
        },
        [](const GameBuilding& candidate) {
            // Air-dropped buildings need no drone, and one that already has a drone is skipped so
            // that a second is not sent.
            return !candidate.IsBuildCompleted() && !candidate.IsAirDrop && !HasInteractingDrone(candidate);
        });
    if (drone != nullptr) drone->SetMode(GameDrone::ModeType::Build, false, building);
}

void GamePlayer::DispatchRepairJob() {
    const auto [drone, building] = NearestPair(
        Drones, buildings,
        [](const GameDrone& candidate) {
            // Stricter than the build test: the drone must be idle and without a valid target, so
            // a repair never interrupts other work.
            return candidate.State() == GameDrone::StateType::Idle && !candidate.IsTargetValid();
        },
        [](const GameBuilding& candidate) {
            return candidate.IsBuildCompleted() && candidate.HpRatio() < 1.0f && !candidate.IsRepairDisabled() &&
                   !HasInteractingDrone(candidate);
        });
    if (drone != nullptr) drone->SetMode(GameDrone::ModeType::Repair, false, building);
}

// Currencies ---------------------------------------------------------------------------------------------------

bool GamePlayer::ModifyResource(float amount) {
    // A negative amount spends. Spending 50 out of 30 leaves 0 and still returns true, so callers
    // have to compare the price with Resource themselves.
    Resource = std::max(Resource + amount, 0.0f);
    return true;
}

bool GamePlayer::ModifyPower(float amount) {
    // Gains above the maximum are lost: 95 plus 10 with a PowerMax of 100 gives 100.
    Power = std::clamp(Power + amount, 0.0f, PowerMax);
    return true;
}

bool GamePlayer::UseBuildingCardCount() {
    if (BuildingCardRemainCount < 1) return false;
    --BuildingCardRemainCount;
    return true;
}

void GamePlayer::AddBonusReward(const ElementInfo& element) {
    // Merged before the event is raised, so listeners receive the list with the new reward in it.
    Common::MergeRewards(BonusRewards, element);
    onChangeBonusRewards.Invoke(BonusRewards);
}

// Hooks of the registry and the manager -----------------------------------------------------------------------

void GamePlayer::OnActivateBuilding(GameBuilding& building) {
    if (!IsListed(buildings, building)) buildings.emplace_back(&building);
}

void GamePlayer::OnInvalidateBuilding(GameBuilding& building) {
    std::erase_if(buildings, [&building](const platform::Ref<GameBuilding>& item) { return item.Get() == &building; });
    if (!building.IsSpecialProductAdded()) return;
    // Copied while the building still holds it, because the field is emptied at the end. The stock
    // is refilled even without a manager or an effector, which serve only the visual.
    const std::string product = building.SpecialProduct;
    AddSpecialProduct(product);
    if (GameManager* manager = Manager()) {
        if (IGameEffector* effector = manager->Effector()) {
            effector->PlaySpecialProductOut(product, {building.position.x, building.position.y, 0.0f});
        }
    }
    building.RemoveEffect("ef_special_product");
    building.SetSpecialProduct("");
}

// Pays by stage, and the blueprint test comes first: a blueprint returns its full price, a
// building under construction the configured share, and a finished one its collect percent, or
// nothing below 1. A finished building of price 120 with a collect of 30 returns 36.
void GamePlayer::OnDieBuilding(GameBuilding& building) {
    int amount = 0;
    bool recycled = false;
    if (building.IsBluePrint) {
        amount = building.Price;
    } else if (building.IsBuilding) {
        // Halves round to the even number: a price of 5 at a share of 0.5 is 2.5 and pays 2, while
        // 7 gives 3.5 and pays 4.
        amount = platform::RoundHalfToEven(static_cast<float>(building.Price) *
                                           MasterData::GamePlaySetting().BuildingReturnPrice());
        recycled = true;
    } else if (building.Collect() >= 1) {
        amount = platform::RoundHalfToEven(static_cast<float>(building.Price * building.Collect()) * 0.01f);
        recycled = true;
    }
    ModifyResource(static_cast<float>(amount));
    // A cancelled blueprint is a plain repayment and does not count as recycled.
    if (recycled) RecycledResource += amount;
    // Raised last and also for a refund of 0, so listeners see the resource already updated.
    onBuildingDestroy.Invoke(building);
}

void GamePlayer::OnCompletedBuild(GameBuilding& building) {
    // The manager's event can also bring buildings of other teams; they get neither the stability
    // effect nor the player's event.
    if (building.Team != GameEntity::TeamType::Player) return;
    GameManager* manager = Manager();
    if (BuildingStability > 0 && manager != nullptr) {
        const float period = MasterData::GamePlaySetting().StabilityPeriod();
        const int maxStack = BuildingStability;
        manager->FindOrAddEffect<StabilityEffect>(&building, "ef_stability", [period, maxStack](StabilityEffect& effect) {
            effect.period = period;
            effect.maxStack = maxStack;
            // Only ever lengthens the effect: a remaining time already above 9999 is kept.
            effect.remainTime = std::max(effect.remainTime, 9999.0f);
        });
    }
    onBuildComplete.Invoke(building);
}

// Debug lines --------------------------------------------------------------------------------------------------

bool GamePlayer::IsDebugLogOn() const {
    const GameManager* manager = Manager();
    return manager != nullptr && manager->IsDebugOn && manager->DebugSettings.player;
}

// Takes a function instead of finished text, so the line is formatted only when the manager's
// debug mode and its player setting are both on.
void GamePlayer::LogDebug(const std::function<std::string()>& line) const {
    if (IsDebugLogOn()) GlobalLogger::Log(LogCategory::Game, line());
}
