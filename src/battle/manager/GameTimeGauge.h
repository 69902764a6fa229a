#pragma once

#include <string>

#include "battle/manager/GameBarFill.h"
#include "battle/manager/IGameTimeGauge.h"
#include "foundation/Poolable.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"

namespace platform {
class SpriteRenderer;
class Text;
} // namespace platform

// A pooled world gauge of a remaining time (a portal's next monsters, a construction, a debris, a charge or
// interaction, a danger): a fill and the whole seconds. It is in use from Activate to Deactivate, hidden or
// not, so an owner that hides its gauge for a while keeps it.
class GameTimeGauge : public IGameTimeGauge, public OrvAsset::Poolable {
public:
    // Authored, both optional: the fill picture and the label, as paths below the gauge's object, and the
    // fill's full width in world units.
    std::string gaugePath, textPath;
    float gaugeWidth = 1.0f;
    platform::Ref<platform::Text> text;
    // The whole number last written to the label.
    int displayValue = 0;

    bool IsUsing() const override { return isUsing; }
    // Placed at the world position, shown and taken.
    void Activate(platform::Vector3 position);
    // Fill value / max (1 when max is 0); the label shows the value rounded up, written only when that
    // whole number changes.
    void Refresh(float value, float max) override;
    // Hidden and back to its pool.
    void Deactivate() override;

    float Fill() const { return fillAmount; }
    const GameBarFill& Gauge() const { return gauge; }

protected:
    void Awake() override;

private:
    void TakeParts();

    GameBarFill gauge;
    float fillAmount = 1.0f;
    bool isUsing = false;
    bool partsTaken = false;
};
