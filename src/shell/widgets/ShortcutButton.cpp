#include "shell/widgets/ShortcutButton.h"

#include "platform/scene/GameObject.h"
#include "playerdata/UserConfig.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UIBase.h"

void ShortcutButton::Awake() {
    platform::GameObject& object = GetGameObject();
    selectable_ = object.GetComponent<platform::Selectable>();
    button_ = dynamic_cast<platform::Button*>(selectable_.Get());
    toggle_ = dynamic_cast<platform::Toggle*>(selectable_.Get());
    isShortcutValid_ = shortcutActionId >= 0 && (button_ || toggle_);
    SetEnabled(selectable_ != nullptr);
    if (ShortcutTag* tag = shortcutTag.Get()) tag->Set(shortcutActionId);
}

void ShortcutButton::OnEnable() {
    if (isShortcutValid_) GlobalUIManager::Instance()->RegisterShortcut(this);
    RefreshTag();
}

void ShortcutButton::OnDisable() {
    if (isShortcutValid_) {
        if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->UnregisterShortcut(this);
    }
    isPointerEntered = false;
    RefreshTag();
}

void ShortcutButton::OnDestroy() {
    if (isShortcutValid_) {
        if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->UnregisterShortcut(this);
    }
}

void ShortcutButton::OnPointerEnter(platform::PointerEventData&) {
    isPointerEntered = true;
    RefreshTag();
}

void ShortcutButton::OnPointerExit(platform::PointerEventData&) {
    if (!isPointerEntered) return;
    isPointerEntered = false;
    RefreshTag();
}

void ShortcutButton::RefreshTag() {
    ShortcutTag* tag = shortcutTag.Get();
    if (tag == nullptr) return;
    const bool show = isShortcutValid_ && isPointerEntered && UserConfig::Load().isShortcutGuideOn;
    tag->GetGameObject().SetActive(show);
}

bool ShortcutButton::IsInteractable() const {
    const platform::Selectable* control = selectable_.Get();
    return GetGameObject().ActiveInHierarchy() && Enabled() && control != nullptr && control->IsInteractable();
}

bool ShortcutButton::IsInvokable() const {
    if (canInvokeSelectableNotInteractable) return GetGameObject().ActiveInHierarchy() && Enabled();
    return IsInteractable();
}

UIBase* ShortcutButton::GetUIBase() {
    if (!uiBaseLooked_) {
        uiBaseLooked_ = true;
        uiBase_ = GetGameObject().GetComponentInParent<UIBase>();
    }
    return uiBase_.Get();
}

bool ShortcutButton::Invoke() {
    if (!IsInvokable()) return false;
    if (UIBase* element = GetUIBase()) {
        const GlobalUIManager* ui = GlobalUIManager::Existing();
        // Covered by an element that takes the input: a button further down the list may take it.
        if (ui != nullptr && !ui->IsVisible(element)) return false;
        if (!element->IsInteractable() || element->IsTransitioning()) return true;
    }
    if (platform::Button* button = button_.Get()) {
        button->OnClick().Invoke();
        return true;
    }
    if (platform::Toggle* toggle = toggle_.Get()) {
        toggle->SetIsOn(!toggle->IsOn());
        return true;
    }
    return false;
}
