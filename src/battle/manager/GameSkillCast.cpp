/*
 * Holds the starter of a cast until Fire runs it or Cancel drops it.
 */
#include "battle/manager/GameSkillCast.h"

#include <utility>

GameSkillCast::GameSkillCast(std::string id, int slot, Start starter)
    : skillId(std::move(id)), slotIndex(slot), start(std::move(starter)) {}

GameSkillCast::State GameSkillCast::GetState() const {
    if (state != State::Running) return state;
    // Done is worked out from the routine on each query and never stored.
    return routine.IsDone() ? State::Done : State::Running;
}

bool GameSkillCast::Fire() {
    if (state != State::Pending) return false;
    // Set before the starter runs, so a nested Fire or Cancel returns false.
    state = State::Running;
    // Dropped once used, so nothing the starter holds outlives the start.
    Start starter = std::exchange(start, nullptr);
    if (starter) routine = starter();
    return true;
}

bool GameSkillCast::Cancel() {
    if (state != State::Pending) return false;
    state = State::Cancelled;
    start = nullptr;
    return true;
}
