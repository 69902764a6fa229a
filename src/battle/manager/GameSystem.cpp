/*
 * Default phase routines for systems that have nothing to wait for.
 */
#include "battle/manager/GameSystem.h"

platform::Routine GameSystem::LoadRoutine() {
    co_return;
}

platform::Routine GameSystem::ReadyRoutine() {
    co_return;
}
