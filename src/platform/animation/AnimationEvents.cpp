/*
 * Finds and calls component methods by name. Registration fills one table of classes, each with
 * its named invokers; Send lists an object's components, resolves each one's dynamic type to the
 * registered classes it belongs to, and calls the first invoker of that name, looking at the most
 * derived class first. The resolved lists are cached per type and dropped when a class is added.
 * The registry is shared and has no lock, so registration and calls must not overlap across
 * threads.
 */
#include "platform/animation/AnimationEvents.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {

// One registered class. The declared base serves just to order classes by depth; whether a
// component belongs to the class is decided by isInstance.
struct detail::AnimationEventClass {
    std::type_index type;
    std::type_index base;
    std::function<bool(const Component&)> isInstance;
    std::map<std::string, AnimationEvents::Invoker, std::less<>> methods;
};

namespace {

struct Registry {
    // Held by pointer so that entries keep their address while the vector grows: registrations and
    // the resolved lists both keep raw pointers to them.
    std::vector<std::unique_ptr<detail::AnimationEventClass>> classes;  // registration order
    // Per dynamic type: the registered classes it is an instance of, most derived first.
    std::unordered_map<std::type_index, std::vector<const detail::AnimationEventClass*>> resolved;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

// Registering a type again returns its existing entry, so methods can be added in several places;
// the base named the first time stays.
detail::AnimationEventClass*
AnimationEvents::FindOrAddClass(std::type_index type, std::type_index base,
                                std::function<bool(const Component&)> isInstance) {
    Registry& registry = TheRegistry();
    for (auto& entry : registry.classes) {
        if (entry->type == type) return entry.get();
    }
    registry.classes.push_back(std::make_unique<detail::AnimationEventClass>(
        detail::AnimationEventClass{type, base, std::move(isInstance), {}}));
    // A cached list may lack the new class, and the new class may lengthen another's base chain
    // and so change the order.
    registry.resolved.clear();
    return registry.classes.back().get();
}

void AnimationEvents::AddMethod(detail::AnimationEventClass* entry, std::string name, Invoker invoker) {
    // A repeated name replaces the earlier invoker. The cache needs no clearing here, as it stores
    // classes and not methods.
    entry->methods.insert_or_assign(std::move(name), std::move(invoker));
}

namespace {

using Entry = detail::AnimationEventClass;

// How many registered classes lead from this one down to Component along the declared bases.
int Depth(const Registry& registry, const Entry& entry) {
    // A class whose declared base is not registered has depth 1; one whose base is registered with
    // depth 1 has depth 2.
    int depth = 1;
    std::type_index base = entry.base;
    // The bound ends the walk even when a class is registered as its own base.
    for (size_t guard = 0; guard < registry.classes.size(); ++guard) {
        auto it = std::find_if(registry.classes.begin(), registry.classes.end(),
                               [&base](const auto& e) { return e->type == base; });
        if (it == registry.classes.end()) break;
        ++depth;
        base = (*it)->base;
    }
    return depth;
}

const std::vector<const Entry*>& ClassesOf(const Component& component) {
    Registry& registry = TheRegistry();
    const std::type_index type(typeid(component));
    auto found = registry.resolved.find(type);
    if (found != registry.resolved.end()) return found->second;

    std::vector<std::pair<int, const Entry*>> matches;
    for (const auto& entry : registry.classes) {
        if (entry->isInstance(component)) matches.emplace_back(Depth(registry, *entry), entry.get());
    }
    // Deeper classes come first so that their methods hide the base's; the stable sort keeps
    // registration order between equal depths.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<const Entry*> ordered;
    for (const auto& match : matches) ordered.push_back(match.second);
    // A type without registered classes is cached too, as an empty list, so its next lookup is as
    // quick.
    return registry.resolved.emplace(type, std::move(ordered)).first->second;
}

// The pointer leads into the method table and may be lost once further methods or classes are
// registered.
const AnimationEvents::Invoker* FindMethod(const Component& component, std::string_view method) {
    for (const Entry* entry : ClassesOf(component)) {
        auto it = entry->methods.find(method);
        if (it != entry->methods.end()) return &it->second;
    }
    return nullptr;
}

}  // namespace

int AnimationEvents::Send(GameObject& target, std::string_view method,
                          const AnimationEventArguments& arguments) {
    // The receivers are taken before the first call, which may add or destroy components; clips fire often,
    // so an object of a usual size lists them without allocating.
    constexpr size_t kInline = 16;
    // Refs rather than plain pointers, so that a component destroyed by an earlier call reads as
    // null below.
    std::array<Ref<Component>, kInline> inlineReceivers;
    std::vector<Ref<Component>> moreReceivers;
    size_t count = 0;
    for (size_t i = 0; i < target.ComponentCount(); ++i) {
        Component* component = target.ComponentAt(i);
        if (component == nullptr) continue;
        if (count < kInline) {
            inlineReceivers[count] = component;
        } else {
            // From the 17th component on, the index is shifted by kInline: receiver 16 sits in
            // moreReceivers[0].
            moreReceivers.emplace_back(component);
        }
        ++count;
    }
    int called = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = (i < kInline ? inlineReceivers[i] : moreReceivers[i - kInline]).Get();
        if (component == nullptr) continue;
        const Invoker* invoker = FindMethod(*component, method);
        if (invoker == nullptr) continue;
        const Invoker call = *invoker;  // the call may register classes and move the table
        call(*component, arguments);
        ++called;
    }
    return called;
}

// Applies the same lookup as Send but calls nothing.
bool AnimationEvents::HasReceiver(const GameObject& target, std::string_view method) {
    for (Component* component : target.GetComponents<Component>()) {
        if (FindMethod(*component, method) != nullptr) return true;
    }
    return false;
}

}  // namespace platform
