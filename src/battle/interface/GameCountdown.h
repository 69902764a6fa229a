#pragma once

#include <nlohmann/json.hpp>

#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"

namespace OrvAsset {
class UITransitionComponent;
}
namespace platform {
class Image;
class Text;
} // namespace platform

// The last seconds of the stage time: the whole seconds left, popping in with a tick at each new
// second, and a gauge of what is left of the running second. The page feeds it the remaining time.
class GameCountdown : public OrvAsset::UIComponent {
public:
    float countdownTime = 10.0f;
    platform::Ref<OrvAsset::UITransitionComponent> transition;
    platform::Ref<platform::Image> gauge;
    platform::Ref<platform::Text> textCount;
    // The number shown; -1 before the first.
    int count = -1;

    float CountdownTime() const { return countdownTime; }
    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);
    void Refresh(float remaining);
    float GaugeFill() const { return gaugeFill_; }

private:
    float gaugeFill_ = 0.0f;
};
