#include "battle/stage/GamePathLine.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/pathfinding/Path.h"

void GamePathLine::Set(const std::shared_ptr<platform::Path>& path, bool useCreatingAnim_) {
    if (!path || path->Failed() || path->Points().empty()) return;
    points = path->Points();
    useCreatingAnim = useCreatingAnim_;
    isRemoving = false;
    time = 0.0f;
    isUsing = true;
    GetGameObject().SetActive(true);
}

void GamePathLine::Remove() {
    if (!isUsing || isRemoving) return;
    isRemoving = true;
    time = 0.0f;
}

void GamePathLine::Update() {
    if (!isUsing) return;
    time += platform::Time::UnscaledDeltaTime();
    if (isRemoving ? time >= removingDuration : (!isPermanent && time >= alphaDuration)) Free();
}

void GamePathLine::Free() {
    isUsing = isRemoving = false;
    points.clear();
    GetGameObject().SetActive(false);
}
