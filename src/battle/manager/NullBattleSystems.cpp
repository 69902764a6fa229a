/*
 * Ends the path finding's Ready at once, without a wait.
 */
#include "battle/manager/NullBattleSystems.h"

#include "platform/scene/GameObject.h"

platform::Routine NullGamePathFinding::Ready(GameManager&) {
    co_return;
}
