#pragma once

#include <map>
#include <string>

#include "battle/manager/GameTimeGauge.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class Image;
class SpriteRenderer;
class Text;
} // namespace platform
class GameEntity;
class MasterBuildingStatus;
class MasterFieldObject;
struct StatusBonusData;

// The world objects the battle UI system hands out and shows, on the platform interface toolkit. Each
// pooled one is in use while its object is active: hiding it returns it to its pool (the time gauges,
// GameTimeGauge.h, keep their own flag).

// The marker of a building that carries a special product, shown while the player picks where to use
// one. It stays where its building stood when it was activated, and frees itself when the building
// leaves the battle.
class GameSpecialProductIndicator : public platform::Component {
public:
    // Authored: the picture of the product (below the marker's object).
    platform::Ref<platform::SpriteRenderer> image;
    std::string imagePath;

    bool IsUsing() const { return isUsing; }
    // Ignores an entity that is gone or carries no product.
    void Activate(GameEntity& entity);
    // Only while in use.
    void Deactivate();
    GameEntity* Target() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<GameEntity> entity;
    int entityId = -1;
    bool isUsing = false;
    platform::Subscription invalidated;
};

// The battle's one range indicator: a ring for the attack range of a building or a round field magic
// (authored as a ring of diameter 1, scaled uniformly) and a square for the effect range of a function
// building or a square field magic (a unit square drawn at the range's size).
class GameIndicator : public platform::Component {
public:
    platform::Ref<platform::GameObject> rangeIndicator;
    platform::Ref<platform::SpriteRenderer> effectRangeIndicator;
    // Authored: the paths of the two below the indicator.
    std::string rangeIndicatorPath, effectRangeIndicatorPath;
    // Kept for reference only.
    platform::Ref<GameEntity> targetEntity;
    platform::Vector3 targetPosition;

    // An attacking building shows its ring, a function building its square, a magic its field object's
    // range; no entity hides both, any other entity keeps what was shown.
    void Show(GameEntity* entity, platform::Vector3 position);
    void ShowRange(const MasterFieldObject& fieldObject, platform::Vector3 position);
    // A building that does not stand yet: its range with the bonus (none when the range is fixed), at
    // least the stat setting's minimum for an attacking one, and the radius of its player template.
    void ShowRange(const MasterBuildingStatus& status, const StatusBonusData& bonus, platform::Vector3 position);
    void HideRange();
    void Hide();

    bool IsRingShown() const;
    bool IsSquareShown() const;
    // The ring's uniform scale and the square's side as last set.
    float RingScale() const { return ringScale; }
    float SquareSize() const { return squareSize; }

protected:
    void Awake() override;

private:
    void ShowRing(float scale);
    void ShowSquare(float size);
    void Place(platform::Vector3 position);
    float TemplateRadius(const std::string& templateId);

    float ringScale = 0.0f;
    float squareSize = 0.0f;
    // Each player template is built once to read its radius.
    std::map<std::string, float> templateRadius;
};
