#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "battle/interface/GameElementIcon.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"

namespace OrvAsset {
class UITransitionComponent;
}
namespace platform {
class Image;
class RectTransform;
class Text;
} // namespace platform
class ToggleUIComponent;

// An icon of the stage information row: a coming large monster (popping in with an alert) or a stage
// magic's signal, with a gauge of value / max and a count badge from two up. The frame's layout pass
// lays the row out, so a new icon needs no rebuild of its own.
class GameTimeIcon : public GameElementIcon {
public:
    platform::Ref<OrvAsset::UITransitionComponent> transitionComponent;
    platform::Ref<platform::Image> gauge;
    platform::Ref<platform::Image> image;
    platform::Ref<ToggleUIComponent> toggleCount;
    platform::Ref<platform::Text> textCount;
    platform::Ref<ToggleUIComponent> toggleMonster;

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

    void Set(MasterElementType type, const std::string& id, const platform::SpritePtr& sprite, float value, float max,
             int count);
    void Refresh(float value, float max);
    float Fill() const { return fill_; }

    // The panel's handler of the click, held by the icon so that it goes with it.
    platform::Subscription panelSubscription;

private:
    float fill_ = 0.0f;
};
