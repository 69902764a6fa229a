#pragma once

#include <string>

#include "battle/manager/IGameTimeGauge.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class Image;
class Text;
} // namespace platform
class GameEntity;
class MasterBuildingStatus;
struct StatusBonusData;

// The world objects the battle UI system hands out and shows, on the platform interface toolkit. Each
// pooled one is in use while its object is active: hiding it returns it to its pool.

// A world gauge of remaining time: a filled image and the whole seconds left.
class GameTimeGauge : public IGameTimeGauge {
public:
    platform::Ref<platform::Image> fill;
    platform::Ref<platform::Text> text;
    // Authored: the paths of the two below the gauge's object.
    std::string fillPath, textPath;

    bool IsUsing() const { return GetGameObject().ActiveSelf(); }
    // Placed at the position and shown.
    void Activate(platform::Vector3 position);
    // Fill value / max (1 when max is 0); the text shows the value rounded up, written when it changes.
    void Refresh(float value, float max) override;
    void Deactivate() override;

    float Fill() const { return fillAmount; }
    const std::string& Text() const { return shownText; }

protected:
    void Awake() override;

private:
    float fillAmount = 1.0f;
    std::string shownText;
};

// Follows an entity and shows its special product while the entity takes part in the battle.
class GameSpecialProductIndicator : public platform::Component {
public:
    bool IsUsing() const { return GetGameObject().ActiveSelf(); }
    void Activate(GameEntity& entity);
    GameEntity* Target() const;

protected:
    void LateUpdate() override;

private:
    platform::Ref<GameEntity> target;
    int targetId = -1;
};

// A landmark's number (shown from 1) and its waiting mark.
class GameLandmarkIndicator : public platform::Component {
public:
    platform::Ref<platform::Text> numberText;
    platform::Ref<platform::GameObject> waitingMark;
    std::string numberTextPath, waitingMarkPath;

    void Set(int number, bool waiting);
    int Number() const { return number; }
    bool IsWaiting() const { return waiting; }

protected:
    void Awake() override;

private:
    int number = 0;
    bool waiting = false;
};

// The selection mark over an entity and the range preview of a building about to be built.
class GameIndicator : public platform::Component {
public:
    platform::Ref<platform::GameObject> selection;
    platform::Ref<platform::GameObject> range;
    std::string selectionPath, rangePath;

    void Show(GameEntity* entity, platform::Vector3 position);
    void Hide();
    // A circle of the building's range with the bonus (its own range when fixed), in cells.
    void ShowRange(const MasterBuildingStatus& status, const StatusBonusData& bonus, platform::Vector3 position);
    void HideRange();
    float RangeShown() const { return rangeShown; }

protected:
    void Awake() override;

private:
    float rangeShown = 0.0f;
};
