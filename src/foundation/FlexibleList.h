#pragma once

#include <functional>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// Interface items cloned from a template that a panel refills from the front: Begin, GetNext per
// shown entry, End hides the surplus. Items are made on demand and never destroyed by a refill.
template <class T> class FlexibleList {
public:
    using Init = std::function<void(T&)>;

    FlexibleList(OrvAsset::ObjectTemplate<T> itemTemplate, platform::Transform* parent, int size,
                 Init init = {})
        : template_(std::move(itemTemplate)), initializationFunction_(std::move(init)) {
        if (parent != nullptr) parent_ = &parent->GetGameObject();
        for (int i = 0; i < size; ++i)
            Make();
    }

    const std::vector<platform::Ref<T>>& List() const { return list_; }
    int ActiveIndex() const { return index_; }

    void Begin() { index_ = 0; }
    // The item at the cursor, made when the list is too short; its active state is left alone.
    T* GetNext() {
        while (static_cast<int>(list_.size()) < index_ + 1) {
            if (!Make()) return nullptr;
        }
        return list_[static_cast<size_t>(index_++)].Get();
    }
    // Hides every item the refill did not hand out.
    void End() {
        for (size_t i = static_cast<size_t>(index_); i < list_.size(); ++i) {
            if (T* item = list_[i].Get()) ObjectOf(*item).SetActive(false);
        }
    }
    void SetActive(bool value) {
        for (auto& item : list_) {
            if (T* t = item.Get()) ObjectOf(*t).SetActive(value);
        }
    }

    template <class Seq, class F> void Set(const Seq& elements, F&& action) {
        Begin();
        int position = 0;
        for (const auto& element : elements) {
            T* item = GetNext();
            if (item == nullptr) break;
            if constexpr (std::is_invocable_v<F&, T&, decltype(element), int>) {
                action(*item, element, position);
            } else {
                action(*item, element);
            }
            ++position;
        }
        End();
    }

    // Destroys every item's object; the cursor stays until the next Begin.
    void Clear() {
        for (auto& item : list_) {
            if (T* t = item.Get()) platform::Object::Destroy(&ObjectOf(*t));
        }
        list_.clear();
    }

private:
    static platform::GameObject& ObjectOf(platform::GameObject& o) { return o; }
    static platform::GameObject& ObjectOf(platform::Component& c) { return c.GetGameObject(); }

    bool Make() {
        platform::GameObject* parent = parent_.Get();
        T* item = template_.Instantiate(parent ? &parent->GetTransform() : nullptr);
        if (item == nullptr) return false;
        if (initializationFunction_) initializationFunction_(*item);
        list_.emplace_back(item);
        return true;
    }

    OrvAsset::ObjectTemplate<T> template_;
    platform::Ref<platform::GameObject> parent_;
    Init initializationFunction_;
    std::vector<platform::Ref<T>> list_;
    int index_ = 0;
};

// The same for plain scene objects.
using FlexibleObjectList = FlexibleList<platform::GameObject>;
