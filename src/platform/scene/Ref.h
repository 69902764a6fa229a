#pragma once

#include <concepts>
#include <cstddef>
#include <cstdlib>

#include "platform/scene/Object.h"
#include "platform/scene/Prefetch.h"

namespace platform {

// A stored reference to an engine object that reads as null once the object is destroyed, the way
// a destroyed engine object compares equal to null. Cheap to copy; holds no ownership.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, like assigning null
    Ref(T* object) : object_(object) {  // NOLINT: implicit, like storing a pointer
        if (object_ != nullptr) handle_ = HandleOf(object_);
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return object_ != nullptr && Object::IsAlive(handle_) ? object_ : nullptr; }
    // A hint for walks over many references: asks for the object's first bytes (at most its size), which
    // the next Get and the fields read after it need. Reads nothing, so a destroyed object is no fault
    // here. Asking for the liveness slot as well measured slower.
    void Prefetch(std::size_t bytes) const {
        const char* at = reinterpret_cast<const char*>(object_);
        if (at == nullptr) return;
        for (std::size_t offset = 0; offset < bytes; offset += 64) PrefetchAddress(at + offset);
    }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Two references are equal when they name the same object, or are both null.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() { *this = Ref(); }
    ObjectHandle Handle() const { return handle_; }

    // A transform lives and dies with its object, so a reference to it follows the object's handle.
    static ObjectHandle HandleOf(T* object) {
        if constexpr (requires { object->Handle(); }) {
            return object->Handle();
        } else {
            return object->GetGameObject().Handle();
        }
    }

private:
    T* Checked() const {
        T* object = Get();
        if (object == nullptr) std::abort();  // dereferencing a destroyed object is a programming error
        return object;
    }

    T* object_ = nullptr;
    ObjectHandle handle_;
};

}  // namespace platform
