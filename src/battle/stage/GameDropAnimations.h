#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class GameEntity;
namespace platform {
class GameObject;
class Transform;
} // namespace platform

// A box that carries a battle object down onto the map: the object rides under the box's "ItemRoot" until
// the clip's "OnDrop", then goes back under its own parent at the box's place; "OnFinish" destroys the box.
// Without an animator, or with one lacking the state "drop", both moments come at once.
class GameDropBox : public platform::Component {
public:
    static constexpr const char* TEMPLATE_ID = "ingame_drop_box";

    // "GameDropBox" for templates: "controller" (an animator JSON path), "itemRoot" (a child path, default
    // "ItemRoot"). Also registers the clip events.
    static void RegisterComponent();

    // The entity's object (none when the entity is gone); onDrop is called once, even without an object.
    void Play(GameEntity* entity, std::function<void()> onDrop);
    void Play(platform::GameObject* object, std::function<void()> onDrop);

    // Clip events.
    void OnDrop();
    void OnFinish();

    platform::Ref<platform::Transform> itemRoot;

private:
    platform::Ref<platform::GameObject> obj;
    platform::Ref<platform::Transform> parent;
    std::function<void()> onDrop;
};

// A dropped item's animation: "OnAction" is its moment of effect and "OnFinish" its end, each reported
// once. Without an animator (or its state "drop") both come at once.
class GameDropItem : public platform::Component {
public:
    // "GameDropItem" for templates: "controller". Also registers the clip events.
    static void RegisterComponent();

    void Play(std::function<void()> onAction, std::function<void()> onEnd);

    // Clip events.
    void OnAction();
    void OnFinish();

private:
    std::function<void()> onAction;
    std::function<void()> onEnd;
};
