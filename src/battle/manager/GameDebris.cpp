/*
 * Runs one pooled debris through its life: Set claims the cell and starts the countdown, Process
 * spends it step by step, and Remove gives the cell back. The isUsing flag ties them together, so
 * Process and Remove do nothing before a Set or after a Remove.
 */
#include "battle/manager/GameDebris.h"

#include "battle/manager/GameManager.h"
#include "battle/manager/IGameTimeGauge.h"
#include "platform/scene/GameObject.h"

void GameDebris::Initialize() {
    GetGameObject().SetActive(false);
}

// Expects a debris not in use: the stored point is overwritten, and Remove clears only the point
// stored last.
void GameDebris::Set(GameManager& manager, platform::Vector3 position, OrvAsset::Point point, float lifetime,
                     IGameTimeGauge* gauge) {
    gameManager = &manager;
    GetTransform().SetPosition(position);
    gridPoint = point;
    timeGauge = gauge;
    if (gauge != nullptr) gauge->Refresh(lifetime, lifetime);
    duration = time = lifetime;
    manager.SetBuildBlocked(point);
    GetGameObject().SetActive(true);
    isUsing = true;
}

bool GameDebris::Process(float deltaTime) {
    if (!isUsing) return false;
    time -= deltaTime;
    if (IGameTimeGauge* gauge = timeGauge.Get()) gauge->Refresh(time, duration);
    // Remove also clears isUsing, so a further Process call stops at its first test.
    if (time <= 0.0f) {
        Remove();
        return false;
    }
    return true;
}

void GameDebris::Remove() {
    // A debris not in use blocks nothing; its old cell may be another's by now.
    if (!isUsing) return;
    if (IGameTimeGauge* gauge = timeGauge.Get()) gauge->Deactivate();
    timeGauge = nullptr;
    if (GameManager* manager = gameManager.Get()) manager->ClearBuildBlocked(gridPoint);
    GetGameObject().SetActive(false);
    isUsing = false;
}
