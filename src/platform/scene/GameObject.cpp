#include "platform/scene/GameObject.h"

#include "platform/scene/Engine.h"
#include "platform/scene/HierarchyRevision.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Snapshots.h"

namespace platform {

namespace {

// The lists an activation walks, one per nesting level (a hook may switch other objects), reused so
// that switching pooled objects on and off allocates nothing once they have grown. Never destroyed, so
// objects torn down at exit can still be switched off.
struct ActivationLists {
    Snapshots<Ref<GameObject>> switched;
    Snapshots<Ref<Component>> components;
};

ActivationLists& Lists() {
    static ActivationLists* lists = new ActivationLists();
    return *lists;
}

}  // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
    // Components go first, while their object and its children still exist.
    components_.clear();
    transform_.children_.clear();
}

Component* GameObject::ComponentAt(size_t index) const {
    if (index >= components_.size()) return nullptr;
    Component* component = components_[index].get();
    return component->destroyed_ ? nullptr : component;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Attach(CreateDetached(std::move(name)), parent);
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    // The constructor is private so that every object has an owner; this is the one place it runs.
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject* GameObject::Attach(std::unique_ptr<GameObject> object, Transform* parent, Scene* scene) {
    if (!object) return nullptr;
    GameObject* raw = object.get();
    if (parent) {
        raw->transform_.parent_ = parent;
        raw->transform_.Moved();
        parent->children_.push_back(std::move(object));
        raw->SetSceneRecursive(parent->gameObject_->scene_);
    } else {
        Engine& engine = Engine::Instance();
        Scene* target = scene ? scene : engine.buildingScene_ ? engine.buildingScene_ : engine.activeScene_;
        target->roots_.push_back(std::move(object));
        raw->SetSceneRecursive(target);
    }
    // Its Awake may destroy it at once (a duplicate guard); the caller then gets null, not freed memory.
    const Ref<GameObject> attached(raw);
    raw->RefreshActive();
    return attached.Get();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : transform_.children_) child->SetSceneRecursive(scene);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

bool GameObject::ParentActive() const {
    if (transform_.parent_) return transform_.parent_->gameObject_->activeInHierarchy_;
    return scene_ != nullptr && scene_->loaded_;
}

void GameObject::RefreshActive() {
    if (destroying_) return;
    const bool shouldBeActive = activeSelf_ && ParentActive();
    if (shouldBeActive && !activeInHierarchy_) {
        Activate();
    } else if (!shouldBeActive && activeInHierarchy_) {
        Deactivate();
    }
}

void GameObject::SwitchHierarchy(bool active, std::vector<Ref<GameObject>>& switched) {
    activeInHierarchy_ = active;
    switched.emplace_back(this);
    for (auto& child : transform_.children_) {
        if (child->destroying_) continue;
        const bool follows =
            active ? child->activeSelf_ && !child->activeInHierarchy_ : child->activeInHierarchy_;
        if (follows) child->SwitchHierarchy(active, switched);
    }
}

void GameObject::Activate() {
    // The whole subtree reads as active before any hook runs, so an Awake or OnEnable finds its children.
    auto switched = Lists().switched.TakeEmpty();
    SwitchHierarchy(true, switched.Items());
    RunActivationHooks(switched.Items());
}

void GameObject::ActivateTogether(const std::vector<Ref<GameObject>>& roots) {
    auto switched = Lists().switched.TakeEmpty();
    for (const Ref<GameObject>& root : roots) {
        if (!root || root->destroying_ || root->activeInHierarchy_) continue;
        if (root->activeSelf_ && root->ParentActive()) root->SwitchHierarchy(true, switched.Items());
    }
    RunActivationHooks(switched.Items());
}

void GameObject::RunActivationHooks(const std::vector<Ref<GameObject>>& switched) {
    for (const Ref<GameObject>& object : switched) {
        if (!object || !object->activeInHierarchy_) continue;  // destroyed or switched off by a hook
        // A hook may destroy components; those added meanwhile wake as they are added.
        auto components = Lists().components.TakeEmpty();
        object->ComponentRefs(components.Items());
        for (const Ref<Component>& component : components.Items()) {
            if (component) component->RunAwakeAndEnable();
            if (!object || !object->activeInHierarchy_) break;
        }
    }
}

void GameObject::Deactivate() {
    auto switched = Lists().switched.TakeEmpty();
    SwitchHierarchy(false, switched.Items());
    for (const Ref<GameObject>& object : switched.Items()) {
        if (!object || object->activeInHierarchy_) continue;  // destroyed, or activated again by a hook
        auto components = Lists().components.TakeEmpty();
        object->ComponentRefs(components.Items());
        for (const Ref<Component>& component : components.Items()) {
            if (!component) continue;
            component->RunDisable();
            if (!object || object->activeInHierarchy_) break;
            if (component) component->StopAllRoutines();
        }
    }
}

void GameObject::SetLayer(int layer) {
    layer_ = layer;
    for (const auto& component : components_) component->objectLayer_ = layer;
}

void GameObject::AddComponentInternal(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->objectLayer_ = layer_;
    raw->SetName(Name());
    components_.push_back(std::move(component));
    hierarchy::Changed();
    Engine::Instance().RegisterComponent(raw);
    if (activeInHierarchy_) raw->RunAwakeAndEnable();
}

void GameObject::ComponentRefs(std::vector<Ref<Component>>& refs) const {
    for (const auto& component : components_) refs.emplace_back(component.get());
}

void GameObject::RemoveComponent(Component* component) {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i].get() == component) {
            std::unique_ptr<Object> doomed = std::move(components_[i]);
            components_.erase(components_.begin() + static_cast<std::ptrdiff_t>(i));
            Bury(std::move(doomed));
            return;
        }
    }
}

void GameObject::DestroyNow() {
    if (destroying_) return;
    destroying_ = true;
    pendingDestroy_ = true;
    if (activeInHierarchy_) Deactivate();
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RunDestroy();
    // Children last to first.
    for (size_t i = transform_.children_.size(); i-- > 0;) {
        if (i < transform_.children_.size()) transform_.children_[i]->DestroyNow();
    }
    if (!transform_.parent_ && !scene_) return;  // detached: its owner frees it
    auto& owners = transform_.OwnerList();
    for (size_t i = 0; i < owners.size(); ++i) {
        if (owners[i].get() == this) {
            std::unique_ptr<Object> doomed = std::move(owners[i]);
            owners.erase(owners.begin() + static_cast<std::ptrdiff_t>(i));
            for (auto& component : components_) component->Retire();
            Bury(std::move(doomed));
            return;
        }
    }
}

}  // namespace platform
