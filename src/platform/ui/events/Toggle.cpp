/*
 * Carries out the switching of toggles and keeps the group's member list. A click or a submit
 * passes through Press into Set, which stores the state, shows or hides the graphic, lets the
 * group turn the other members off and raises the event last. The others are turned off through
 * their own Set with false, which does not call back into the group, so the exchange ends there.
 */
#include "platform/ui/events/Toggle.h"

#include <algorithm>

namespace platform {

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving the old group first keeps the toggle from being listed in two groups at once.
    if (ToggleGroup* old = group_.Get()) old->Remove(*this);
    group_ = group;
    if (group == nullptr) return;
    group->Add(*this);
    // A toggle that joins while on wins over the member that was on, and that member raises its
    // event.
    if (isOn_) group->NotifyToggleOn(*this, true);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != 0) return;
    Press();
}

void Toggle::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    const ToggleGroup* group = group_.Get();
    if (isOn_ && group != nullptr && !group->AllowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    // Stored before the group and the listeners run, so both already see the new value.
    isOn_ = value;
    ShowGraphic();
    if (value) {
        if (ToggleGroup* group = group_.Get()) group->NotifyToggleOn(*this, notify);
    }
    if (notify) onValueChanged_.Invoke(value);
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = graphic_.Get()) graphic->SetEnabled(isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->Remove(*this);
    Selectable::OnDestroy();
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : toggles_) {
        if (Toggle* t = toggle.Get(); t != nullptr && t->IsOn()) return t;
    }
    return nullptr;
}

// Goes straight to the setters, so it clears the group even when a click may not switch the last
// toggle off.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Over a copy: a listener may add or remove toggles.
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& toggle : toggles) {
        if (Toggle* t = toggle.Get()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::Add(Toggle& toggle) {
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t.Get() == &toggle; })) {
        toggles_.emplace_back(&toggle);
    }
}

void ToggleGroup::Remove(Toggle& toggle) {
    // Entries whose toggle no longer exists are dropped on the same pass.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t.Get() == nullptr || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& other : toggles) {
        Toggle* t = other.Get();
        if (t == nullptr || t == &toggle) continue;
        notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    }
}

}  // namespace platform
