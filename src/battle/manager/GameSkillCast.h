#pragma once

#include <functional>
#include <string>

#include "platform/scene/Routine.h"

// One player skill cast between its payment and the start of its cast routine. The player hands it to the
// UI system's cast animation (GameUIManager::SkillAnimation), which fires it at the animation's fire step,
// or cancels it when the battle is cleaned up while it waits. Only a pending cast can be fired or cancelled.
class GameSkillCast {
public:
    enum class State {
        // Paid for; the routine has not started.
        Pending,
        // The cast routine runs (an Attack series spans its strikes).
        Running,
        // The routine ended or was stopped with its host.
        Done,
        // Dropped while pending: the routine never starts, the power stays spent, no cooldown starts.
        Cancelled,
    };
    // Starts the cast routine on its host and returns its handle.
    using Start = std::function<platform::RoutineHandle()>;

    GameSkillCast(std::string skillId, int slotIndex, Start start);

    const std::string& SkillId() const { return skillId; }
    int SlotIndex() const { return slotIndex; }
    State GetState() const;
    bool IsPending() const { return state == State::Pending; }
    // False when the cast is no longer pending.
    bool Fire();
    bool Cancel();

private:
    std::string skillId;
    int slotIndex = 0;
    Start start;
    State state = State::Pending;
    platform::RoutineHandle routine;
};
