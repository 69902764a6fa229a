/*
 * Turns a grid point or a location info into a stage position, asks the manager for a teamless
 * magic of type T there, and passes the result through AfterCreateMagic before returning it.
 */
#pragma once

// The typed forms of the stage's magic creation; include this header to call CreateMagic<T> with a magic
// class of one's own.

#include "battle/magics/GameMagic.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/stage/GameStage.h"

template <class T>
T* GameStage::CreateMagic(bool autoConfigure, OrvAsset::Point point, const std::string& id, std::function<void(T&)> onCreated) {
    return CreateMagicAt<T>(autoConfigure, point.ToVector(), id, std::move(onCreated));
}

template <class T>
T* GameStage::CreateMagic(bool autoConfigure, const LocationInfo& info, const std::string& id, std::function<void(T&)> onCreated) {
    return CreateMagicAt<T>(autoConfigure, GetPosition(info), id, std::move(onCreated));
}

template <class T>
T* GameStage::CreateMagicAt(bool autoConfigure, platform::Vector2 position, const std::string& id, std::function<void(T&)> onCreated) {
    static_assert(std::is_base_of_v<GameMagic, T>);
    GameManager* manager = Manager();
    if (manager == nullptr) return nullptr;
    T* magic = manager->CreateMagic<T>(GameEntity::TeamType::None, {position.x, position.y, 0.0f}, id, std::move(onCreated));
    // The flag goes on inverted: autoConfigure true arrives as false. onCreated belongs to the
    // manager's call above and is not passed here.
    return static_cast<T*>(AfterCreateMagic(!autoConfigure, magic));
}
