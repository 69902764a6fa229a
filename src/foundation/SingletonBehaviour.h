#pragma once

#include "foundation/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"

namespace OrvAsset {

// A scene component that exists once for the whole process, found or created on first access and kept
// across scene changes. A T that overrides Awake must call SingletonBehaviour<T>::Awake().
template <class T> class SingletonBehaviour : public platform::Component {
public:
    // The cached instance; when it is missing, an active T of the open scenes, else a new object named after
    // T holding a new T.
    static T* Instance() {
        platform::Ref<T>& slot = Slot();
        if (!slot) {
            T* found = platform::FindObjectOfType<T>();
            if (found == nullptr) {
                platform::GameObject* object = platform::GameObject::Create(TypeName<T>());
                found = object->template AddComponent<T>();
                platform::DontDestroyOnLoad(*object);
            }
            slot = found;
        }
        return slot.Get();
    }

protected:
    // The latest woken T becomes the instance.
    void Awake() override {
        Slot() = static_cast<T*>(this);
        platform::DontDestroyOnLoad(GetGameObject());
    }

private:
    static platform::Ref<T>& Slot() {
        static platform::Ref<T> instance;
        return instance;
    }
};

} // namespace OrvAsset
