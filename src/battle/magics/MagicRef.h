#pragma once

#include "platform/scene/Ref.h"

// A kept reference to a pooled entity: the object and the entity id it had when it was kept. A pooled
// copy handed out again gets a new id, so the reference then reads as none instead of reaching the
// copy's next use.
template <class T> class MagicRef {
public:
    MagicRef() = default;
    MagicRef(T* entity) : ref(entity), entityId(entity != nullptr ? entity->EntityId : -1) {} // NOLINT: implicit

    T* Get() const {
        T* entity = ref.Get();
        return entity != nullptr && entity->EntityId == entityId ? entity : nullptr;
    }
    // The entity while it is still the one kept and takes part in the battle.
    T* Live() const {
        T* entity = Get();
        return entity != nullptr && entity->IsValid ? entity : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    int EntityId() const { return entityId; }

private:
    platform::Ref<T> ref;
    int entityId = -1;
};
