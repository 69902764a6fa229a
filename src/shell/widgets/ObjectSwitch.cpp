/*
 * Copies the object's active state in the hierarchy, flipped by reverse, to the targets still
 * present.
 */
#include "shell/widgets/ObjectSwitch.h"

void ObjectSwitch::Refresh() { Set(GetGameObject().ActiveInHierarchy() != reverse); }

void ObjectSwitch::Set(bool enabled) {
    for (const auto& target : targets) {
        if (platform::GameObject* o = target.Get()) o->SetActive(enabled);
    }
}
