/*
 * Teaches the object layout to build the armory's components from class names. Register ties each
 * name to a builder, and the layout calls that builder with the object and its parameters. The
 * weapon panel is the involved case: its builder resolves its parts from the parameters and
 * connects the action buttons, while the other two classes are merely attached to their object.
 * Register has to run before a layout using these names is built.
 */
#include "lobby/pages/armory/ArmoryClasses.h"

#include <string>
#include <utility>
#include <vector>

#include "foundation/UITransitionComponent.h"
#include "lobby/icons/IconWeaponComponent.h"
#include "lobby/icons/SortButton.h"
#include "lobby/pages/armory/ArmoryPage.h"
#include "lobby/pages/armory/ArmoryPanel.h"
#include "lobby/pages/armory/WeaponPanel.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/widgets/EnhancePanel.h"
#include "lobby/widgets/RenovationPanel.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UiLayouts.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Json = platform::ObjectLayout::Json;

// Keeps the click subscriptions on the panel's own object, so they are held for as long as this
// component exists and not just until the builder returns.
struct Wiring : platform::Component {
    std::vector<platform::Subscription> clicks;
};

// The weapon tab: its parts by path, the list's icon by template path ("iconTemplate") with the copies
// under "iconParent", and each action button by path.
void MakeWeaponPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<WeaponPanel>();
    if (panel == nullptr) return;
    panel->organizedWeapon = LayoutRef<IconWeaponComponent>(*panel, params, "organizedWeapon");
    panel->informationPanel = LayoutRef<InformationWeaponPanel>(*panel, params, "informationPanel");
    panel->scrollPanel = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "scrollPanel");
    // The icon is a template path, not a reference to a part of this layout, so it is read as a
    // plain string. If the key is missing or of another type, the template stays at its default.
    if (const auto icon = params.find("iconTemplate"); icon != params.end() && icon->is_string()) {
        panel->iconTemplate = OrvAsset::ObjectTemplate<IconWeaponComponent>::FromPath(icon->get<std::string>());
    }
    panel->iconParent = LayoutObject(*panel, params, "iconParent");
    panel->enhancePanel = LayoutRef<EnhancePanel>(*panel, params, "enhancePanel");
    panel->renovationPanel = LayoutRef<RenovationPanel>(*panel, params, "renovationPanel");
    panel->toggleOrganize = LayoutRef<ToggleUIComponent>(*panel, params, "toggleOrganize");
    panel->buttonBuy = LayoutObject(*panel, params, "buttonBuy");
    panel->buttonEnhance = LayoutObject(*panel, params, "buttonEnhance");
    panel->togglePriceGold = LayoutRef<ToggleUIComponent>(*panel, params, "togglePriceGold");
    panel->toggleRenovate = LayoutRef<ToggleUIComponent>(*panel, params, "toggleRenovate");
    panel->textPriceGold = LayoutRef<platform::Text>(*panel, params, "textPriceGold");
    panel->textPriceParts = LayoutRef<platform::Text>(*panel, params, "textPriceParts");
    panel->sortButton = LayoutRef<SortButton>(*panel, params, "sortButton");
    auto* wiring = object.AddComponent<Wiring>();
    const platform::Ref<WeaponPanel> self = panel;
    // Keys and handlers are paired here, so a new button needs one more row. buttonBuy and
    // buttonEnhance were also read above as plain objects; here the same keys are resolved to
    // their Button components.
    const std::pair<const char*, void (WeaponPanel::*)()> buttons[] = {
        {"buttonOrganize", &WeaponPanel::OnClickOrganize},
        {"buttonUnorganized", &WeaponPanel::OnClickUnorganized},
        {"buttonBuy", &WeaponPanel::OnClickBuy},
        {"buttonEnhance", &WeaponPanel::OnClickEnhance},
        {"buttonCloseEnhance", &WeaponPanel::OnClickCloseEnhancePanel},
        {"buttonRenovate", &WeaponPanel::OnClickRenovate},
        {"buttonCloseRenovation", &WeaponPanel::OnClickCloseRenovationPanel},
        {"buttonSort", &WeaponPanel::OnClickWeaponSort},
    };
    for (const auto& [key, handler] : buttons) {
        platform::Button* button = LayoutRef<platform::Button>(*panel, params, key);
        // A layout may leave a button out; the others are still connected.
        if (button == nullptr) continue;
        // A structured binding cannot be captured by a C++17 lambda, so the member pointer is
        // copied into a plain variable. The copy also keeps the callback independent of the local
        // array, which is gone once this function returns.
        const auto run = handler;
        wiring->clicks.push_back(button->OnClick().Subscribe([self, run] {
            // The panel is resolved at each click, and a click after it has gone does nothing.
            if (WeaponPanel* p = self.Get()) (p->*run)();
        }));
    }
}

} // namespace

void ArmoryClasses::Register() {
    // Built after its children because the builder looks up components on other objects of the
    // layout, which have to exist by then. The two classes below look nothing up and use the
    // ordinary registration.
    platform::ObjectLayout::RegisterClassAfterChildren("WeaponPanel", &MakeWeaponPanel);
    platform::ObjectLayout::RegisterClass("WarDronePanel", [](platform::GameObject& object, const Json&) {
        object.AddComponent<WarDronePanel>();
    });
    platform::ObjectLayout::RegisterClass("WeaponComponent", [](platform::GameObject& object, const Json&) {
        object.AddComponent<WeaponComponent>();
    });
    UiLayouts::RegisterElement<ArmoryPage>();
}
