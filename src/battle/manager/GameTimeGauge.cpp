/*
 * Drives one world gauge: it finds the fill sprite and the label below its object, places and
 * shows them, and draws the remaining share and the whole seconds. Activate and Refresh look the
 * parts up first, so either may run before Awake.
 */
#include "battle/manager/GameTimeGauge.h"

#include <cmath>
#include <limits>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace {

template <class T> T* ComponentBelow(platform::Component& owner, const std::string& path) {
    // An empty path means the part is not authored, and gives null without a search.
    if (path.empty()) return nullptr;
    platform::Transform* found = owner.GetTransform().Find(path);
    return found != nullptr ? found->GetGameObject().GetComponent<T>() : nullptr;
}

// Rounded up; held inside int so a wild value cannot overflow.
int WholeSecondsUp(float value) {
    // NaN and values beyond int are handled before the cast, which would be undefined for them.
    // 2.1 gives 3 and -0.5 gives 0.
    if (std::isnan(value)) return 0;
    const double up = std::ceil(static_cast<double>(value));
    if (up >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (up <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(up);
}

} // namespace

void GameTimeGauge::Awake() {
    TakeParts();
}

// A pooled copy may be handed out before it ever woke.
void GameTimeGauge::TakeParts() {
    if (partsTaken) return;
    // Set before the search, so the search runs once and a part missing then is not looked for
    // again.
    partsTaken = true;
    gauge.Bind(ComponentBelow<platform::SpriteRenderer>(*this, gaugePath), gaugeWidth, true);
    // A label that is already set wins over the path.
    if (!text) text = ComponentBelow<platform::Text>(*this, textPath);
}

void GameTimeGauge::Activate(platform::Vector3 position) {
    TakeParts();
    GetTransform().SetPosition(position);
    GetGameObject().SetActive(true);
    isUsing = true;
}

void GameTimeGauge::Refresh(float value, float max) {
    TakeParts();
    fillAmount = max == 0.0f ? 1.0f : value / max;
    gauge.Draw(fillAmount);
    const int seconds = WholeSecondsUp(value);
    if (seconds == displayValue) return;
    displayValue = seconds;
    if (platform::Text* label = text.Get()) label->SetText(std::to_string(seconds));
}

void GameTimeGauge::Deactivate() {
    GetGameObject().SetActive(false);
    isUsing = false;
}
