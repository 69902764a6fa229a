#pragma once

#include <functional>

class GameEntity;

// The battle page as the battle's actors see it while it is open.
class IGamePage {
public:
    virtual ~IGamePage() = default;
    // A drop box falls onto the entity; onEnd runs once it has landed.
    virtual void CreateDropBox(GameEntity& entity, std::function<void()> onEnd) = 0;
};
