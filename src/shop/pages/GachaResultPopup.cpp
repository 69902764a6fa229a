/*
 * Shows the element a draw gave. Opening clears the finished flag and plays the sound through
 * ShopUi, while Set fills in the element as a separate step.
 */
#include "shop/pages/GachaResultPopup.h"

#include "foundation/SafeCoroutine.h"
#include "platform/scene/Routine.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementComponent.h"
#include "shop/ShopUi.h"

void GachaResultPopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    if (platform::GameObject* animated = LayoutObject(*this, params, "animator")) {
        animator = animated->GetComponent<platform::Component>();
    }
    component = LayoutRef<ElementComponent>(*this, params, "component");
    button = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "button");
}

void GachaResultPopup::OnOpen() {
    ClosablePopup::OnOpen();
    IsAnimationFinished = false;
    ShopUi::Get().PlaySound("gacha_recruitment");
}

void GachaResultPopup::Set(const ElementInfo& element) {
    if (ElementComponent* shown = component.Get()) shown->Set(element);
}

void GachaResultPopup::GaugeAnimation() {
    // The lambda must stay free of captures: its closure is a temporary that is gone before the
    // coroutine resumes, so a captured value would be read from a dead object.
    OrvAsset::BehaviourExtension::StartSafeCoroutine(this, []() -> platform::Routine { co_await platform::NextFrame{}; }());
}
