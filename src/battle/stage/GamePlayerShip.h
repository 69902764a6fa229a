#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Transform;
}

// A tower of the station: charging while a pirate ship of its side is on its way or docked, and the
// origin of the shot that ends the ship.
class GamePlayerShipTower : public platform::Component {
public:
    bool IsCharging() const { return isCharging; }
    void IsCharging(bool value);
    // Its child "FirePosition", else itself.
    platform::Transform* FirePosition();

private:
    bool isCharging = false;
};

// The station's ship of a Spaceship stage, a child of the stage layout, with its top and bottom tower
// (children "TopTower" and "BottomTower").
class GamePlayerShip : public platform::Component {
public:
    // "GamePlayerShip" and "GamePlayerShipTower" for layouts (the ship's maker finds its towers by name,
    // so it runs after its children).
    static void RegisterComponents();

    GamePlayerShipTower* GetTower(bool isTop) const { return isTop ? topTower.Get() : bottomTower.Get(); }
    // Shown as cleared at the end of a won battle.
    bool IsCleared() const { return isCleared; }
    void IsCleared(bool value);

protected:
    // A ship starts without its cleared look (a clear set before its first frame stays).
    void Start() override { IsCleared(isCleared); }

private:
    platform::Ref<GamePlayerShipTower> topTower;
    platform::Ref<GamePlayerShipTower> bottomTower;
    bool isCleared = false;
};
