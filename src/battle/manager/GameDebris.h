#pragma once

#include "foundation/Point.h"
#include "foundation/Poolable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector3.h"

class GameManager;
class IGameTimeGauge;

// What a destroyed player building leaves on its cell: building there is refused until its time runs
// out. Pooled under the building root.
class GameDebris : public platform::Component, public OrvAsset::Poolable {
public:
    // Once per pooled copy: hides the object.
    void Initialize();
    // Places it, blocks building on the cell for duration seconds and shows it with a full gauge.
    void Set(GameManager& manager, platform::Vector3 position, OrvAsset::Point point, float duration,
             IGameTimeGauge* gauge);
    // Counts its time down; false (removed) once the time has run out, or when not in use.
    bool Process(float deltaTime);
    // Frees the cell, hides the gauge and the object, and goes back to the pool.
    void Remove();

    bool IsUsing() const override { return isUsing; }
    OrvAsset::Point GridPoint() const { return gridPoint; }
    float Duration() const { return duration; }
    float Time() const { return time; }

private:
    bool isUsing = false;
    platform::Ref<GameManager> gameManager;
    OrvAsset::Point gridPoint;
    platform::Ref<IGameTimeGauge> timeGauge;
    float duration = 0.0f;
    float time = 0.0f;
};
