/*
 * Runs the drop animations of a box that delivers an object and of an item that takes effect on
 * landing. Play stores the callbacks and starts the state "drop", whose clip events then call the
 * remaining methods. When that state cannot be played, Play calls the same methods itself, in the
 * same order, so callers need no second path.
 */
#include "battle/stage/GameDropAnimations.h"

#include <utility>

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameScene.h"
#include "battle/stage/StageAnimatorAuthoring.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"

namespace {

using platform::JsonField;

// Read by both components; the item uses the controller alone.
struct DropRecord {
    std::string controller;
    std::string itemRoot = "ItemRoot";
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("controller", &DropRecord::controller), JsonField("itemRoot", &DropRecord::itemRoot));
    }
};

// Plays "drop"; false when the object has no animator with that state, so its events would never come.
bool PlayDrop(platform::Component& owner) {
    auto* animator = owner.GetGameObject().GetComponent<platform::Animator>();
    if (animator == nullptr || !animator->HasState(0, "drop")) return false;
    animator->Play("drop", 0, 0.0f);
    return true;
}

} // namespace

void GameDropBox::RegisterComponent() {
    // Runs after the children exist, because Find below looks for the item root among them.
    GameScene::RegisterComponentAfterChildren("GameDropBox", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* box = object.AddComponent<GameDropBox>();
        DropRecord record;
        // The component is already added, so a box whose record cannot be read still works: Play
        // falls back to its own transform and, lacking an animator, drops at once.
        if (!StageAnimatorAuthoring::Read("GameDropBox", object, params, record)) return;
        platform::Transform* root = object.GetTransform().Find(record.itemRoot);
        box->itemRoot = root != nullptr ? root : &object.GetTransform();
        StageAnimatorAuthoring::AddAnimator(object, record.controller);
    });
    platform::AnimationEvents::Register<GameDropBox>()
        .Method("OnDrop", &GameDropBox::OnDrop)
        .Method("OnFinish", &GameDropBox::OnFinish);
}

void GameDropBox::Play(GameEntity* entity, std::function<void()> drop) {
    Play(entity != nullptr ? &entity->GetGameObject() : nullptr, std::move(drop));
}

void GameDropBox::Play(platform::GameObject* object, std::function<void()> drop) {
    obj = object;
    if (object != nullptr) {
        object->SetActive(true);
        // Remembered before SetParent replaces it, since OnDrop needs it to put the object back.
        parent = object->GetTransform().Parent();
        platform::Transform* root = itemRoot.Get() != nullptr ? itemRoot.Get() : &GetTransform();
        object->GetTransform().SetParent(root, false);
        object->GetTransform().SetLocalPosition({});
    }
    // Stored before the animation starts, as OnDrop may follow within this very call.
    onDrop = std::move(drop);
    if (PlayDrop(*this)) return;
    OnDrop();
    OnFinish();
}

void GameDropBox::OnDrop() {
    // The object can be destroyed during the ride; the callback below still runs.
    if (platform::GameObject* object = obj.Get()) {
        object->GetTransform().SetParent(parent.Get(), false);
        object->GetTransform().SetPosition(GetTransform().Position());
    }
    // Emptied before it is called, so a second "OnDrop" event, or one raised from inside the
    // callback, finds nothing to run.
    if (onDrop) std::exchange(onDrop, {})();
}

void GameDropBox::OnFinish() { platform::Object::Destroy(&GetGameObject()); }

void GameDropItem::RegisterComponent() {
    GameScene::RegisterComponent("GameDropItem", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        object.AddComponent<GameDropItem>();
        DropRecord record;
        if (!StageAnimatorAuthoring::Read("GameDropItem", object, params, record)) return;
        StageAnimatorAuthoring::AddAnimator(object, record.controller);
    });
    platform::AnimationEvents::Register<GameDropItem>()
        .Method("OnAction", &GameDropItem::OnAction)
        .Method("OnFinish", &GameDropItem::OnFinish);
}

// Playing again before the clip has ended replaces callbacks that have not run yet, and those are
// then never called.
void GameDropItem::Play(std::function<void()> action, std::function<void()> end) {
    onAction = std::move(action);
    onEnd = std::move(end);
    if (PlayDrop(*this)) return;
    OnAction();
    OnFinish();
}

void GameDropItem::OnAction() {
    if (onAction) std::exchange(onAction, {})();
}

// The item is not destroyed here, unlike the box; what becomes of it is left to the end callback.
void GameDropItem::OnFinish() {
    if (onEnd) std::exchange(onEnd, {})();
}
