#include "battle/manager/NullBattleSystems.h"

#include "platform/GameObject.h"

platform::Routine NullGamePathFinding::Ready(GameManager&) {
    co_return;
}
