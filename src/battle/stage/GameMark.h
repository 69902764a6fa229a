#pragma once

#include "foundation/Poolable.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector3.h"

class GameEntity;

// A mark on the field (a chosen cell, a target, a selection). The null back end shows it on an entity or
// at a position; Hide plays the hide curve's length in real time, then frees it.
class GameMark : public platform::Component, public OrvAsset::Poolable {
public:
    float hideDuration = 0.2f;

    void Show(GameEntity& entity);
    void Show(platform::Vector3 position);
    void Hide();

    bool IsUsing() const override { return isUsing; }
    bool IsHiding() const { return isHiding; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Showing();
    void GoHome();
    void Free();

    bool isUsing = false;
    bool isHiding = false;
    float hideTime = 0.0f;
    // The object it was made under; it goes back there when it leaves an entity.
    platform::Ref<platform::GameObject> home;
};
