#include "shell/widgets/InformationWidgetClasses.h"

#include "platform/layout/ObjectLayout.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/ElementPanel.h"
#include "shell/widgets/FusionRecipeButton.h"
#include "shell/widgets/StatusComponent.h"

namespace {

using Json = platform::ObjectLayout::Json;

void AddElementComponent(platform::GameObject& object, const Json& params) {
    auto* element = object.AddComponent<ElementComponent>();
    if (element == nullptr) return;
    element->icon = LayoutRef<platform::Image>(*element, params, "icon");
    element->textAmount = LayoutRef<platform::Text>(*element, params, "textAmount");
    element->check = LayoutObject(*element, params, "check");
    element->fxReward = LayoutObject(*element, params, "fxReward");
}

void AddElementPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<ElementPanel>();
    if (panel == nullptr) return;
    if (const auto node = params.find("element"); node != params.end() && node->is_object()) {
        panel->elementTemplate = *node;
    }
}

void AddStatusComponent(platform::GameObject& object, const Json& params) {
    auto* row = object.AddComponent<StatusComponent>();
    if (row == nullptr) return;
    row->textName = LayoutRef<platform::Text>(*row, params, "textName");
    row->textValue = LayoutRef<platform::Text>(*row, params, "textValue");
}

} // namespace

void InformationWidgetClasses::Add() {
    platform::ObjectLayout::RegisterClassAfterChildren("ElementComponent", &AddElementComponent);
    platform::ObjectLayout::RegisterClassAfterChildren("ElementPanel", &AddElementPanel);
    platform::ObjectLayout::RegisterClassAfterChildren("StatusComponent", &AddStatusComponent);
    platform::ObjectLayout::RegisterClass("FusionRecipeButton", [](platform::GameObject& object, const Json&) {
        object.AddComponent<FusionRecipeButton>();
    });
}
