/*
 * Registers a builder for each class name that an object layout may use for toggles, sliders and
 * switches. A builder adds the component to the object, then fills its fields from the JSON
 * parameters, with object paths resolved from that component. The small readers at the top absorb
 * missing or mistyped values, so a builder can go through its fields without checks of its own.
 * When adding the component yields null, the builder leaves the object as it is.
 */
#include "shell/widgets/EnvironmentChecker.h"
#include "shell/widgets/ToggleClasses.h"

#include <string>
#include <type_traits>
#include <vector>

#include "foundation/ToggleComponent.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ObjectActivator.h"
#include "shell/widgets/ObjectSwitch.h"
#include "shell/widgets/SystemVolumeComponent.h"
#include "shell/widgets/DropdownList.h"
#include "shell/widgets/TextSlider.h"
#include "shell/widgets/ToggleSlider.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "shell/widgets/ToggleUISet.h"

namespace {

using Json = platform::ObjectLayout::Json;
using ObjectList = std::vector<platform::Ref<platform::GameObject>>;

bool Flag(const Json& params, const char* key, bool fallback) {
    const auto found = params.find(key);
    // Only a JSON boolean counts: 1 or "true" gives the fallback.
    return found != params.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

// The objects a list of paths names; a path that finds nothing stays as a missing entry.
ObjectList Objects(const platform::Component& owner, const Json& params, const char* key) {
    ObjectList objects;
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array()) return objects;
    for (const Json& path : *found) {
        platform::Transform* at = path.is_string() ? owner.GetTransform().Find(path.get<std::string>()) : nullptr;
        // An element that is not a string also becomes an empty entry, so the list keeps the
        // length and order of the JSON array: three paths with the second not found give three
        // entries, the middle one null.
        objects.emplace_back(at != nullptr ? &at->GetGameObject() : nullptr);
    }
    return objects;
}

// Works for any type with these three fields. A missing list leaves its field empty, while a
// missing isOn keeps the component's own default. The state goes straight into the field, so
// SetIsOn does not run here.
template <class T> void ReadToggle(T& toggle, const Json& params) {
    toggle.objectsOn = Objects(toggle, params, "objectsOn");
    toggle.objectsOff = Objects(toggle, params, "objectsOff");
    toggle.isOn = Flag(params, "isOn", toggle.isOn);
}

template <class T> void AddToggle(const char* className) {
    // Building after the children matters because the paths are looked up below the object, and a
    // child that did not exist yet would not be found.
    platform::ObjectLayout::RegisterClassAfterChildren(className, [](platform::GameObject& object, const Json& params) {
        if (T* toggle = object.AddComponent<T>()) ReadToggle(*toggle, params);
    });
}

template <class T> void AddToggleSlider(const char* className) {
    platform::ObjectLayout::RegisterClassAfterChildren(className, [](platform::GameObject& object, const Json& params) {
        T* made = object.AddComponent<T>();
        if (made == nullptr) return;
        made->slider = LayoutRef<platform::Slider>(*made, params, "slider");
        made->toggle = LayoutRef<ToggleUIComponent>(*made, params, "toggle");
        // ToggleSlider has no audioStreamType, so this branch must be dropped at compile time for
        // it; a plain if would not compile. Without an integer in the parameters the component
        // keeps its default stream.
        if constexpr (std::is_same_v<T, SystemVolumeComponent>) {
            if (const auto stream = params.find("audioStreamType"); stream != params.end() && stream->is_number_integer()) {
                made->audioStreamType = stream->get<int>();
            }
        }
    });
}

void AddToggleUISet(platform::GameObject& object, const Json& params) {
    auto* set = object.AddComponent<ToggleUISet>();
    if (set == nullptr) return;
    const auto infos = params.find("toggleInfos");
    if (infos == params.end() || !infos->is_array()) return;
    for (const Json& info : *infos) {
        // An element that is not an object is skipped, but an object without a usable key or
        // toggle still makes an entry. Entries keep the order of the array, which is the order in
        // which ToggleUISet switches them.
        if (!info.is_object()) continue;
        ToggleUISet::ToggleInfo entry;
        if (const auto key = info.find("key"); key != info.end() && key->is_string()) entry.key = key->get<std::string>();
        // The path starts from the object of the set, not from anything inside the entry.
        entry.toggle = LayoutRef<ToggleUIComponent>(*set, info, "toggle");
        set->toggleInfos.push_back(std::move(entry));
    }
}

void AddTextSlider(platform::GameObject& object, const Json& params) {
    auto* made = object.AddComponent<TextSlider>();
    if (made == nullptr) return;
    made->slider = LayoutRef<platform::Slider>(*made, params, "slider");
    made->text = LayoutRef<platform::Text>(*made, params, "text");
    if (const auto format = params.find("format"); format != params.end() && format->is_string()) {
        made->format = format->get<std::string>();
    }
}

void AddObjectActivator(platform::GameObject& object, const Json& params) {
    auto* made = object.AddComponent<ObjectActivator>();
    if (made == nullptr) return;
    if (const auto mode = params.find("conditionMode"); mode != params.end()) {
        // The mode may be given by name or by number. Comparing JSON values of different types is
        // simply false, so any other value matches neither line and leaves the default mode.
        if (*mode == "Or" || *mode == 1) made->conditionMode = ObjectActivator::ConditionMode::Or;
        if (*mode == "And" || *mode == 0) made->conditionMode = ObjectActivator::ConditionMode::And;
    }
    made->checkers = Objects(*made, params, "checkers");
    made->targets = Objects(*made, params, "targets");
    made->reverse = Flag(params, "reverse", made->reverse);
}

void AddObjectSwitch(platform::GameObject& object, const Json& params) {
    auto* made = object.AddComponent<ObjectSwitch>();
    if (made == nullptr) return;
    made->targets = Objects(*made, params, "targets");
    made->reverse = Flag(params, "reverse", made->reverse);
}

}  // namespace

// Has to run before a layout that uses these names is built. The first three classes differ only
// in type and share one template; those with further fields have their own builders.
void ToggleClasses::Add() {
    AddToggle<ToggleUIComponent>("ToggleUIComponent");
    AddToggle<BadgeComponent>("BadgeComponent");
    AddToggle<ToggleComponent>("ToggleComponent");
    platform::ObjectLayout::RegisterClassAfterChildren("EnvironmentChecker", [](platform::GameObject& object, const Json& params) {
        auto* checker = object.AddComponent<EnvironmentChecker>();
        if (checker == nullptr) return;
        // A missing condition is read as an empty object, so FromJson runs in either case.
        checker->condition = EnvironmentChecker::Condition::FromJson(params.value("condition", Json::object()));
        checker->toggle = LayoutRef<ToggleComponent>(*checker, params, "toggle");
        // Comes last, after the condition and the toggle are in place.
        checker->Check();
    });
    platform::ObjectLayout::RegisterClassAfterChildren("BadgeToggle", [](platform::GameObject& object, const Json& params) {
        if (auto* toggle = object.AddComponent<BadgeToggle>()) {
            // The shared fields are read as for the other toggles; only the badge needs this
            // separate builder.
            ReadToggle(*toggle, params);
            toggle->badge = LayoutRef<BadgeComponent>(*toggle, params, "badge");
        }
    });
    platform::ObjectLayout::RegisterClassAfterChildren("ToggleUISet", &AddToggleUISet);
    AddToggleSlider<ToggleSlider>("ToggleSlider");
    AddToggleSlider<SystemVolumeComponent>("SystemVolumeComponent");
    platform::ObjectLayout::RegisterClassAfterChildren("TextSlider", &AddTextSlider);
    platform::ObjectLayout::RegisterClassAfterChildren("ObjectActivator", &AddObjectActivator);
    platform::ObjectLayout::RegisterClassAfterChildren("ObjectSwitch", &AddObjectSwitch);
    platform::ObjectLayout::RegisterClassAfterChildren("DropdownList", [](platform::GameObject& object, const Json& params) {
        if (auto* list = object.AddComponent<DropdownList>()) {
            list->caption = LayoutRef<platform::Text>(*list, params, "caption");
            list->previousButton = LayoutRef<platform::Button>(*list, params, "previousButton");
            list->nextButton = LayoutRef<platform::Button>(*list, params, "nextButton");
        }
    });
}
