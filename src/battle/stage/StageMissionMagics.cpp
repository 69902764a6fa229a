#include "battle/stage/StageMissionMagics.h"

#include "battle/entities/GameUnit.h"
#include "battle/manager/GameManager.h"

void TrojanHorseMagic::Create(const MasterMonster& master, bool isShield, bool isResourceEmpty, platform::Vector2 spawn,
                              float, float, std::function<void(GameUnit*)>) {
    GameManager* manager = Manager();
    if (manager == nullptr || IsDestroyed) return;
    manager->CreateUnit(master, isShield, isResourceEmpty, {spawn.x, spawn.y, 0.0f}, false);
}
