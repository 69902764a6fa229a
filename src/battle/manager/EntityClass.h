#pragma once

#include <type_traits>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/IGameMagic.h"

// The class of an entity from its entity type: the registry asks on every activation, death and
// invalidation, where a cast would search the class hierarchy. Each of the three classes names its own
// type, and no class below them names another.
template <class T> T* EntityAs(GameEntity* entity);
template <class T> const T* EntityAs(const GameEntity* entity);

namespace entityclass {

template <class T> constexpr MasterEntityType TypeOf() {
    if constexpr (std::is_same_v<T, IGameMagic>) {
        return MasterEntityType::Magic;
    } else if constexpr (std::is_same_v<T, GameBuilding>) {
        return MasterEntityType::Building;
    } else {
        static_assert(std::is_same_v<T, GameUnit>, "an entity is a magic, a building or a unit");
        return MasterEntityType::Unit;
    }
}

} // namespace entityclass

template <class T> T* EntityAs(GameEntity* entity) {
    return entity != nullptr && entity->EntityType() == entityclass::TypeOf<T>() ? static_cast<T*>(entity) : nullptr;
}

template <class T> const T* EntityAs(const GameEntity* entity) {
    return entity != nullptr && entity->EntityType() == entityclass::TypeOf<T>() ? static_cast<const T*>(entity)
                                                                                 : nullptr;
}
