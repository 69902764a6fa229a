#include "shell/widgets/ShortcutButton.h"

#include "platform/input/Input.h"
#include "platform/input/InputMapping.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/events/EventSystem.h"
#include "playerdata/UserConfig.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UIBase.h"

namespace {

// Return also submits the selected control: when the action's press came by Return and the selection is
// an interactable control of the same page or popup that takes a submit, that press is the one.
bool SubmitTakesTheKey(int actionId, const UIBase* element) {
    using platform::KeyCode;
    if (!platform::Input::GetKeyDown(KeyCode::Return)) return false;
    const platform::InputMapping::Action* action = platform::InputMapping::Find(actionId);
    if (action == nullptr) return false;
    bool byReturn = false;
    for (const KeyCode key : action->keys) {
        if (key == KeyCode::Return) {
            byReturn = true;
        } else if (platform::Input::GetKeyDown(key)) {
            return false;  // another of the action's keys pressed it as well
        }
    }
    if (!byReturn) return false;
    const platform::EventSystem* events = platform::EventSystem::Current();
    platform::GameObject* selected = events != nullptr ? events->CurrentSelectedGameObject() : nullptr;
    if (selected == nullptr || !selected->ActiveInHierarchy()) return false;
    const auto* control = selected->GetComponent<platform::Selectable>();
    if (control == nullptr || !control->IsInteractable() || dynamic_cast<const platform::ISubmitHandler*>(control) == nullptr) {
        return false;
    }
    // A selection left on an element under this one does not take this element's key.
    return selected->GetComponentInParent<UIBase>() == element;
}

}  // namespace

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
    // The selected control takes this press of Return as its submit.
    if (SubmitTakesTheKey(shortcutActionId, GetUIBase())) return true;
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

