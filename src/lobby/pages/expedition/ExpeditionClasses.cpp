#include "lobby/pages/expedition/ExpeditionClasses.h"

#include "lobby/pages/expedition/ExpeditionPage.h"
#include "lobby/pages/expedition/OperationPanel.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/ui/events/Button.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UiLayouts.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "lobby/widgets/LobbyWidgetClasses.h"

namespace {

using Json = platform::ObjectLayout::Json;

void MakeOperationPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<OperationPanel>();
    if (panel == nullptr) return;
    panel->swipePanel = LayoutRef<SwipePanel>(*panel, params, "swipePanel");
    if (platform::GameObject* root = LayoutObject(*panel, params, "contentsRoot")) panel->contentsRoot = root;
    panel->components = LayoutRefList<OperationComponent>(*panel, params, "components");
    if (const auto dot = params.find("dotTemplate"); dot != params.end() && dot->is_string()) {
        panel->dotTemplate = OrvAsset::ObjectTemplate<ToggleUIComponent>::FromPath(dot->get<std::string>());
    }
    if (platform::GameObject* parent = LayoutObject(*panel, params, "dotParent")) panel->dotParent = parent;
    panel->textRemainCount = LayoutRef<LocalizationText>(*panel, params, "textRemainCount");
    for (const auto& [key, handler] : {std::pair{"buttonPrevious", &OperationPanel::OnClickPrevious},
                                       std::pair{"buttonNext", &OperationPanel::OnClickNext}}) {
        const auto click = handler;  // a named copy: lambdas cannot capture structured bindings everywhere
        if (platform::Button* button = LayoutRef<platform::Button>(*panel, params, key)) {
            platform::Ref<OperationPanel> self = panel;
            panel->arrowClicks.push_back(button->OnClick().Subscribe([self, click] {
                if (OperationPanel* p = self.Get()) (p->*click)();
            }));
        }
    }
}

void MakeOperationComponent(platform::GameObject& object, const Json& params) {
    auto* card = object.AddComponent<OperationComponent>();
    if (card == nullptr) return;
    card->button = LayoutRef<platform::Button>(*card, params, "button");
    if (platform::GameObject* root = LayoutObject(*card, params, "displayRoot")) card->displayRoot = root;
    card->textTitle = LayoutRef<LocalizationText>(*card, params, "textTitle");
    card->textRemainCount = LayoutRef<LocalizationText>(*card, params, "textRemainCount");
    card->textRemainTime = LayoutRef<LocalizationText>(*card, params, "textRemainTime");
    card->toggleLocked = LayoutRef<ToggleUIComponent>(*card, params, "toggleLocked");
    card->toggleCleared = LayoutRef<ToggleUIComponent>(*card, params, "toggleCleared");
    card->BindButton();
}

} // namespace

void ExpeditionClasses::Register() {
    LobbyWidgetClasses::Register();
    UiLayouts::RegisterElement<ExpeditionPage>();
    platform::ObjectLayout::RegisterClassAfterChildren("OperationComponent", &MakeOperationComponent);
    platform::ObjectLayout::RegisterClassAfterChildren("OperationPanel", &MakeOperationPanel);
}
