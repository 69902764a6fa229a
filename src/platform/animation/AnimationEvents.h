#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/scene/Component.h"

namespace platform {

class GameObject;

namespace detail {
struct AnimationEventClass;
}

// What a by-name call may pass on; the receiving method's signature picks one (or none).
struct AnimationEventArguments {
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string_view stringParameter;
    GameObject* objectParameter = nullptr;  // a relayed message's sender (the animated object)
};

// Calls methods by name on the components of an object: the receiving end of clip events, and the
// engine's by-name message to an object. C++ has no reflection, so each component class lists the
// methods that may be called this way, once, before the first call arrives (a function-local static
// in its constructor is one way):
//
//     AnimationEvents::Register<Caster_CactusCamel, GameSkillCaster>()
//         .Method("FireThorn", &Caster_CactusCamel::FireThorn)
//         .Method("FireCannon", &Caster_CactusCamel::FireCannon);  // void FireCannon(int)
//
// A method may take nothing, an int, a float, a string (std::string, const std::string& or
// std::string_view) or an object (GameObject*, the sender of a relayed message); its result is
// ignored. A class receives the methods registered for its base
// classes too. Naming the base lets a method the class registers under the same name take precedence
// over the base's (without it, the base chain is unknown and registration order decides).
class AnimationEvents {
public:
    using Invoker = std::function<void(Component&, const AnimationEventArguments&)>;

    template <class T> class Registration {
    public:
        template <class R> Registration& Method(std::string name, R (T::*method)()) {
            Add(std::move(name),
                [method](Component& c, const AnimationEventArguments&) { (static_cast<T&>(c).*method)(); });
            return *this;
        }

        template <class R, class A> Registration& Method(std::string name, R (T::*method)(A)) {
            using Arg = std::remove_cvref_t<A>;
            static_assert(std::is_same_v<Arg, int> || std::is_same_v<Arg, float> ||
                              std::is_same_v<Arg, std::string> || std::is_same_v<Arg, std::string_view> ||
                              std::is_same_v<Arg, GameObject*>,
                          "an event method takes nothing, an int, a float, a string or an object");
            Add(std::move(name), [method](Component& c, const AnimationEventArguments& args) {
                T& target = static_cast<T&>(c);
                if constexpr (std::is_same_v<Arg, int>) {
                    (target.*method)(args.intParameter);
                } else if constexpr (std::is_same_v<Arg, float>) {
                    (target.*method)(args.floatParameter);
                } else if constexpr (std::is_same_v<Arg, GameObject*>) {
                    (target.*method)(args.objectParameter);
                } else if constexpr (std::is_same_v<Arg, std::string>) {
                    (target.*method)(std::string(args.stringParameter));
                } else {
                    (target.*method)(args.stringParameter);
                }
            });
            return *this;
        }

        // Any callable taking (T&, const AnimationEventArguments&), for receivers that need the raw
        // arguments or several names on one method.
        template <class F> Registration& Handler(std::string name, F handler) {
            Add(std::move(name),
                [handler = std::move(handler)](Component& c, const AnimationEventArguments& args) {
                    handler(static_cast<T&>(c), args);
                });
            return *this;
        }

    private:
        friend class AnimationEvents;
        explicit Registration(detail::AnimationEventClass* entry) : entry_(entry) {}
        void Add(std::string name, Invoker invoker) {
            AddMethod(entry_, std::move(name), std::move(invoker));
        }
        detail::AnimationEventClass* entry_;
    };

    template <class T, class Base = Component> static Registration<T> Register() {
        static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<Base, T>);
        return Registration<T>(FindOrAddClass(typeid(T), typeid(Base), [](const Component& c) {
            return dynamic_cast<const T*>(&c) != nullptr;
        }));
    }

    // Calls the method on every component of the object (enabled or not) whose class has it, in
    // component order, and returns how many were called. Components added during the call are not
    // called; components destroyed during it are skipped.
    static int Send(GameObject& target, std::string_view method,
                    const AnimationEventArguments& arguments = {});
    static bool HasReceiver(const GameObject& target, std::string_view method);

private:
    static detail::AnimationEventClass* FindOrAddClass(std::type_index type, std::type_index base,
                                                       std::function<bool(const Component&)> isInstance);
    static void AddMethod(detail::AnimationEventClass* entry, std::string name, Invoker invoker);
};

}  // namespace platform
