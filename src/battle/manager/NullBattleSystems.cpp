#include "battle/manager/NullBattleSystems.h"

#include "platform/GameObject.h"

platform::Routine NullGameLandscaper::Ready(GameManager&) {
    co_return;
}

platform::Routine NullGamePathFinding::Ready(GameManager&) {
    co_return;
}
