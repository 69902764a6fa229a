#pragma once

#include <string>

#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventHandlers.h"

// What an element's tooltip says and where: its icon, text key (or a ready text a panel puts in
// place of the key), side and offset. It hears the pointer but leaves showing the tooltip to whoever
// reads it (the interface manager's tooltip).
class Tooltip : public platform::Component, public platform::IPointerEnterHandler, public platform::IPointerExitHandler {
public:
    platform::SpritePtr tooltipIcon;
    bool isBottom = false;
    platform::Vector2 offset;
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::RectTransform> canvasRectTransform;

    const std::string& TooltipKey() const { return tooltipKey_; }
    void SetTooltipKey(std::string key) { tooltipKey_ = std::move(key); }
    const std::string& AppliedText() const { return appliedText_; }
    void SetAppliedText(std::string text) { appliedText_ = std::move(text); }

    void OnPointerEnter(platform::PointerEventData&) override {}
    void OnPointerExit(platform::PointerEventData&) override {}

private:
    std::string tooltipKey_;
    std::string appliedText_;
};
