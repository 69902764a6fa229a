#pragma once

#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/events/Toggle.h"
#include "shell/ui/BackKeyListener.h"
#include "shell/widgets/ShortcutTag.h"

class UIBase;

// Lets an action of the input mapping press the button, or flip the toggle, on the same element,
// through the interface manager's shortcut list, and shows the action's key hint while the pointer
// is over it (when the player's shortcut guide is on). Without a button or toggle on its element it
// stays disabled and never registers.
class ShortcutButton : public OrvAsset::UIComponent,
                       public IShortcutComponent,
                       public platform::IPointerEnterHandler,
                       public platform::IPointerExitHandler {
public:
    // Authored.
    int shortcutActionId = -1;
    platform::Ref<ShortcutTag> shortcutTag;
    // The shortcut also fires while the control is not interactable.
    bool canInvokeSelectableNotInteractable = false;

    int ShortcutActionId() const override { return shortcutActionId; }
    // True when the press was consumed: the control acted, or its page or popup is opening or
    // closing (the press is swallowed).
    bool Invoke() override;

    // Active, enabled, with a control that reports itself interactable.
    bool IsInteractable() const;
    bool IsInvokable() const;
    bool IsShortcutValid() const { return isShortcutValid_; }
    bool IsPointerEntered() const { return isPointerEntered; }
    // The nearest page or popup above, looked up once.
    UIBase* GetUIBase();
    platform::Selectable* GetSelectable() const { return selectable_.Get(); }

    void OnPointerEnter(platform::PointerEventData& data) override;
    void OnPointerExit(platform::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RefreshTag();

    bool isPointerEntered = false;

private:
    platform::Ref<platform::Selectable> selectable_;
    platform::Ref<platform::Button> button_;
    platform::Ref<platform::Toggle> toggle_;
    platform::Ref<UIBase> uiBase_;
    bool uiBaseLooked_ = false;
    bool isShortcutValid_ = false;
};
