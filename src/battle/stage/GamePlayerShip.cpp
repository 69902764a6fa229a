/*
 * Keeps the flags of the station's ship and its towers in step with named child objects, and
 * registers both components for stage layouts. The ship looks its towers up once, while it is
 * being made, and GetTower later only reads the stored references.
 */
#include "battle/stage/GamePlayerShip.h"

#include "battle/manager/GameScene.h"
#include "platform/scene/GameObject.h"

namespace {

// The look the flag stands for: a child of that name shown exactly while the flag is set.
void ShowChild(platform::Component& owner, const char* name, bool shown) {
    // A layout without the child is accepted: the flag still changes, and nothing is shown or
    // hidden.
    if (platform::Transform* child = owner.GetTransform().Find(name)) child->GetGameObject().SetActive(shown);
}

} // namespace

void GamePlayerShipTower::IsCharging(bool value) {
    isCharging = value;
    ShowChild(*this, "Charging", value);
}

platform::Transform* GamePlayerShipTower::FirePosition() {
    platform::Transform* fire = GetTransform().Find("FirePosition");
    return fire != nullptr ? fire : &GetTransform();
}

void GamePlayerShip::IsCleared(bool value) {
    isCleared = value;
    ShowChild(*this, "Cleared", value);
}

void GamePlayerShip::RegisterComponents() {
    GameScene::RegisterComponent("GamePlayerShipTower", [](platform::GameObject& object, const nlohmann::ordered_json&) {
        object.AddComponent<GamePlayerShipTower>();
    });
    // Both tower components must already exist when the lookups run. A missing child, or one
    // without the component, leaves that side null.
    GameScene::RegisterComponentAfterChildren("GamePlayerShip", [](platform::GameObject& object, const nlohmann::ordered_json&) {
        auto* ship = object.AddComponent<GamePlayerShip>();
        const auto tower = [&object](const char* name) -> GamePlayerShipTower* {
            platform::Transform* child = object.GetTransform().Find(name);
            return child != nullptr ? child->GetGameObject().GetComponent<GamePlayerShipTower>() : nullptr;
        };
        ship->topTower = tower("TopTower");
        ship->bottomTower = tower("BottomTower");
    });
}
