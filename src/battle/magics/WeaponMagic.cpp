/*
 * Enables the sorting groups on activation and disables them when the animation event "OnFinish"
 * arrives, which is bound to the method by RegisterAnimationEvents.
 */
#include "battle/magics/WeaponMagic.h"

#include "platform/animation/AnimationEvents.h"

void WeaponMagic::RegisterAnimationEvents() {
    platform::AnimationEvents::Register<WeaponMagic>().Method("OnFinish", &WeaponMagic::OnFinish);
}

void WeaponMagic::Activate() {
    GameMagic::Activate();
    SetGroups(true);
}

void WeaponMagic::OnFinish() { SetGroups(false); }

void WeaponMagic::SetGroups(bool enabled) {
    for (const auto& group : installSortingGroups) {
        if (platform::SortingGroup* shown = group.Get()) shown->SetEnabled(enabled);
    }
}
