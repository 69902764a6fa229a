#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace platform {

class Scene;

// A scene object: name, tag, layer, active flag, transform and components. Objects are owned by
// their parent's transform or, at the root, by their scene; Destroy is carried out at the end of
// the frame.
class GameObject final : public Object {
public:
    // A new active object at the root of the active scene, or under parent.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // An object outside every scene: its components wake only once it is attached. Templates
    // build their object trees this way so that Awake sees the whole tree.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);
    // Places a detached object under parent (keeping its local pose) or at the root of scene
    // (the active scene when null).
    static GameObject* Attach(std::unique_ptr<GameObject> object, Transform* parent, Scene* scene = nullptr);

    ~GameObject() override;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // The scene holding the object (its root's scene); null while detached.
    Scene* GetScene() const { return scene_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // Its Awake may destroy it, or its object, at once; the caller then gets null.
        const Ref<T> added(component.get());
        AddComponentInternal(std::move(component));
        return added.Get();
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }

    // This object first, then its children depth first in sibling order. Inactive objects are
    // skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&found](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        GetComponentsInChildren(found, includeInactive);
        return found;
    }
    // The same into `found` (emptied first): a caller that keeps the vector allocates nothing once it has
    // grown.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const {
        found.clear();
        VisitHierarchy(includeInactive, [&found](const GameObject& o) {
            for (const auto& c : o.components_) {
                if (c->destroyed_) continue;
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
            }
            return true;
        });
    }

    // This object, then its parents upwards.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o != nullptr;
             o = o->transform_.parent_ ? o->transform_.parent_->gameObject_ : nullptr) {
            if (!includeInactive && !o->activeInHierarchy_) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    size_t ComponentCount() const { return components_.size(); }
    // The component in slot index (below ComponentCount), or null once it is destroyed: a walk without a list.
    Component* ComponentAt(size_t index) const;

private:
    friend class Transform;
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend void DontDestroyOnLoad(GameObject&);

    explicit GameObject(std::string name);

    void AddComponentInternal(std::unique_ptr<Component> component);
    void RemoveComponent(Component* component);
    // Appends a reference to each component, in order.
    void ComponentRefs(std::vector<Ref<Component>>& refs) const;
    void DestroyNow() override;
    // Recomputes active-in-hierarchy below this object and runs the enable or disable hooks.
    void RefreshActive();
    void Activate();
    void Deactivate();
    // Sets active-in-hierarchy on this object and every descendant that follows it, recording them
    // in depth-first order.
    void SwitchHierarchy(bool active, std::vector<Ref<GameObject>>& switched);
    // Switches every root on first and only then runs their hooks, so that an Awake finds the objects
    // of the whole scene.
    static void ActivateTogether(const std::vector<Ref<GameObject>>& roots);
    static void RunActivationHooks(const std::vector<Ref<GameObject>>& switched);
    bool ParentActive() const;
    void SetSceneRecursive(Scene* scene);

    template <class F>
    bool VisitHierarchy(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        for (const auto& child : transform_.children_) {
            if (!child->VisitHierarchy(includeInactive, visit)) return false;
        }
        return true;
    }

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    Scene* scene_ = nullptr;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace platform
