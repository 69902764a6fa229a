/*
 * Teaches the object layout how to build the reward, cost and status widgets from JSON. Add
 * registers one maker per class name; the layout later calls it with the object and its
 * parameters. Each maker adds its component, then resolves paths into references and reads the
 * plain options. All are registered to run after the children, because the paths can point at
 * objects below.
 */
#include "shell/widgets/InformationWidgetClasses.h"

#include "platform/layout/ObjectLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/ElementPanel.h"
#include "shell/widgets/FusionRecipeButton.h"
#include "shell/widgets/StatusComponent.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Json = platform::ObjectLayout::Json;

// The component is added first because the path lookups start from it. It may come back null, and
// then nothing is set up.
void AddElementComponent(platform::GameObject& object, const Json& params) {
    auto* element = object.AddComponent<ElementComponent>();
    if (element == nullptr) return;
    element->button = LayoutRef<platform::Button>(*element, params, "button");
    // When no path yields a button, the one on the object itself serves, if it has one.
    if (!element->button) element->button = object.GetComponent<platform::Button>();
    element->images = LayoutRefList<platform::Image>(*element, params, "images");
    element->imageCurrency = LayoutRef<platform::Image>(*element, params, "imageCurrency");
    element->imageBuilding = LayoutRef<platform::Image>(*element, params, "imageBuilding");
    element->imageModule = LayoutRef<platform::Image>(*element, params, "imageModule");
    element->imageSkill = LayoutRef<platform::Image>(*element, params, "imageSkill");
    element->imageItem = LayoutRef<platform::Image>(*element, params, "imageItem");
    element->imageMonster = LayoutRef<platform::Image>(*element, params, "imageMonster");
    element->imageSpecialProduct = LayoutRef<platform::Image>(*element, params, "imageSpecialProduct");
    element->imagePlayerSkin = LayoutRef<platform::Image>(*element, params, "imagePlayerSkin");
    element->shield = LayoutObject(*element, params, "shield");
    element->nameText = LayoutRef<LocalizationText>(*element, params, "nameText");
    element->countText = LayoutRef<LocalizationText>(*element, params, "countText");
    element->useSmallIcon = params.value("useSmallIcon", false);
    element->check = LayoutObject(*element, params, "check");
    element->fxReward = LayoutObject(*element, params, "fxReward");
    if (platform::Button* b = element->button.Get()) {
        // The click handler holds a Ref and not the raw pointer, so a click after the element is
        // gone finds null and does nothing.
        platform::Ref<ElementComponent> self(element);
        // The subscription is kept in the element's own wiring list, which ties the two together.
        element->wiring.push_back(b->OnClick().Subscribe([self] {
            if (ElementComponent* shown = self.Get()) shown->OnClickButton();
        }));
    }
}

// The element node is stored as a template and not built here; anything but an object leaves the
// panel's template as it was.
void AddElementPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<ElementPanel>();
    if (panel == nullptr) return;
    if (const auto node = params.find("element"); node != params.end() && node->is_object()) {
        panel->elementTemplate = *node;
    }
    // The template can only be set once the component exists. On an object already active the
    // panel is therefore initialized here, with the template in place, and not before.
    if (object.ActiveInHierarchy()) panel->LateInitialize();
}

// [r, g, b] or [r, g, b, a]; anything else keeps the default.
void ReadColor(const Json& params, const char* key, platform::Color& color) {
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array() || found->size() < 3 || found->size() > 4) return;
    // All channels are checked before the color is written, so a bad entry cannot leave it half
    // changed. [1, 0.5, 0] gives alpha 1, while [1, "x", 0] changes nothing.
    for (const auto& channel : *found) {
        if (!channel.is_number()) return;
    }
    color = {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(),
             found->size() == 4 ? (*found)[3].get<float>() : 1.0f};
}

// Options that are absent fall back to false or 0. The colors have no fallback here: they keep
// what the component was made with, so its own defaults hold.
void AddStatusComponent(platform::GameObject& object, const Json& params) {
    auto* row = object.AddComponent<StatusComponent>();
    if (row == nullptr) return;
    row->icon = LayoutRef<platform::Image>(*row, params, "icon");
    row->isIconFixed = params.value("isIconFixed", false);
    // Names, effects and skills go through LocalizationText, while the value and the bonus are
    // plain texts; a path has to lead to an object with the matching component.
    row->textName = LayoutRef<LocalizationText>(*row, params, "textName");
    row->isNameFixed = params.value("isNameFixed", false);
    row->textValue = LayoutRef<platform::Text>(*row, params, "textValue");
    row->textLocalizedValue = LayoutRef<LocalizationText>(*row, params, "textLocalizedValue");
    row->textBonus = LayoutRef<platform::Text>(*row, params, "textBonus");
    row->bonusFontSizeDiff = params.value("bonusFontSizeDiff", 0);
    row->textEffect = LayoutRef<LocalizationText>(*row, params, "textEffect");
    row->textSkill = LayoutRef<LocalizationText>(*row, params, "textSkill");
    row->textDisabled = LayoutRef<LocalizationText>(*row, params, "textDisabled");
    row->pin = LayoutObject(*row, params, "pin");
    row->toggleDisabled = LayoutRef<ToggleUIComponent>(*row, params, "toggleDisabled");
    ReadColor(params, "colorDefault", row->colorDefault);
    ReadColor(params, "colorMin", row->colorMin);
    ReadColor(params, "colorGood", row->colorGood);
    ReadColor(params, "colorBad", row->colorBad);
}

}  // namespace

// Has to run before a layout that uses these names is built. The names are the keys that layouts
// refer to, so renaming one here means changing the layouts as well.
void InformationWidgetClasses::Add() {
    platform::ObjectLayout::RegisterClassAfterChildren("ElementComponent", &AddElementComponent);
    platform::ObjectLayout::RegisterClassAfterChildren("ElementPanel", &AddElementPanel);
    platform::ObjectLayout::RegisterClassAfterChildren("StatusComponent", &AddStatusComponent);
    platform::ObjectLayout::RegisterClassAfterChildren(
        "FusionRecipeButton", [](platform::GameObject& object, const Json& params) {
            // The maker only wires the two references. The count and the toggle's state come
            // later, from FusionRecipeButton::Set.
            auto* button = object.AddComponent<FusionRecipeButton>();
            if (button == nullptr) return;
            button->toggle = LayoutRef<ToggleUIComponent>(*button, params, "toggle");
            button->textCount = LayoutRef<platform::Text>(*button, params, "textCount");
        });
}
