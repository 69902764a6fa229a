#pragma once

#include <string>

#include "foundation/UITransitionComponent.h"
#include "lobby/pages/hangar/HangarPopups.h"
#include "lobby/pages/hangar/HangarResultMessages.h"
#include "masterdata/ElementInfo.h"
#include "platform/scene/Ref.h"
#include "playerdata/UserData.h"
#include "shell/widgets/ToggleUIComponent.h"

// What the building tab's two halves (the building side and the module area) share.
namespace hangar_building {

using Contents = UserData::ContentsType;
using Transition = OrvAsset::UITransitionComponent;

inline UserData* User() {
    return UserData::Data();
}

inline bool Unlocked(Contents contents) {
    const UserData* user = User();
    return user != nullptr && user->IsUnlockedContents(contents);
}

inline bool CheckUnlock(Contents contents) {
    const UserData* user = User();
    return user != nullptr && user->CheckUnlockContents(contents);
}

// Shows or hides an area with its transition, or at once; an area already in that state is left alone.
inline void Change(Transition* area, bool show, bool immediately = false) {
    if (area == nullptr) return;
    if (immediately) {
        area->ChangeImmediately(show);
        return;
    }
    const bool shown = area->IsShown() && !area->IsHiding();
    if (shown == show) return;
    area->Change(show);
}

inline void Change(const platform::Ref<Transition>& area, bool show, bool immediately = false) {
    Change(area.Get(), show, immediately);
}

// Shown, and not on its way out.
inline bool IsShown(const Transition* area) {
    return area != nullptr && area->IsShown() && !area->IsHiding();
}

inline void SetToggle(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

inline void ShowRefusal(const HangarResultTable& action, ResultCode code) { action.Show(code); }

inline UserDataRecords::ModuleInfo EmptyModule() {
    return {};
}

inline ElementInfo GoldPrice(int amount) {
    ElementInfo price;
    price.type = MasterElementType::Gold;
    price.amount = amount;
    return price;
}

} // namespace hangar_building
