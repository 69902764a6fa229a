#pragma once

#include <nlohmann/json.hpp>

#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/EventHandlers.h"

namespace platform {
class GameObject;
class Image;
class Selectable;
} // namespace platform

// The hover tracker of a battle command button: whether the pointer is over it, and its hover image,
// which is off from creation and whenever the button is switched off.
class GameCommandComponent : public OrvAsset::UIComponent,
                             public platform::IPointerEnterHandler,
                             public platform::IPointerExitHandler {
public:
    platform::Ref<platform::Selectable> selectable;
    platform::Ref<platform::Image> imageOver;
    bool isMouseOver = false;
    bool isIndicating = false;

    void OnPointerEnter(platform::PointerEventData& data) override;
    void OnPointerExit(platform::PointerEventData& data) override;

    // The layout class "GameCommandComponent": selectable and imageOver by path (the selectable defaults
    // to the button's own).
    static void ReadLayout(platform::GameObject& object, const nlohmann::ordered_json& params);

protected:
    void Awake() override;
    void OnDisable() override;
};
