/*
 * Combines the checkers' own active flags, ignoring their parents' state, and writes the result,
 * flipped by reverse, to the targets that still exist.
 */
#include "shell/widgets/ObjectActivator.h"

#include <algorithm>

namespace {

bool IsActive(const platform::Ref<platform::GameObject>& object) {
    const platform::GameObject* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}

}  // namespace

bool ObjectActivator::Condition() const {
    // Decided before the mode, since any_of over an empty list is false and Or would otherwise
    // fail without checkers.
    if (checkers.empty()) return true;
    return conditionMode == ConditionMode::Or ? std::any_of(checkers.begin(), checkers.end(), &IsActive)
                                              : std::all_of(checkers.begin(), checkers.end(), &IsActive);
}

void ObjectActivator::Refresh() { Set(Condition() != reverse); }

void ObjectActivator::Set(bool enabled) {
    for (const auto& target : targets) {
        if (platform::GameObject* o = target.Get()) o->SetActive(enabled);
    }
}
