#pragma once

#include <functional>
#include <map>

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameComponent.h"
#include "battle/manager/GridPointOrder.h"
#include "foundation/Point.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {
class GameObject;
class Transform;
} // namespace platform
class GamePlayer;

// One of the player's workers. Drones are not entities: nothing targets or hits them, and they fly freely
// over the map. The player gives a drone its job (build, repair, work on a map object) and runs its frame
// step; the drone flies to its target, works on it, and idles circling its grid cell when it has no job.
class GameDrone : public GameComponent {
public:
    enum class ModeType { None = 0, Build = 1, Repair = 2, Interaction = 3 };
    enum class StateType { Idle = 0, Moving = 1, Working = 2 };
    enum class FunctionType { Default = 0 };

    // Seconds between two looks at the cell under the drone.
    static constexpr float POSITION_CHECK_TIME = 0.1f;
    // The idle circle's phase per unit of the cell's coordinate sum.
    static constexpr float POSITION_OFFSET = 0.2f;

    // How many drones are registered on each grid cell. Shared by every drone of the process and kept
    // across battles, so every registration is undone by the drone's clean-up.
    static inline std::map<OrvAsset::Point, int, GridPointOrder> PositionMap;

    // Authored ---------------------------------------------------------------------------------------------

    // Shown while flying or idle.
    platform::Ref<platform::GameObject> rootMove;
    // Shown in Build mode, when present.
    platform::Ref<platform::GameObject> rootBuild;
    // Shown in Repair and Interaction mode, when present.
    platform::Ref<platform::GameObject> rootRepair;
    // Tilt in degrees per unit of horizontal velocity.
    float angle = 15.0f;
    // The drone slows down once its distance to the target is below its speed times this.
    float speedDownFactor = 0.5f;
    float slowDownSpeed = 0.5f;
    // Distance to the target at which work starts.
    float workingDistance = 0.2f;
    platform::Ref<platform::Transform> rotationPivot;
    platform::Ref<platform::GameObject> fxBuilding;
    platform::Ref<platform::GameObject> fxRepairing;
    // Idle circle radius alone on the cell, and shared with other drones.
    float idleRotationDistance1 = 0.2f;
    float idleRotationDistance = 0.5f;
    // Turns per second.
    float idleRotationSpeed = 0.33f;
    // Share of the way to the idle point covered per second.
    float idleLerpSpeed = 1.0f;

    // Called by the manager right after the drone is made.
    void Configure(GamePlayer& player, int index, FunctionType function);
    // A new job (or none): mode, whether the player ordered it, state Idle and the target, in that order.
    void SetMode(ModeType mode, bool isManualMode, GameEntity* target);
    ModeType Mode() const { return mode; }
    StateType State() const { return state; }
    void SetState(StateType value);
    GameEntity* Target() const { return target.Get(); }
    // Releases the old target's record of this drone; a target of the core's team records it.
    void SetTarget(GameEntity* value);
    // The target is set, valid and alive.
    bool IsTargetValid() const;
    FunctionType Function() const { return function; }
    int Index() const { return index; }
    bool IsManualMode() const { return isManualMode; }
    // Run once, the next time the drone works on a building in Build mode.
    void SetOnBuildStartAction(std::function<void()> action);

    // The frame step, run by the player.
    void Process(float deltaTime);
    // Flies towards the target; the distance to it before the move.
    float MoveToTarget(float deltaTime);
    // One step of circling the cell under the drone.
    void IdleRotation(float deltaTime);
    // Leaves the cell count it is registered on. Called before the drone's object is destroyed.
    void CleanUp();

    // The registered cell and the drone's place among the drones of that cell.
    bool IsGridPositionSet() const { return setGridPosition; }
    OrvAsset::Point GridPosition() const { return gridPosition; }
    int PositionIndex() const { return positionIndex; }
    float RepairSlice() const { return repairSlice; }
    platform::Vector2 MoveVector() const { return moveVector; }
    platform::Vector2 Position() const;

private:
    void Refresh();
    void CheckGridPosition(float deltaTime);
    void Register(OrvAsset::Point cell);
    void Work(float deltaTime);
    void Build(GameEntity& entity, float deltaTime);
    void Repair(GameEntity& entity, float deltaTime);
    void Interact(GameEntity& entity, float deltaTime);
    void Tilt(float deltaTime);
    OrvAsset::Point CellUnder() const;
    void SetPosition(platform::Vector2 position);

    FunctionType function = FunctionType::Default;
    int index = 0;
    bool isManualMode = false;
    ModeType mode = ModeType::None;
    StateType state = StateType::Idle;
    platform::Ref<GameEntity> target;
    platform::Ref<GamePlayer> player;
    float positionCheckTime = 0.0f;
    bool setGridPosition = false;
    OrvAsset::Point gridPosition;
    int positionIndex = 0;
    float maxSpeed = 0.0f;
    float accel = 0.0f;
    // Repaired hp not yet applied, below 1.
    float repairSlice = 0.0f;
    platform::Vector2 moveVector;
    float moveAngle = 0.0f;
    std::function<void()> onBuildStartAction;
};
