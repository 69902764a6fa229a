/*
 * Decides whether a control reacts: its own flag first, then each enabled canvas group from its
 * own object up to the root, where one refusal is enough.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        const auto* group = t->GetGameObject().GetComponent<CanvasGroup>();
        if (group != nullptr && group->Enabled() && !group->Interactable()) return false;
    }
    return true;
}

} // namespace platform
