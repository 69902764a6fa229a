/*
 * Steers a worker drone through its jobs, one frame step at a time. Process renews the drone's
 * cell registration, runs the step of the current state and tilts the body last. A job comes in
 * through SetMode, which puts the state back to Idle; Idle turns to Moving once there is a target
 * and a mode, Moving turns to Working near the target, and Work ends the job through SetMode with
 * None. Each registration adds one to the count of a cell in the shared map, and CleanUp has to
 * take it off again.
 */
#include "battle/entities/GameDrone.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/entities/IGameMagic.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "foundation/MathUtil.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

// A reference that yields no object is skipped, so optional authored parts can be passed without a
// check.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* target = object.Get()) target->SetActive(shown);
}

// The cells dropped from the drones' map, kept for the next cell a drone enters: drones crossing cells
// all battle long take no new map entry once a few have come and gone.
std::vector<decltype(GameDrone::PositionMap)::node_type>& SpareCells() {
    static std::vector<decltype(GameDrone::PositionMap)::node_type> spare;
    return spare;
}

} // namespace

platform::Vector2 GameDrone::Position() const {
    const platform::Vector3 at = GetTransform().Position();
    return {at.x, at.y};
}

void GameDrone::SetPosition(platform::Vector2 at) {
    // The z of the transform is kept, as the drone moves in the plane only.
    GetTransform().SetPosition({at.x, at.y, GetTransform().Position().z});
}

OrvAsset::Point GameDrone::CellUnder() const {
    const platform::Vector2 at = Position();
    return IGameStage::GetGridPoint(at.x, at.y, 1);
}

void GameDrone::Configure(GamePlayer& owner, int droneIndex, FunctionType droneFunction) {
    player = &owner;
    index = droneIndex;
    function = droneFunction;
    SetState(StateType::Idle);
    if (mode != ModeType::None) {
        mode = ModeType::None;
        Refresh();
    }
    // With a null value SetTarget only releases the old target, so the owner stored above plays no
    // part in it.
    SetTarget(nullptr);
    // Both values are copied, so a later change to the owner's speed or acceleration reaches the
    // drone with the next Configure.
    maxSpeed = owner.DroneSpeed;
    accel = owner.DroneAccel;
    Refresh();
}

void GameDrone::SetMode(ModeType value, bool manual, GameEntity* newTarget) {
    if (mode != value) {
        mode = value;
        Refresh();
    }
    isManualMode = manual;
    // Also done when the mode stays the same, so a repeated order goes through Moving again before
    // work continues.
    SetState(StateType::Idle);
    SetTarget(newTarget);
}

void GameDrone::SetState(StateType value) {
    state = value;
    // The effects depend on state and mode together, so the mode has to be in place before Working
    // is entered.
    const bool working = state == StateType::Working;
    SetShown(fxBuilding, working && mode == ModeType::Build);
    SetShown(fxRepairing, working && (mode == ModeType::Repair || mode == ModeType::Interaction));
}

void GameDrone::SetTarget(GameEntity* value) {
    // The record is cleared only if it still names this drone; another drone may have taken the
    // target over since, and its record must stay.
    if (GameEntity* old = target.Get(); old != nullptr && old->interactingDrone.Get() == this) {
        old->SetInteractingDrone(nullptr);
    }
    target = value;
    const GamePlayer* owner = player.Get();
    const GameBuilding* core = owner != nullptr ? owner->CoreEntity() : nullptr;
    if (value != nullptr && core != nullptr && value->Team == core->Team) value->SetInteractingDrone(this);
}

bool GameDrone::IsTargetValid() const {
    const GameEntity* current = target.Get();
    return current != nullptr && current->IsValid && !current->IsDead;
}

void GameDrone::SetOnBuildStartAction(std::function<void()> action) { onBuildStartAction = std::move(action); }

void GameDrone::Refresh() {
    switch (mode) {
    case ModeType::Build:
        SetShown(rootBuild, true);
        // Without a build root the move root stays visible, so the drone does not vanish while
        // building.
        SetShown(rootMove, !rootBuild);
        SetShown(rootRepair, false);
        break;
    case ModeType::Repair:
    case ModeType::Interaction:
        if (rootRepair) {
            SetShown(rootRepair, true);
            SetShown(rootMove, false);
            SetShown(rootBuild, false);
        } else {
            SetShown(rootMove, true);
            SetShown(rootBuild, false);
        }
        break;
    case ModeType::None:
        SetShown(rootMove, true);
        SetShown(rootBuild, false);
        SetShown(rootRepair, false);
        break;
    }
}

void GameDrone::Process(float deltaTime) {
    CheckGridPosition(deltaTime);
    switch (state) {
    case StateType::Moving:
        // MoveToTarget answers 0 for a target that is no longer valid, which counts as arrival;
        // the Work of the next frame then ends the job.
        if (MoveToTarget(deltaTime) <= workingDistance) SetState(StateType::Working);
        break;
    case StateType::Idle:
        // The idle circle needs the place that Register hands out, so it waits for the first
        // registration.
        if (setGridPosition) IdleRotation(deltaTime);
        if (target && mode != ModeType::None) SetState(StateType::Moving);
        break;
    case StateType::Working: Work(deltaTime); break;
    }
    Tilt(deltaTime);
}

void GameDrone::CheckGridPosition(float deltaTime) {
    positionCheckTime += deltaTime;
    if (positionCheckTime < POSITION_CHECK_TIME) return;
    // Set to zero rather than reduced by the interval: with frames of 0.03 s the check runs on
    // every fourth frame, at 0.12 s.
    positionCheckTime = 0.0f;
    const OrvAsset::Point cell = CellUnder();
    if (cell != gridPosition) {
        // CleanUp finds the count through gridPosition, so it must run before the new cell is
        // stored.
        if (setGridPosition) CleanUp();
        gridPosition = cell;
        Register(cell);
    } else if (!setGridPosition) {
        Register(cell);
    }
}

void GameDrone::Register(OrvAsset::Point cell) {
    auto found = PositionMap.find(cell);
    if (found == PositionMap.end()) {
        auto& spare = SpareCells();
        if (spare.empty()) {
            found = PositionMap.emplace(cell, 0).first;
        } else {
            auto node = std::move(spare.back());
            spare.pop_back();
            // A map key can be changed only while its node is outside the map. The count is zeroed
            // because the node still holds the one it left with.
            node.key() = cell;
            node.mapped() = 0;
            found = PositionMap.insert(std::move(node)).position;
        }
    }
    int& count = found->second;
    // The place is the count before this drone joins: the third drone on a cell gets index 2 and
    // leaves the count at 3.
    positionIndex = count;
    ++count;
    setGridPosition = true;
}

void GameDrone::CleanUp() {
    // A repeated call ends here, so one registration is never taken off twice.
    if (!setGridPosition) return;
    // A cell no drone counts on any more leaves the map, so the process-wide map does not grow with
    // every cell ever crossed.
    if (const auto found = PositionMap.find(gridPosition); found != PositionMap.end() && --found->second <= 0) {
        SpareCells().push_back(PositionMap.extract(found));
    }
    setGridPosition = false;
}

void GameDrone::Work(float deltaTime) {
    if (!IsTargetValid()) {
        SetMode(ModeType::None, false, nullptr);
        return;
    }
    // Keeps the drone on a target that moves during the work. Neither target nor mode changes in
    // this call, so the check above still holds for the next line.
    MoveToTarget(deltaTime);
    GameEntity& entity = *target.Get();
    switch (mode) {
    case ModeType::Build: Build(entity, deltaTime); break;
    case ModeType::Repair: Repair(entity, deltaTime); break;
    case ModeType::Interaction: Interact(entity, deltaTime); break;
    case ModeType::None: break;
    }
}

void GameDrone::Build(GameEntity& entity, float deltaTime) {
    auto* building = dynamic_cast<GameBuilding*>(&entity);
    if (building == nullptr) return;
    if (onBuildStartAction) {
        // The action is moved out and the member cleared before the call, so it runs once and may
        // itself set a new action.
        std::function<void()> action = std::move(onBuildStartAction);
        onBuildStartAction = nullptr;
        action();
    }
    if (building->Build(deltaTime)) SetMode(ModeType::None, false, nullptr);
}

void GameDrone::Repair(GameEntity& entity, float deltaTime) {
    auto* building = dynamic_cast<GameBuilding*>(&entity);
    if (building == nullptr) return;
    if (building->IsRepairDisabled()) {
        SetMode(ModeType::None, false, nullptr);
        return;
    }
    const GamePlayer* owner = player.Get();
    if (owner == nullptr) return;
    const float factor = building == owner->CoreEntity() ? MasterData::GamePlayerSetting().RocketRepair() : 1.0f;
    // Hp is whole, so the fraction is carried over. With a slice of 0.4, a ratio of 0.01, 1000
    // HpMax, 5 per second, factor 1 and 0.1 s, the amount is 0.4 + 15 * 0.1 = 1.9: 1 hp is applied
    // and 0.9 kept.
    const float amount =
        repairSlice +
        (owner->RepairSpeedRatio * static_cast<float>(building->HpMax()) + owner->RepairSpeedPerSecond) * factor *
            deltaTime;
    const float whole = std::trunc(amount);
    if (whole >= 1.0f) building->ModifyHp(static_cast<int>(whole), false);
    repairSlice = amount - whole;
    if (building->Hp() >= building->HpMax()) SetMode(ModeType::None, false, nullptr);
}

void GameDrone::Interact(GameEntity& entity, float deltaTime) {
    auto* magic = dynamic_cast<IGameMagic*>(&entity);
    if (magic == nullptr) return;
    if (!magic->IsInteractable) {
        SetMode(ModeType::None, false, nullptr);
        return;
    }
    using Mode = IGameMagic::InteractionModeType;
    bool worked = false;
    // The three tests are independent, so one frame can advance several kinds of work. The job
    // ends on the first frame that finds nothing left to do.
    if (magic->AcceptsInteraction(Mode::Repair) && !magic->IsRepaired) {
        magic->OnRepair(deltaTime);
        worked = true;
    }
    if (magic->AcceptsInteraction(Mode::Charge) && !magic->IsCharged) {
        magic->OnCharge(deltaTime);
        worked = true;
    }
    if (magic->AcceptsInteraction(Mode::Search) && !magic->IsSearched) {
        magic->OnSearch(deltaTime);
        worked = true;
    }
    if (!worked) SetMode(ModeType::None, false, nullptr);
}

void GameDrone::Tilt(float deltaTime) {
    // Outside Moving the velocity fades to zero and the body levels out; with accel 5 and a 0.02 s
    // frame it loses a tenth per frame.
    if (state != StateType::Moving) moveVector += (platform::Vector2() - moveVector) * accel * deltaTime;
    const float tilt = -moveVector.x * angle;
    if (OrvAsset::MathUtil::Approximately(tilt, moveAngle)) return;
    moveAngle = tilt;
    if (platform::Transform* pivot = rotationPivot.Get()) pivot->SetLocalRotationZ(tilt);
}

float GameDrone::MoveToTarget(float deltaTime) {
    if (!IsTargetValid()) return 0.0f;
    const platform::Vector2 to = target.Get()->position;
    const platform::Vector2 delta = to - Position();
    const float distance = delta.Magnitude();
    const float speed = moveVector.Magnitude();
    // When this frame's travel would reach the target, the drone is put right on it instead of
    // flying past.
    if (distance <= speed * deltaTime) {
        SetPosition(to);
        SetState(StateType::Working);
        return distance;
    }
    const platform::Vector2 direction = distance <= 1e-5f ? platform::Vector2() : delta / distance;
    // At speed 2 and a factor of 0.5 braking starts within 1 unit of the target.
    const float aimedSpeed = distance < speed * speedDownFactor ? slowDownSpeed : maxSpeed;
    moveVector += (direction * aimedSpeed - moveVector) * accel * deltaTime;
    SetPosition(Position() + moveVector * deltaTime);
    return distance;
}

void GameDrone::IdleRotation(float deltaTime) {
    const OrvAsset::Point cell = CellUnder();
    const auto found = PositionMap.find(cell);
    const int count = found != PositionMap.end() ? found->second : 0;
    // The cell is read afresh while registration lags behind, so it may have no count yet; 1
    // avoids a division by zero.
    const int shared = std::max(count, 1);
    // The battle's own clock, so a replayed battle idles the same way.
    const GameManager* manager = Manager();
    const float time = manager != nullptr ? manager->PlayTime : 0.0f;
    // At time 10, turn speed 0.33, cell (2, 3) and index 0 of 2 drones this is 3.3 + 1.0 + 0.5 =
    // 4.8, so the ratio is 0.8 of a circle. The last term spreads drones that share a cell.
    const float turn = time * idleRotationSpeed + static_cast<float>(cell.x + cell.y) * POSITION_OFFSET +
                       static_cast<float>(positionIndex + 1) / static_cast<float>(shared);
    const float ratio = turn - std::trunc(turn);
    const float radius = count < 2 ? idleRotationDistance1 : idleRotationDistance;
    const platform::Vector2 idlePoint = platform::Vector2(static_cast<float>(cell.x), static_cast<float>(cell.y)) +
                                        GameManager::RotationRatio({0.0f, radius}, ratio);
    SetPosition(Position() + (idlePoint - Position()) * idleLerpSpeed * deltaTime);
}
