#include "shell/widgets/InformationWidgetClasses.h"

#include "platform/layout/ObjectLayout.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/ElementPanel.h"

namespace {

using Json = platform::ObjectLayout::Json;

void AddElementComponent(platform::GameObject& object, const Json& params) {
    auto* element = object.AddComponent<ElementComponent>();
    if (element == nullptr) return;
    element->icon = LayoutRef<platform::Image>(*element, params, "icon");
    element->textAmount = LayoutRef<platform::Text>(*element, params, "textAmount");
}

void AddElementPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<ElementPanel>();
    if (panel == nullptr) return;
    if (const auto node = params.find("element"); node != params.end() && node->is_object()) {
        panel->elementTemplate = *node;
    }
}

} // namespace

void InformationWidgetClasses::Add() {
    platform::ObjectLayout::RegisterClassAfterChildren("ElementComponent", &AddElementComponent);
    platform::ObjectLayout::RegisterClassAfterChildren("ElementPanel", &AddElementPanel);
}
